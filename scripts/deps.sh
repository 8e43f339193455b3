#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, only those that are missing; with --web also what the
# browser build and its tests need.
set -euo pipefail
packages=(build-essential cmake pkg-config clang libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libglm-dev libstb-dev fonts-dejavu-core
  nlohmann-json3-dev libcli11-dev mono-mcs mono-runtime clang-format libclang-rt-14-dev
  libgl1-mesa-dri libegl-mesa0 libgles-dev libegl-dev)
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten node-acorn chromium python3)
  # npm may come with a Node.js of another origin; Debian's package only when there is none.
  command -v npm >/dev/null || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
else
  sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
