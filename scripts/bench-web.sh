#!/usr/bin/env bash
# Figures of the browser build: download size (compressed), time to the first frame, and frames per second
# in a crypt of 15 monsters in headless Chromium on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh --build build-web/page >/dev/null
(cd tests/web && [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --loglevel=error)
page=build-web/page
for tool in "gzip -9" "brotli -q 11"; do
  command -v "${tool%% *}" >/dev/null || continue
  bytes=$(cat $page/spellcrypt.wasm $page/spellcrypt.data $page/spellcrypt.js | $tool -c | wc -c)
  echo "download: $((bytes / 1024)) KB with ${tool%% *} (wasm + data + js)"
done
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory $page >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
sleep 0.5
SPELLCRYPT_URL="http://127.0.0.1:$port/" taskset -c "${CORES:-0,1}" node bench/web/fps.mjs
