#!/usr/bin/env bash
# The library as a host builds it inside its own project: parent/ adds a
# copy of the source with add_subdirectory and the SDK edition's variables,
# with no build type, from a folder and into a folder whose paths hold a
# blank and a non-ASCII letter. The parent's cache keeps every entry it has
# without the library, by name and value, and gains only the library's own
# (SIMREPORTCHECK_*, simreportcheck_*), none of nlohmann-json; the library
# is compiled with Release's flags, which configuring says once; `cmake
# --install` of the parent installs its own program alone, and the library
# too once SIMREPORTCHECK_INSTALL is on. Natively the parent's program
# checks a report through the library; with a TOOLCHAIN file the DLL is
# read: it imports the host's two libraries and the given Windows DLLs,
# nothing else. The SDK:
#   standin  the build's stand-ins installed as a host's SDK (component
#            standin), with a program that checks a report;
#   msvc     the MSVC-ABI stage's test SDK (component test_sdk), with no
#            program (this toolchain has no C runtime to start one).
# Usage: check_subproject.sh SDK CXX CXX_FLAGS SOURCE_DIR BUILD_DIR WORK_DIR LIBDIR ODB_FILE TEXT_FILE
#                            [TOOLCHAIN OBJDUMP WINDOWS_DLL...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sdk_kind=$1
cxx=$2
cxx_flags=$3
source_dir=$4
build=$5
work=$6
libdir=$7
odb_file=$8
text_file=$9
toolchain=${10:-}
objdump=${11:-}
windows_dlls=("${@:12}")
source "$here/host_project.sh"

rm -rf "$work"
mkdir -p "$work"
sdk=$work/sdk
case $sdk_kind in
standin)
    cmake --install "$build" --prefix "$sdk" --component standin >/dev/null
    sdk_variables=(-DSIMREPORTCHECK_HOST_ODB_HEADER="$sdk/include/standin-host/host/odb.h"
                   -DSIMREPORTCHECK_HOST_TEXT_HEADER="$sdk/include/standin-host/host/text.h"
                   -DSIMREPORTCHECK_HOST_INCLUDE_DIR="$sdk/include/standin-host"
                   -DHOST_INCLUDE_DIR="$sdk/include/standin-host" -DWITH_PROGRAM=ON)
    ;;
msvc)
    cmake --install "$build" --prefix "$sdk" --component test_sdk >/dev/null
    sdk_variables=(-DSIMREPORTCHECK_HOST_ODB_HEADER="$sdk/odb/include/kxodb/KxDatabase.h"
                   -DSIMREPORTCHECK_HOST_TEXT_HEADER="$sdk/text/include/kxstr/KxStrings.h"
                   -DSIMREPORTCHECK_HOST_INCLUDE_DIR="$sdk/odb/include;$sdk/text/include"
                   -DSIMREPORTCHECK_HOST_DECLARES_SIMULATOR_TYPE=ON -DWITH_PROGRAM=OFF)
    ;;
*)
    echo "check_subproject.sh: unknown SDK $sdk_kind" >&2
    exit 2
    ;;
esac
source_copy="$work/Library source ü"
mkdir "$source_copy"
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$source_copy" -xf -
parent="$work/Parent build é"

compiler=(-DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$cxx_flags")
[ -z "$toolchain" ] || compiler=(--toolchain "$toolchain")
configure() {
    local log=$1
    shift
    # No build type, where CMake gives one by default too (Debug with MSVC's front end).
    cmake -S "$here/parent" -B "$parent" -G Ninja "${compiler[@]}" -DCMAKE_BUILD_TYPE= \
        -DSIMREPORTCHECK_SOURCE="$source_copy" \
        -DSIMREPORTCHECK_HOST=sdk "${sdk_variables[@]}" \
        -DSIMREPORTCHECK_HOST_ODB_LIBRARY="$sdk/$libdir/$odb_file" \
        -DSIMREPORTCHECK_HOST_TEXT_LIBRARY="$sdk/$libdir/$text_file" \
        -DSIMREPORTCHECK_WARNINGS_AS_ERRORS=ON "$@" >"$log" 2>&1 ||
        fail_with_log "the parent did not configure ($*):" "$log"
}
# NAME=VALUE of each entry but CMake's own bookkeeping; a type given on the
# command line is told when the project declares the entry.
cache_entries() {
    grep -vE '^(#|//|$|WITH_LIBRARY:)|^[^=]*:INTERNAL=' "$parent/CMakeCache.txt" | sed 's/^\([^:=]*\):[A-Z]*=/\1=/' |
        sort
}

configure "$work/alone.log" -DWITH_LIBRARY=OFF
cache_entries >"$work/alone.cache"
rm -rf "$parent"
configure "$work/parent.log"
cache_entries >"$work/parent.cache"
changed=$(comm -23 "$work/alone.cache" "$work/parent.cache")
[ -z "$changed" ] || fail_with_log "adding the library changed the parent's cache entries:" <(echo "$changed")
added=$(comm -13 "$work/alone.cache" "$work/parent.cache" | grep -vE '^(SIMREPORTCHECK|simreportcheck)_' || true)
[ -z "$added" ] || fail_with_log "adding the library put entries of others into the parent's cache:" <(echo "$added")
! grep -qi nlohmann "$parent/CMakeCache.txt" ||
    fail_with_log "the SDK edition looked for nlohmann-json:" <(grep -i nlohmann "$parent/CMakeCache.txt")
expect_in_log "$work/parent.log" "SDK edition (built against the host SDK)"
said=$(grep -c "no build type; the library is compiled with Release's flags" "$work/parent.log" || true)
[ "$said" -eq 1 ] || fail_with_log "configuring said $said times that the library takes Release's flags:" \
    "$work/parent.log"

cmake --build "$parent" >"$work/build.log" 2>&1 || fail_with_log "the parent did not build:" "$work/build.log"
release_flags=$(sed -n 's/^CMAKE_CXX_FLAGS_RELEASE:[A-Z]*=//p' "$parent/CMakeCache.txt")
compile=$(ninja -C "$parent" -t commands | grep -F 'simreportcheck_objects.dir/')
grep -qF -- " $release_flags " <<<"$compile" ||
    fail_with_log "the library was not compiled with Release's flags ($release_flags):" <(echo "$compile")

cmake --install "$parent" --prefix "$work/installed" >"$work/install.log" 2>&1 ||
    fail_with_log "the parent did not install:" "$work/install.log"
mkdir -p "$work/installed"
installed=$(cd "$work/installed" && find . -type f | sed 's|^\./||')
[[ "$installed" =~ ^(bin/report_importer(\.exe)?)?$ ]] ||
    fail_with_log "the parent's install holds other than its program:" <(echo "$installed")
configure "$work/with_install.log" -DSIMREPORTCHECK_INSTALL=ON
cmake --build "$parent" >"$work/build.log" 2>&1 || fail_with_log "the parent did not build:" "$work/build.log"
cmake --install "$parent" --prefix "$work/with_library" >"$work/install.log" 2>&1 ||
    fail_with_log "the parent did not install with SIMREPORTCHECK_INSTALL on:" "$work/install.log"
for file in include/simreportcheck/check_sim_report.h "$libdir/cmake/simreportcheck/simreportcheck-config.cmake"; do
    [ -f "$work/with_library/$file" ] || fail_with_log "SIMREPORTCHECK_INSTALL on installs no $file:" \
        <(cd "$work/with_library" && find . -type f)
done

if [ -n "$toolchain" ]; then
    # The host's DLLs by their import libraries' names (libkxodb.dll.a, sdkodb.lib).
    expected=$(for name in "${odb_file%%.*}.dll" "${text_file%%.*}.dll" "${windows_dlls[@]}"; do
                   echo "${name#lib}"
               done | tr '[:upper:]' '[:lower:]' | sort | tr '\n' ' ')
    dll=$(find "$parent" -name simreportcheck.dll)
    imports=$("$objdump" -p "$dll" | sed -n 's/^\tDLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort | tr '\n' ' ')
    [ "$imports" = "$expected" ] ||
        fail_with_log "the DLL added to the parent imports $imports, not $expected" /dev/null
    echo "the library, added to the parent, imports $imports"
else
    program=$parent/report_importer
    expect_loaded "$program" "$parent/simreportcheck/libsimreportcheck.so" "$sdk/$libdir/$odb_file" \
        "$sdk/$libdir/$text_file"
    env -u LD_LIBRARY_PATH "$program" 5 "$here/host_project/report.json" >"$work/report.out"
    diff "$here/host_project/report.expected" "$work/report.out" >&2 ||
        fail_with_log "the parent's program printed other than host_project/report.expected" /dev/null
    echo "the library, added to the parent, checked a report through the SDK"
fi
echo "the parent's cache and install tree are its own"
