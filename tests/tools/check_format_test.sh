#!/usr/bin/env bash
# tools/check-format.sh must fail on a tracked source that clang-format would change, name it
# and only it, and pass a tree whose tracked sources are all formatted. Files git does not
# track (a build tree's generated sources, a scratch file) are not the tree's and never count.
# Usage: check_format_test.sh [SCRIPT] [CLANG_FORMAT_FILE]
#   (defaults: tools/check-format.sh and the .clang-format of this tree)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
script=$(realpath "${1:-$here/../../tools/check-format.sh}")
style=$(realpath "${2:-$here/../../.clang-format}")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree="$scratch/tree"
mkdir -p "$tree/core" "$tree/app"
cp "$style" "$tree/.clang-format"
printf 'int Formatted(int a) {\n  return a + 1;\n}\n' >"$tree/core/good.cpp"
printf '#pragma once\nint Declared(int a);\n' >"$tree/core/good.h"
# Four spaces and a brace on its own line: what the tree's style never gives.
printf 'int Badly(int a)\n{\n    return a;\n}\n' >"$tree/app/bad.cpp"
git -C "$tree" init -q
git -C "$tree" add .
printf 'int   Untracked ( ) ;\n' >"$tree/core/untracked.cpp"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

output=$(cd "$scratch" && bash "$script" "$tree" 2>&1)
status=$?
[ "$status" -ne 0 ] || fail "a tree with a badly formatted file passed: $output"
grep -q 'app/bad.cpp' <<<"$output" || fail "the badly formatted file is not named: $output"
grep -q 'good\.\|untracked' <<<"$output" && fail "a file that is not at fault is named: $output"

# A header counts as much as a source file.
printf 'int   Spaced ( int a ) ;\n' >"$tree/core/good.h"
output=$(bash "$script" "$tree" 2>&1)
grep -q 'core/good.h' <<<"$output" || fail "a badly formatted header is not named: $output"

clang-format -i "$tree/app/bad.cpp" "$tree/core/good.h"
output=$(bash "$script" "$tree" 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "a formatted tree failed (status $status): $output"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "check-format.sh: the unformatted files named, a formatted tree passed"
