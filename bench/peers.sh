#!/usr/bin/env bash
# simcheck against python3's json.load and simdjson's DOM parse on the same
# documents (bench/peers.cpp): builds the bench preset's simcheck_peers and
# runs it. Exits 1 when simcheck is slower than json.load on any document.
#
# Usage: bench/peers.sh [--build DIR] [simcheck_peers options]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${NATIVE_PACKAGES[@]}" python3 libsimdjson-dev

build=""
if [ $# -ge 2 ] && [ "$1" = "--build" ]; then
    build="$2"
    shift 2
fi
if [ -z "$build" ]; then
    cmake --preset bench >/dev/null
    build=build/bench
fi
cmake --build "$build" --target simcheck_peers >/dev/null
"$build/bench/simcheck_peers" "$@"
