#!/usr/bin/env bash
# Installs what is needed, builds the Windows target and measures, under Wine on a virtual
# display, how light Zelvane.exe starts and how quickly its dialogs open, beside a bare clock
# and bare dialogs of the same templates (tests/bench/bare_clock.cpp). Not part of the tests:
# run it on a quiet machine. Other programs to compare go before the reference, and the last
# program given is the reference.
# Usage: tools/bench-start.sh [--rounds N] [--openings N] [--settle SECONDS] [PROGRAM.exe...]
#        tools/bench-start.sh --soak N [PROGRAM.exe]
#        tools/bench-start.sh --running SECONDS [--rounds N] [PROGRAM.exe...]
#        (the CPU and memory of a running clock: the first program's default clock, see-through,
#        at 70 % opacity, both, and see-through with the outline, and the default clock of every
#        program, at speed 0, at rate 2 and at the busiest speed)
#        (build tree build/win32; ZELVANE_BUILD=DIR moves it)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${ZELVANE_BUILD:-$root/build}")/win32

"$root/tools/setup.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  >/dev/null
cmake --build "$build" --target start_and_dialogs_bench

# Wine's drive Z: is the Unix root; the benchmark finds each program's Linux process by this path.
windows_path() { printf 'Z:%s' "$(realpath "$1" | tr / '\\')"; }
options=() programs=()
while [ $# -gt 0 ]; do
  case $1 in
    --rounds|--openings|--settle|--soak|--running) options+=("$1" "$2"); shift 2 ;;
    *) programs+=("$(windows_path "$1")"); shift ;;
  esac
done
soak=0
case " ${options[*]:-} " in *" --soak "*|*" --running "*) soak=1 ;; esac
if [ ${#programs[@]} -eq 0 ]; then programs=("$(windows_path "$build/bin/Zelvane.exe")"); fi
if [ "$soak" -eq 0 ]; then programs+=("$(windows_path "$build/bin/bare_clock.exe")"); fi

# Wine's output must not go into a pipe (it can hang starting its server): the figures go to a
# file, shown when the run is over.
out="$build/bench-start.txt"
"$root/tools/wine-session.sh" "$build" "$build/wine-run.sh" \
  "$build/bin/start_and_dialogs_bench.exe" "${options[@]}" "${programs[@]}" \
  </dev/null >"$out" 2>&1 || { cat "$out"; exit 1; }
cat "$out"
