#!/usr/bin/env bash
# The library built against a host's SDK: the stand-ins are installed as if
# they were a host's headers and libraries, the library is configured with
# the SDK variables pointing there and built alone, nothing in that build
# refers to the repository's standin/ or host/ folders, and a host project
# checks a report through the result.
# Usage: check_host_sdk.sh CXX CXX_FLAGS SOURCE_DIR BUILD_DIR WORK_DIR LIBDIR ODB_FILE TEXT_FILE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cxx=$1
cxx_flags=$2
source_dir=$3
build=$4
work=$5
libdir=$6
odb_file=$7
text_file=$8
source "$here/host_project.sh"

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/sdk" --component standin >/dev/null
sdk_include=$work/sdk/include/standin-host
odb_library=$work/sdk/$libdir/$odb_file
text_library=$work/sdk/$libdir/$text_file

sdk_build=$work/build
if ! cmake -S "$source_dir" -B "$sdk_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$cxx_flags" \
        -DSIMREPORTCHECK_HOST=sdk -DSIMREPORTCHECK_HOST_INCLUDE_DIR="$sdk_include" \
        -DSIMREPORTCHECK_HOST_ODB_LIBRARY="$odb_library" \
        -DSIMREPORTCHECK_HOST_TEXT_LIBRARY="$text_library" >"$work/build.log" 2>&1 ||
    ! cmake --build "$sdk_build" >>"$work/build.log" 2>&1; then
    echo "the library did not build against the SDK:" >&2
    cat "$work/build.log" >&2
    exit 1
fi

failed=0
linked=$(ninja -C "$sdk_build" -t targets all | grep '_LINKER__' | cut -d: -f1)
if ! grep -qx 'libsimreportcheck\.so[.0-9]*' <<<"$linked" || [ "$(grep -c . <<<"$linked")" -ne 1 ]; then
    echo "an SDK build links more than the library:" >&2
    echo "$linked" >&2
    failed=1
fi
references=$(grep -rlE "$source_dir/(standin|host)(/|\b)" "$sdk_build" --include='*.ninja' \
                 --include=CMakeCache.txt --include='*.cmake' --include='*.rsp' || true)
if [ -n "$references" ]; then
    echo "the SDK build refers to the repository's standin/ or host/ folder in:" >&2
    echo "$references" >&2
    failed=1
fi
headers=$(ninja -C "$sdk_build" -t deps)
if grep -qE "$source_dir/(standin|host)/" <<<"$headers"; then
    echo "the SDK build compiled headers of the repository's standin/ or host/ folder:" >&2
    grep -E "$source_dir/(standin|host)/" <<<"$headers" | sort -u >&2
    failed=1
fi
if ! grep -qF "$sdk_include/host/odb.h" <<<"$headers"; then
    echo "the SDK build did not compile the SDK's host/odb.h" >&2
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1

cmake --install "$sdk_build" --prefix "$work/package" >/dev/null
build_and_run_host_project "$work/package/$libdir/cmake/simreportcheck" "$sdk_include" \
    "$odb_library" "$text_library" "$work/host_project"
echo "the library built against the SDK alone and checked a report through it"
