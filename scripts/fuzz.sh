#!/usr/bin/env bash
# Builds the reader's fuzz target with clang and runs it for the given seconds (default 60).
# Exits non-zero only when the fuzzer finds a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build-fuzz

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++}" \
  -DSPELLCRYPT_FUZZ=ON -DSPELLCRYPT_FRONTEND=OFF -DSPELLCRYPT_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target nrbf_reader_fuzz save_file_fuzz

# New inputs go to a scratch corpus; the seeds in the repository stay as they are.
# The time is shared between the graph reader and the whole save reader on top of it.
half=$(( (seconds + 1) / 2 ))
for target in nrbf_reader_fuzz save_file_fuzz; do
  mkdir -p "$build/corpus-$target" "$build/artifacts-$target"
  "$build/fuzz/$target" "$build/corpus-$target" fuzz/corpus \
    -max_total_time="$half" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts-$target/" -print_final_stats=1
done
