#!/usr/bin/env bash
# Runs clang-tidy (the repository's .clang-tidy) over our sources below src/; fails on any finding.
# Needs a configured build/ (compile_commands.json). The browser backend builds only under em++.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/compile_commands.json ]] || cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
git ls-files 'src/*.cpp' | grep -v '^src/frontend/web/' |
  xargs -P "${JOBS:-4}" -n 8 clang-tidy --quiet -p build
