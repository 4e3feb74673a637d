#!/usr/bin/env bash
# simreportcheck_check_host_sdk of an SDK edition's package, built against
# the test SDK SDK: the SDK passes, and so does a copy of it in another
# place; a copy in which one private member changes type fails, whether
# the member is in one of the two headers named or in one they include
# through another.
# With a TOOLCHAIN file, for a package of that toolchain.
# Usage: check_sdk_fingerprint.sh PACKAGE_DIR SDK WORK_DIR [TOOLCHAIN]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
package_dir=$1
sdk=$2
work=$3
toolchain=${4:-}
rm -rf "$work"
mkdir -p "$work"

failed=0
# Usage: check NAME SDK_DIR pass|fail
check() {
    local log=$work/$1.log
    if cmake -S "$here/sdk_fingerprint" -B "$work/$1" ${toolchain:+--toolchain "$toolchain"} \
        -Dsimreportcheck_DIR="$package_dir" -DSDK_DIR="$2" >"$log" 2>&1; then
        result=pass
    else
        result=fail
    fi
    if [ "$result" != "$3" ]; then
        echo "check_sdk_fingerprint: $1: the check should $3, it did $result:" >&2
        cat "$log" >&2
        failed=1
    elif [ "$result" = fail ] && ! grep -q 'the headers given have fingerprint' "$log"; then
        echo "check_sdk_fingerprint: $1 failed, but not on the fingerprint:" >&2
        cat "$log" >&2
        failed=1
    fi
}

# A copy of the SDK elsewhere, with one change where FILE and a sed
# expression are given.
# Usage: copy NAME [FILE EXPRESSION]
copy() {
    local copy=$work/sdk-$1
    cp -R "$sdk" "$copy"
    if [ $# -eq 3 ]; then
        sed -i "$3" "$copy/$2"
        if cmp -s "$sdk/$2" "$copy/$2"; then
            echo "check_sdk_fingerprint: $1: nothing changed in $2" >&2
            exit 1
        fi
    fi
    echo "$copy"
}

check unchanged "$sdk" pass
check moved "$(copy moved)" pass
check named_header "$(copy named_header odb/include/kxodb/KxDatabase.h 's/unsigned int references_/unsigned short references_/')" fail
check included_header "$(copy included_header text/include/kxstr/KxGuard.h 's/unsigned long long word_;/unsigned int word_;/')" fail
[ "$failed" -eq 0 ] || exit 1
echo "check_sdk_fingerprint: the SDK and a copy elsewhere pass, a changed private member fails in a named and in an included header"
