#!/usr/bin/env bash
# The Windows stage: cross builds the DLLs, simcheck and every test for 64-bit
# Windows with mingw-w64 and runs the tests under Wine. simcheck.exe is
# compared with the native simcheck of build/default, built here if need be.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/shared-wine-server.sh

ensure_packages "${NATIVE_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
require_tools test-windows "${WINDOWS_PACKAGES[*]}" \
    x86_64-w64-mingw32-g++-win32 x86_64-w64-mingw32-windres x86_64-w64-mingw32-objdump /usr/lib/wine/wine64

started=$SECONDS
jobs=$(build_jobs)
share_wine_server windows

native_targets_read
build_windows() {
    cmake --preset windows -DSIMREPORTCHECK_NATIVE_BUILD_DIR="$PWD/build/default"
    cmake --build --preset windows -j "$jobs"
}
holding_tree windows build_windows
# A Windows program that hangs under Wine fails its test instead of the run.
ctest --preset windows -j "$jobs" --timeout 600
echo "Windows stage took $((SECONDS - started)) s"
