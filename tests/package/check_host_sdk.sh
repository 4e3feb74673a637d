#!/usr/bin/env bash
# The library built against a host's SDK with the `sdk` preset: the SDK's
# headers are named one by one, wherever they are, the libraries are the
# installed stand-ins, and the library is built alone, optimised, refers to
# nothing in the repository's standin/ or host/ folders, and a host project
# checks a report through the result; the SDK headers' own warnings do not
# fail the build, which treats ours as errors. Two editions of the SDK's
# headers:
#   standin  the stand-ins' own, installed as if they were a host's;
#   declares_type  tests/package/sdk_edition, outside any host/ folder under
#            other names, declaring KX_SIMULATOR_TYPE itself.
# With a TOOLCHAIN file (a cross build for Windows) the host project is
# built and linked, not run.
# Usage: check_host_sdk.sh EDITION CXX CXX_FLAGS SOURCE_DIR BUILD_DIR WORK_DIR LIBDIR ODB_FILE TEXT_FILE
#                          [TOOLCHAIN]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
edition=$1
cxx=$2
cxx_flags=$3
source_dir=$4
build=$5
work=$6
libdir=$7
odb_file=$8
text_file=$9
toolchain=${10:-}
library_name='libsimreportcheck\.so[.0-9]*'
[ -z "$toolchain" ] || library_name='(bin/)?simreportcheck\.dll'
source "$here/host_project.sh"

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/sdk" --component standin >/dev/null
odb_library=$work/sdk/$libdir/$odb_file
text_library=$work/sdk/$libdir/$text_file
case $edition in
    standin)
        sdk_include=$work/sdk/include/standin-host
        odb_header=$sdk_include/host/odb.h
        text_header=$sdk_include/host/text.h
        host_header=host/text.h
        declares_type=OFF
        ;;
    declares_type)
        sdk_include=$here/sdk_edition
        odb_header=$sdk_include/kxsdk/KxObjectDatabase.h
        text_header=$sdk_include/kxsdk/KxTextList.h
        host_header=kxsdk/KxObjectDatabase.h
        declares_type=ON
        ;;
    *)
        echo "check_host_sdk.sh: unknown edition $edition" >&2
        exit 2
        ;;
esac

sdk_build=$work/build
if ! cmake -S "$source_dir" --preset sdk -B "$sdk_build" ${toolchain:+--toolchain "$toolchain"} \
        -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$cxx_flags" -DSIMREPORTCHECK_WARNINGS_AS_ERRORS=ON \
        -DSIMREPORTCHECK_HOST_ODB_HEADER="$odb_header" -DSIMREPORTCHECK_HOST_TEXT_HEADER="$text_header" \
        -DSIMREPORTCHECK_HOST_INCLUDE_DIR="$sdk_include" \
        -DSIMREPORTCHECK_HOST_DECLARES_SIMULATOR_TYPE="$declares_type" \
        -DSIMREPORTCHECK_HOST_ODB_LIBRARY="$odb_library" \
        -DSIMREPORTCHECK_HOST_TEXT_LIBRARY="$text_library" >"$work/build.log" 2>&1 ||
    ! cmake --build "$sdk_build" >>"$work/build.log" 2>&1; then
    echo "the library did not build against the SDK:" >&2
    cat "$work/build.log" >&2
    exit 1
fi

failed=0
# A DLL's import library comes out of the same link.
linked=$(ninja -C "$sdk_build" -t targets all | grep '_LINKER__' | cut -d: -f1 | grep -v '\.dll\.a$')
if ! grep -qxE "$library_name" <<<"$linked" || [ "$(grep -c . <<<"$linked")" -ne 1 ]; then
    echo "an SDK build links more than the library:" >&2
    echo "$linked" >&2
    failed=1
fi
compile=$(ninja -C "$sdk_build" -t commands | grep -F 'simreportcheck_objects.dir/')
if ! grep -qE -- ' -O[23s]( |$)' <<<"$compile"; then
    echo "the sdk preset compiles without optimisation:" >&2
    echo "$compile" >&2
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
for header in "$odb_header" "$text_header"; do
    if ! grep -qF "$header" <<<"$headers"; then
        echo "the SDK build did not compile the SDK's $header" >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ] || exit 1

cmake --install "$sdk_build" --prefix "$work/package" >/dev/null
# Release compiles no debug information (unless the flags given ask for
# it): configuring says so, and component debug installs no empty file.
cmake --install "$sdk_build" --prefix "$work/debug" --component debug >/dev/null
if [[ " $cxx_flags " != *" -g"* ]] &&
    { [ -n "$(find "$work/debug" -type f 2>/dev/null)" ] ||
      ! grep -q 'has no debug information' "$work/build.log"; }; then
    echo "a Release build's component debug is not empty, or configuring did not say it is:" >&2
    find "$work/debug" -type f >&2 2>/dev/null || true
    exit 1
fi
build_and_run_host_project "$work/package/$libdir/cmake/simreportcheck" "$sdk_include" \
    "$odb_library" "$text_library" "$work/host_project" "$host_header"
echo "the library built against the $edition SDK alone and checked a report through it"
