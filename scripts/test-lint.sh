#!/usr/bin/env bash
# The lint stage: every C++ file we own must already be in the style of
# .clang-format, and the project's sources in the default build's compile
# database must pass the checks of .clang-tidy. Any finding fails the stage.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${NATIVE_PACKAGES[@]}" "${LINT_PACKAGES[@]}"

jobs=$(build_jobs)

# Tracked and new files alike (but not those deleted), without what
# .gitignore leaves out (build/); outside a git checkout, every file but build/.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
                           while read -r file; do [ -f "$file" ] && echo "$file"; done)
else
    mapfile -t sources < <(find . \( -path ./build -o -path ./.git \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
                           sed 's|^\./||' | sort)
fi
echo "clang-format: ${#sources[@]} files"
if ! clang-format-14 --dry-run -Werror "${sources[@]}"; then
    echo "test-lint: run clang-format-14 -i on the files above" >&2
    exit 1
fi

# The compile database comes with configuring; nothing needs to be built.
native_configure
database=build/default/compile_commands.json
mapfile -t units < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$database" | grep -v "^$PWD/build/" | sort -u)
echo "clang-tidy: ${#units[@]} files"
log=build/default/clang-tidy.log
if ! printf '%s\n' "${units[@]}" | xargs -P "$jobs" -n 1 clang-tidy-14 -p build/default --quiet >"$log" 2>&1; then
    # Without the counts of the warnings it suppressed in system headers.
    grep -v 'warnings\? generated\.$' "$log" >&2
    echo "test-lint: clang-tidy found the problems above" >&2
    exit 1
fi
echo "lint: no findings"
