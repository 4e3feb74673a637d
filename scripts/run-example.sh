#!/usr/bin/env bash
# Builds simcheck and the library, and checks a bundled example database.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${NATIVE_PACKAGES[@]}"
cmake --preset default >/dev/null
cmake --build --preset default --target simcheck
example=${1:-examples/varno/warnings.json}
type=${2:-varno}
echo "\$ simcheck --type $type $example"
status=0
build/default/tools/simcheck --type "$type" "$example" || status=$?
exit $status
