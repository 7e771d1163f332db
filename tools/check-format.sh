#!/usr/bin/env bash
# Fails, naming each file, when a tracked C++ source or header differs from what clang-format
# (Debian's package, which tools/setup.sh installs) makes of it with the tree's .clang-format.
# Nothing is rewritten: `clang-format -i FILE` formats one in place.
# Usage: tools/check-format.sh [TREE]   (default: this tree; TREE must be a git work tree)
set -euo pipefail
tree=$(realpath "${1:-$(dirname "$0")/..}")
cd "$tree"

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || exit 0

# clang-format reads .clang-format from each file's folder upwards; --dry-run --Werror turns
# every change it would make into a diagnostic, one "file:line:col: error:" line per change.
# The report goes through a file so that a failing batch cannot hide another's output.
report=$(mktemp)
trap 'rm -f "$report"' EXIT
printf '%s\0' "${files[@]}" |
  xargs -0 -n 16 -P "$(nproc)" clang-format --style=file --dry-run --Werror 2>>"$report" ||
  true
mapfile -t differ < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' "$report" | sort -u)
if [ ${#differ[@]} -gt 0 ]; then
  echo "check-format.sh: these files differ from clang-format's result (clang-format -i FILE):" >&2
  printf '  %s\n' "${differ[@]}" >&2
  exit 1
fi
# A clang-format that could not run at all leaves other messages and no file names.
if [ -s "$report" ]; then
  cat "$report" >&2
  exit 1
fi
