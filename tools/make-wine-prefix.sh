#!/usr/bin/env bash
# Boots a Wine prefix for the tests once per build and leaves a stamp; later runs reuse it.
# Usage: make-wine-prefix.sh PREFIX_DIR
set -euo pipefail
prefix=$(realpath -m "$1")
stamp="$prefix/.zelvane-ready"
[ -f "$stamp" ] && exit 0

rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i </dev/null >"$prefix/wineboot.log" 2>&1
wineserver -w
touch "$stamp"
