#!/usr/bin/env bash
# The library tests built with ThreadSanitizer, among them threads that check
# at once through the stand-in host: the first race reported fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${NATIVE_PACKAGES[@]}"

cmake --preset tsan
cmake --build --preset tsan -j "${JOBS:-8}"
ctest --preset tsan -j "${JOBS:-8}"
