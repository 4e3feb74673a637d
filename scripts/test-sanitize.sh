#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer; the first report of either fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${NATIVE_PACKAGES[@]}"

cmake --preset sanitize
cmake --build --preset sanitize -j "${JOBS:-8}"
# Instrumented, and beside the other stages: longer time limits, which are
# there to stop what runs away.
ctest --preset sanitize -j "${JOBS:-8}" --timeout 300
