#!/usr/bin/env bash
# The MSVC-ABI DLL carries what a security review's binary scanner looks
# for, read back from the PE file and its PDB:
# - DllCharacteristics: DYNAMIC_BASE, HIGH_ENTROPY_VA, NX_COMPAT, GUARD_CF;
# - a load configuration whose GuardFlags say CF_INSTRUMENTED and
#   FUNCTION_TABLE_PRESENT, with the check and dispatch pointers and a table
#   of call targets;
# - its SecurityCookie the address of __security_cookie (by the PDB), which
#   holds the value that the loader replaces;
# - CET_COMPAT in the extended DLL characteristics debug entry;
# - every function that the compiler gave a stack cookie checks it;
# - every module compiled with stack cookies and control-flow guard, by the
#   compiler command lines that clang-cl records in the PDB.
# Usage: check_hardening.sh READOBJ PDBUTIL DLL PDB
set -euo pipefail
readobj=$1
pdbutil=$2
dll=$3
pdb=$4
# LLVM's objdump of the same release, beside its readobj.
disassembler=$(dirname "$(command -v "$readobj")")/$(basename "$readobj" | sed 's/readobj/objdump/')

failed=0
fail() {
    echo "$dll: $*" >&2
    failed=1
}
field() {
    sed -n "s/^ *$1: //p" <<<"$2" | head -n 1
}

headers=$("$readobj" --file-headers --sections --coff-load-config --coff-debug-directory "$dll")
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT GUARD_CF; do
    grep -q "IMAGE_DLL_CHARACTERISTICS_$flag " <<<"$headers" || fail "DllCharacteristics lack $flag"
done
grep -q 'IMAGE_DLL_CHARACTERISTICS_EX_CET_COMPAT ' <<<"$headers" ||
    fail "no extended DLL characteristics debug entry with CET_COMPAT"

load_config=$(sed -n '/^LoadConfig \[/,/^\]/p' <<<"$headers")
if [ -z "$load_config" ] || [ "$(field LoadConfigTableRVA "$headers")" = "0x0" ]; then
    fail "no load configuration directory"
fi
guard_flags=$(field GuardFlags "$load_config")
for bit in 0x100:CF_INSTRUMENTED 0x400:CF_FUNCTION_TABLE_PRESENT; do
    if (( (${guard_flags:-0} & ${bit%%:*}) == 0 )); then
        fail "GuardFlags ${guard_flags:-none} lack IMAGE_GUARD_${bit#*:}"
    fi
done
for pointer in GuardCFCheckFunction GuardCFCheckDispatch GuardCFFunctionTable; do
    value=$(field "$pointer" "$load_config")
    [ -n "$value" ] && [ "$value" != "0x0" ] || fail "the load configuration has no $pointer"
done
count=$(field GuardCFFunctionCount "$load_config")
(( ${count:-0} > 0 )) || fail "the table of call targets is empty"

# The cookie's address by the PDB: section:offset of its public symbol.
publics=$("$pdbutil" dump --publics "$pdb")
address_of() {
    grep -A1 -F "\`$1\`" <<<"$publics" | sed -n 's/.*addr = \([0-9]*\):\([0-9]*\).*/\1 \2/p' | head -n 1
}
read -r section offset <<<"$(address_of __security_cookie)" || true
# Decimal, with leading zeros.
[ -z "${section:-}" ] || { section=$((10#$section)); offset=$((10#$offset)); }
image_base=$(field ImageBase "$headers")
cookie=$(field SecurityCookie "$load_config")
if [ -z "${section:-}" ]; then
    fail "its PDB has no public __security_cookie"
else
    section_headers=$(sed -n "/^    Number: $section\$/,/^  }/p" <<<"$headers")
    section_address=$(field VirtualAddress "$section_headers")
    raw=$(field PointerToRawData "$section_headers")
    expected=$(printf '0x%X' $((image_base + section_address + offset)))
    if [ "$cookie" != "$expected" ]; then
        fail "the load configuration names SecurityCookie ${cookie:-none}, __security_cookie is at $expected"
    fi
    on_disk=$(od -An -tx8 -j $((raw + offset)) -N8 "$dll" | tr -d ' ')
    [ "$on_disk" = "00002b992ddfa232" ] ||
        fail "__security_cookie holds $on_disk on disk, not the value a loader replaces"
fi

# Every function that the compiler gave a stack cookie (its frame's flags
# say secure checks: those with a buffer to guard) checks it: a call of
# __security_check_cookie lies within its code. clang-cl gives a function
# with unwinding code no check, so at least one such function must be there
# for the cookie to guard anything.
virtual_address() {
    local number=$((10#$1)) offset=$((10#$2))
    local base
    base=$(field VirtualAddress "$(sed -n "/^    Number: $number\$/,/^  }/p" <<<"$headers")")
    echo $((image_base + base + offset))
}
read -r check_section check_offset <<<"$(address_of __security_check_cookie)" || true
guarded=$("$pdbutil" dump --symbols "$pdb" | awk '
    /S_[GL]PROC32 / {name = $0; sub(/^[^`]*`/, "", name); sub(/`[^`]*$/, "", name); header = 1; next}
    header && /addr = / {match($0, /addr = [0-9]+:[0-9]+/); split(substr($0, RSTART + 7, RLENGTH - 7), at, ":")
                         match($0, /code size = [0-9]+/); size = substr($0, RSTART + 12, RLENGTH - 12); header = 0; next}
    /S_FRAMEPROC/ {frame = 1; next}
    frame && /flags = / {if ($0 ~ /secure checks/) print at[1], at[2], size, name; frame = 0}')
checked=0
if [ -z "${check_section:-}" ]; then
    fail "its PDB has no public __security_check_cookie"
elif [ -z "$guarded" ]; then
    fail "no function has a stack cookie to check"
else
    target=$(printf '0x%x' "$(virtual_address "$check_section" "$check_offset")")
    calls=$("$disassembler" -d --no-show-raw-insn "$dll" |
            awk -v target="$target" '$2 == "callq" && $3 == target {sub(/:$/, "", $1); print $1}')
    while read -r section offset size name; do
        start=$(virtual_address "$section" "$offset")
        found=0
        for call in $calls; do
            if (( 0x$call >= start && 0x$call < start + size )); then
                found=1
            fi
        done
        if [ "$found" -eq 1 ]; then
            checked=$((checked + 1))
        else
            fail "$name has a stack cookie but never checks it"
        fi
    done <<<"$guarded"
fi

command_lines=$("$pdbutil" dump --ids "$pdb" | grep -F '"-cc1"' || true)
[ -n "$command_lines" ] || fail "its PDB records no compiler command line"
unguarded=$(grep -vE '"-stack-protector" "[1-3]"' <<<"$command_lines" || true)
[ -z "$unguarded" ] || fail "$(grep -c . <<<"$unguarded") of the compiler command lines in its PDB lack /GS"
unguarded=$(grep -vF '"-cfguard"' <<<"$command_lines" || true)
[ -z "$unguarded" ] || fail "$(grep -c . <<<"$unguarded") of the compiler command lines in its PDB lack /guard:cf"

[ "$failed" -eq 0 ] || exit 1
echo "$dll: DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT GUARD_CF CET_COMPAT, GuardFlags $guard_flags," \
     "SecurityCookie $cookie = __security_cookie, checked in each of the $checked functions given a cookie," \
     "$(grep -c . <<<"$command_lines") compiler command lines with /GS /guard:cf"
