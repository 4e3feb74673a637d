#!/usr/bin/env bash
# The SDK edition for MSVC-built hosts, as a host engineer makes and ships
# it: the test SDK (tests/msvc/sdk) installed under a path with a blank,
# the library built alone with the sdk-msvc preset against it, from a copy
# of the source into a build folder whose paths hold a blank and a
# non-ASCII letter, optimised
# (/O2 /Ob2), hardened, importing only the SDK's two DLLs and
# vcruntime140.dll, installed with its PDB and packed into its release
# archive (CPack); then a host project built from the installed package and
# the SDK runs every example and the fault sweep under the SDK's guard
# words, under Wine, and so does one built from the archive unpacked into
# an empty folder. The negative control: the stand-in edition of BUILD_DIR,
# loaded with the SDK's libraries under the stand-in's names, must fail.
# The host project compares its answers with the native build's ANSWERS.
# Usage: check_sdk_edition.sh SOURCE_DIR BUILD_DIR WORK_DIR READOBJ PDBUTIL OBJDUMP ANSWERS
set -euo pipefail
# Its folders hold a non-ASCII letter on purpose: the archive tools read
# such paths as UTF-8 only in a UTF-8 locale, whatever the caller's is.
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../package/says_what_it_is.sh"
source_dir=$1
build=$2
work=$3
readobj=$4
pdbutil=$5
objdump=$6
answers=$7
toolchain=$source_dir/cmake/clang-msvc-x86_64.cmake

rm -rf "$work"
mkdir -p "$work"
sdk="$work/Kx SDK"
cmake --install "$build" --component test_sdk --prefix "$sdk" >/dev/null

# Runs a command with its output in a log, shown only when it fails.
quietly() {
    local log=$1
    shift
    if ! "$@" >"$log" 2>&1; then
        echo "failed: $*" >&2
        cat "$log" >&2
        exit 1
    fi
}

# Built from a copy of the source into a folder, both with a blank and a
# non-ASCII letter in their paths.
source_copy="$work/Library source ü"
mkdir "$source_copy"
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$source_copy" -xf -
library_build="$work/Library build é"
quietly "$work/build.log" cmake -S "$source_copy" --preset sdk-msvc -B "$library_build" \
    -DSIMREPORTCHECK_WARNINGS_AS_ERRORS=ON \
    -DSIMREPORTCHECK_HOST_ODB_HEADER="$sdk/odb/include/kxodb/KxDatabase.h" \
    -DSIMREPORTCHECK_HOST_TEXT_HEADER="$sdk/text/include/kxstr/KxStrings.h" \
    -DSIMREPORTCHECK_HOST_INCLUDE_DIR="$sdk/odb/include;$sdk/text/include" \
    -DSIMREPORTCHECK_HOST_DECLARES_SIMULATOR_TYPE=ON \
    -DSIMREPORTCHECK_HOST_ODB_LIBRARY="$sdk/lib/sdkodb.lib" \
    -DSIMREPORTCHECK_HOST_TEXT_LIBRARY="$sdk/lib/sdktext.lib"
quietly "$work/build.log" cmake --build "$library_build"

failed=0
dll=$library_build/bin/simreportcheck.dll
compile=$(ninja -C "$library_build" -t commands | grep -F 'simreportcheck_objects.dir/')
for flag in /O2 /Ob2; do
    if ! grep -qE -- " $flag( |$)" <<<"$compile"; then
        echo "the sdk-msvc preset compiles without $flag:" >&2
        echo "$compile" >&2
        failed=1
    fi
done
imports=$("$objdump" -p "$dll" | sed -n 's/^\tDLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort | tr '\n' ' ')
if [ "$imports" != "sdkodb.dll sdktext.dll vcruntime140.dll " ]; then
    echo "$dll imports from $imports, not only sdkodb.dll sdktext.dll vcruntime140.dll" >&2
    failed=1
fi
bash "$here/check_hardening.sh" "$readobj" "$pdbutil" "$dll" "$library_build/bin/simreportcheck.pdb" || failed=1
# Nothing of its own stays writable, read with the nm of the same binutils.
objects=$(find "$library_build/CMakeFiles/simreportcheck_objects.dir" -name '*.obj' | paste -sd'|')
cmake -DOBJDUMP="$objdump" -DNM="${objdump%objdump}nm" "-DOBJECTS=$objects" \
    -P "$source_dir/tests/library/nothing_writable.cmake" || failed=1
bash "$here/check_install.sh" cmake "$library_build" "$work/install" "$readobj" "$pdbutil" "$objdump" || failed=1
[ "$failed" -eq 0 ] || exit 1
echo "sdk-msvc: built against the test SDK alone at /O2 /Ob2, imports $imports"

# A host ships the DLL with its PDB beside it.
package=$work/package
cmake --install "$library_build" --prefix "$package" >/dev/null
cmake --install "$library_build" --prefix "$package" --component debug >/dev/null
standin_package=$work/standin_package
cmake --install "$build" --prefix "$standin_package" >/dev/null

# The release archive, unpacked into an empty folder: the same files, and
# the PDB that its DLL names, under debug/.
quietly "$work/archive.log" cmake --build "$library_build" --target package
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$library_build/CMakeCache.txt")
name=simreportcheck-$version-win64-msvc
[ -f "$library_build/$name.zip" ] || { echo "no $name.zip in $library_build" >&2; exit 1; }
repeated=$(cmake -E tar tf "$library_build/$name.zip" | sed 's|/$||' | sort | uniq -d)
[ -z "$repeated" ] || { echo "$name.zip lists entries more than once: $repeated" >&2; failed=1; }
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$library_build/$name.zip")
unpacked=$work/unpacked/$name
for file in README.md CHANGELOG.md LICENSE bin/simreportcheck.dll debug/bin/simreportcheck.pdb lib/simreportcheck.lib \
            include/simreportcheck/check_sim_report.h lib/cmake/simreportcheck/simreportcheck-config.cmake; do
    [ -f "$unpacked/$file" ] || { echo "$name.zip holds no $file" >&2; failed=1; }
done
unexpected=$(cd "$unpacked" && find . -type f \( -iname 'kx*' -o -iname 'sdk*' \))
[ -z "$unexpected" ] || { echo "$name.zip holds host libraries: $unexpected" >&2; failed=1; }
bash "$here/check_hardening.sh" "$readobj" "$pdbutil" "$unpacked/bin/simreportcheck.dll" \
    "$unpacked/debug/bin/simreportcheck.pdb" >/dev/null || failed=1
# The DLL, its package and the archive's README say what it is, in the same
# words: its description (the MSVC ABI and the SDK edition), company,
# copyright and the SDK fingerprint of the test SDK, read back from its
# version resource under Wine.
package_dir=$package/lib/cmake/simreportcheck
expect_readme_says "$package_dir" "$unpacked/README.md" MSVC || failed=1
version_major=${version%%.*}
version_rest=${version#*.}
"$build/wine-run.sh" "$build/bin/msvc_version_check.exe" "$version_major" "${version_rest%%.*}" "${version##*.}" \
    simreportcheck "$(package_value COMPANY_NAME "$package_dir")" "$(package_value LEGAL_COPYRIGHT "$package_dir")" \
    "$unpacked/bin/simreportcheck.dll=$(package_value FILE_DESCRIPTION "$package_dir")=Host SDK fingerprint $(package_value HOST_SDK_FINGERPRINT "$package_dir")" ||
    failed=1
[ "$failed" -eq 0 ] || exit 1
echo "sdk-msvc: $name.zip: $(cd "$unpacked" && find . -type f | sort | tr '\n' ' ')"

# Each run: its folder, the prefix (found through CMAKE_PREFIX_PATH, as a
# host finds it, with the project's toolchain file), whether it is the
# negative control, and its tests' prefix (as the other SDK editions name
# theirs). The runs go
# at once, and each one's output is shown whole once it has ended.
runs=(installed:"$package":OFF:sdk-msvc.installed archive:"$unpacked":OFF:sdk-msvc.archive
      negative_control:"$standin_package":ON:sdk-msvc)
pids=()
for run in "${runs[@]}"; do
    IFS=: read -r run_name prefix negative test_prefix <<<"$run"
    host=$work/host_$run_name
    (
        quietly "$work/host_$run_name.log" cmake -S "$here/sdk_host" -B "$host" -G Ninja --toolchain "$toolchain" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" -DKX_SDK_DIR="$sdk" \
            -DEXAMPLE_DATABASES="$build/tests/msvc/example_databases.cpp" -DANSWERS="$answers" \
            -DNEGATIVE_CONTROL="$negative" -DTEST_PREFIX="$test_prefix"
        quietly "$work/host_$run_name.log" cmake --build "$host"
        ctest --test-dir "$host" -j "$(nproc)" --output-on-failure --no-tests=error --timeout 600
    ) >"$work/host_$run_name.out" 2>&1 &
    pids+=($!)
done
for i in "${!runs[@]}"; do
    wait "${pids[$i]}" || failed=1
    cat "$work/host_${runs[$i]%%:*}.out"
done
[ "$failed" -eq 0 ] || exit 1
echo "sdk-msvc: the host project passed on the installed SDK edition and on its archive, and the stand-in edition failed"
