#!/usr/bin/env bash
# The library built against a host's SDK with the `sdk` preset, from a copy
# of the source into a build folder whose paths hold a blank and a
# non-ASCII letter: the SDK's headers are named one by one, wherever they are,
# nothing else is looked for (no nlohmann-json), the libraries are the
# installed stand-ins, and the library is built alone, optimised, refers to
# nothing in the repository's standin/ or host/ folders, and a host project
# checks a report through the result; the SDK headers' own warnings do not
# fail the build, which treats ours as errors. The SDK's headers:
#   standin  the stand-ins' own, installed as if they were a host's.
# (The test SDK of tests/sdk, with its own layout, names and libraries, has
# a stage of its own: scripts/test-sdk.sh.)
# The host project finds the installed package through CMAKE_PREFIX_PATH,
# as a host documents it, and the build tree's through simreportcheck_DIR.
# The release archive is made and unpacked: each entry once, the debug file
# under debug/ and nowhere in bin/ or lib/, and on Linux a program built
# with what pkg-config says of the unpacked archive checks a report. And a
# prefix holds one edition: the SDK edition is not installed over the
# stand-in edition, nor either of the stand-in's components over the SDK
# edition; and a stand-in targets file left beside an SDK edition's package
# defines nothing.
# With a TOOLCHAIN file (a cross build for Windows) the host project is
# built and linked, not run.
# Usage: check_host_sdk.sh EDITION CXX CXX_FLAGS SOURCE_DIR BUILD_DIR WORK_DIR LIBDIR ODB_FILE TEXT_FILE
#                          [TOOLCHAIN]
set -euo pipefail
# Its folders hold a non-ASCII letter on purpose: the archive tools read
# such paths as UTF-8 only in a UTF-8 locale, whatever the caller's is.
export LC_ALL=C.UTF-8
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
    *)
        echo "check_host_sdk.sh: unknown edition $edition" >&2
        exit 2
        ;;
esac

# From a copy of the source (and its toolchain file) into a build folder,
# both with a blank and a non-ASCII letter in their paths.
source_copy="$work/Library source ü"
mkdir "$source_copy"
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$source_copy" -xf -
source_dir=$source_copy
[ -z "$toolchain" ] || toolchain=$source_dir/cmake/$(basename "$toolchain")
sdk_build="$work/Library build é"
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
if grep -qi nlohmann "$sdk_build/CMakeCache.txt"; then
    echo "the SDK build looked for nlohmann-json, which the library does not use:" >&2
    grep -i nlohmann "$sdk_build/CMakeCache.txt" >&2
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
# The sdk presets compile with debug information and keep it apart:
# component debug installs the library's debug file, and the installed
# library is stripped with a link to it.
cmake --install "$sdk_build" --prefix "$work/package" --component debug >/dev/null
debug_files=$(cd "$work/package" && find . -name '*simreportcheck*.debug')
if [ -z "$debug_files" ]; then
    echo "the sdk preset's component debug installs no debug file of the library" >&2
    exit 1
fi
build_and_run_host_project -DCMAKE_PREFIX_PATH="$work/package" "$sdk_include" \
    "$odb_library" "$text_library" "$work/host_project" "$host_header"
# And the build tree's package, which names the SDK's libraries no more
# than the installed one does.
build_and_run_host_project -Dsimreportcheck_DIR="$sdk_build" "$sdk_include" \
    "$odb_library" "$text_library" "$work/host_project_build_tree" "$host_header"
# Found without a word of acceptance, and without a warning (host_project.sh).
for log in "$work/host_project.log" "$work/host_project_build_tree.log"; do
    if ! grep -qx -- '-- simreportcheck_HOST_EDITION: sdk' "$log"; then
        echo "the package of the SDK build does not say it is the SDK edition:" >&2
        cat "$log" >&2
        exit 1
    fi
done

# The release archive, unpacked into an empty folder.
cmake --build "$sdk_build" --target package >"$work/archive.log" 2>&1 || fail_with_log "cpack failed:" "$work/archive.log"
archive=$(find "$sdk_build" -maxdepth 1 \( -name 'simreportcheck-*.zip' -o -name 'simreportcheck-*.tar.gz' \))
[ "$(grep -c . <<<"$archive")" -eq 1 ] || fail_with_log "the build made other than one archive:" <(echo "$archive")
entries=$(cmake -E tar tf "$archive")
repeated=$(sed 's|/$||' <<<"$entries" | sort | uniq -d)
[ -z "$repeated" ] || fail_with_log "$(basename "$archive") lists entries more than once:" <(echo "$repeated")
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$archive")
unpacked=$(find "$work/unpacked" -mindepth 1 -maxdepth 1)
shipped_debug=$(cd "$unpacked" && find bin lib -name '*.debug' -o -name '*.pdb' 2>/dev/null || true)
[ -z "$shipped_debug" ] || fail_with_log "$(basename "$archive") keeps debug files where the library ships:" \
    <(echo "$shipped_debug")
archived_debug=$(cd "$unpacked" && find debug -type f 2>/dev/null || true)
expected_debug=$(cd "$work/package" && find . \( -name '*.debug' -o -name '*.pdb' \) | sed 's|^\./|debug/|')
[ -n "$archived_debug" ] && [ "$archived_debug" = "$expected_debug" ] ||
    fail_with_log "$(basename "$archive") keeps under debug/ other than the debug files ($expected_debug):" \
        <(echo "$archived_debug")
if [ -z "$toolchain" ]; then
    # pkg-config of the unpacked archive, and a program built with its word alone.
    pc_flags=$(PKG_CONFIG_PATH="$unpacked/$libdir/pkgconfig" pkg-config --cflags --libs simreportcheck)
    # shellcheck disable=SC2086 # the flags are words
    "$cxx" $cxx_flags -std=c++20 '-DHOST_HEADER=<host/text.h>' -I"$sdk_include" \
        "$here/host_project/main.cpp" -o "$work/pkg_config_importer" $pc_flags "$text_library" "$odb_library" \
        -Wl,-rpath,"$unpacked/$libdir" -Wl,-rpath,"$(dirname "$odb_library")" -Wl,--disable-new-dtags 2>"$work/pkg_config.log" ||
        fail_with_log "a program did not build with pkg-config's $pc_flags:" "$work/pkg_config.log"
    expect_loaded "$work/pkg_config_importer" "$unpacked/$libdir/libsimreportcheck.so"
    env -u LD_LIBRARY_PATH "$work/pkg_config_importer" 5 "$here/host_project/report.json" >"$work/pkg_config.out"
    diff "$here/host_project/report.expected" "$work/pkg_config.out" >&2 ||
        fail_with_log "the program built with pkg-config printed other than host_project/report.expected" /dev/null
fi

# One edition to a prefix, in either order; nothing of the refused one is
# written.
refused() {
    local prefix=$1 from=$2 component=$3 log=$work/mixed.log before
    before=$(cd "$prefix" && find . -type f -exec sha256sum {} + | sort)
    if cmake --install "$from" --prefix "$prefix" ${component:+--component "$component"} >"$log" 2>&1; then
        fail_with_log "installing ${component:-the default} of $from over another edition in $prefix worked:" "$log"
    fi
    expect_in_log "$log" "holds the"
    expect_in_log "$log" "one prefix holds one edition"
    [ "$(cd "$prefix" && find . -type f -exec sha256sum {} + | sort)" = "$before" ] ||
        fail_with_log "the refused install changed $prefix:" "$log"
}
cmake --install "$build" --prefix "$work/standin_first" >/dev/null
cmake --install "$build" --prefix "$work/standin_first" --component standin >/dev/null
refused "$work/standin_first" "$sdk_build" ""
cmake --install "$build" --prefix "$work/standin_only" --component standin >/dev/null
refused "$work/standin_only" "$sdk_build" library
cmake --install "$sdk_build" --prefix "$work/sdk_first" >/dev/null
refused "$work/sdk_first" "$build" standin
refused "$work/sdk_first" "$build" library
# A stand-in targets file left beside an SDK edition's package.
cp "$work/standin_first/$libdir/cmake/simreportcheck/"simreportcheck-standin-targets*.cmake \
    "$work/sdk_first/$libdir/cmake/simreportcheck/"
mkdir -p "$work/finder"
cat >"$work/finder/CMakeLists.txt" <<'FINDER'
cmake_minimum_required(VERSION 3.25)
project(edition_finder LANGUAGES NONE)
find_package(simreportcheck CONFIG REQUIRED COMPONENTS ${COMPONENTS})
if(TARGET simreportcheck::kxodb OR TARGET simreportcheck::kxtext)
    message(FATAL_ERROR "a stand-in target is defined beside the ${simreportcheck_HOST_EDITION} edition")
endif()
FINDER
system=$(sed -n 's/^set(simreportcheck_package_abi "\([^-]*\)-.*")$/\1/p' \
    "$work/sdk_first/$libdir/cmake/simreportcheck/simreportcheck-config-version.cmake")
find_edition() {
    cmake -S "$work/finder" -B "$work/$1" -DCMAKE_SYSTEM_NAME="${system^}" -DCMAKE_PREFIX_PATH="$work/sdk_first" \
        -DCOMPONENTS="$2" >"$work/$1.log" 2>&1
}
find_edition library_alone library || fail_with_log "the SDK edition beside a stale stand-in file:" \
    "$work/library_alone.log"
! find_edition stale_standin "library;standin" ||
    fail_with_log "component standin was found beside the SDK edition:" "$work/stale_standin.log"
expect_in_log "$work/stale_standin.log" "component standin is part of a stand-in edition only"
echo "the library built against the $edition SDK alone and checked a report through it"
