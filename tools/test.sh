#!/usr/bin/env bash
# Sets up the machine, checks the formatting, builds the native and the 32-bit Windows targets
# and the download, and runs every test: the unit tests natively and under Wine, a bounded run
# of the fuzz target of the settings load rules, the end-to-end tests of the real program under
# Wine on virtual displays, the size budget of the shipped program and a start of it from the
# unzipped download. Every build treats a warning as an error.
# Usage: tools/test.sh            (build trees under ./build; ZELVANE_BUILD=DIR to move them)
#
# The tests under Wine wait much of their time (for the program, its timers, its windows), so
# they run side by side with the native build, its tests and the fuzzing, which take the cores
# they leave: those run at a lower priority, so the Wine sessions get a core when they need one.
# Each phase prints its seconds when it ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${ZELVANE_BUILD:-$root/build}")
jobs=$(nproc)
# The Windows entries mostly wait, so more of them run at once than there are cores.
wine_jobs=$((3 * jobs))

started=$(date +%s)
# done_phase NAME SINCE: prints that the phase NAME, begun at SINCE, has ended.
done_phase() { echo "== $1 ($(($(date +%s) - $2)) s)"; }
# fail_with LOG MESSAGE: shows the end of LOG and stops the run.
fail_with() {
  tail -n 80 "$1"
  echo "$2; its whole output is in $1" >&2
  exit 1
}
# The jobs that run beside the foreground start in process groups of their own (setsid), so that
# a failure, Ctrl-C or a kill of this script ends them with all their children.
background=()
stop_background() {
  for pid in ${background[@]+"${background[@]}"}; do kill -TERM -- "-$pid" 2>/dev/null || true; done
}
trap stop_background EXIT
trap 'exit 130' INT TERM

since=$(date +%s)
"$root/tools/setup.sh"
done_phase "set-up" "$since"

since=$(date +%s)
"$root/tools/check-format.sh"
done_phase "format check" "$since"

mkdir -p "$build/win32" "$build/fuzz"
since=$(date +%s)
cmake -S "$root" -B "$build/native" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake -S "$root" -B "$build/win32" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
# tools/fuzz.sh configures the same tree again and keeps this setting.
cmake -S "$root/tests/fuzz" -B "$build/fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
done_phase "configure" "$since"

# The Wine prefix boots while the Windows target builds: it needs nothing of the build.
prefix_log="$build/win32/make-wine-prefix.log"
setsid "$root/tools/make-wine-prefix.sh" "$build/win32/wineprefix" >"$prefix_log" 2>&1 &
prefix_pid=$!
background+=("$prefix_pid")

# The Windows target first: its tests under Wine are the longest road.
since=$(date +%s)
cmake --build "$build/win32" -j "$jobs"
done_phase "windows build" "$since"
since=$(date +%s)
cmake --build "$build/win32" --target package
done_phase "the download" "$since"

since=$(date +%s)
wait "$prefix_pid" || fail_with "$prefix_log" "the Wine prefix could not be made"
done_phase "wine prefix (booted during the build)" "$since"

wine_since=$(date +%s)
wine_log="$build/win32/test-run.log"
setsid "$root/tools/wine-session.sh" "$build/win32" \
  ctest --test-dir "$build/win32" -j "$wine_jobs" --output-on-failure >"$wine_log" 2>&1 &
wine_pid=$!
background+=("$wine_pid")
echo "== windows tests under wine: started, $wine_jobs at a time (output in $wine_log)"

since=$(date +%s)
nice -n 10 cmake --build "$build/native" -j "$jobs"
done_phase "native build" "$since"
since=$(date +%s)
nice -n 10 ctest --test-dir "$build/native" -j "$jobs" --output-on-failure
done_phase "native tests" "$since"

# A bounded run of the fuzz target: about a minute on two cores to itself. tools/fuzz.sh alone
# runs it for as long as wanted. The time limit only ends a hang; each job must do all its runs.
fuzz_runs=2500000
fuzz_log="$build/fuzz/test-run.log"
since=$(date +%s)
echo "== fuzzing the settings load rules: 2 jobs of $fuzz_runs inputs"
if ! nice -n 10 "$root/tools/fuzz.sh" -runs="$fuzz_runs" -max_total_time=900 -jobs=2 -workers=2 \
  >"$fuzz_log" 2>&1; then
  fail_with "$fuzz_log" "the fuzz target found a fault"
fi
grep -E '^(Done [0-9]+ runs|=+ Job)' "$fuzz_log"
[ "$(grep -c "^Done $fuzz_runs runs" "$fuzz_log")" -eq 2 ] ||
  fail_with "$fuzz_log" "a fuzz job ended before its $fuzz_runs inputs"
done_phase "fuzzing" "$since"

wine_status=0
wait "$wine_pid" || wine_status=$?
background=()
cat "$wine_log"
done_phase "windows tests under wine" "$wine_since"
[ "$wine_status" -eq 0 ] || exit "$wine_status"
done_phase "all" "$started"
