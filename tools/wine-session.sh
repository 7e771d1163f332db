#!/usr/bin/env bash
# Runs a command with the build's Wine prefix ready, a persistent wineserver and a virtual
# display of 1024 x 768 x 24, and takes all of them down afterwards.
# Usage: wine-session.sh WIN32_BUILD_DIR COMMAND...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "$1"); shift

export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$root/tools/make-wine-prefix.sh" "$WINEPREFIX"

# A display number of our own, so parallel sessions and a user's X server do not collide.
display=""
for n in $(seq 90 189); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp </dev/null >"$build/xvfb.log" 2>&1 &
xvfb_pid=$!
cleanup() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
  wineserver -w </dev/null >/dev/null 2>&1 || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
export DISPLAY=":$display"

wineserver -p </dev/null >/dev/null 2>&1
# Start Wine's own services now, with nowhere to write: started by the first test they would
# inherit its output pipe and keep CTest waiting for it to close.
wine wineboot </dev/null >/dev/null 2>&1
"$@"
