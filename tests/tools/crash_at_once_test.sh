#!/usr/bin/env bash
# A crashing Windows program ends its test run at once, with its fault as its status, instead of
# waiting in Wine's crash dialog for someone to close it (the entry's timeout ends a wait), and
# never with the status 0 of a pass.
# Usage: crash_at_once_test.sh WINE_RUN CRASH_PROGRAM
set -uo pipefail
wine_run=$1 program=$2

output=$("$wine_run" "$program" 2>&1)
status=$?
echo "$output"
# Wine ends a program by an unhandled exception with the exception's code, of which the
# status keeps the low byte: 5 for EXCEPTION_ACCESS_VIOLATION (0xC0000005).
if [ "$status" -ne 5 ]; then
  echo "FAIL: the crashing program ended with status $status, not its fault's 5" >&2
  exit 1
fi
if ! grep -q 'crash_at_once: crashing now' <<<"$output"; then
  echo "FAIL: the program did not reach its crash (status $status)" >&2
  exit 1
fi
if grep -q 'still running after the crash' <<<"$output"; then
  echo "FAIL: the program went on after its crash" >&2
  exit 1
fi
echo "the crash ended the program with status $status"
