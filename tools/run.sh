#!/usr/bin/env bash
# Installs what is needed, builds Zelvane.exe and starts the clock under Wine, in a prefix of
# its own under the build tree (never ~/.wine), and saves a screenshot of the clock window.
#
# On the current X display (DISPLAY set and reachable) the clock stays on screen and this
# script waits until it is closed. Without one the clock runs on a virtual display of its own,
# which is taken down again after the screenshot; the clock is closed like a user would close
# it, so its settings are saved to the prefix's registry.
# Usage: tools/run.sh   (build trees under ./build; ZELVANE_BUILD=DIR to move them)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${ZELVANE_BUILD:-$root/build}")
win32="$build/win32"
rundir="$win32/run"
screenshot="$rundir/zelvane.png"

"$root/tools/setup.sh"

echo "== windows build"
cmake -S "$root" -B "$win32" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$win32" -j "$(nproc)" --target Zelvane
exe="$win32/bin/Zelvane.exe"

export WINEPREFIX="$win32/run-wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$rundir"

. "$root/tools/virtual-display.sh"
xvfb_pid=""
stop_display() {
  if [ -n "$xvfb_pid" ]; then
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
    stop_virtual_display
  fi
}
trap stop_display EXIT

headless=1
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  headless=0
  echo "== showing the clock on $DISPLAY"
else
  start_virtual_display 190 "$rundir/xvfb.log"
  echo "== no display found; the clock runs on the virtual display $DISPLAY"
fi

# On a real desktop its window manager frames and moves the clock window; on the virtual
# display there is none, and Wine draws the frames itself.
echo "== wine prefix $WINEPREFIX"
ZELVANE_WINDOW_MANAGER=$((1 - headless)) "$root/tools/make-wine-prefix.sh" "$WINEPREFIX"

wine "$exe" </dev/null >"$rundir/zelvane.log" 2>&1 &
clock_pid=$!

# The clock window's X window carries its caption, which starts with the program's name.
window_id() {
  xwininfo -root -tree 2>/dev/null | awk '/"Zelvane - \(Speed:/ { print $1; exit }'
}
id=""
for _ in $(seq 600); do
  id=$(window_id)
  if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then break; fi
  id=""
  kill -0 "$clock_pid" 2>/dev/null || { echo "the clock ended early; see $rundir/zelvane.log" >&2; exit 1; }
  sleep 0.1
done
[ -n "$id" ] || { echo "the clock window did not show within 60 s" >&2; exit 1; }
# Both lines are drawn by the first full repaint; give the timers a tick to show they run.
sleep 1
import -window "$id" "$screenshot"
echo "== screenshot of the clock window: $screenshot"

if [ "$headless" -eq 0 ]; then
  echo "== the clock is running; close it (right click, then Exit) to end this script"
  wait "$clock_pid" || true
  exit 0
fi

# Close the clock as its Exit command would, so that it saves its settings, then wait for it.
wine taskkill /im Zelvane.exe </dev/null >>"$rundir/zelvane.log" 2>&1 || true
for _ in $(seq 100); do
  kill -0 "$clock_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$clock_pid" 2>/dev/null; then
  echo "the clock did not close; stopping it" >&2
fi
echo "== the clock was closed after the screenshot (virtual display)"
