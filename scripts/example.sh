#!/usr/bin/env bash
# Build the toolset and generate a bundled example design (examples/; the
# batch example unless a design text folder is named, e.g.
# examples/sample-cics). It ends by telling where the generated COBOL
# source, the listing and the run's print file are, and cobc's verdict;
# the batch example is then built by cobc -x and run on its customers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build

text=""
if [[ $# -gt 0 && -d "$1" ]]; then text=$1; shift; fi
if [[ -n "$text" ]]; then
  design=$(mktemp -d /tmp/vrx-example-XXXXXX)
  build/bin/vrx import "$text" "$design"
  set +e; out=$(build/bin/vrx generate "$design" "$@"); status=$?; set -e
else
  set +e; out=$(build/bin/vrx generate "$@"); status=$?; set -e
fi
printf '%s\n' "$out"
source=$(printf '%s\n' "$out" | sed -n 's/^vrx generate: source //p' | head -1)
if [[ -z "$source" ]]; then
  echo "example: no program was generated"
  exit 1
fi
folder=$(dirname "$source")
echo
echo "example: source     $source"
listing=$(ls "$folder"/*.LST 2>/dev/null | grep -v -e '/PRINT.LST$' -e '/RUNSTATE.LST$' || true)
echo "example: listing    ${listing:-the source itself (detail index and cross reference at its end)}"
if [[ -s "$folder/PRINT.LST" ]]; then
  echo "example: print file $folder/PRINT.LST"
else
  echo "example: print file $folder/PRINT.LST (the run printed no message)"
fi

# An online (CICS) program goes through VRXAN's CICS OS/2 check ("C3  0  10"),
# as the project's CICS designs are checked: cobc alone does not know its
# EXEC CICS statements and CICS members. Working settings: build/bin on PATH,
# a scratch work folder as COBWRK, the prepared source (a copy of the program
# as <name>.C$$) beside it. Prints the checker's verdict and its log's path;
# the status is VRXAN's, the check's verdict.
check_online_program() {
  local program=$1 dir name scratch log record
  dir=$(dirname "$program")
  name=$(basename "$program")
  cp "$program" "$dir/${name%.*}.C\$\$"
  scratch=$(mktemp -d /tmp/vrx-check-XXXXXX)
  mkdir -p "$scratch/cobwrk"
  # VRXP5 is named in the directives by the path PATH finds it in, which
  # must be short: a link in the scratch folder keeps it so.
  ln -s "$PWD/build/bin/VRXP5.so" "$scratch/VRXP5.so"
  log="$scratch/check.log"
  record=$(printf '%-9s%-88s ' "C3  0  10" "$program")
  echo
  echo "example: VRXAN \"$record\" (COBWRK=$scratch/cobwrk)"
  set +e
  printf 'n\nn\nn\n' | PATH="$scratch:$PWD/build/bin:$PATH" COBWRK="$scratch/cobwrk" \
    VRX_CICSTRAN_MARKERS=Y VRX_CHECK_LOG="$log" build/bin/VRXAN "$record" | grep -e '^COBOL:' -e 'error' -e 'CICSTRAN'
  local verdict=${PIPESTATUS[1]}
  set -e
  echo "example: check log  $log"
  return "$verdict"
}

# The bundled batch example built by cobc -x and run on the customers shipped
# with it (examples/sample-batch/data/customers.txt, one line a customer,
# made 80-character records): the customer file ABJCU, the report ABKPR and
# the display set JLKXX are files of a run folder beside the program, mapped
# by their DD_ settings. Prints where the report and the display set are;
# the status is the run's.
run_batch_example() {
  local program=$1 dir run customers
  dir=$(dirname "$program")
  run="$dir/run"
  customers=examples/sample-batch/data/customers.txt
  mkdir -p "$run"
  if ! errors=$(cobc -x -std=ibm -o "$run/ABXPR" "$program" 2>&1); then
    echo "example: cobc -x -std=ibm: fails"
    printf '%s\n' "$errors" | head -20
    return 1
  fi
  awk '{ printf "%-80.80s", $0 }' "$customers" >"$run/ABJCU"
  echo
  echo "example: cobc -x -std=ibm: built $run/ABXPR; run on $customers"
  local ran=0
  (cd "$run" && ulimit -f 20000 && DD_ABJCU=ABJCU DD_ABKPR=ABKPR DD_JLKXX=JLKXX timeout 10 ./ABXPR) || ran=$?
  echo "example: run ended with $ran"
  echo "example: report     $run/ABKPR"
  echo "example: displays   $run/JLKXX"
  return "$ran"
}

if grep -q 'EXEC CICS' "$source"; then
  check_online_program "$source" || status=$?
elif command -v cobc >/dev/null 2>&1; then
  if errors=$(cobc -fsyntax-only -std=ibm "$source" 2>&1); then
    echo "example: cobc -fsyntax-only -std=ibm: passes"
    if [[ -z "$text" || "$(realpath "$text")" == "$(realpath examples/sample-batch)" ]]; then
      run_batch_example "$source" || status=$?
    fi
  else
    echo "example: cobc -fsyntax-only -std=ibm: fails"
    printf '%s\n' "$errors" | head -20
  fi
else
  echo "example: cobc is not installed, the program was not compiled"
fi
exit "$status"
