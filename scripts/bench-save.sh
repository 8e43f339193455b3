#!/usr/bin/env bash
# Times our save-file serializer and the platform's own on the same played record, in one run, and
# prints the ratio. BUILD_DIR picks the build folder (default build-bench, a Release build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-bench}
rounds=${ROUNDS:-3000}
command -v mono >/dev/null && command -v mcs >/dev/null || { echo "bench-save: needs mono and mcs (scripts/deps.sh)" >&2; exit 1; }
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target save_bench savepeer >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

peer="$build/tests/save/peer/savepeer.exe"
mono "$peer" played "$tmp/played.pj"
theirs=$(mono "$peer" bench "$tmp/played.pj" "$rounds")
their_ser=$(sed -E 's/^serialize_us=([0-9.]+).*/\1/' <<<"$theirs")
their_des=$(sed -E 's/.*deserialize_us=([0-9.]+).*/\1/' <<<"$theirs")

"$build/bench/save/save_bench" --benchmark_filter='^BM_(SerializePlayed|DeserializePlayed|SaveDataLoadData)$' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null >"$tmp/ours.csv"
# Median real time of one benchmark, in microseconds.
ours() {
  awk -F, -v name="\"$1_median\"" '$1 == name { t = $3; u = $5; gsub(/"/, "", u);
    if (u == "ns") t /= 1000; else if (u == "ms") t *= 1000; else if (u == "s") t *= 1000000; printf "%.1f", t }' "$tmp/ours.csv"
}
our_ser=$(ours BM_SerializePlayed)
our_des=$(ours BM_DeserializePlayed)
our_disk=$(ours BM_SaveDataLoadData)

echo "played record, $(stat -c %s "$tmp/played.pj") bytes"
printf '%-28s %12s %12s %8s\n' "" "ours (us)" "platform (us)" "ratio"
printf '%-28s %12s %12s %7.1fx\n' serialize "$our_ser" "$their_ser" "$(awk -v a="$their_ser" -v b="$our_ser" 'BEGIN { print a / b }')"
printf '%-28s %12s %12s %7.1fx\n' deserialize "$our_des" "$their_des" "$(awk -v a="$their_des" -v b="$our_des" 'BEGIN { print a / b }')"
printf '%-28s %12s\n' "SaveData + LoadData (disk)" "$our_disk"
