#!/usr/bin/env bash
# Times our save-file serializer and the platform's own on the same played record, in one run, and
# prints the ratio. The two sides take turns (PAIRS times, default 5), so that both are timed under the
# same load of a shared machine; each figure is the median over the turns, each ratio the median of the
# turns' ratios. BUILD_DIR picks the build folder (default build-bench, a Release build); ROUNDS is the
# platform's rounds per operation in all.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-bench}
rounds=${ROUNDS:-3000}
pairs=${PAIRS:-5}
command -v mono >/dev/null && command -v mcs >/dev/null || { echo "bench-save: needs mono and mcs (scripts/deps.sh)" >&2; exit 1; }
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target save_bench savepeer >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

peer="$build/tests/save/peer/savepeer.exe"
bench="$build/bench/save/save_bench"
mono "$peer" played "$tmp/played.pj"

# Mean time of one benchmark of a CSV report, in microseconds.
ours() {
  awk -F, -v name="\"$1\"" '$1 == name { t = $3; u = $5; gsub(/"/, "", u);
    if (u == "ns") t /= 1000; else if (u == "ms") t *= 1000; else if (u == "s") t *= 1000000; printf "%.1f", t }' "$2"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for turn in $(seq "$pairs"); do
  theirs=$(mono "$peer" bench "$tmp/played.pj" "$((rounds / pairs))")
  "$bench" --benchmark_filter='^BM_(SerializePlayed|DeserializePlayed)$' --benchmark_format=csv 2>/dev/null >"$tmp/ours.csv"
  ts=$(sed -E 's/^serialize_us=([0-9.]+).*/\1/' <<<"$theirs")
  td=$(sed -E 's/.*deserialize_us=([0-9.]+).*/\1/' <<<"$theirs")
  os=$(ours BM_SerializePlayed "$tmp/ours.csv")
  od=$(ours BM_DeserializePlayed "$tmp/ours.csv")
  echo "$os $ts $(awk -v a="$ts" -v b="$os" 'BEGIN { print a / b }') $od $td $(awk -v a="$td" -v b="$od" 'BEGIN { print a / b }')" >>"$tmp/turns"
  printf 'turn %d: serialize %s / %s us, deserialize %s / %s us (ours / platform)\n' "$turn" "$os" "$ts" "$od" "$td"
done
column() { awk -v c="$1" '{ print $c }' "$tmp/turns" | median; }

"$bench" --benchmark_filter='^BM_SaveDataLoadData$' --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null >"$tmp/disk.csv"

echo "played record, $(stat -c %s "$tmp/played.pj") bytes; medians of $pairs turns"
printf '%-28s %12s %12s %8s\n' "" "ours (us)" "platform (us)" "ratio"
printf '%-28s %12s %12s %7.1fx\n' serialize "$(column 1)" "$(column 2)" "$(column 3)"
printf '%-28s %12s %12s %7.1fx\n' deserialize "$(column 4)" "$(column 5)" "$(column 6)"
printf '%-28s %12s\n' "SaveData + LoadData (disk)" "$(ours BM_SaveDataLoadData_median "$tmp/disk.csv")"
