#!/usr/bin/env bash
# A DLL or exe imports from the given DLLs of ours, KERNEL32.dll and its
# runtime DLL only: msvcrt.dll (mingw, whose runtime is linked in
# statically), or the one --runtime names. With --no-loading it also binds
# everything at load time: it imports nothing that loads a library or looks
# a name up.
# Usage: check_imports.sh [--no-loading] [--runtime DLL] OBJDUMP FILE [DLL...]
set -euo pipefail
no_loading=0
runtime=msvcrt.dll
while [ "${1:-}" = "--no-loading" ] || [ "${1:-}" = "--runtime" ]; do
    if [ "$1" = "--no-loading" ]; then
        no_loading=1
        shift
    else
        runtime=$2
        shift 2
    fi
done
objdump=$1
file=$2
shift 2
ours=("$@")

# One line per import: the DLL's name, then the function's.
imports=$("$objdump" -p "$file" | awk '
    /^\tDLL Name: / {dll = $3; print dll; next}
    /^\tvma:/ {next}
    dll != "" && /^\t[0-9a-f]+\t/ {print dll, $NF; next}
    /^$/ {dll = ""}')

failed=0
allowed=$(printf '%s\n' "${ours[@]}" KERNEL32.dll "$runtime" | tr '[:upper:]' '[:lower:]')
for dll in $(awk 'NF == 1' <<<"$imports" | sort -u); do
    if ! grep -qxF "$(tr '[:upper:]' '[:lower:]' <<<"$dll")" <<<"$allowed"; then
        echo "$file imports from $dll" >&2
        failed=1
    fi
done
for dll in "${ours[@]}"; do
    if ! awk 'NF == 1' <<<"$imports" | grep -qixF "$dll"; then
        echo "$file does not import from $dll" >&2
        failed=1
    fi
done
loaders=$([ "$no_loading" -eq 0 ] || awk 'NF == 2 && $2 ~ /^(LoadLibrary|GetProcAddress$|GetModuleHandle)/' <<<"$imports")
if [ -n "$loaders" ]; then
    echo "$file imports functions that load libraries or look names up:" >&2
    echo "$loaders" >&2
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "$file imports from: $(awk 'NF == 1' <<<"$imports" | sort -u | tr '\n' ' ')"

