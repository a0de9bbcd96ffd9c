#!/usr/bin/env bash
# Install, only when absent, what a fresh Debian machine lacks to build and
# test the toolset: cmake, ninja, g++, GoogleTest, Google Benchmark,
# GnuCOBOL (the syntax checks and the run suite), tmux (the terminal tests)
# and clang with its sanitizer and fuzzer run times (the fuzz targets).
set -euo pipefail
SUDO=""
if [[ $(id -u) -ne 0 ]] && command -v sudo >/dev/null 2>&1; then SUDO=sudo; fi

missing=()
need_command() { command -v "$1" >/dev/null 2>&1 || missing+=("$2"); }
need_package() { dpkg -s "$1" >/dev/null 2>&1 || missing+=("$1"); }
need_command cmake cmake
need_command ninja ninja-build
need_command g++ g++
need_package libgtest-dev
need_package libbenchmark-dev
need_command tmux tmux
need_command clang++ clang
need_package libclang-rt-dev
if ! command -v cobc >/dev/null 2>&1; then
  missing+=(gnucobol3)
fi

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  # GnuCOBOL is packaged as gnucobol3 on current Debian, gnucobol elsewhere.
  if [[ " ${missing[*]} " == *" gnucobol3 "* ]] && ! apt-cache show gnucobol3 >/dev/null 2>&1; then
    missing=("${missing[@]/gnucobol3/gnucobol}")
  fi
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

