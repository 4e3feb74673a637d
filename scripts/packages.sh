# Sourced by the scripts: makes sure the Debian packages they name are
# installed, installing them with apt-get when run as root; and what the
# stages share.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them with: sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..." >&2
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

# Installed packages may still not put a tool where a build looks for it:
# each TOOL (a command, or a file's full path) must be there.
# Usage: require_tools STAGE "PACKAGES" TOOL...
require_tools() {
    local stage=$1 packages=$2 tool
    shift 2
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null && [ ! -f "$tool" ]; then
            echo "$stage: $tool not found: install $packages" >&2
            exit 1
        fi
    done
}

# Runs COMMAND with its output added to LOG, which is shown, with the
# command, only when it fails; then the status is 1.
# Usage: quietly LOG COMMAND...
quietly() {
    local log=$1
    shift
    if ! "$@" >>"$log" 2>&1; then
        cat "$log" >&2
        echo "$(basename "$0" .sh): failed: $*" >&2
        return 1
    fi
}

# Parallel jobs for a stage: the cores, at most 8.
build_jobs() {
    local jobs
    jobs=$(nproc)
    [ "$jobs" -le 8 ] || jobs=8
    echo "$jobs"
}

# Runs COMMAND holding the build tree of PRESET (build/PRESET), so that
# stages running at once take turns to configure or build one tree.
# Usage: holding_tree PRESET COMMAND...
holding_tree() {
    local preset=$1
    shift
    mkdir -p build
    (
        flock 9
        "$@"
    ) 9>"build/$preset.lock"
}

# The native build tree (build/default), which other stages read or compare
# with, configured: once by a run of every stage, which says so with
# SIMREPORTCHECK_NATIVE_CONFIGURED=1 before it starts them, and otherwise by
# each stage.
native_configure() {
    [ "${SIMREPORTCHECK_NATIVE_CONFIGURED:-}" = 1 ] || holding_tree default cmake --preset default >/dev/null
}

# The native build tree configured, and TARGET... built, or everything.
# Usage: native_build [TARGET...]
native_build() {
    holding_tree default configure_and_build_native "$@"
}
configure_and_build_native() {
    [ "${SIMREPORTCHECK_NATIVE_CONFIGURED:-}" = 1 ] || cmake --preset default >/dev/null
    cmake --build --preset default -j "$(build_jobs)" ${1:+--target} "$@"
}

# What other stages read from the native build tree: the library and
# simcheck, whose answers they compare with, and the writer of the MSVC-ABI
# test cases.
NATIVE_TARGETS_READ=(simreportcheck simcheck msvc_write_databases answers)

# Those targets built, unless a run of every stage has built them before it
# started the stage, and says so with SIMREPORTCHECK_NATIVE_READY=1: then the
# tree is that run's native stage's, which builds the rest of it meanwhile.
native_targets_read() {
    [ "${SIMREPORTCHECK_NATIVE_READY:-}" = 1 ] || native_build "${NATIVE_TARGETS_READ[@]}"
}

# Waits for the command of PID, then shows its output, kept in LOG; fails
# as the command did. For commands run at once, shown one after the other.
# Usage: show_when_done PID LOG
show_when_done() {
    local status=0
    wait "$1" || status=$?
    cat "$2"
    return "$status"
}

# What the native build and its tests need (unicode-data for the check of
# the committed table of escaped code points; pkg-config: the Linux
# archive's .pc file is tried with it).
NATIVE_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev unicode-data pkg-config)

# What each stage needs besides the native build's packages.
LINT_PACKAGES=(clang-format-14 clang-tidy-14)
COVERAGE_PACKAGES=(gcovr)
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# The mingw-w64 cross build (alone for the reproducible builds), and with
# Wine for the Windows stage and the SDK stage.
MINGW_PACKAGES=(g++-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64)
WINDOWS_PACKAGES=("${MINGW_PACKAGES[@]}" wine64)

# What the MSVC-ABI stage needs: clang-cl (clang-14's compiler, but the
# clang-cl-14 link to it comes with clang-tools-14), lld-link, the
# LLVM tools (llvm-rc, llvm-dlltool, llvm-undname, and llvm-pdbutil and
# llvm-readobj for the PDB and hardening checks), winver.h for the version
# resource, objdump for the PE checks, and Wine.
MSVC_PACKAGES=(clang-14 clang-tools-14 lld-14 llvm-14 mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 wine64)

# Every stage's, for a run of them all.
ALL_PACKAGES=("${NATIVE_PACKAGES[@]}" "${LINT_PACKAGES[@]}" "${COVERAGE_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
              "${WINDOWS_PACKAGES[@]}" "${MSVC_PACKAGES[@]}")
