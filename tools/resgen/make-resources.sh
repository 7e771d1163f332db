#!/usr/bin/env bash
# Builds the resource generator in the native build tree and writes every icon and bitmap of the
# program with it, into resources/ or into the folder given.
# Usage: tools/resgen/make-resources.sh [FOLDER]   (the generator is built in ${ZELVANE_BUILD:-build}/native)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${ZELVANE_BUILD:-$root/build}")
out=$(realpath -m "${1:-$root/resources}")
# The tree that tools/test.sh builds and tests, with the project's floating-point rules, so the
# icon's smooth face comes out as the test of the committed files expects.
cmake -S "$root" -B "$build/native" -G Ninja >/dev/null
cmake --build "$build/native" --target resgen
mkdir -p "$out"
"$build/native/tools/resgen/resgen" "$out"
echo "wrote the icons and bitmaps into $out"
