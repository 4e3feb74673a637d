#!/usr/bin/env bash
# simcheck installed with the library into one prefix (components library
# and standin) runs from there with no help from the environment: it checks
# an example as the build's simcheck does, and on Linux loads the library
# and the stand-ins of that prefix.
# Usage: check_installed_simcheck.sh BUILD_DIR WORK_DIR SIMCHECK [EMULATOR]
#   SIMCHECK: the installed program, relative to the prefix (bin/simcheck)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
work=$2
simcheck=$3
emulator=${4:-}
example=$here/../../examples/tesvan/warnings
source "$here/host_project.sh"

rm -rf "$work"
mkdir -p "$work"
for component in library standin; do
    cmake --install "$build" --prefix "$work/prefix" --component "$component" >/dev/null
done
program=$work/prefix/$simcheck
runner=()
[ -z "$emulator" ] || runner=("$emulator")
if ! env -u LD_LIBRARY_PATH "${runner[@]}" "$program" --type tesvan "$example.json" >"$work/simcheck.out" 2>&1; then
    echo "the installed simcheck failed on $example.json:" >&2
    cat "$work/simcheck.out" >&2
    exit 1
fi
if ! diff "$example.out" "$work/simcheck.out" >&2; then
    echo "the installed simcheck printed other than $example.out" >&2
    exit 1
fi
if [ -z "$emulator" ]; then
    libdir=$(dirname "$(find "$work/prefix" -name 'libsimreportcheck.so')")
    expect_loaded "$program" "$libdir/libsimreportcheck.so" "$libdir/libkxodb.so" "$libdir/libkxtext.so"
fi
echo "simcheck ran from the prefix it was installed into"
