#!/usr/bin/env bash
# Line and branch coverage of the library's own code (entry/ and checkers/)
# over the whole suite, without the compiler's exception edges. Fails below
# 100% of either; build/coverage/coverage.html shows what was missed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${NATIVE_PACKAGES[@]}" "${COVERAGE_PACKAGES[@]}"

cmake --preset coverage
cmake --build --preset coverage -j "${JOBS:-8}"
# Counts from an earlier run would cover what this run did not.
find build/coverage -name '*.gcda' -delete
# Instrumented, and beside the other stages: longer time limits, which are
# there to stop what runs away.
ctest --preset coverage -j "${JOBS:-8}" --timeout 300

# Only the objects that every test runs: other builds of the same sources
# (the compile-only host test, the SDK package test) never run them all.
gcovr --root . --object-directory build/coverage \
    --filter 'entry/' --filter 'checkers/' \
    --exclude-throw-branches \
    --html-details build/coverage/coverage.html \
    --txt - --print-summary \
    --fail-under-line 100 --fail-under-branch 100 \
    build/coverage/CMakeFiles/simreportcheck_objects.dir
