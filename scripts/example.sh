#!/usr/bin/env bash
# Build the toolset and generate the bundled example design (examples/):
# the generated COBOL source and the run's print file are reported at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build
build/bin/vrx generate "$@"
