#!/usr/bin/env bash
# The library's DLL exports one name, the decorated CheckSimReport, and
# nothing by ordinal alone.
# Usage: check_exports.sh OBJDUMP CXXFILT DLL
set -euo pipefail
objdump=$1
cxxfilt=$2
dll=$3
expected='CheckSimReport(unsigned int, char*, KX_SIMULATOR_TYPE, CkxString*, int&, KX_SIMULATOR_TYPE&)'

headers=$("$objdump" -p "$dll")
# Entries of the two tables that objdump prints, up to the blank line after each.
addresses=$(awk '/^Export Address Table -- / {inside=1; next} inside && /^\t\[/ {print; next} {inside=0}' <<<"$headers")
names=$(awk '/^\[Ordinal\/Name Pointer\] Table/ {inside=1; next} inside && /^\t\[/ {print $NF; next} {inside=0}' <<<"$headers")

address_count=$(grep -c . <<<"$addresses" || true)
name_count=$(grep -c . <<<"$names" || true)
if [ "$address_count" -ne 1 ] || [ "$name_count" -ne 1 ]; then
    echo "$dll: expected exactly one export, found $address_count addresses and $name_count names:" >&2
    echo "$names" >&2
    exit 1
fi
demangled=$("$cxxfilt" "$names")
if [ "$demangled" != "$expected" ]; then
    echo "$dll: exports $names, which demangles to '$demangled', not '$expected'" >&2
    exit 1
fi
echo "$dll exports only $names = $demangled"
