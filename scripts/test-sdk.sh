#!/usr/bin/env bash
# The SDK-edition stage, for the native and the mingw-w64 toolchain at once:
# the test SDK (tests/sdk) built and installed as a host's SDK; the library
# built against it with the toolchain's sdk preset, with nothing of its own
# run at load or left writable, installed, and packed into its release
# archive; then the test SDK's host project, built from the installed
# package and again from the archive unpacked into an empty folder, runs
# every case of the native build's answers and the fault sweep, under the
# SDK's guard words (under Wine for mingw); and the negative control, a
# stand-in edition loaded with the test SDK under the stand-in's names,
# fails. Each shipped library also has what its archive's README claims:
# the hardening read back from it (the mingw DLL's stack guard as loaded,
# too), and the package, the README and the DLL's version resource name the
# same edition, ABI and SDK fingerprint, which a copy of the SDK with one
# member changed does not have. Each edition's output is shown whole.
# Usage: scripts/test-sdk.sh [native|mingw]...   (both when none given)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source tests/package/says_what_it_is.sh
source scripts/shared-wine-server.sh

toolchains=("$@")
[ ${#toolchains[@]} -ne 0 ] || toolchains=(native mingw)
for toolchain in "${toolchains[@]}"; do
    if [ "$toolchain" != native ] && [ "$toolchain" != mingw ]; then
        echo "test-sdk: unknown toolchain $toolchain (native or mingw)" >&2
        exit 2
    fi
done
ensure_packages "${NATIVE_PACKAGES[@]}"
if [[ " ${toolchains[*]} " == *" mingw "* ]]; then
    ensure_packages "${WINDOWS_PACKAGES[@]}"
    require_tools test-sdk "${WINDOWS_PACKAGES[*]}" x86_64-w64-mingw32-g++-win32 x86_64-w64-mingw32-objdump \
        /usr/lib/wine/wine64
    share_wine_server sdk
fi
started=$SECONDS
jobs=$(build_jobs)
root=$PWD
version=$(sed -n 's/^project(simreportcheck VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The native build's answers.
native_targets_read >/dev/null
mkdir -p build/test-sdk
answers=$root/build/default/tests/answers/answers.txt

# The test SDK's host project against a package, and its tests.
# Usage: host_project WORK PACKAGE_DIR SDK TEST_PREFIX [CMAKE_ARGUMENT...]
host_project() {
    local work=$1 package_dir=$2 sdk=$3 prefix=$4
    shift 4
    rm -rf "$work"
    quietly "$work.log" cmake -S tests/sdk/host_project -B "$work" -G Ninja "$@" \
        -Dsimreportcheck_DIR="$package_dir" -DKX_SDK_DIR="$sdk" -DTEST_PREFIX="$prefix" \
        -DEXAMPLE_ANSWERS="$answers" -DEXAMPLES_DIR="$root/examples"
    quietly "$work.log" cmake --build "$work" -j "$jobs"
    ctest --test-dir "$work" -j "$jobs" --output-on-failure --no-tests=error
}

# The installed library is stripped and links to its debug file, which
# component debug installs beside it, and the archive keeps at the
# library's place under debug/.
# Usage: expect_debug_file PREFIX LIBRARY OBJDUMP [DEBUG_FOLDER]
expect_debug_file() {
    local prefix=$1 library=$2 objdump=$3 debug_folder=${4:-}
    local debug_file=$prefix/${debug_folder:+$debug_folder/}$library.debug
    library=$prefix/$library
    if [ ! -s "$debug_file" ]; then
        echo "test-sdk: no debug file $debug_file for $library" >&2
        exit 1
    fi
    if ! "$objdump" -h "$library" | grep -q '\.gnu_debuglink' || "$objdump" -h "$library" | grep -q '\.debug_info'; then
        echo "test-sdk: $library is not stripped with a debug link" >&2
        exit 1
    fi
}

# The package and the archive's README say what the library is, in the
# same words: its description, its company and copyright, and the SDK
# fingerprint, which the SDK it was built against has and a changed copy of
# the SDK has not.
# On Windows, the DLL's version resource says it too, read back under Wine.
# Usage: expect_says_what_it_is PACKAGE_DIR README SDK [TOOLCHAIN_FILE DLL_FOLDER]
expect_says_what_it_is() {
    local package_dir=$1 readme=$2 sdk=$3 toolchain=${4:-} dll_folder=${5:-} abi=GNU/Linux
    [ -z "$dll_folder" ] || abi=mingw-w64
    expect_readme_says "$package_dir" "$readme" "$abi"
    bash tests/package/check_sdk_fingerprint.sh "$package_dir" "$sdk" "$(dirname "$readme")-fingerprint" \
        ${toolchain:+"$toolchain"}
    if [ -n "$dll_folder" ]; then
        quietly "$work/resource.log" cmake --preset windows -DSIMREPORTCHECK_NATIVE_BUILD_DIR="$root/build/default"
        quietly "$work/resource.log" cmake --build --preset windows -j "$jobs" --target version_info_reader
        build/windows/wine-run.sh build/windows/bin/version_info_reader.exe "$version" simreportcheck \
            "$(package_value COMPANY_NAME "$package_dir")" "$(package_value LEGAL_COPYRIGHT "$package_dir")" \
            "$dll_folder" "simreportcheck.dll=$(package_value FILE_DESCRIPTION "$package_dir")=Host SDK fingerprint $(package_value HOST_SDK_FINGERPRINT "$package_dir")"
    fi
}

# The stand-in edition of PRESET's tree (the library alone, built against
# host/), installed into WORK/standin: the native one as the other stages
# read it; the other in a tree that another stage may be building too.
# Usage: standin_edition PRESET WORK
standin_edition() {
    local preset=$1 work=$2
    if [ "$preset" = default ]; then
        quietly "$work/standin.log" native_targets_read
        install_standin_edition "$preset" "$work"
    else
        holding_tree "$preset" build_standin_edition "$preset" "$work"
    fi
}
build_standin_edition() {
    local preset=$1 work=$2
    quietly "$work/standin.log" cmake --preset "$preset" -DSIMREPORTCHECK_NATIVE_BUILD_DIR="$root/build/default"
    quietly "$work/standin.log" cmake --build --preset "$preset" -j "$jobs" --target simreportcheck
    install_standin_edition "$preset" "$work"
}
install_standin_edition() {
    quietly "$2/standin.log" cmake --install "build/$1" --prefix "$2/standin" --component library
}

# Usage: edition PRESET STANDIN_PRESET [TOOLCHAIN_FILE]
edition() {
    local preset=$1 standin_preset=$2 toolchain=${3:-}
    local work=$root/build/test-sdk/$preset
    local sdk="$work/Kx SDK"
    local objdump=objdump nm=nm odb text library import_library
    if [ -n "$toolchain" ]; then
        objdump=x86_64-w64-mingw32-objdump
        nm=x86_64-w64-mingw32-nm
        odb=$sdk/lib/libsdkodb.dll.a
        text=$sdk/lib/libsdktext.dll.a
        library=bin/simreportcheck.dll
        import_library=lib/libsimreportcheck.dll.a
    else
        odb=$sdk/lib/libsdkodb.so
        text=$sdk/lib/libsdktext.so
        library=lib/libsimreportcheck.so.$version
        import_library=lib/libsimreportcheck.so
    fi
    echo "--- $preset: the test SDK"
    rm -rf "$work"
    mkdir -p "$work"
    quietly "$work/sdk.log" cmake -S tests/sdk -B "$work/sdk-build" -G Ninja ${toolchain:+--toolchain "$toolchain"}
    quietly "$work/sdk.log" cmake --build "$work/sdk-build" -j "$jobs"
    quietly "$work/sdk.log" cmake --install "$work/sdk-build" --prefix "$sdk"

    echo "--- $preset: the library against it, installed and packed"
    rm -rf "build/$preset"
    quietly "$work/library.log" cmake --preset "$preset" -DSIMREPORTCHECK_WARNINGS_AS_ERRORS=ON \
        -DSIMREPORTCHECK_HOST_ODB_HEADER="$sdk/odb/include/kxodb/KxDatabase.h" \
        -DSIMREPORTCHECK_HOST_TEXT_HEADER="$sdk/text/include/kxstr/KxStrings.h" \
        -DSIMREPORTCHECK_HOST_INCLUDE_DIR="$sdk/odb/include;$sdk/text/include" \
        -DSIMREPORTCHECK_HOST_DECLARES_SIMULATOR_TYPE=ON \
        -DSIMREPORTCHECK_HOST_ODB_LIBRARY="$odb" -DSIMREPORTCHECK_HOST_TEXT_LIBRARY="$text"
    quietly "$work/library.log" cmake --build --preset "$preset" -j "$jobs"
    local libdir
    libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "build/$preset/CMakeCache.txt")
    # Nothing of its own runs at load or stays writable, whatever the host.
    local objects relocated=()
    objects=$(find "build/$preset/CMakeFiles/simreportcheck_objects.dir" \( -name '*.o' -o -name '*.obj' \) | paste -sd'|')
    [ -n "$toolchain" ] || relocated=(-DLIBRARY="build/$preset/libsimreportcheck.so.$version")
    cmake -DNM="$nm" "-DOBJECTS=$objects" -P tests/library/no_static_initialisers.cmake
    cmake -DOBJDUMP="$objdump" -DNM="$nm" "-DOBJECTS=$objects" "${relocated[@]}" -P tests/library/nothing_writable.cmake
    quietly "$work/library.log" cmake --install "build/$preset" --prefix "$work/install"
    quietly "$work/library.log" cmake --install "build/$preset" --prefix "$work/install" --component debug
    expect_debug_file "$work/install" "$library" "$objdump"
    # What the shipped, stripped library has, by the archive README's list.
    if [ -n "$toolchain" ]; then
        bash tests/hardening/check_mingw_pe.sh "$objdump" x86_64-w64-mingw32-nm "$work/install/$library" \
            "$work/install/$library.debug"
        quietly "$work/guard.log" cmake --preset windows -DSIMREPORTCHECK_NATIVE_BUILD_DIR="$root/build/default"
        quietly "$work/guard.log" cmake --build --preset windows -j "$jobs" --target loaded_guard
        bash tests/hardening/check_mingw_guard.sh "$objdump" x86_64-w64-mingw32-nm build/windows/wine-run.sh \
            build/windows/bin/loaded_guard.exe "$work/install/$library" "$work/install/$library.debug" "$sdk/bin"
    else
        bash tests/hardening/check_elf.sh readelf "$objdump" "$work/install/$library"
    fi
    quietly "$work/library.log" cpack --preset "$preset"
    local archive
    archive=$(find "build/$preset" -maxdepth 1 -name "simreportcheck-$version-*" \( -name '*.zip' -o -name '*.tar.gz' \))
    mkdir "$work/unpacked"
    (cd "$work/unpacked" && cmake -E tar xf "$root/$archive")
    local unpacked
    unpacked=$work/unpacked/$(basename "${archive%.zip}" .tar.gz)
    for file in README.md CHANGELOG.md LICENSE include/simreportcheck/check_sim_report.h "$library" "$import_library"; do
        [ -f "$unpacked/$file" ] || { echo "test-sdk: $archive holds no $file" >&2; exit 1; }
    done
    expect_says_what_it_is "$work/install/$libdir/cmake/simreportcheck" "$unpacked/README.md" "$sdk" \
        ${toolchain:+"$toolchain" "$work/install/bin"}
    expect_debug_file "$unpacked" "$library" "$objdump" debug
    echo "$archive"

    echo "--- $preset: the host project from the install, from the archive, and the negative control"
    local installed archived negative status=0
    host_project "$work/host_project" "$work/install/$libdir/cmake/simreportcheck" "$sdk" "$preset.installed" \
        ${toolchain:+--toolchain "$toolchain"} >"$work/host_project.out" 2>&1 &
    installed=$!
    host_project "$work/archive_host_project" "$unpacked/$libdir/cmake/simreportcheck" "$sdk" "$preset.archive" \
        ${toolchain:+--toolchain "$toolchain"} >"$work/archive_host_project.out" 2>&1 &
    archived=$!
    (
        standin_edition "$standin_preset" "$work"
        host_project "$work/negative_control" "$work/standin/$libdir/cmake/simreportcheck" "$sdk" "$preset" \
            -DNEGATIVE_CONTROL=ON ${toolchain:+--toolchain "$toolchain"}
    ) >"$work/negative_control.out" 2>&1 &
    negative=$!
    show_when_done "$installed" "$work/host_project.out" || status=1
    show_when_done "$archived" "$work/archive_host_project.out" || status=1
    show_when_done "$negative" "$work/negative_control.out" || status=1
    return "$status"
}

# The editions at once, each shown whole.
pids=()
for toolchain in "${toolchains[@]}"; do
    case $toolchain in
        native) edition sdk default ;;
        mingw) edition sdk-mingw windows "$root/cmake/mingw-w64-x86_64.cmake" ;;
    esac >"build/test-sdk/$toolchain.out" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!toolchains[@]}"; do
    show_when_done "${pids[$i]}" "build/test-sdk/${toolchains[$i]}.out" || status=1
done
echo "SDK stage took $((SECONDS - started)) s"
exit "$status"
