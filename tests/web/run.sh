#!/usr/bin/env bash
# The browser build's tests: builds the page, serves it on 127.0.0.1 only, plays it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web.sh --build build-web/page >/dev/null
(cd tests/web && [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --loglevel=error)
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/page >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
cd tests/web
SPELLCRYPT_URL="http://127.0.0.1:$port/" SPELLCRYPT_SAVE_TOOL="$PWD/../../build/src/app/save/spellcrypt-save" node --test --test-concurrency=1 phone.test.mjs
