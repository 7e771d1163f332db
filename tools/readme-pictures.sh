#!/usr/bin/env bash
# Makes the README's pictures of the clock window and its settings dialog, docs/pictures/*.png:
# sets up the machine, builds the Windows target, runs its picture program (which drives the
# real Zelvane.exe and reads each window from the screen) under Wine on a virtual display, and
# turns what it read into PNG files without metadata, so that a run again changes only what the
# clock shows. The Windows test readme_pictures.wine checks that the committed pictures keep the
# sizes that the program makes.
# Usage: tools/readme-pictures.sh   (build trees under ./build; ZELVANE_BUILD=DIR to move them)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${ZELVANE_BUILD:-$root/build}")
win32="$build/win32"
shots="$win32/readme-pictures"
pictures="$root/docs/pictures"

"$root/tools/setup.sh"

echo "== windows build"
cmake -S "$root" -B "$win32" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$win32" -j "$(nproc)" --target readme_pictures

echo "== reading the windows from the screen under wine"
rm -rf "$shots"
mkdir -p "$shots"
# Wine writes into a file, never into a pipe that one of its processes could keep open.
if ! "$root/tools/wine-session.sh" "$win32" \
    env -C "$shots" "$win32/wine-run.sh" "$win32/bin/readme_pictures.exe" \
    </dev/null >"$shots/run.log" 2>&1; then
  cat "$shots/run.log" >&2
  echo "the picture program failed; its output is in $shots/run.log" >&2
  exit 1
fi
cat "$shots/run.log"

echo "== writing $pictures"
mkdir -p "$pictures"
# Exactly the program's pictures: one it no longer makes goes.
rm -f "$pictures"/*.png
for bmp in "$shots"/*.bmp; do
  png="$pictures/$(basename "$bmp" .bmp).png"
  convert "$bmp" -strip "$png"
  echo "$png: $(identify -format '%w x %h' "$png"), $(stat -c %s "$png") bytes"
done
