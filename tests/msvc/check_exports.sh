#!/usr/bin/env bash
# The MSVC-ABI DLL exports one name, the given decorated CheckSimReport,
# which llvm-undname reads as the given declaration, and nothing by ordinal
# alone. (lld-link numbers exports from 1 with an empty slot 0: the empty
# slot is no export.)
# Usage: check_exports.sh OBJDUMP UNDNAME DLL NAME DECLARATION
set -euo pipefail
objdump=$1
undname=$2
dll=$3
expected_name=$4
expected_declaration=$5

headers=$("$objdump" -p "$dll")
addresses=$(awk '/^Export Address Table -- / {inside=1; next} inside && /^\t\[/ {print; next} {inside=0}' <<<"$headers")
names=$(awk '/^\[Ordinal\/Name Pointer\] Table/ {inside=1; next} inside && /^\t\[/ {print $NF; next} {inside=0}' <<<"$headers")

address_count=$(grep -c . <<<"$addresses" || true)
name_count=$(grep -c . <<<"$names" || true)
if [ "$address_count" -ne 1 ] || [ "$name_count" -ne 1 ]; then
    echo "$dll: expected exactly one export, found $address_count addresses and $name_count names:" >&2
    echo "$addresses" >&2
    echo "$names" >&2
    exit 1
fi
if [ "$names" != "$expected_name" ]; then
    echo "$dll: exports $names, not $expected_name" >&2
    exit 1
fi
declaration=$("$undname" "$names" | sed -n '2p')
if [ "$declaration" != "$expected_declaration" ]; then
    echo "$dll: $names reads as '$declaration', not '$expected_declaration'" >&2
    exit 1
fi
echo "$dll exports only $names = $declaration"
