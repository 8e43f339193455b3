#!/usr/bin/env bash
# Frames per second of the real renderer at 1280x720 on 1 and 2 cores, start-up time and peak memory of
# the game, all without a display (Mesa's software renderer behind SDL's offscreen driver).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target frontend_bench spellcrypt >/dev/null
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
for cores in 0 0,1; do
    echo "== renderer, cores $cores"
    taskset -c "$cores" "$build"/bench/frontend/frontend_bench --benchmark_counters_tabular=true
done
for cores in 0 0,1; do
    echo "== game, hub then a crypt run played by the bot, cores $cores"
    taskset -c "$cores" "$build"/src/app/spellcrypt --autoplay --frames 900 --speed 2 --seed 1 --stats
done
