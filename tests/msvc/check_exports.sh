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

source "$(dirname "$0")/../windows/one_export.sh"
names=$(one_export "$objdump" "$dll")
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
