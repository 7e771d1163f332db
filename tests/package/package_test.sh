#!/usr/bin/env bash
# The download as a user gets it: the zip holds exactly Zelvane.exe, the very program the other
# tests ran, and a Windows text read-me. Unzipped into a fresh folder, the program starts from
# there: the end-to-end start-up tests run against that copy under Wine.
# Usage: package_test.sh ZIP VERSION BUILT_EXE OBJDUMP WINE_RUN E2E_TESTS
set -euo pipefail
zip=$1 version=$2 built=$3 objdump=$4 wine_run=$5 e2e=$6

if [ ! -f "$zip" ]; then
  echo "FAIL: no package at $zip; build it with: cmake --build <build> --target package" >&2
  exit 1
fi
if [ "$built" -nt "$zip" ]; then
  echo "FAIL: $zip is older than $built; build the package again" >&2
  exit 1
fi

# Inside the build tree, next to the package; only this test's own folder is ever removed.
dir=$(mktemp -d "$(dirname "$zip")/unzipped.XXXXXX")
trap 'rm -rf -- "$dir"' EXIT
(cd "$dir" && cmake -E tar xf "$zip")

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
listing=$(cd "$dir" && find . -mindepth 1 -printf '%P\n' | sort)
[ "$listing" = $'ReadMe.txt\nZelvane.exe' ] || fail "the package holds"$'\n'"$listing"
cmp -s "$dir/Zelvane.exe" "$built" || fail "its Zelvane.exe is not the one the tests ran"
# A double-click must open the clock alone, never a console window beside it.
# (The headers are read whole first: grep -q would end the pipe early.)
headers=$("$objdump" -p "$dir/Zelvane.exe")
if ! grep -qE '^Subsystem[[:space:]]+00000002' <<<"$headers"; then
  fail "its Zelvane.exe is not a Windows GUI program"
fi

readme="$dir/ReadMe.txt"
if [ -f "$readme" ]; then
  [ "$(head -n 1 "$readme")" = "Zelvane $version"$'\r' ] || fail "the read-me does not start with the name and version"
  if grep -qv $'\r$' "$readme"; then fail "a line of the read-me does not end in CR LF"; fi
  grep -qF 'HKEY_CURRENT_USER\Software\Ostrafen\Zelv' "$readme" || fail "the read-me does not name the registry key"
  grep -qF 'reg delete "HKCU\Software\Ostrafen\Zelv" /f' "$readme" || fail "the read-me does not say how to remove the settings"
fi
[ "$failed" -eq 0 ] || exit 1

# Wine sees the Unix root as drive Z:.
export ZELVANE_EXE="Z:${dir//\//\\}\\Zelvane.exe"
echo "starting $ZELVANE_EXE"
"$wine_run" "$e2e" --gtest_filter='StartupTest.*'
