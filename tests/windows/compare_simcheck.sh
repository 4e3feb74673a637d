#!/usr/bin/env bash
# simcheck.exe under Wine prints, byte for byte, what each bundled example's
# .out file holds (and its .jsonl with --json); and it prints the same bytes,
# with the same exit status, as the native simcheck, for every example in
# both output forms, for a few bad command lines, and for arguments and file
# names outside ASCII.
# Usage: compare_simcheck.sh EMULATOR SIMCHECK_EXE EXAMPLES_DIR [NATIVE_BUILD_DIR]
set -euo pipefail
emulator=$1
windows_simcheck=$2
examples=$3
native_build=${4:-}

native_simcheck=
if [ -n "$native_build" ]; then
    # The build's own: the package tests install other copies under the tree.
    native_simcheck=$native_build/tools/simcheck
    if [ ! -x "$native_simcheck" ]; then
        echo "no native simcheck under $native_build: build it first (cmake --build --preset default)" >&2
        exit 1
    fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
compared=0

# Runs simcheck.exe with the arguments given, and the native simcheck too when
# there is one, and compares what they print on both streams and answer.
compare_with_native() {
    local status=0
    "$emulator" "$windows_simcheck" "$@" >"$work/windows.out" 2>"$work/windows.err" || status=$?
    echo "$status" >"$work/windows.status"
    [ -n "$native_simcheck" ] || return 0
    status=0
    "$native_simcheck" "$@" >"$work/native.out" 2>"$work/native.err" || status=$?
    echo "$status" >"$work/native.status"
    if ! cmp -s "$work/windows.out" "$work/native.out"; then
        echo "simcheck $*: Windows and native output differ:" >&2
        diff <(od -c "$work/native.out") <(od -c "$work/windows.out") >&2 || true
        failed=1
    elif ! cmp -s "$work/windows.err" "$work/native.err"; then
        echo "simcheck $*: Windows and native standard error differ:" >&2
        diff "$work/native.err" "$work/windows.err" >&2 || true
        failed=1
    elif ! cmp -s "$work/windows.status" "$work/native.status"; then
        echo "simcheck $*: exit status $(cat "$work/windows.status") on Windows," \
             "$(cat "$work/native.status") native" >&2
        failed=1
    fi
    compared=$((compared + 1))
}

# Compares what simcheck.exe printed last with a file of expected output.
expect_output() {
    if ! cmp -s "$work/windows.out" "$1"; then
        echo "simcheck $2: output differs from $1:" >&2
        diff <(od -c "$1") <(od -c "$work/windows.out") >&2 || true
        failed=1
    fi
}

example_count=0
for database in "$examples"/*/*.json; do
    expected=${database%.json}.out
    [ -f "$expected" ] || continue
    example_count=$((example_count + 1))
    type=$(basename "$(dirname "$database")")
    compare_with_native --type "$type" "$database"
    expect_output "$expected" "--type $type $database"
    compare_with_native --type "$type" --json "$database"
    expect_output "${database%.json}.jsonl" "--type $type --json $database"
done
if [ "$example_count" -eq 0 ]; then
    echo "no example databases (examples/*/*.json with a .out beside) under $examples" >&2
    exit 1
fi

# Bad command lines, a file that is not there, a folder named with a
# trailing separator, and fails that standard error explains: both answer
# alike.
for arguments in "--type 0x10 $database" "--type varno $work/absent.json" "--type" "--version" \
    "--type varno $work/" "--type 9 $database" "--type dorvik $examples/dorvik/fail.json"; do
    # Each entry is a command line: split it into words.
    # shellcheck disable=SC2086
    compare_with_native $arguments
done

# Digits and words of other scripts are refused on both, and a file named
# outside ASCII is found on both.
for type in "５" "₅" "ｔｅｓｖａｎ" "−1"; do
    compare_with_native --type "$type" "$database"
    if [ "$(cat "$work/windows.status")" != 2 ]; then
        echo "simcheck.exe --type $type: exit status $(cat "$work/windows.status"), expected 2" >&2
        failed=1
    fi
done
cp "$examples/varno/warnings.json" "$work/数据.json"
compare_with_native --type varno "$work/数据.json"
expect_output "$examples/varno/warnings.out" "--type varno $work/数据.json"

[ "$failed" -eq 0 ] || exit 1
echo "simcheck.exe agrees on $example_count examples${native_simcheck:+ and $compared runs against $native_simcheck}"
