#!/usr/bin/env bash
# The Linux library carries each protection that its release README lists
# (cmake/hardening.cmake), read back from the ELF file, stripped or not:
# - stack protector: it calls __stack_chk_fail, so some function checks a
#   canary (the one stack buffer's, at least);
# - _FORTIFY_SOURCE: of the C library's functions that fortification
#   checks, it calls only the checked versions (__X_chk, never X);
# - -fcf-protection: the exported function begins with endbr64;
# - full RELRO: a GNU_RELRO segment, and BIND_NOW.
# Usage: check_elf.sh READELF OBJDUMP LIBRARY [LIBC]
set -euo pipefail
readelf=$1
objdump=$2
library=$3
libc=${4:-$(gcc -print-file-name=libc.so.6)}

failed=0
fail() {
    echo "$library: $*" >&2
    failed=1
}

imports=$("$readelf" --dyn-syms --wide "$library" | awk '$7 == "UND" {sub(/@.*/, "", $8); print $8}' | sort -u)
grep -qx '__stack_chk_fail' <<<"$imports" || fail "calls no __stack_chk_fail: no function checks a stack canary"

checked=$("$readelf" --dyn-syms --wide "$libc" | awk '$7 != "UND" {sub(/@.*/, "", $8); print $8}' |
          sed -n 's/^__\(.*\)_chk$/\1/p' | sort -u)
[ -n "$checked" ] || fail "no fortified functions found in $libc"
unchecked=$(comm -12 <(echo "$imports") <(echo "$checked") | tr '\n' ' ')
[ -z "$unchecked" ] || fail "calls unfortified $unchecked"

entry=$("$objdump" -T "$library" | awk '/ _Z14CheckSimReport/ {print $1; exit}')
if [ -z "$entry" ]; then
    fail "exports no CheckSimReport"
else
    first=$("$objdump" -d --no-show-raw-insn --start-address=0x$entry --stop-address=$((0x$entry + 4)) "$library" |
            awk -F'\t' '/^ *[0-9a-f]+:/ {print $2; exit}')
    [ "$first" = "endbr64" ] || fail "CheckSimReport begins with \"$first\", not endbr64"
fi

"$readelf" --program-headers --wide "$library" | grep -q 'GNU_RELRO' || fail "has no GNU_RELRO segment"
"$readelf" --dynamic "$library" | grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' || fail "is not linked with BIND_NOW"

[ "$failed" -eq 0 ] || exit 1
fortified=$(comm -12 <(echo "$imports") <(sed 's/.*/__&_chk/' <<<"$checked" | sort) | wc -l)
echo "$library: stack protector, $fortified fortified calls and no unfortified one, endbr64, RELRO, BIND_NOW"
