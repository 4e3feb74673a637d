#!/usr/bin/env bash
# The library's DLL exports one name, the decorated CheckSimReport, and
# nothing by ordinal alone.
# Usage: check_exports.sh OBJDUMP CXXFILT DLL
set -euo pipefail
objdump=$1
cxxfilt=$2
dll=$3
expected='CheckSimReport(unsigned int, char*, KX_SIMULATOR_TYPE, CkxString*, int&, KX_SIMULATOR_TYPE&)'

source "$(dirname "$0")/one_export.sh"
names=$(one_export "$objdump" "$dll")
demangled=$("$cxxfilt" "$names")
if [ "$demangled" != "$expected" ]; then
    echo "$dll: exports $names, which demangles to '$demangled', not '$expected'" >&2
    exit 1
fi
echo "$dll exports only $names = $demangled"
