#!/usr/bin/env bash
# Builds consumer/ against the library in one way a consumer can reach it,
# runs it on the host project's report database and compares what it prints
# (with the stand-in host libraries). Modes:
#   subdirectory  the source folder, by add_subdirectory: refused without
#                 an edition, the stand-in edition warned of unless
#                 accepted; the library and the stand-ins are built, no
#                 test, tool or benchmark;
#   fetchcontent  the same, from an archive of the source folder;
#   build_tree    the build tree's package (export()), COMPONENTS library,
#                 standin and debug, where the build has debug information;
#   components    the installed package: library and standin work, an
#                 unknown component and a debug component not installed are
#                 refused with a message that says so, and debug once
#                 installed names its file;
#   debug_file    a project without languages (so of any ABI of the
#                 package's system) finds component debug of the installed
#                 package, with the file that component installed, and is
#                 refused it before it is installed: for the Windows builds,
#                 whose projects cannot be configured here;
#   edition       the installed stand-in edition warns exactly once, found
#                 twice, and not at all when the consumer accepts it;
#   wrong_abi     a consumer of CONSUMER_ABI (native, or with --toolchain
#                 that toolchain file's compiler) of the installed package of
#                 another ABI (or of this one, with --recorded another ABI
#                 written into it) is refused when it configures, in a
#                 message that names both ABIs.
# Usage: check_consumer.sh MODE CXX CXX_FLAGS SOURCE_DIR BUILD_DIR WORK_DIR LIBDIR
#        check_consumer.sh wrong_abi ... LIBDIR CONSUMER_ABI [--recorded ABI | --toolchain FILE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=$1
cxx=$2
cxx_flags=$3
source_dir=$4
build=$5
work=$6
libdir=$7
consumer_abi=${8:-}
recorded_abi=
consumer_toolchain=
case ${9:-} in
    --recorded) recorded_abi=${10} ;;
    --toolchain) consumer_toolchain=${10} ;;
esac
source "$here/host_project.sh"

rm -rf "$work"
mkdir -p "$work"

# configure NAME ARGUMENT...: configures consumer/ into $work/NAME, with
# the build's compiler, its output in $work/NAME.log; answers its status.
configure() {
    local name=$1
    shift
    cmake -S "$here/consumer" -B "$work/$name" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_CXX_FLAGS="$cxx_flags" "$@" >"$work/$name.log" 2>&1
}

# build_and_run NAME: builds a configured consumer and checks what it prints.
build_and_run() {
    local name=$1
    cmake --build "$work/$name" -j 4 >>"$work/$name.log" 2>&1 ||
        fail_with_log "the consumer ($name) did not build:" "$work/$name.log"
    env -u LD_LIBRARY_PATH "$work/$name/report_importer" 5 "$here/host_project/report.json" >"$work/$name.out"
    if ! diff "$here/host_project/report.expected" "$work/$name.out" >&2; then
        echo "the consumer ($name) printed other than host_project/report.expected" >&2
        exit 1
    fi
}

no_warnings() {
    ! grep -q 'CMake Warning' "$1" || fail_with_log "configuring warned:" "$1"
}

# The source added to the consumer's build: its only program is the
# consumer's, and it has no test of the library's.
added_alone() {
    local name=$1 programs tests
    programs=$(ninja -C "$work/$name" -t targets all | grep '_EXECUTABLE_LINKER__' | cut -d: -f1)
    if [ "$programs" != "report_importer" ]; then
        echo "the consumer ($name) builds programs of the library's:" >&2
        echo "$programs" >&2
        exit 1
    fi
    tests=$(ctest --test-dir "$work/$name" -N | sed -n 's/^Total Tests: //p')
    [ "$tests" = "0" ] || fail_with_log "the consumer ($name) has $tests tests of the library's:" \
        <(ctest --test-dir "$work/$name" -N)
}

# The modes that install the package put it here.
prefix=$work/prefix
package=$prefix/$libdir/cmake/simreportcheck
install_components() {
    local component
    for component in "$@"; do
        cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
    done
}

accept=-DSIMREPORTCHECK_ACCEPT_STANDIN_EDITION=ON
# added NAME ARGUMENT...: the source added as the arguments say. Without
# SIMREPORTCHECK_HOST it stops and names both editions; the stand-in
# edition warns once, and not when accepted; that one is built and run.
added() {
    local name=$1
    shift
    ! configure "${name}_no_edition" "$@" ||
        fail_with_log "the consumer ($name) configured without SIMREPORTCHECK_HOST:" "$work/${name}_no_edition.log"
    expect_in_log "$work/${name}_no_edition.log" 'needs SIMREPORTCHECK_HOST set before it is added: `sdk`'
    expect_in_log "$work/${name}_no_edition.log" "SIMREPORTCHECK_HOST_ODB_HEADER, SIMREPORTCHECK_HOST_TEXT_HEADER"
    expect_in_log "$work/${name}_no_edition.log" '`standin`, to build it against'
    configure "${name}_warned" "$@" -DSIMREPORTCHECK_HOST=standin ||
        fail_with_log "the consumer ($name) did not configure with the stand-in edition:" "$work/${name}_warned.log"
    warnings=$(grep -c 'CMake Warning' "$work/${name}_warned.log" || true)
    [ "$warnings" -eq 1 ] || fail_with_log "the added stand-in edition warned $warnings times:" \
        "$work/${name}_warned.log"
    expect_in_log "$work/${name}_warned.log" "is the stand-in edition"
    configure "$name" "$@" -DSIMREPORTCHECK_HOST=standin "$accept" ||
        fail_with_log "the consumer ($name) did not configure:" "$work/$name.log"
    no_warnings "$work/$name.log"
    build_and_run "$name"
    added_alone "$name"
}

case $mode in
subdirectory)
    added added -DHOW=subdirectory -DSIMREPORTCHECK_SOURCE="$source_dir"
    ;;
fetchcontent)
    tar -C "$source_dir" --exclude=./build --exclude=./.git -czf "$work/source.tar.gz" .
    added fetched -DHOW=fetchcontent -DSIMREPORTCHECK_ARCHIVE="$work/source.tar.gz"
    ;;
build_tree)
    components="library;standin"
    debug_file=$(find "$build" -maxdepth 1 -name 'libsimreportcheck.so*.debug')
    [ -z "$debug_file" ] || components="$components;debug"
    configure tree -Dsimreportcheck_DIR="$build" -DCOMPONENTS="$components" "$accept" ||
        fail_with_log "the consumer did not configure with the build tree's package:" "$work/tree.log"
    no_warnings "$work/tree.log"
    [ -z "$debug_file" ] || expect_in_log "$work/tree.log" "simreportcheck_DEBUG_FILE: $debug_file"
    build_and_run tree
    expect_loaded "$work/tree/report_importer" "$build/libsimreportcheck.so"
    ;;
components)
    install_components library standin
    configure found -Dsimreportcheck_DIR="$package" -DCOMPONENTS="library;standin" "$accept" ||
        fail_with_log "the consumer did not configure with COMPONENTS library standin:" "$work/found.log"
    no_warnings "$work/found.log"
    build_and_run found
    expect_loaded "$work/found/report_importer" "$prefix/$libdir/libsimreportcheck.so" \
        "$prefix/$libdir/libkxodb.so" "$prefix/$libdir/libkxtext.so"

    ! configure unknown -Dsimreportcheck_DIR="$package" -DCOMPONENTS="library;checkers" "$accept" ||
        fail_with_log "an unknown component was not refused:" "$work/unknown.log"
    expect_in_log "$work/unknown.log" 'simreportcheck has no component "checkers"'
    ! configure no_debug -Dsimreportcheck_DIR="$package" -DCOMPONENTS="library;debug" "$accept" ||
        fail_with_log "component debug was found where it is not installed:" "$work/no_debug.log"
    expect_in_log "$work/no_debug.log" "no debug file beside the library"

    debug_file=$(find "$build" -maxdepth 1 -name 'libsimreportcheck.so*.debug')
    if [ -n "$debug_file" ]; then
        install_components debug
        configure debug -Dsimreportcheck_DIR="$package" -DCOMPONENTS="debug;standin" "$accept" ||
            fail_with_log "component debug was not found once installed:" "$work/debug.log"
        expect_in_log "$work/debug.log" "simreportcheck_DEBUG_FILE: $prefix/$libdir/$(basename "$debug_file")"
    fi
    ;;
debug_file)
    install_components library
    system=$(sed -n 's/^set(simreportcheck_package_abi "\([^-]*\)-.*")$/\1/p' "$package/simreportcheck-config-version.cmake")
    mkdir -p "$work/finder"
    cat >"$work/finder/CMakeLists.txt" <<'FINDER'
cmake_minimum_required(VERSION 3.25)
project(debug_file_finder LANGUAGES NONE)
find_package(simreportcheck CONFIG REQUIRED COMPONENTS debug)
message(STATUS "simreportcheck_DEBUG_FILE: ${simreportcheck_DEBUG_FILE}")
FINDER
    find_debug() {
        cmake -S "$work/finder" -B "$work/$1" -DCMAKE_SYSTEM_NAME="${system^}" \
            -Dsimreportcheck_DIR="$package" "$accept" >"$work/$1.log" 2>&1
    }
    ! find_debug before || fail_with_log "component debug was found where it is not installed:" "$work/before.log"
    expect_in_log "$work/before.log" "no debug file beside the library"
    cmake --install "$build" --prefix "$work/debug" --component debug >/dev/null
    debug_file=$(cd "$work/debug" && find . -type f | sed 's|^\./||')
    [ "$(grep -c . <<<"$debug_file")" -eq 1 ] || fail_with_log "component debug holds other than one file:" \
        <(echo "$debug_file")
    install_components debug
    find_debug after || fail_with_log "component debug was not found once installed:" "$work/after.log"
    expect_in_log "$work/after.log" "simreportcheck_DEBUG_FILE: $prefix/$debug_file"
    ;;
edition)
    install_components library standin
    configure warned -Dsimreportcheck_DIR="$package" ||
        fail_with_log "the consumer did not configure with the stand-in edition:" "$work/warned.log"
    expect_in_log "$work/warned.log" "simreportcheck_HOST_EDITION: standin"
    warnings=$(grep -c 'CMake Warning' "$work/warned.log" || true)
    [ "$warnings" -eq 1 ] || fail_with_log "finding the stand-in edition twice warned $warnings times:" \
        "$work/warned.log"
    expect_in_log "$work/warned.log" "is the stand-in edition"
    expect_in_log "$work/warned.log" "for trying only"
    configure accepted -Dsimreportcheck_DIR="$package" "$accept" ||
        fail_with_log "the consumer did not configure with the stand-in edition accepted:" "$work/accepted.log"
    no_warnings "$work/accepted.log"
    ;;
wrong_abi)
    install_components library
    if [ -n "$recorded_abi" ]; then
        sed -i "s/^set(simreportcheck_package_abi \".*\")$/set(simreportcheck_package_abi \"$recorded_abi\")/" \
            "$package/simreportcheck-config-version.cmake"
    fi
    package_abi=$(sed -n 's/^set(simreportcheck_package_abi "\(.*\)")$/\1/p' "$package/simreportcheck-config-version.cmake")
    [ -n "$package_abi" ] && [ "$package_abi" != "$consumer_abi" ] ||
        fail_with_log "the package records ABI \"$package_abi\", not one other than $consumer_abi:" \
            "$package/simreportcheck-config-version.cmake"
    # The default compiler, or the toolchain's: not the build's.
    if cmake -S "$here/consumer" -B "$work/other" -G Ninja ${consumer_toolchain:+--toolchain "$consumer_toolchain"} \
            -Dsimreportcheck_DIR="$package" -DCOMPONENTS=library "$accept" >"$work/other.log" 2>&1; then
        fail_with_log "a $consumer_abi consumer took the $package_abi package:" "$work/other.log"
    fi
    expect_in_log "$work/other.log" "built for $package_abi"
    expect_in_log "$work/other.log" "which builds for $consumer_abi"
    ;;
*)
    echo "check_consumer.sh: unknown mode $mode" >&2
    exit 2
    ;;
esac
echo "the consumer ($mode) worked as it should"
