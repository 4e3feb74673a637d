# Sourced by the scripts: makes sure the Debian packages they name are
# installed, installing them with apt-get when run as root.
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

# Parallel jobs for a stage: the cores, at most 8.
build_jobs() {
    local jobs
    jobs=$(nproc)
    [ "$jobs" -le 8 ] || jobs=8
    echo "$jobs"
}

# What the native build and its tests need (unicode-data for the check of
# the committed table of escaped code points; pkg-config: the Linux
# archive's .pc file is tried with it).
NATIVE_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev unicode-data pkg-config)

# What the lint stage needs besides the native build's packages.
LINT_PACKAGES=(clang-format-14 clang-tidy-14)

# What the MSVC-ABI stage needs: clang-cl (clang-14's compiler, but the
# clang-cl-14 link to it comes with clang-tools-14), lld-link, the
# LLVM tools (llvm-rc, llvm-dlltool, llvm-undname, and llvm-pdbutil and
# llvm-readobj for the PDB and hardening checks), winver.h for the version
# resource, objdump for the PE checks, and Wine.
MSVC_PACKAGES=(clang-14 clang-tools-14 lld-14 llvm-14 mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 wine64)
