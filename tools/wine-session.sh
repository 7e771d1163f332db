#!/usr/bin/env bash
# Runs a command with a Wine prefix of the build ready, a persistent wineserver and a virtual
# display, and takes all of them down afterwards.
# Usage: wine-session.sh [--display LAYOUT] [--dpi N] [--prefix NAME] WIN32_BUILD_DIR COMMAND...
#   By default the display is one 1024 x 768 x 24 screen and the prefix the build's own,
#   WIN32_BUILD_DIR/wineprefix, at 96 DPI. --display right, left or above shows two monitors
#   (tools/virtual-display.sh); --dpi N sets the system DPI. Each other setting has a prefix of
#   its own beside that one (wineprefix-monitors-right, wineprefix-144dpi, ...), so that none of
#   them changes the build's own prefix. --prefix NAME takes wineprefix-NAME instead of the
#   build's own, for sessions that must not share a registry with the others (the shards of the
#   end-to-end tests). A display is never shared: each session starts one of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
layout=one dpi=96 name=""
while [ $# -gt 0 ]; do
  case "$1" in
    --display) layout=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    --prefix) name=$2; shift 2 ;;
    *) break ;;
  esac
done
build=$(realpath -m "$1"); shift

prefix="$build/wineprefix${name:+-$name}"
xinerama=0
if [ "$layout" != one ]; then
  prefix="$prefix-monitors-$layout"
  xinerama=1
fi
[ "$dpi" = 96 ] || prefix="$prefix-${dpi}dpi"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
ZELVANE_DPI=$dpi ZELVANE_XINERAMA=$xinerama "$root/tools/make-wine-prefix.sh" "$WINEPREFIX"

. "$root/tools/virtual-display.sh"
xvfb_pid=""
cleanup() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
  wineserver -w </dev/null >/dev/null 2>&1 || true
  stop_virtual_display
}
trap cleanup EXIT
start_virtual_display 90 "$build/xvfb-${name:-main}-$layout-$dpi.log" "$layout"

wineserver -p </dev/null >/dev/null 2>&1
# Start Wine's own services now, with nowhere to write: started by the first test they would
# inherit its output pipe and keep CTest waiting for it to close.
wine wineboot </dev/null >/dev/null 2>&1
"$@"
