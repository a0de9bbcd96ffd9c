#!/usr/bin/env bash
# Build the libFuzzer targets (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/, seed their corpora from every
# design text folder of the project, and run one target.
#
#   bash scripts/fuzz.sh TARGET SECONDS    # fuzz_design_text, fuzz_files or fuzz_generation
#   bash scripts/fuzz.sh all SECONDS       # each target in turn, SECONDS each
#
# A finding stops the run with a non-zero status; libFuzzer saves the input
# as build-fuzz/findings/<target>/crash-* (or timeout-*, leak-*), and the
# whole-generation target also writes the design text out beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh TARGET|all SECONDS}
seconds=${2:?usage: scripts/fuzz.sh TARGET|all SECONDS}
root=$PWD
build=$root/build-fuzz

command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed (scripts/deps.sh installs it)"; exit 2; }
cmake -S . -B "$build" -G Ninja -DVRX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --target fuzz_design_text fuzz_files fuzz_generation

# Seeds. A design text folder is one that holds a JL*.TXT file.
seed() {
  local corpus=$build/corpus
  rm -rf "$corpus"; mkdir -p "$corpus"/{fuzz_design_text,fuzz_files,fuzz_generation}
  local names=(JLJAB JLJAT JLJUX JLJAR JLJEX JLJX4 JLJXR JLJAS JLLXX)
  local n=0
  while IFS= read -r dir; do
    n=$((n + 1))
    local whole=$corpus/fuzz_generation/design-$n
    : >"$whole"
    for f in "$dir"/*.TXT; do
      local name; name=$(basename "$f" .TXT)
      printf '=%s\n' "$name" >>"$whole"; cat "$f" >>"$whole"
      for i in "${!names[@]}"; do
        if [[ ${names[$i]} == "$name" ]]; then
          { printf "\\$(printf '%03o' "$i")"; cat "$f"; } >"$corpus/fuzz_design_text/$n-$name"
          # the same records as a keyed file of 84-byte records keyed on columns 2-15
          { printf '\001\123\021'; cut -c1-84 "$f" | awk '{printf "%-84s\n", $0}'; } >"$corpus/fuzz_files/$n-$name"
        fi
      done
    done
    # the site library the design asks for, so that its runs can end with 0
    if [[ -f $dir/LIBRARY.LST ]]; then
      printf '=LIBRARY.LST\n' >>"$whole"; cat "$dir/LIBRARY.LST" >>"$whole"
    fi
  done < <(find examples tests -name 'JL*.TXT' -printf '%h\n' | sort -u)
}
seed

run() {
  local t=$1
  mkdir -p "$build/findings/$t"
  echo "=== $t for $seconds s"
  (cd "$build/findings/$t" &&
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$build/bin/$t" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 \
      -max_len=65536 -print_final_stats=1 "$build/corpus/$t")
}

if [[ $target == all ]]; then
  for t in fuzz_design_text fuzz_files fuzz_generation; do run "$t"; done
else
  run "$target"
fi
