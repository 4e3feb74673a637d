#!/usr/bin/env bash
# simcheck.exe under Wine answers every case of the native build's answers
# file byte for byte, traces included; prints each bundled example's
# .jsonl with --json; and prints the same bytes, with the same exit status,
# as the native simcheck for every example in that form, for a few bad
# command lines, and for arguments and file names outside ASCII.
# Usage: compare_simcheck.sh EMULATOR SIMCHECK_EXE EXAMPLES_DIR NATIVE_BUILD_DIR
set -euo pipefail
emulator=$1
windows_simcheck=$2
examples=$3
native_build=${4:-}

# The build's own: the package tests install other copies under the tree.
native_simcheck=$native_build/tools/simcheck
answers=$native_build/tests/answers/answers.txt
if [ -z "$native_build" ] || [ ! -x "$native_simcheck" ] || [ ! -f "$answers" ]; then
    echo "no native simcheck and answers under \"$native_build\": build them first" \
         "(cmake --build --preset default) and name the tree (SIMREPORTCHECK_NATIVE_BUILD_DIR)" >&2
    exit 1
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

# Every case of the answers, run as they were written: in the examples'
# folder, each database named by its path from there.
mkdir "$work/cases"
awk -v dir="$work/cases" '
    /^== / { close(file ".expected"); file = sprintf("%s/%04d", dir, ++n); print substr($0, 4) >(file ".case")
             close(file ".case"); next }
    { print >(file ".expected") }' "$answers"
case_count=0
for case_file in "$work"/cases/*.case; do
    read -r line <"$case_file"
    example=${line% *}
    type=${line##* }
    expected=${case_file%.case}.expected
    status=0
    (cd "$examples" && "$emulator" "$windows_simcheck" --trace --type "$type" "$example") >"$work/windows.out" \
        2>/dev/null || status=$?
    if [ "$status" -gt 1 ] || ! cmp -s "$work/windows.out" "$expected"; then
        echo "simcheck --trace --type $type $example: differs from the native answers (exit status $status):" >&2
        diff "$expected" "$work/windows.out" >&2 || true
        failed=1
    fi
    case_count=$((case_count + 1))
done
if [ "$case_count" -eq 0 ]; then
    echo "no cases in $answers" >&2
    exit 1
fi

example_count=0
for database in "$examples"/*/*.json; do
    expected=${database%.json}.jsonl
    [ -f "$expected" ] || continue
    example_count=$((example_count + 1))
    type=$(basename "$(dirname "$database")")
    compare_with_native --type "$type" --json "$database"
    expect_output "$expected" "--type $type --json $database"
done
if [ "$example_count" -eq 0 ]; then
    echo "no example databases (examples/*/*.json with a .jsonl beside) under $examples" >&2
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
echo "simcheck.exe agrees on $case_count cases of $answers, $example_count examples and $compared runs" \
     "against $native_simcheck"
