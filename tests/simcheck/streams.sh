#!/usr/bin/env bash
# simcheck reads its document once, from a pipe, a FIFO or standard input as
# from a file, and an output it cannot write is an error.
# Usage: streams.sh SIMCHECK PASSING_DOCUMENT
set -uo pipefail
simcheck=$1
document=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect NAME STATUS OUTPUT_FILE ERROR_TEXT: what the last run left behind.
expect() {
    local name=$1 status=$2 expected_status=$3 error_text=$4
    if [ "$status" != "$expected_status" ]; then
        echo "$name: exit status $status, expected $expected_status" >&2
        failed=1
    fi
    if [ "$expected_status" = 0 ] && [ "$(head -n 1 "$work/out")" != pass ]; then
        echo "$name: expected pass, printed:" >&2
        cat "$work/out" >&2
        failed=1
    fi
    if [ -n "$error_text" ] && ! grep -q -F -- "$error_text" "$work/err"; then
        echo "$name: standard error lacks \"$error_text\":" >&2
        cat "$work/err" >&2
        failed=1
    fi
}

# A second read of any of these would find nothing left, or wait for ever.
cat "$document" | timeout 60 "$simcheck" --type tesvan /dev/stdin >"$work/out" 2>"$work/err"
expect "a pipe as /dev/stdin" $? 0 ""
timeout 60 "$simcheck" --type tesvan <(cat "$document") >"$work/out" 2>"$work/err"
expect "a process substitution" $? 0 ""
timeout 60 "$simcheck" --type tesvan - <"$document" >"$work/out" 2>"$work/err"
expect "- for standard input" $? 0 ""

mkfifo "$work/fifo"
cat "$document" >"$work/fifo" &
timeout 60 "$simcheck" --type tesvan "$work/fifo" >"$work/out" 2>"$work/err"
expect "a FIFO written once" $? 0 ""
wait

# The document the call gets is all that was read: garbage after a valid
# document makes it invalid, not a fail of a second, different read.
{ cat "$document"; echo ' trailing garbage'; } >"$work/fifo" &
timeout 60 "$simcheck" --type tesvan "$work/fifo" >"$work/out" 2>"$work/err"
expect "a FIFO fed a document and garbage" $? 2 "not valid JSON"
wait

if [ -w /dev/full ]; then
    timeout 60 "$simcheck" --type tesvan "$document" >/dev/full 2>"$work/err"
    expect "a full disk" $? 2 "simcheck: cannot write the output: No space left on device"
fi
timeout 60 "$simcheck" --type tesvan "$document" >&- 2>"$work/err"
expect "a closed standard output" $? 2 "simcheck: cannot write the output: "
timeout 60 "$simcheck" --help >&- 2>"$work/err"
expect "help to a closed standard output" $? 2 "simcheck: cannot write the output: "

exit "$failed"
