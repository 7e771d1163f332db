#!/usr/bin/env bash
# Installs what is needed, builds the fuzz target of the settings load rules with clang
# (libFuzzer, AddressSanitizer, UBSan) and runs it over the seed corpus tests/fuzz/corpus and
# the inputs that earlier runs kept in the build tree. Options go to libFuzzer; without any it
# runs until it finds a fault or is stopped (Ctrl-C).
# Usage: tools/fuzz.sh [libFuzzer options] [INPUT...]   (build tree build/fuzz; ZELVANE_BUILD=DIR
#   moves it)
#   tools/fuzz.sh -max_total_time=3600 -jobs=8 -workers=8    an hour on eight cores
# A fault leaves the input that shows it as build/fuzz/crash-* (or leak-*, timeout-*); given as
# INPUT, a file is run again alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${ZELVANE_BUILD:-$root/build}")/fuzz

"$root/tools/setup.sh"

cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build"

# Paths are taken before the working folder changes.
options=()
inputs=()
for argument in "$@"; do
  case "$argument" in
    -*) options+=("$argument") ;;
    *) inputs+=("$(realpath "$argument")") ;;
  esac
done
# New inputs go to the first folder; the committed seeds are only read.
if [ ${#inputs[@]} -eq 0 ]; then
  mkdir -p "$build/corpus"
  inputs=("$build/corpus" "$root/tests/fuzz/corpus")
fi
# With -jobs each job writes its own fuzz-N.log into the working folder, and libFuzzer shows it
# when the job ends.
cd "$build"
exec ./load_rules_fuzz -artifact_prefix="$build/" ${options[@]+"${options[@]}"} "${inputs[@]}"
