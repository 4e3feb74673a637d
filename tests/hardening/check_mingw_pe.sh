#!/usr/bin/env bash
# The mingw-w64 DLL carries each protection that its release README lists
# (cmake/hardening.cmake), read back from the PE file:
# - DllCharacteristics: DYNAMIC_BASE, HIGH_ENTROPY_VA, NX_COMPAT;
# - stack protector: __stack_chk_fail and __stack_chk_guard linked in (by
#   the symbol table of SYMBOLS, the unstripped DLL or its debug file), and
#   no import for them: nothing but the host's libraries, KERNEL32 and
#   msvcrt.
# Usage: check_mingw_pe.sh OBJDUMP NM DLL [SYMBOLS]
set -euo pipefail
objdump=$1
nm=$2
dll=$3
symbols=${4:-$3}

failed=0
fail() {
    echo "$dll: $*" >&2
    failed=1
}

headers=$("$objdump" -p "$dll")
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p' <<<"$headers" | grep -qw "$flag" ||
        fail "DllCharacteristics lack $flag"
done
defined=$("$nm" "$symbols" | awk 'NF == 3 {print $3}')
for symbol in __stack_chk_fail __stack_chk_guard; do
    grep -qx "$symbol" <<<"$defined" || fail "$symbol is not linked in ($symbols): no stack protector"
done
imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | grep -viE '^(kernel32|msvcrt)\.dll$|^kx|^sdk' || true)
[ -z "$imports" ] || fail "imports $(tr '\n' ' ' <<<"$imports")beside the host's libraries, KERNEL32 and msvcrt"

[ "$failed" -eq 0 ] || exit 1
echo "$dll: DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT, stack protector linked in, no import beside the host's, KERNEL32 and msvcrt"
