#!/usr/bin/env bash
# What a plain `cmake --install` lays out is the library's component alone:
# no stand-in, no simcheck, no debug file. The installed library carries no
# run path, no debug section, but a .gnu_debuglink to the debug file that the component
# `debug` installs beside it, which holds the debug information and whose
# checksum the link records.
# Usage: check_release_files.sh OBJDUMP OBJCOPY BUILD_DIR WORK_DIR BINARY
#   BINARY: the installed library, relative to the prefix (lib/libsimreportcheck.so.1.1.1)
set -euo pipefail
objdump=$1
objcopy=$2
build=$3
work=$4
binary=$5

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/default" >/dev/null
cmake --install "$build" --prefix "$work/library" --component library >/dev/null
cmake --install "$build" --prefix "$work/debug" --component debug >/dev/null

failed=0
default_files=$(cd "$work/default" && find . | sort)
library_files=$(cd "$work/library" && find . | sort)
if [ "$default_files" != "$library_files" ]; then
    echo "a default install holds other than the library's component:" >&2
    diff <(echo "$library_files") <(echo "$default_files") >&2 || true
    failed=1
fi
strays=$(cd "$work/default" && find . -ipath '*kx*' -o -ipath '*standin*' -o -ipath '*simcheck*' \
             -o -name '*.debug')
if [ -n "$strays" ]; then
    echo "a default install holds stand-in or debug files:" >&2
    echo "$strays" >&2
    failed=1
fi
debug_files=$(cd "$work/debug" && find . -type f)
if [ "$debug_files" != "./$binary.debug" ]; then
    echo "the debug component holds other than $binary.debug:" >&2
    echo "$debug_files" >&2
    exit 1
fi
[ "$failed" -eq 0 ] || exit 1

installed=$work/default/$binary
debug_file=$work/debug/$binary.debug
sections=$("$objdump" -h "$installed" | awk '$1 ~ /^[0-9]+$/ { print $2 }')
if grep -q '^\.debug_' <<<"$sections"; then
    echo "$binary was installed with debug sections:" >&2
    grep '^\.debug_' <<<"$sections" >&2
    failed=1
fi
run_path=$("$objdump" -p "$installed" | grep -E '^[[:space:]]+(RPATH|RUNPATH)[[:space:]]' || true)
if [ -n "$run_path" ]; then
    echo "$binary was installed with a run path of its own: $run_path" >&2
    failed=1
fi
if ! "$objdump" -h "$debug_file" | awk '$1 ~ /^[0-9]+$/ { print $2 }' | grep -qx '\.debug_info'; then
    echo "$binary.debug holds no .debug_info" >&2
    failed=1
fi
if ! grep -qx '\.gnu_debuglink' <<<"$sections"; then
    echo "$binary carries no .gnu_debuglink" >&2
    exit 1
fi
# The link: the debug file's name, padding, and its CRC-32 (the one gzip
# keeps in its trailer), little-endian.
"$objcopy" --dump-section .gnu_debuglink="$work/debuglink" "$installed" "$work/dumped"
linked_name=$(tr '\0' '\n' <"$work/debuglink" | head -n 1)
if [ "$linked_name" != "$(basename "$binary").debug" ]; then
    echo "$binary links to \"$linked_name\", not to $(basename "$binary").debug" >&2
    failed=1
fi
linked_crc=$(tail -c 4 "$work/debuglink" | od -An -tx1 | tr -d ' \n')
actual_crc=$(gzip -c <"$debug_file" | tail -c 8 | head -c 4 | od -An -tx1 | tr -d ' \n')
if [ "$linked_crc" != "$actual_crc" ]; then
    echo "$binary's debug link records CRC $linked_crc, the installed debug file has $actual_crc" >&2
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "a default install holds the library alone, stripped; its debug file is in the debug component"
