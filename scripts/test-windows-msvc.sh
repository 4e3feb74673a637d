#!/usr/bin/env bash
# The MSVC-ABI stage: builds simreportcheck.dll for MSVC-built hosts with
# clang-cl and lld-link, its stand-in host and its test program, and runs
# them under Wine, with the PE checks (hardening included) and the install;
# then the SDK edition (sdk-msvc) against the test SDK, with a host project
# on its installed package (msvc.sdk_edition). The answers and the
# databases come from the native build of build/default, built here if need be.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/shared-wine-server.sh

ensure_packages "${NATIVE_PACKAGES[@]}" "${MSVC_PACKAGES[@]}"
require_tools test-windows-msvc "${MSVC_PACKAGES[*]}" \
    clang-cl-14 lld-link-14 llvm-dlltool-14 llvm-undname-14 llvm-pdbutil-14 llvm-readobj-14 llvm-objdump-14 cpack \
    /usr/lib/llvm-14/bin/llvm-rc /usr/lib/llvm-14/bin/clang x86_64-w64-mingw32-objdump \
    /usr/share/mingw-w64/include/winver.h /usr/lib/wine/wine64

started=$SECONDS
jobs=$(build_jobs)
share_wine_server msvc

native_targets_read
cmake --preset windows-msvc -DSIMREPORTCHECK_NATIVE_BUILD_DIR="$PWD/build/default"
cmake --build --preset windows-msvc -j "$jobs"
# A Windows program that hangs under Wine fails its test instead of the run.
ctest --preset windows-msvc -j "$jobs" --timeout 600
echo "MSVC-ABI stage took $((SECONDS - started)) s"
