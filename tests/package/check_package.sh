#!/usr/bin/env bash
# Installs the build: the library's component holds the library, its header
# and its CMake package and nothing of the stand-ins, which have a component
# of their own with simcheck. Then a host project builds against a plain
# install of the package and its own host libraries, kept elsewhere, and
# checks a report through them, not through any other copy.
# Usage: check_package.sh CXX CXX_FLAGS BUILD_DIR WORK_DIR LIBDIR ODB_FILE TEXT_FILE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cxx=$1
cxx_flags=$2
build=$3
work=$4
libdir=$5
odb_file=$6
text_file=$7
source "$here/host_project.sh"

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/library" --component library >/dev/null
cmake --install "$build" --prefix "$work/default" >/dev/null
cmake --install "$build" --prefix "$work/standin" --component standin >/dev/null

failed=0
expect_files() {
    local prefix=$1
    shift
    local file
    for file in "$@"; do
        if [ ! -e "$prefix/$file" ]; then
            echo "$prefix/$file was not installed" >&2
            failed=1
        fi
    done
}
expect_files "$work/library" include/simreportcheck/check_sim_report.h \
    "$libdir/libsimreportcheck.so" \
    "$libdir/cmake/simreportcheck/simreportcheck-config.cmake" \
    "$libdir/cmake/simreportcheck/simreportcheck-config-version.cmake" \
    "$libdir/cmake/simreportcheck/simreportcheck-targets.cmake"
expect_files "$work/standin" include/standin-host/host/odb.h include/standin-host/host/text.h \
    include/standin-host/standin/database.h include/standin-host/standin/document.h \
    include/standin-host/standin/instrument.h include/standin-host/standin/instrument_core.h \
    "$libdir/$odb_file" "$libdir/$text_file" bin/simcheck

mixed=$(cd "$work/library" && find . -path '*kx*' -o -path '*standin*' -o -path './include/host*')
if [ -n "$mixed" ]; then
    echo "the library's component holds files of the stand-ins:" >&2
    echo "$mixed" >&2
    failed=1
fi
# Of the package, it holds only the stand-ins' targets.
strays=$(cd "$work/standin" && find . -path '*simreportcheck*' ! -name 'simreportcheck-standin-targets*.cmake' \
             ! -path "./$libdir/cmake/simreportcheck" -o -path './include/host*')
if [ -n "$strays" ]; then
    echo "the stand-ins' component holds files of the library or a bare include/host:" >&2
    echo "$strays" >&2
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1

# A plain install, and the host's own libraries: the stand-ins, in a prefix
# of their own. This is the stand-in edition, and the host project says it
# accepts it.
accept_standin=ON
build_and_run_host_project -Dsimreportcheck_DIR="$work/default/$libdir/cmake/simreportcheck" "$work/standin/include/standin-host" \
    "$work/standin/$libdir/$odb_file" "$work/standin/$libdir/$text_file" "$work/host_project"
if ! grep -qx -- '-- simreportcheck_HOST_EDITION: standin' "$work/host_project.log"; then
    echo "the package of a stand-in build does not say it is the stand-in edition:" >&2
    cat "$work/host_project.log" >&2
    exit 1
fi
echo "installed package laid out as expected; the host project checked a report through it"
