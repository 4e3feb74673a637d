#!/usr/bin/env bash
# simcheck reads its document once, from a pipe, a FIFO or standard input as
# from a file, refuses a standard input that is not a document, and an output
# it cannot write is an error with a message.
# Usage: streams.sh SIMCHECK PASSING_DOCUMENT [LAUNCHER...]
# With a launcher (Wine for simcheck.exe), the cases that name Unix paths of
# streams (/dev/stdin, a FIFO by name) are left out, and so is the terminal:
# Wine makes a terminal its own console, and neither ^D nor ^Z typed through
# script(1) ended its input there.
set -uo pipefail
simcheck=$1
document=$2
shift 2
launcher=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

run() {
    timeout 120 "${launcher[@]}" "$simcheck" "$@"
}

# expect NAME STATUS EXPECTED_STATUS ERROR_TEXT: what the last run left
# behind in $work/out and $work/err.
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

# Standard input from a pipe that a later writer fills.
cat "$document" | run --type tesvan - >"$work/out" 2>"$work/err"
expect "- from a pipe" $? 0 ""
run --type tesvan - <"$document" >"$work/out" 2>"$work/err"
expect "- from a file" $? 0 ""
# A non-blocking pipe has no data yet when simcheck starts: it waits.
{ sleep 1; cat "$document"; } |
    perl -MFcntl -e 'fcntl(STDIN, F_SETFL, fcntl(STDIN, F_GETFL, 0) | O_NONBLOCK) or die "fcntl: $!";
                     exec @ARGV or die "exec: $!"' -- timeout 120 "${launcher[@]}" "$simcheck" --type tesvan - \
    >"$work/out" 2>"$work/err"
expect "- from a non-blocking pipe" $? 0 ""
# A socket as standard input, written and then shut down for writing.
perl -MSocket -e '
    my $document = shift @ARGV;
    socketpair(my $ours, my $theirs, AF_UNIX, SOCK_STREAM, PF_UNSPEC) or die "socketpair: $!";
    my $pid = fork() // die "fork: $!";
    if ($pid == 0) {
        close $ours;
        open(STDIN, "<&", $theirs) or die "stdin: $!";
        exec @ARGV or die "exec: $!";
    }
    close $theirs;
    open(my $file, "<", $document) or die "$document: $!";
    my $bytes = do { local $/; <$file> };
    syswrite($ours, $bytes) == length($bytes) or die "write: $!";
    shutdown($ours, 1);
    waitpid($pid, 0);
    exit($? >> 8);' "$document" timeout 120 "${launcher[@]}" "$simcheck" --type tesvan - >"$work/out" 2>"$work/err"
expect "- from a socket" $? 0 ""

# Standard input that is not a document is refused as a named one is; a
# regular file is refused by its size alone (this one is open for writing
# only, so a read would fail).
run --type tesvan - </dev/zero >"$work/out" 2>"$work/err"
expect "- from an endless device" $? 2 "simcheck: -: cannot read the file: it is a device, not a document"
run --type tesvan - </dev/null >"$work/out" 2>"$work/err"
expect "- from /dev/null" $? 2 "simcheck: -: cannot read the file: it is a device, not a document"
run --type tesvan - <"$work" >"$work/out" 2>"$work/err"
expect "- from a folder" $? 2 "simcheck: -: cannot read the file: it is a folder"
truncate -s $((16 * 1024 * 1024 + 1)) "$work/large.json"
run --type tesvan - 0>>"$work/large.json" >"$work/out" 2>"$work/err"
expect "- from a file over 16 MiB" $? 2 "simcheck: -: the document is larger than 16 MiB"

if [ ${#launcher[@]} -eq 0 ]; then
    # A second read of any of these would find nothing left, or wait for ever.
    cat "$document" | run --type tesvan /dev/stdin >"$work/out" 2>"$work/err"
    expect "a pipe as /dev/stdin" $? 0 ""
    run --type tesvan <(cat "$document") >"$work/out" 2>"$work/err"
    expect "a process substitution" $? 0 ""

    mkfifo "$work/fifo"
    cat "$document" >"$work/fifo" &
    run --type tesvan "$work/fifo" >"$work/out" 2>"$work/err"
    expect "a FIFO written once" $? 0 ""
    wait

    # The document the call gets is all that was read: garbage after a valid
    # document makes it invalid, not a fail of a second, different read.
    { cat "$document"; echo ' trailing garbage'; } >"$work/fifo" &
    run --type tesvan "$work/fifo" >"$work/out" 2>"$work/err"
    expect "a FIFO fed a document and garbage" $? 2 "not valid JSON"
    wait

    # A terminal stays usable for -: the document is typed, then ^D.
    if command -v script >/dev/null && script -qec true /dev/null </dev/null >/dev/null 2>&1; then
        { sleep 1; tr -d '\n' <"$document"; printf '\n\004'; sleep 1; } |
            script -qec "$(printf '%q ' "$simcheck") --type tesvan - >$(printf '%q' "$work/out")" /dev/null \
            >/dev/null 2>"$work/err"
        expect "- from a terminal" $? 0 ""
    fi
fi

if [ -w /dev/full ]; then
    run --type tesvan "$document" >/dev/full 2>"$work/err"
    expect "a full disk" $? 2 "simcheck: cannot write the output: No space left on device"
fi
run --type tesvan "$document" >&- 2>"$work/err"
expect "a closed standard output" $? 2 "simcheck: cannot write the output: "
run --help >&- 2>"$work/err"
expect "help to a closed standard output" $? 2 "simcheck: cannot write the output: "

# A pipe whose reader is gone before the first write: opened for reading and
# writing, then for writing, and the reading end closed.
mkfifo "$work/closed"
exec 3<>"$work/closed" 4>"$work/closed"
exec 3<&-
run --type tesvan "$document" >&4 2>"$work/err"
expect "a closed pipe" $? 2 ""
exec 4>&-
if [ "$(cat "$work/err")" != "simcheck: cannot write the output: the reader closed the pipe" ]; then
    echo "a closed pipe: standard error should be the one line for it, is:" >&2
    cat "$work/err" >&2
    failed=1
fi

# A reader that goes after the first bytes: what was written stays written,
# and the rest is a write error. The trace of a long list is far more than
# a pipe holds.
{
    printf '{"objects": {"__initial_varno_report_check_info__": {"STREAMS": ['
    for i in $(seq 1 20000); do printf '"STREAM %d", ' "$i"; done
    printf '"LAST"]}}}'
} >"$work/long.json"
run --trace --type varno "$work/long.json" >"$work/whole" 2>/dev/null
if [ "$(wc -c <"$work/whole")" -lt 200000 ]; then
    echo "a reader that goes early: the trace is too short to fill a pipe ($(wc -c <"$work/whole") bytes)" >&2
    failed=1
fi
run --trace --type varno "$work/long.json" 2>"$work/err" | head -c 1000 >"$work/out"
statuses=("${PIPESTATUS[@]}")
expect "a reader that goes early" "${statuses[0]}" 2 "simcheck: cannot write the output: the reader closed the pipe"
if ! cmp -s "$work/out" <(head -c 1000 "$work/whole"); then
    echo "a reader that goes early: the first 1000 bytes differ from those of the whole output" >&2
    failed=1
fi

exit "$failed"
