#!/usr/bin/env bash
# Sets up the machine, builds the native and the 32-bit Windows targets and the download, and
# runs every test: the unit tests natively and under Wine, a bounded run of the fuzz target of
# the settings load rules, the end-to-end tests of the real program under Wine on a virtual
# display, the size budget of the shipped program and a start of it from the unzipped download.
# Usage: tools/test.sh            (build trees under ./build; ZELVANE_BUILD=DIR to move them)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${ZELVANE_BUILD:-$root/build}")
jobs=$(nproc)

"$root/tools/setup.sh"

echo "== native build"
cmake -S "$root" -B "$build/native" -G Ninja >/dev/null
cmake --build "$build/native" -j "$jobs"
echo "== native tests"
ctest --test-dir "$build/native" -j "$jobs" --output-on-failure

# A bounded run of the fuzz target: about a minute on two cores. tools/fuzz.sh alone runs it for
# as long as wanted.
fuzz_runs=2500000
echo "== fuzzing the settings load rules: 2 jobs of $fuzz_runs inputs"
mkdir -p "$build/fuzz"
if ! "$root/tools/fuzz.sh" -runs="$fuzz_runs" -max_total_time=120 -jobs=2 -workers=2 \
    >"$build/fuzz/test-run.log" 2>&1; then
  tail -n 60 "$build/fuzz/test-run.log"
  echo "the fuzz target found a fault; its whole output is in $build/fuzz/test-run.log" >&2
  exit 1
fi
grep -E '^(Done [0-9]+ runs|=+ Job)' "$build/fuzz/test-run.log"

echo "== windows build"
cmake -S "$root" -B "$build/win32" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/win32" -j "$jobs"
echo "== the download"
cmake --build "$build/win32" --target package

echo "== windows tests under wine"
"$root/tools/wine-session.sh" "$build/win32" \
  ctest --test-dir "$build/win32" --output-on-failure
