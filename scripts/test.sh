#!/usr/bin/env bash
# Builds everything and runs every test: the desktop suite, then the browser build played in headless
# Chromium on a phone-sized touch screen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --web
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
tests/web/run.sh
