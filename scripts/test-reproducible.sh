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


# One build of PRESET, its shipped files and archive in SHIPPED.
# Usage: build_one NAME PRESET SDK ODB_LIBRARY TEXT_LIBRARY SOURCE BUILD SHIPPED
build_one() {
    local name=$1 preset=$2 sdk=$3 odb=$4 text=$5 source=$6 build=$7 shipped=$8
    local log=$work/$name.log
    rm -rf "$build" "$shipped"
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
}

# Byte for byte, the archive as a file among the others.
# Usage: same NAME WHAT SHIPPED SHIPPED [EXCLUDED...]
same() {
    local name=$1 what=$2 one=$3 two=$4
    shift 4
    local differ
    differ=$(diff -rq "${@/#/--exclude=}" "$one" "$two" || true)
    if [ -n "$differ" ]; then
        echo "test-reproducible: $name: $what differ:" >&2
        echo "$differ" >&2
        return 1
    fi
}

# The library of PRESET built in two folders and compared.
# Usage: twice NAME PRESET SDK ODB_LIBRARY TEXT_LIBRARY
twice() {
    local name=$1
    for i in 0 1; do
        build_one "$@" "${sources[$i]}" "${sources[$i]}/${build_dirs[$i]}-$name" "$work/$name-shipped-$i" || return 1
    done
    same "$name" "two builds in two folders" "$work/$name-shipped-0" "$work/$name-shipped-1" || return 1
    echo "$name: $(cd "$work/$name-shipped-0" && find . -type f -not -path './archive/*' | wc -l) shipped files" \
         "and $(ls "$work/$name-shipped-0/archive") identical in two builds in two folders"
}

# A copy of a DLL without its PDB's identity: the hash of the PDB in its
# CodeView entry, and the time stamps that /Brepro derives from it.
# Usage: without_pdb_identity DLL COPY
without_pdb_identity() {
    local headers
    headers=$(llvm-readobj-14 --file-headers --sections --coff-debug-directory "$1")
    cp "$1" "$2"
    local pe debug_rva debug_size debug_offset=0 codeview
    pe=$(od -An -tu4 -j 60 -N4 "$1" | tr -d ' ')
    debug_rva=$(sed -n 's/^ *DebugRVA: //p' <<<"$headers")
    debug_size=$(sed -n 's/^ *DebugSize: //p' <<<"$headers")
    local size address raw
    while read -r size address raw; do
        if (( address <= debug_rva && debug_rva < address + size )); then
            debug_offset=$((debug_rva - address + raw))
        fi
    done <<<"$(sed -n '/^Sections \[/,/^\]/p' <<<"$headers" |
               awk '/VirtualSize:/ {size = $2} /VirtualAddress:/ {address = $2}
                    /PointerToRawData:/ {print size, address, $2}')"
    codeview=$(sed -n '/Type: CodeView/,/PointerToRawData/s/^ *PointerToRawData: //p' <<<"$headers")
    local zeroes=("$((pe + 8)):4" "$((codeview + 4)):16")
    for ((entry = 0; entry < debug_size / 28; entry++)); do
        zeroes+=("$((debug_offset + 28 * entry + 4)):4")
    done
    for zero in "${zeroes[@]}"; do
        head -c "${zero#*:}" /dev/zero | dd of="$2" bs=1 seek="${zero%:*}" conv=notrunc status=none
    done
}

# The MSVC ABI: clang-cl 14 records each compiler command line, with the
# folders' absolute paths, in the PDB, and lld-link's /Brepro puts a hash of
# the PDB in the DLL. Two builds in the same folders give the same bytes;
# in two folders the same bytes but for the PDB and its hash in the DLL.
# Usage: msvc_builds SDK ODB_LIBRARY TEXT_LIBRARY
msvc_builds() {
    local args=(msvc sdk-msvc "$@")
    build_one "${args[@]}" "${sources[0]}" "${sources[0]}/${build_dirs[0]}-msvc" "$work/msvc-shipped-0" || return 1
    build_one "${args[@]}" "${sources[0]}" "${sources[0]}/${build_dirs[0]}-msvc" "$work/msvc-shipped-again" || return 1
    build_one "${args[@]}" "${sources[1]}" "${sources[1]}/${build_dirs[1]}-msvc" "$work/msvc-shipped-1" || return 1
    same msvc "two builds in the same folders" "$work/msvc-shipped-0" "$work/msvc-shipped-again" || return 1
    same msvc "two builds in two folders" "$work/msvc-shipped-0" "$work/msvc-shipped-1" \
        simreportcheck.dll simreportcheck.pdb archive || return 1
    for i in 0 1; do
        without_pdb_identity "$work/msvc-shipped-$i/bin/simreportcheck.dll" "$work/msvc-$i.dll"
    done
    if ! cmp "$work/msvc-0.dll" "$work/msvc-1.dll"; then
        echo "test-reproducible: msvc: the DLLs of two folders differ beyond their PDB's identity" >&2
        return 1
    fi
    echo "msvc: $(cd "$work/msvc-shipped-0" && find . -type f -not -path './archive/*' | wc -l) shipped files" \
         "and $(ls "$work/msvc-shipped-0/archive") identical in two builds in the same folders; in two" \
         "folders all but the PDB, and the DLL but for the PDB's identity"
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
    msvc_builds "$sdk" "$sdk/lib/sdkodb.lib" "$sdk/lib/sdktext.lib"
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
