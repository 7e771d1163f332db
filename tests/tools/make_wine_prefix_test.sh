#!/usr/bin/env bash
# tools/make-wine-prefix.sh deletes a prefix it finds without its stamp. It must refuse every
# prefix outside the build tree, whatever path leads there, before it touches anything; and it
# must still take its own prefixes. Wine is never booted here: stand-ins for its programs
# record any call, and each refusal must leave them uncalled.
# Usage: make_wine_prefix_test.sh [SCRIPT]   (default: tools/make-wine-prefix.sh of this tree)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
script=$(realpath "${1:-$here/../../tools/make-wine-prefix.sh}")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build="$scratch/build"
home="$scratch/home"
mkdir -p "$build/win32" "$home/.wine" "$scratch/outside" "$scratch/build-other/prefix" "$scratch/bin"
ln -s "$scratch/outside" "$build/escape"
ln -s "$home/.wine" "$build/win32/wine-link"
ln -s "$build" "$scratch/build-link"

calls="$scratch/wine-calls"
for tool in wine wineboot wineserver; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$calls" >"$scratch/bin/$tool"
  chmod +x "$scratch/bin/$tool"
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Marks a folder that a refused run must leave as it was.
mark() {
  mkdir -p "$1"
  echo keep >"$1/user-data"
}

# run_script BUILD_ROOT PREFIX_ARGUMENTS...: runs the script from an unrelated folder with the
# stand-ins first on the path; sets status and output.
run_script() {
  local build_root=$1
  shift
  rm -f "$calls"
  output=$(cd "$scratch/outside" && env PATH="$scratch/bin:$PATH" HOME="$home" \
    ${build_root:+ZELVANE_BUILD="$build_root"} bash "$script" "$@" 2>&1)
  status=$?
}

expect_refused() {
  local what=$1 kept=$2
  shift 2
  run_script "$@"
  [ "$status" -ne 0 ] || fail "$what: exit status 0"
  case "$output" in
    *refusing*) ;;
    *) fail "$what: no refusal in its message: $output" ;;
  esac
  [ ! -e "$calls" ] || fail "$what: Wine was called: $(cat "$calls")"
  if [ -n "$kept" ] && [ "$(cat "$kept/user-data" 2>/dev/null)" != keep ]; then
    fail "$what: $kept was changed"
  fi
}

mark "$home/.wine"
mark "$scratch/outside"
mark "$scratch/build-other/prefix"
mark "$build/win32"

# what | folder that must stay | build root (empty: ZELVANE_BUILD unset) | prefix argument
expect_refused "a user's own prefix" "$home/.wine" "$build" "$home/.wine"
expect_refused "a user's own prefix with a trailing '/'" "$home/.wine" "$build" "$home/.wine/"
expect_refused "'..' out of the build tree" "$home/.wine" "$build" "$build/win32/../../home/.wine"
expect_refused "a relative path outside" "$scratch/outside" "$build" "."
expect_refused "a symbolic link in the build tree to outside" "$scratch/outside" "$build" \
  "$build/escape"
expect_refused "a path under such a link" "$scratch/outside" "$build" "$build/escape/prefix"
expect_refused "a link to the user's prefix" "$home/.wine" "$build" "$build/win32/wine-link"
expect_refused "a sibling whose name starts like the build tree" "$scratch/build-other/prefix" \
  "$build" "$scratch/build-other/prefix"
expect_refused "the build tree itself" "$build/win32" "$build" "$build"
expect_refused "the build tree by a trailing '/.'" "$build/win32" "$build" "$build/."
expect_refused "the default build tree, given ~/.wine" "$home/.wine" "" "$home/.wine"
expect_refused "a build tree that holds the home folder" "$home/.wine" "$scratch" "$home/.wine"
expect_refused "an empty path" "$scratch/outside" "$build" ""
expect_refused "no path" "" "$build"
expect_refused "two paths" "$home/.wine" "$build" "$build/win32/wineprefix" "$home/.wine"

# A prefix of the build tree that is ready is taken as it is, by any path that leads into it;
# the script then has nothing to do and calls no Wine program either.
ready="$build/win32/wineprefix"
mkdir -p "$ready"
touch "$ready/.zelvane-ready"
echo "$(sha1sum "$script" | cut -c1-16) wm=0 dpi=96 xinerama=0" >"$ready/.zelvane-configured"
for path in "$ready" "$scratch/build-link/win32/wineprefix" "$build/win32/../win32/wineprefix"; do
  run_script "$build" "$path"
  [ "$status" -eq 0 ] || fail "the ready prefix $path was not taken: $output"
  [ ! -e "$calls" ] || fail "the ready prefix $path called Wine: $(cat "$calls")"
done
run_script "$scratch/build-link" "$ready"
[ "$status" -eq 0 ] || fail "a build tree given by a link does not take its own prefix: $output"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "make-wine-prefix.sh: every refusal and every own prefix as expected"
