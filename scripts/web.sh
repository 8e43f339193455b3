#!/usr/bin/env bash
# Builds the game for the browser and serves it: `scripts/web.sh [PORT]` prints the address to open (also
# from a phone on the same network); `scripts/web.sh --build DIR` only builds and leaves the page in DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=build-web/page
serve=1
port=8080
if [ "${1:-}" = "--build" ]; then
  [ -n "${2:-}" ] || { echo "usage: scripts/web.sh --build DIR" >&2; exit 2; }
  out=$2
  serve=0
elif [ -n "${1:-}" ]; then
  port=$1
fi
scripts/deps.sh --web
export NODE_PATH=/usr/share/nodejs
if [ ! -f build-web/CMakeCache.txt ]; then
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DSPELLCRYPT_BENCH=OFF >/dev/null
fi
cmake --build build-web -j"$(nproc)" --target spellcrypt
mkdir -p "$out"
page=src/frontend/web/page
cp build-web/src/app/spellcrypt.js build-web/src/app/spellcrypt.wasm build-web/src/app/spellcrypt.data "$out"/
cp $page/index.html $page/manifest.webmanifest $page/icon.svg "$out"/
digest=$(cat "$out"/spellcrypt.js "$out"/spellcrypt.wasm "$out"/spellcrypt.data "$out"/index.html | sha256sum | cut -c1-16)
sed "s/@BUILD_DIGEST@/$digest/" $page/sw.js >"$out"/sw.js
size=$(cat "$out"/spellcrypt.wasm "$out"/spellcrypt.data "$out"/spellcrypt.js | gzip -9 | wc -c)
echo "web page in $out ($((size / 1024)) KB to download, compressed)"
[ "$serve" -eq 1 ] || exit 0
cd "$out"
echo "Open http://localhost:$port/ here, or from a phone on the same network:"
for address in $(hostname -I 2>/dev/null); do
  case "$address" in *:*) ;; *) echo "  http://$address:$port/" ;; esac
done
echo "(offline play and installing need https or localhost; the game itself plays either way)"
exec python3 -m http.server "$port" --bind 0.0.0.0
