#!/usr/bin/env bash
# Reproducible builds: for each toolchain's SDK edition (the presets sdk,
# sdk-mingw, sdk-msvc), two clean builds of this tree against the test SDK,
# from two copies of the source in folders of different names and depths,
# each with a build folder of its own name, give the same bytes for every
# shipped file (what `cmake --install` lays out, the debug file included)
# and the same release archive. Only the library and its archive are built,
# the toolchains at once. The MSVC ABI's test SDK comes from the
# windows-msvc tree (built here if need be).
# Usage: scripts/test-reproducible.sh [native|mingw|msvc]...   (all when none given)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

MINGW_PACKAGES=(g++-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64)
toolchains=("$@")
[ ${#toolchains[@]} -ne 0 ] || toolchains=(native mingw msvc)
ensure_packages "${NATIVE_PACKAGES[@]}"
for toolchain in "${toolchains[@]}"; do
    case $toolchain in
        native) ;;
        mingw) ensure_packages "${MINGW_PACKAGES[@]}" ;;
        msvc) ensure_packages "${MSVC_PACKAGES[@]}" ;;
        *)
            echo "test-reproducible: unknown toolchain $toolchain (native, mingw or msvc)" >&2
            exit 2
            ;;
    esac
done
started=$SECONDS
root=$PWD
work=$root/build/test-reproducible
# Each toolchain's builds share the machine with the others'.
jobs=$(( ($(build_jobs) + ${#toolchains[@]} - 1) / ${#toolchains[@]} ))
rm -rf "$work"
mkdir -p "$work"

# The archives' times: the commit's, as a host team rebuilding it sets them.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH

# The two copies of the source: what git tracks and what it would, without
# the build folders.
sources=("$work/one/simreportcheck" "$work/two/nested/deeper/other-name")
for source in "${sources[@]}"; do
    mkdir -p "$source"
    git ls-files -z --cached --others --exclude-standard | grep -zv '^build/' |
        tar -cf - --null -T - | tar -xf - -C "$source"
done
build_dirs=("build/reproduced" "out/another/folder")

# Usage: quietly LOG COMMAND...   (its output shown only when it fails)
quietly() {
    local log=$1
    shift
    if ! "$@" >>"$log" 2>&1; then
        cat "$log" >&2
        echo "test-reproducible: failed: $*" >&2
        return 1
    fi
}

# The library of PRESET built twice and compared.
# Usage: twice NAME PRESET SDK ODB_LIBRARY TEXT_LIBRARY
twice() {
    local name=$1 preset=$2 sdk=$3 odb=$4 text=$5
    local log=$work/$name.log
    local results=()
    for i in 0 1; do
        local source=${sources[$i]}
        local build=$source/${build_dirs[$i]}-$name
        local shipped=$work/$name-shipped-$i
        rm -rf "$build"
        quietly "$log" cmake -S "$source" --preset "$preset" -B "$build" -DSIMREPORTCHECK_WARNINGS_AS_ERRORS=ON \
            -DSIMREPORTCHECK_HOST_ODB_HEADER="$sdk/odb/include/kxodb/KxDatabase.h" \
            -DSIMREPORTCHECK_HOST_TEXT_HEADER="$sdk/text/include/kxstr/KxStrings.h" \
            -DSIMREPORTCHECK_HOST_INCLUDE_DIR="$sdk/odb/include;$sdk/text/include" \
            -DSIMREPORTCHECK_HOST_DECLARES_SIMULATOR_TYPE=ON \
            -DSIMREPORTCHECK_HOST_ODB_LIBRARY="$odb" -DSIMREPORTCHECK_HOST_TEXT_LIBRARY="$text" || return 1
        quietly "$log" cmake --build "$build" -j "$jobs" --target simreportcheck || return 1
        quietly "$log" cmake --install "$build" --prefix "$shipped" || return 1
        quietly "$log" cmake --install "$build" --prefix "$shipped" --component debug || return 1
        quietly "$log" cmake --build "$build" --target package || return 1
        local archive
        archive=$(find "$build" -maxdepth 1 \( -name 'simreportcheck-*.zip' -o -name 'simreportcheck-*.tar.gz' \))
        [ -n "$archive" ] || { echo "test-reproducible: $name: no archive in $build" >&2; return 1; }
        mkdir "$shipped/archive"
        mv "$archive" "$shipped/archive/"
        results+=("$shipped")
    done
    # Byte for byte, the archive as a file among the others.
    local differ
    differ=$(diff -rq "${results[0]}" "${results[1]}" || true)
    if [ -n "$differ" ]; then
        echo "test-reproducible: $name: two builds differ:" >&2
        echo "$differ" >&2
        return 1
    fi
    echo "$name: $(cd "${results[0]}" && find . -type f -not -path './archive/*' | wc -l) shipped files and" \
         "$(ls "${results[0]}/archive") identical in two builds"
}

# The test SDK of a toolchain, installed once for both builds.
# Usage: sdk_of NAME [TOOLCHAIN_FILE]
sdk_of() {
    local name=$1 toolchain=${2:-}
    local sdk="$work/$name-sdk/Kx SDK"
    quietly "$work/$name.log" cmake -S tests/sdk -B "$work/$name-sdk/build" -G Ninja \
        ${toolchain:+--toolchain "$toolchain"} || return 1
    quietly "$work/$name.log" cmake --build "$work/$name-sdk/build" -j "$jobs" || return 1
    quietly "$work/$name.log" cmake --install "$work/$name-sdk/build" --prefix "$sdk" || return 1
}

native() {
    sdk_of native && twice native sdk "$work/native-sdk/Kx SDK" \
        "$work/native-sdk/Kx SDK/lib/libsdkodb.so" "$work/native-sdk/Kx SDK/lib/libsdktext.so"
}
mingw() {
    sdk_of mingw "$root/cmake/mingw-w64-x86_64.cmake" && twice mingw sdk-mingw "$work/mingw-sdk/Kx SDK" \
        "$work/mingw-sdk/Kx SDK/lib/libsdkodb.dll.a" "$work/mingw-sdk/Kx SDK/lib/libsdktext.dll.a"
}
msvc() {
    local sdk="$work/msvc-sdk/Kx SDK"
    quietly "$work/msvc.log" cmake --preset windows-msvc -DSIMREPORTCHECK_NATIVE_BUILD_DIR="$root/build/default" || return 1
    quietly "$work/msvc.log" cmake --build --preset windows-msvc -j "$jobs" --target sdkodb sdktext || return 1
    quietly "$work/msvc.log" cmake --install build/windows-msvc --component test_sdk --prefix "$sdk" || return 1
    twice msvc sdk-msvc "$sdk" "$sdk/lib/sdkodb.lib" "$sdk/lib/sdktext.lib"
}

pids=()
for toolchain in "${toolchains[@]}"; do
    "$toolchain" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
[ "$failed" -eq 0 ] || exit 1
echo "Reproducibility stage took $((SECONDS - started)) s"
