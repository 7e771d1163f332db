#!/usr/bin/env bash
# Says what fills Zelvane.exe: from the link map of the Windows build, the bytes each library
# or object file puts into the program's sections, largest first. Sections not stored in the
# file (.bss) and the debug information, which lives in Zelvane.debug, are left out; the file
# also holds its headers and the padding of each section to 512 bytes.
# Usage: tools/exe-size.sh [LINK_MAP]   (default: ${ZELVANE_BUILD:-build}/win32/Zelvane.map)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
map=${1:-$(realpath -m "${ZELVANE_BUILD:-$root/build}")/win32/Zelvane.map}
[ -f "$map" ] || { echo "no link map at $map; build the Windows target first" >&2; exit 1; }

awk '
  /^Linker script and memory map/ { linked = 1; next }
  !linked { next }
  # An input section: its name, then address, size and file, on one line or, when the name
  # is long, on the next. Output sections carry no file and are left out.
  /^ \.[^ ]+$/ { pending = $1; next }
  {
    if ($1 ~ /^\./ && $2 ~ /^0x/ && $3 ~ /^0x/ && NF >= 4) { name = $1; address = $2; size = $3; file = $4 }
    else if (pending != "" && $1 ~ /^0x/ && $2 ~ /^0x/ && NF >= 3) { name = pending; address = $1; size = $2; file = $3 }
    else { pending = ""; next }
    pending = ""
    sub(/^\./, "", name); sub(/[$.].*/, "", name)
    if (name ~ /^(debug|bss|comment)/) next
    bytes = hex(size)
    if (bytes == 0 || hex(address) == 0) next
    sub(/\(.*/, "", file); sub(/.*\//, "", file)
    if (file == "dll") file = "relocations"  # the linker calls the base relocations "dll stuff"
    kind = (name ~ /^(text|rdata|data|eh_frame|rsrc|idata)$/) ? name : "other"
    part[file, kind] += bytes; total[file] += bytes; sum[kind] += bytes; all += bytes
  }
  function hex(text,   i, value, digit) {
    value = 0; text = tolower(substr(text, 3))
    for (i = 1; i <= length(text); i++) value = value * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
    return value
  }
  END {
    split("text rdata data eh_frame idata rsrc other", kinds, " ")
    printf "%-28s", "bytes by file"; for (k = 1; k <= 7; k++) printf " %8s", kinds[k]; printf " %8s\n", "total"
    while (1) {
      found = 0
      for (f in total) if (!found || total[f] > total[best]) { best = f; found = 1 }
      if (!found) break
      printf "%-28s", best; for (k = 1; k <= 7; k++) printf " %8d", part[best, kinds[k]]; printf " %8d\n", total[best]
      delete total[best]
    }
    printf "%-28s", "all"; for (k = 1; k <= 7; k++) printf " %8d", sum[kinds[k]]; printf " %8d\n", all
  }
' "$map"
