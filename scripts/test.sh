#!/usr/bin/env bash
# The whole test suite: every stage must pass.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${NATIVE_PACKAGES[@]}"

# Each stage's heading says how long the run has taken so far.
stage() {
    echo
    echo "=== $1 (at ${SECONDS} s)"
}

stage "lint: format and static checks"
scripts/test-lint.sh

stage "native build and tests"
cmake --preset default
cmake --build --preset default
ctest --preset default

stage "Windows DLL and tests under Wine"
scripts/test-windows.sh

stage "MSVC-ABI DLL and tests under Wine"
scripts/test-windows-msvc.sh

stage "SDK editions against the test SDK: install, release archive, host project, negative control"
scripts/test-sdk.sh

stage "reproducible builds: each SDK edition built twice, in two folders, compared"
scripts/test-reproducible.sh

stage "AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/test-sanitize.sh

stage "ThreadSanitizer: threads checking at once"
scripts/test-tsan.sh

stage "coverage of entry/ and checkers/"
scripts/test-coverage.sh

stage "fuzzing"
scripts/test-fuzz.sh

echo
echo "=== all stages passed in ${SECONDS} s"
