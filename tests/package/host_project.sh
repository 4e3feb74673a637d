# Sourced by the package tests: builds host_project/ against an installed
# package and the given host libraries, runs it on its report database and
# compares what it prints.
# Needs: $here (this folder), $cxx and $cxx_flags (the compiler of the build).
build_and_run_host_project() {
    local package_dir=$1 host_include=$2 odb_library=$3 text_library=$4 work=$5
    local log=$work.log
    if ! cmake -S "$here/host_project" -B "$work" -G Ninja \
            -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$cxx_flags" \
            -Dsimreportcheck_DIR="$package_dir" -DHOST_INCLUDE_DIR="$host_include" \
            -DHOST_ODB_LIBRARY="$odb_library" -DHOST_TEXT_LIBRARY="$text_library" >"$log" 2>&1 ||
        ! cmake --build "$work" >>"$log" 2>&1; then
        echo "the host project did not build against $package_dir:" >&2
        cat "$log" >&2
        return 1
    fi
    # The host's own libraries are found where the host keeps them.
    LD_LIBRARY_PATH="$(dirname "$odb_library")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
        "$work/report_importer" 5 "$here/host_project/report.json" >"$work/report.out"
    if ! diff "$here/host_project/report.expected" "$work/report.out" >&2; then
        echo "the host project's check printed other than host_project/report.expected" >&2
        return 1
    fi
}
