#!/usr/bin/env bash
# The shipped Zelvane.exe stays as small as the program it is: at most 100 KB, stripped (its
# debug information lives beside it), importing only the system DLLs it needs, and with none of
# the C++ runtime it never uses linked in: no exception runtime, unwinder, demangler or threads
# runtime. Every broken rule is reported, then the test fails.
# Usage: exe_budget_test.sh EXE LINK_MAP OBJDUMP
set -euo pipefail
exe=$1 map=$2 objdump=$3
budget=$((100 * 1024))
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# Each listing is read whole before it is searched: grep -q ending a pipe early would make
# objdump fail, and pipefail would take that for a result.
sections=$("$objdump" -h "$exe")
private_headers=$("$objdump" -p "$exe")
size=$(stat -c %s "$exe")
echo "$(basename "$exe"): $size bytes, budget $budget"
while read -r _ name hex _; do
  printf '  %-12s %6d bytes\n' "$name" "$((16#$hex))"
done < <(awk '$2 ~ /^\./' <<<"$sections")
[ "$size" -le "$budget" ] || fail "$size bytes is over the budget of $budget bytes"

# The DLLs every Windows since XP has, and only those the program needs from its start.
# COMCTL32 and SHELL32, which only the settings dialog needs, are loaded when it first needs
# them: imported, they would be loaded at start-up and kept for the whole run.
allowed=(ADVAPI32.DLL GDI32.DLL KERNEL32.DLL MSVCRT.DLL USER32.DLL)
while read -r dll; do
  [ -n "$dll" ] || continue
  case " ${allowed[*]} " in
    *" $dll "*) ;;
    *) fail "imports $dll, which is not a system DLL it needs" ;;
  esac
done < <(awk '/DLL Name:/ { print toupper($3) }' <<<"$private_headers" | sort -u)

if grep -qE ' \.debug_' <<<"$sections"; then fail "carries its debug information"; fi
debug="$(dirname "$exe")/$(basename "$exe" .exe).debug"
debug_sections=$("$objdump" -h "$debug" 2>/dev/null || true)
if ! grep -qE ' \.debug_info ' <<<"$debug_sections"; then
  fail "no debug information beside it in $debug"
fi

# The link map names every archive member that was linked in.
unused_runtime=$(grep -oE '[^ /]*(libstdc\+\+|libsupc\+\+|libgcc_eh|libwinpthread)[^ /(]*\.a\([^)]*\)' "$map" \
  | sort -u || true)
if [ -n "$unused_runtime" ]; then
  fail "links runtime it never uses:"$'\n'"$unused_runtime"
fi
exit "$failed"
