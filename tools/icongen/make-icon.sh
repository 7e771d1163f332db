#!/usr/bin/env bash
# Builds the icon generator natively and writes resources/zelv.ico with it.
# Usage: tools/icongen/make-icon.sh   (the generator goes to ${ZELVANE_BUILD:-build}/icongen)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${ZELVANE_BUILD:-$root/build}")
mkdir -p "$build/icongen"
g++ -std=c++20 -O2 -Wall -Wextra -Wshadow -Wconversion -o "$build/icongen/icongen" \
  "$root/tools/icongen/icongen.cpp"
"$build/icongen/icongen" "$root/resources/zelv.ico"
echo "wrote $root/resources/zelv.ico"
