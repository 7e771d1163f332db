#!/usr/bin/env bash
# Runs a command with the build's Wine prefix ready, a persistent wineserver and a virtual
# display of 1024 x 768 x 24, and takes all of them down afterwards.
# Usage: wine-session.sh WIN32_BUILD_DIR COMMAND...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "$1"); shift

export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$root/tools/make-wine-prefix.sh" "$WINEPREFIX"

. "$root/tools/virtual-display.sh"
xvfb_pid=""
cleanup() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
  wineserver -w </dev/null >/dev/null 2>&1 || true
  stop_virtual_display
}
trap cleanup EXIT
start_virtual_display 90 "$build/xvfb.log"

wineserver -p </dev/null >/dev/null 2>&1
# Start Wine's own services now, with nowhere to write: started by the first test they would
# inherit its output pipe and keep CTest waiting for it to close.
wine wineboot </dev/null >/dev/null 2>&1
"$@"
