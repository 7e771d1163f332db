#!/usr/bin/env bash
# Boots a Wine prefix for the tests once per build, then gives it the fonts and settings the
# clock window needs on a display without a window manager. Each step leaves a stamp, so later
# runs reuse the prefix; the settings step runs again whenever this script changes.
# Usage: make-wine-prefix.sh PREFIX_DIR
#   PREFIX_DIR must lie inside the build tree (${ZELVANE_BUILD:-build}); any other is refused.
#   ZELVANE_WINDOW_MANAGER=1 leaves frames and window management to a real desktop's window
#   manager; by default the prefix is set up for a virtual display without one (the tests).
#   ZELVANE_DPI=N makes N the system DPI of the prefix (96, Wine's own, by default).
#   ZELVANE_XINERAMA=1 has Wine take the monitors from Xinerama, never from XRandR: the virtual
#   displays of several monitors (tools/virtual-display.sh) show them only through Xinerama.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
refuse() {
  echo "make-wine-prefix.sh: refusing the prefix '${1:-}': $2" >&2
  exit 1
}
[ $# -eq 1 ] && [ -n "$1" ] || refuse "${1:-}" "usage: make-wine-prefix.sh PREFIX_DIR"

# A prefix without its stamp is deleted and booted anew, so this script must never be pointed
# at a prefix that is not its own, such as a user's ~/.wine. Both paths are resolved first, so
# neither '..' nor a symbolic link leads out of the build tree.
build_root=$(realpath -m "${ZELVANE_BUILD:-$root/build}")
prefix=$(realpath -m "$1")
case "$prefix" in
  "$build_root"/?*) ;;
  *) refuse "$1" "it resolves to $prefix, which is not inside the build tree $build_root" ;;
esac
home=$(realpath -m "${HOME:-/nonexistent}")
case "$home/" in
  "$build_root"/*) refuse "$1" "the build tree $build_root holds the home folder $home" ;;
esac
booted="$prefix/.zelvane-ready"
configured="$prefix/.zelvane-configured"
with_wm=${ZELVANE_WINDOW_MANAGER:-0}
dpi=${ZELVANE_DPI:-96}
xinerama=${ZELVANE_XINERAMA:-0}
case "$dpi" in
  [1-9][0-9] | [1-9][0-9][0-9]) ;;
  *) refuse "$1" "ZELVANE_DPI=$dpi is not a DPI from 10 to 999" ;;
esac
version="$(sha1sum "$0" | cut -c1-16) wm=$with_wm dpi=$dpi xinerama=$xinerama"
[ -f "$booted" ] && [ "$(cat "$configured" 2>/dev/null)" = "$version" ] && exit 0

export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
log="$prefix/make-wine-prefix.log"
if [ ! -f "$booted" ]; then
  rm -rf "$prefix"
  mkdir -p "$prefix"
  # Wine must write into files, never into a pipe: a wineserver started by it would keep the
  # pipe open and whoever reads it waiting.
  wineboot -i </dev/null >"$prefix/wineboot.log" 2>&1
  wineserver -w
  touch "$booted"
fi

# Wine looks for its own fonts and for added ones only in the prefix's Fonts folder.
fonts="$prefix/drive_c/windows/Fonts"
mkdir -p "$fonts"
for f in /usr/share/wine/fonts/* \
         /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf \
         /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf; do
  [ -f "$f" ] && cp -f "$f" "$fonts/"
done

reg() { wine reg add "$@" /f </dev/null >>"$log" 2>&1; }
# Without a window manager Wine must draw captions and frames itself, and must not wait for one
# to acknowledge every window it hides (two seconds each, then it gives up).
managed=N
[ "$with_wm" = 1 ] && managed=Y
reg 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d "$managed"
reg 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d "$managed"
# The system DPI, which Wine reads when its server starts (the server ends below).
reg 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi"
# With the i386 libXrandr installed Wine would take XRandR, which reports one monitor for a
# virtual screen split by xrandr --setmonitor.
if [ "$xinerama" = 1 ]; then
  reg 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /t REG_SZ /d N
fi
# The clock's default face, Arial, is not part of Wine; Liberation Sans has its metrics.
reg 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans'
# The Japanese clock face needs glyphs that the Latin faces lack. Wine looks the link up by the
# full name of the face it chose, so every style needs its own entry.
link='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
for family in Arial 'Liberation Sans'; do
  for style in '' ' Bold' ' Italic' ' Bold Italic'; do
    reg "$link" /v "$family$style" /t REG_MULTI_SZ /d 'ipag.ttf,IPAGothic'
  done
done
wineserver -w
echo "$version" >"$configured"
