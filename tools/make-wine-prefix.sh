#!/usr/bin/env bash
# Boots a Wine prefix for the tests once per build, then gives it the fonts and settings the
# clock window needs on a display without a window manager. Each step leaves a stamp, so later
# runs reuse the prefix; the settings step runs again whenever this script changes. Wine boots
# one prefix per folder, wineprefix-seed beside the one asked for; every other prefix of that
# folder starts as a copy of it, which takes a second where a boot takes half a minute.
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

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
log="$prefix/make-wine-prefix.log"
if [ ! -f "$booted" ]; then
  # Sessions start side by side and each makes its own prefix; the first boots the seed while
  # the others wait on the lock.
  seed="$(dirname "$prefix")/wineprefix-seed"
  mkdir -p "$(dirname "$prefix")"
  exec {seed_lock}>"$seed.lock"
  flock "$seed_lock"
  if [ ! -f "$seed/.zelvane-ready" ]; then
    rm -rf "$seed"
    mkdir -p "$seed"
    # Wine must write into files, never into a pipe: a wineserver started by it would keep the
    # pipe open and whoever reads it waiting.
    WINEPREFIX="$seed" wineboot -i </dev/null >"$seed/wineboot.log" 2>&1
    WINEPREFIX="$seed" wineserver -w
    touch "$seed/.zelvane-ready"
  fi
  if [ "$prefix" != "$seed" ]; then
    rm -rf "$prefix"
    # The seed's server has ended, so its registry files are whole. Nothing in a prefix names
    # its own folder, and a copy gets a wine server of its own (the server goes by the folder).
    cp -a --reflink=auto "$seed" "$prefix"
  fi
  flock -u "$seed_lock"
  exec {seed_lock}>&-
  touch "$booted"
fi
export WINEPREFIX="$prefix"

# Wine looks for its own fonts and for added ones only in the prefix's Fonts folder.
fonts="$prefix/drive_c/windows/Fonts"
mkdir -p "$fonts"
for f in /usr/share/wine/fonts/* \
         /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf \
         /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf; do
  [ -f "$f" ] && cp -f "$f" "$fonts/"
done

# All settings go in by one import: each start of a Wine program costs a good part of a second.
settings="$prefix/zelvane-settings.reg"
# A REG_MULTI_SZ value as Wine's reg import reads it from a file in plain ASCII: its bytes, each
# list entry ending in zero and the list in one more.
multi_sz() {
  printf '%s\0\0' "$1" | od -An -v -tx1 |
    tr -s ' \n' ',' | sed 's/^,//; s/,$//'
}
# Without a window manager Wine must draw captions and frames itself, and must not wait for one
# to acknowledge every window it hides (two seconds each, then it gives up).
managed=N
[ "$with_wm" = 1 ] && managed=Y
{
  echo 'Windows Registry Editor Version 5.00'
  echo
  echo '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]'
  echo "\"Decorated\"=\"$managed\""
  echo "\"Managed\"=\"$managed\""
  # With the i386 libXrandr installed Wine would take XRandR, which reports one monitor for a
  # virtual screen split by xrandr --setmonitor.
  [ "$xinerama" = 1 ] && echo '"UseXRandR"="N"'
  echo
  # The system DPI, which Wine reads when its server starts (the server ends below).
  echo '[HKEY_CURRENT_USER\Control Panel\Desktop]'
  printf '"LogPixels"=dword:%08x\n' "$dpi"
  echo
  # A program that crashes must end at once, with the fault's code as its exit status. Wine's
  # debugger would show a crash dialog and wait, on a virtual display, for nobody to close it;
  # without its dialog it ends the program itself, and under load then sometimes with status 0,
  # which a test runner takes for a pass. With no debugger named, Wine starts none, and the
  # program ends as Windows ends it, by its fault (its address is still printed).
  echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]'
  echo '"Debugger"=""'
  echo
  # The clock's default face, Arial, is not part of Wine; Liberation Sans has its metrics.
  echo '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]'
  echo '"Arial"="Liberation Sans"'
  echo
  # The Japanese clock face needs glyphs that the Latin faces lack. Wine looks the link up by the
  # full name of the face it chose, so every style needs its own entry.
  echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]'
  for family in Arial 'Liberation Sans'; do
    for style in '' ' Bold' ' Italic' ' Bold Italic'; do
      echo "\"$family$style\"=hex(7):$(multi_sz 'ipag.ttf,IPAGothic')"
    done
  done
} >"$settings"
# Wine's drive Z: is the Unix root.
wine reg import "Z:${settings//\//\\}" </dev/null >>"$log" 2>&1
wineserver -w
echo "$version" >"$configured"
