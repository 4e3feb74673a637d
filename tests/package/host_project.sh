# Sourced by the package tests: builds host_project/ against a package
# (found by the CMake argument given: -DCMAKE_PREFIX_PATH=<prefix>, or
# -Dsimreportcheck_DIR=<folder>) and the given host libraries, runs it on its report database
# without LD_LIBRARY_PATH (which the loader would search before any run
# path), checks that it loaded those host libraries and no other copy, and
# compares what it prints.
# Configuring it warns of nothing: a package of the stand-in edition is
# accepted explicitly, with $accept_standin set, and one of the SDK edition
# needs no such word.
# Needs: $here (this folder), $cxx and $cxx_flags (the compiler of the build);
# with $toolchain (a cross build) the project is only built.
build_and_run_host_project() {
    local find_package=$1 host_include=$2 odb_library=$3 text_library=$4 work=$5
    local host_header=${6:-host/text.h}
    local log=$work.log
    if ! cmake -S "$here/host_project" -B "$work" -G Ninja ${toolchain:+--toolchain "$toolchain"} \
            -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$cxx_flags" \
            "$find_package" -DHOST_INCLUDE_DIR="$host_include" \
            -DHOST_HEADER="$host_header" \
            -DHOST_ODB_LIBRARY="$odb_library" -DHOST_TEXT_LIBRARY="$text_library" \
            ${accept_standin:+-DSIMREPORTCHECK_ACCEPT_STANDIN_EDITION=ON} >"$log" 2>&1 ||
        ! cmake --build "$work" >>"$log" 2>&1; then
        echo "the host project did not build with $find_package:" >&2
        cat "$log" >&2
        return 1
    fi
    if grep -q 'CMake Warning' "$log"; then
        echo "configuring the host project with $find_package warned:" >&2
        cat "$log" >&2
        return 1
    fi
    [ -z "${toolchain:-}" ] || return 0
    expect_loaded "$work/report_importer" "$odb_library" "$text_library" || return 1
    env -u LD_LIBRARY_PATH "$work/report_importer" 5 "$here/host_project/report.json" >"$work/report.out"
    if ! diff "$here/host_project/report.expected" "$work/report.out" >&2; then
        echo "the host project's check printed other than host_project/report.expected" >&2
        return 1
    fi
}

# Without LD_LIBRARY_PATH, `program` loads each given library file (by its
# soname) and no other copy.
expect_loaded() {
    local program=$1
    shift
    local loaded library expected found
    loaded=$(env -u LD_LIBRARY_PATH ldd "$program")
    for library in "$@"; do
        expected=$(readlink -f "$library")
        # The path may hold blanks: all between "=> " and the address.
        found=$(awk -v name="$(basename "$library")" \
            'index($1, name) == 1 { sub(/^[^>]*=> /, ""); sub(/ \(0x[0-9a-f]+\)$/, ""); print }' <<<"$loaded")
        if [ -z "$found" ] || [ "$(readlink -f "$found")" != "$expected" ]; then
            echo "$(basename "$program") loads $(basename "$library") from ${found:-nowhere}, not $expected:" >&2
            echo "$loaded" >&2
            return 1
        fi
    done
}

# fail_with_log MESSAGE FILE: says so, shows the file, and fails.
fail_with_log() {
    echo "$1" >&2
    cat "$2" >&2
    exit 1
}

# CMake wraps its messages: the text is looked for with the lines joined.
expect_in_log() {
    local log=$1 text=$2
    tr -s ' \n' ' ' <"$log" | grep -qF -- "$text" ||
        fail_with_log "$(basename "$log") does not say \"$text\":" "$log"
}
