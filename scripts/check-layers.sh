#!/usr/bin/env bash
# Fails when an #include under src/ runs against the layers: each folder may include itself and what
# its arrows below reach, directly or through other folders. Also keeps SDL and GL inside the front
# end, and the slow-to-compile headers out of headers.
set -euo pipefail
cd "$(dirname "$0")/.."

# The arrows, once: a folder and the folders it includes directly.
declare -A arrows=(
  [platform]=""
  [model]="platform"
  [engine]="platform"
  [texts]="model engine"
  [run]="texts"
  [hub]="texts"
  [scenes]="run hub"
  [frontend]="engine"
  [app]="frontend scenes"
)

# Everything a folder reaches through its arrows.
reach() {
  local seen=" $1 " todo=("$1") next
  while ((${#todo[@]})); do
    next=${todo[0]}
    todo=("${todo[@]:1}")
    for down in ${arrows[$next]}; do
      if [[ $seen != *" $down "* ]]; then
        seen+="$down "
        todo+=("$down")
      fi
    done
  done
  echo "$seen"
}

declare -A allowed
for folder in "${!arrows[@]}"; do
  allowed[$folder]=$(reach "$folder")
done

faults=0
fault() {
  echo "$1:$2: $3" >&2
  faults=$((faults + 1))
}

while IFS=: read -r file line text; do
  folder=${file#src/}
  folder=${folder%%/*}
  if [[ -z ${allowed[$folder]+set} ]]; then
    fault "$file" "$line" "folder src/$folder has no place in the layers (scripts/check-layers.sh)"
    continue
  fi
  if [[ $text =~ ^#include\ \"([^\"/]+)/ ]]; then
    target=${BASH_REMATCH[1]}
    if [[ ${allowed[$folder]} != *" $target "* ]]; then
      fault "$file" "$line" "$folder may not include $target (${text#\#include })"
    fi
  elif [[ $text =~ ^#include\ \<(SDL|GL/|GLES|EGL|emscripten|stb_) && $folder != frontend ]]; then
    fault "$file" "$line" "only src/frontend includes SDL, GL or the browser (${text#\#include })"
  elif [[ $file == *.h && $text =~ ^#include\ \<(regex|CLI/|nlohmann/json.hpp) ]]; then
    fault "$file" "$line" "a header includes a slow-to-compile library; move it to the source (${text#\#include })"
  fi
done < <(git ls-files --cached --others --exclude-standard 'src/*.h' 'src/*.cpp' | xargs grep -nH '^#include ' || true)

if ((faults)); then
  echo "check-layers: $faults include(s) against the layers" >&2
  exit 1
fi
echo "check-layers: every include follows the layers"
