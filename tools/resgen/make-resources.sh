#!/usr/bin/env bash
# Builds the resource generator natively and writes every icon and bitmap of the program with
# it, into resources/ or into the folder given.
# Usage: tools/resgen/make-resources.sh [FOLDER]   (the generator goes to ${ZELVANE_BUILD:-build}/resgen)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${ZELVANE_BUILD:-$root/build}")
out=$(realpath -m "${1:-$root/resources}")
mkdir -p "$build/resgen" "$out"
# The same floating-point rules as the project's builds, so the icon's smooth face matches.
g++ -std=c++20 -O2 -Wall -Wextra -Wshadow -Wconversion -ffp-contract=off -fno-fast-math \
  -I "$root" -o "$build/resgen/resgen" "$root"/tools/resgen/*.cpp
"$build/resgen/resgen" "$out"
echo "wrote the icons and bitmaps into $out"
