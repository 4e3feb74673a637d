#!/usr/bin/env bash
# Nothing of the library's runs when a host loads the DLL but its entry
# point: no object file holds C runtime initialisers (.CRT$XC*, .CRT$XI*)
# or thread-local callbacks (.CRT$XL*, .tls), and the DLL has no .CRT or .tls
# section of its own.
# Usage: check_load_time_code.sh OBJDUMP DLL OBJECT...
set -euo pipefail
objdump=$1
dll=$2
shift 2
[ $# -gt 0 ] || { echo "no object files given" >&2; exit 1; }

failed=0
for object in "$@"; do
    sections=$("$objdump" -h "$object" | awk '$1 ~ /^[0-9]+$/ {print $2}')
    [ -n "$sections" ] || { echo "$object: no sections read" >&2; exit 1; }
    if grep -E '^(\.CRT\$X[CIL]|\.tls)' <<<"$sections" >&2; then
        echo "$object: runs code at load (sections above)" >&2
        failed=1
    fi
done
dll_sections=$("$objdump" -h "$dll" | awk '$1 ~ /^[0-9]+$/ {print $2}')
[ -n "$dll_sections" ] || { echo "$dll: no sections read" >&2; exit 1; }
if grep -E '^(\.CRT|\.tls)' <<<"$dll_sections" >&2; then
    echo "$dll: has sections that run code at load (above)" >&2
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "$dll and its $# object files: nothing runs at load"
