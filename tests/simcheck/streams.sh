#!/usr/bin/env bash
# simcheck reads its document once, from a pipe, a FIFO, a socket or standard
# input as from a file, each message of a stream of messages whole, and
# refuses a standard input that is not a document; an output it cannot write,
# and memory that runs out, are errors with a message.
# Usage: streams.sh SIMCHECK PASSING_DOCUMENT [LAUNCHER...]
# With a launcher (Wine for simcheck.exe), the cases that name Unix paths of
# streams (/dev/stdin, a FIFO by name) and Unix sockets of messages are left
# out, and so is the terminal: Wine makes a terminal its own console, and
# neither ^D nor ^Z typed through script(1) ended its input there. Memory
# limits are left out under a launcher and where SIMCHECK_SANITIZED is set:
# both reserve address space of their own.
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

# wait_for FILE TEXT: waits until FILE holds TEXT, a minute at most.
wait_for() {
    local deadline=$((SECONDS + 60))
    until grep -q -F -- "$2" "$1" 2>/dev/null; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "waited a minute for \"$2\" in $1" >&2
            return 1
        fi
        sleep 0.02
    done
}

# socket_input TYPE MESSAGE_FILE... -- COMMAND...: runs COMMAND with standard
# input a Unix socket of TYPE (STREAM, SEQPACKET or DGRAM), sends it each
# file as one message, shuts the socket down for writing and ends with
# COMMAND's status.
socket_input() {
    perl -MSocket -e '
        my $type = shift @ARGV;
        my @messages;
        while ((my $file = shift @ARGV) ne "--") {
            open(my $in, "<", $file) or die "$file: $!";
            push @messages, do { local $/; <$in> } // "";
        }
        my %types = (STREAM => SOCK_STREAM, SEQPACKET => SOCK_SEQPACKET, DGRAM => SOCK_DGRAM);
        socketpair(my $ours, my $theirs, AF_UNIX, $types{$type}, PF_UNSPEC) or die "socketpair: $!";
        my $pid = fork() // die "fork: $!";
        if ($pid == 0) {
            close $ours;
            open(STDIN, "<&", $theirs) or die "stdin: $!";
            exec @ARGV or die "exec: $!";
        }
        close $theirs;
        # A command that refuses its input reads no more of it.
        $SIG{PIPE} = "IGNORE";
        for my $message (@messages) {
            my $sent = send($ours, $message, 0);
            last unless defined $sent;
            $sent == length($message) or die "send: $sent of " . length($message) . " bytes";
        }
        shutdown($ours, 1);
        waitpid($pid, 0);
        exit($? >> 8);' "$@"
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
# A non-blocking pipe runs dry while simcheck reads: the rest is written
# only once simcheck has taken the first half, and it waits for it.
perl -MFcntl -e '
    require "sys/ioctl.ph";
    my $document = shift @ARGV;
    open(my $file, "<", $document) or die "$document: $!";
    my $bytes = do { local $/; <$file> };
    pipe(my $read, my $write) or die "pipe: $!";
    fcntl($read, F_SETFL, fcntl($read, F_GETFL, 0) | O_NONBLOCK) or die "fcntl: $!";
    my $pid = fork() // die "fork: $!";
    if ($pid == 0) {
        close $write;
        open(STDIN, "<&", $read) or die "stdin: $!";
        exec @ARGV or die "exec: $!";
    }
    close $read;
    my $half = int(length($bytes) / 2);
    syswrite($write, $bytes, $half) == $half or die "write: $!";
    my $queued = pack("i", 1);
    while (unpack("i", $queued) > 0) {
        select(undef, undef, undef, 0.01);
        ioctl($write, FIONREAD(), $queued) or die "ioctl: $!";
    }
    syswrite($write, $bytes, length($bytes) - $half, $half) == length($bytes) - $half or die "write: $!";
    close $write;
    waitpid($pid, 0);
    exit($? >> 8);' "$document" timeout 120 "${launcher[@]}" "$simcheck" --type tesvan - >"$work/out" 2>"$work/err"
expect "- from a non-blocking pipe" $? 0 ""
socket_input STREAM "$document" -- timeout 120 "${launcher[@]}" "$simcheck" --type tesvan - >"$work/out" 2>"$work/err"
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

if [ ${#launcher[@]} -ne 0 ]; then
    # Under the verbatim prefix \\?\ a reserved name is a name like any
    # other: these are regular files (Wine's drive Z: is the root).
    for name in con.json aux; do
        cp "$document" "$work/$name"
        run --type tesvan "\\\\?\\Z:${work//\//\\}\\$name" >"$work/out" 2>"$work/err"
        expect "the verbatim name of a file $name" $? 0 ""
    done
fi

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

    # A stream of messages is read message by message, each whole: the
    # first message is longer than a read of 64 KiB, and an empty one is not
    # the end. Taken as one document, this one fails; cut short by either it
    # would pass, or not be a document.
    printf '{"valid":true,"ready":true%65510s,"opens":false' "" >"$work/message.1"
    : >"$work/message.2"
    printf '}' >"$work/message.3"
    socket_input SEQPACKET "$work"/message.{1,2,3} -- timeout 120 "$simcheck" --type dorvik - \
        >"$work/out" 2>"$work/err"
    expect "- from a seqpacket socket" $? 1 ""
    # Messages past the document's limit are refused before they are held.
    head -c 100000 /dev/zero | tr '\0' ' ' >"$work/blanks"
    blanks=()
    for _ in $(seq 1 200); do blanks+=("$work/blanks"); done
    socket_input SEQPACKET "${blanks[@]}" -- timeout 120 "$simcheck" --type dorvik - >"$work/out" 2>"$work/err"
    expect "- from a seqpacket socket over 16 MiB" $? 2 "simcheck: -: the document is larger than 16 MiB"
    # Datagrams have no end: a writer that is gone leaves nothing to tell.
    socket_input DGRAM "$document" -- timeout 120 "$simcheck" --type tesvan - >"$work/out" 2>"$work/err"
    expect "- from a datagram socket" $? 2 \
        "simcheck: -: cannot read the file: it is a datagram socket, whose input has no end"

    # A terminal stays usable for -: simcheck says how to end the document,
    # which is then typed and ended with ^D; standard output is what the
    # document gives from a file.
    if command -v script >/dev/null && script -qec true /dev/null </dev/null >/dev/null 2>&1; then
        hint="simcheck: reading the document from the terminal; end it with Ctrl-D"
        rm -f "$work/status" "$work/err"
        {
            wait_for "$work/err" "$hint"
            tr -d '\n' <"$document"
            printf '\n\004'
            wait_for "$work/status" ""
        } | script -qec "$(printf '%q ' "$simcheck") --type tesvan - >$(printf '%q' "$work/out") \
                         2>$(printf '%q' "$work/err"); echo \$? >$(printf '%q' "$work/status")" /dev/null >/dev/null
        expect "- from a terminal" "$(cat "$work/status")" 0 ""
        "$simcheck" --type tesvan "$document" >"$work/from-file"
        if ! cmp -s "$work/out" "$work/from-file" || [ "$(cat "$work/err")" != "$hint" ]; then
            echo "- from a terminal: standard output should be the document's answer and standard error the hint:" >&2
            cat "$work/out" "$work/err" >&2
            failed=1
        fi
    fi
fi

# Running out of memory is one line that says what simcheck was doing, and
# nothing on standard output: 12 MB cannot be read within 12,000 KiB, nor
# 300,000 names stored within 16 MiB.
if [ ${#launcher[@]} -eq 0 ] && [ -z "${SIMCHECK_SANITIZED:-}" ]; then
    {
        printf '{}'
        head -c 12000000 /dev/zero | tr '\0' ' '
    } >"$work/blanks.json"
    {
        printf '{"objects": {"__initial_tesvan_report_check_info__": {"0": 1'
        seq 1 300000 | sed 's/.*/, "&": 1/' | tr -d '\n'
        printf '}}}'
    } >"$work/names.json"
    for case in "12000 reading blanks" "16384 storing names"; do
        read -r limit doing name <<<"$case"
        (
            ulimit -v "$limit"
            run --type tesvan "$work/$name.json" >"$work/out" 2>"$work/err"
        )
        expect "out of memory while $doing" $? 2 "simcheck: out of memory while $doing the document"
        if [ -s "$work/out" ] || [ "$(wc -l <"$work/err")" != 1 ]; then
            echo "out of memory while $doing: standard output should be empty and standard error one line:" >&2
            cat "$work/out" "$work/err" >&2
            failed=1
        fi
    done

    # Under every limit from the least that simcheck starts in, 512 KiB
    # apart, until there is enough, the trace of a list of 100,000 names is
    # either all of it or one of those lines: memory runs out while checking
    # (the record of calls) and while printing (the one line that lists
    # them) too.
    echo '{}' >"$work/empty.json"
    least=4096
    until [ "$least" -ge 262144 ] ||
        (ulimit -v "$least" && run --type varno "$work/empty.json") >/dev/null 2>&1 || [ $? = 1 ]; do
        least=$((least + 512))
    done
    {
        printf '{"objects": {"__initial_varno_report_check_info__": {"STREAMS": ["0"'
        seq 1 100000 | sed 's/.*/, "&"/' | tr -d '\n'
        printf ']}}}'
    } >"$work/long-list.json"
    run --trace --type varno "$work/long-list.json" >"$work/whole-trace" 2>/dev/null
    whole_status=$?
    refusals=0
    for limit in $(seq "$least" 512 262144); do
        (
            ulimit -v "$limit"
            run --trace --type varno "$work/long-list.json" >"$work/out" 2>"$work/err"
        )
        status=$?
        if [ "$status" = "$whole_status" ] && cmp -s "$work/out" "$work/whole-trace"; then
            break
        fi
        refusals=$((refusals + 1))
        if [ "$status" != 2 ] || [ -s "$work/out" ] || [ "$(wc -l <"$work/err")" != 1 ] ||
            ! grep -q -x -E 'simcheck: out of memory while ((reading|storing|checking) the document|printing the result)' \
                "$work/err"; then
            echo "a trace within $limit KiB: status $status, expected the whole trace or one line of running out:" >&2
            head -c 300 "$work/out" >&2
            cat "$work/err" >&2
            failed=1
            break
        fi
    done
    if [ "$refusals" = 0 ] || [ "$limit" = 262144 ]; then
        echo "a trace within a limit: $refusals refusals, up to $limit KiB; the limits prove nothing" >&2
        failed=1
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

# A file-size limit on the output is a write error too; what was written
# before it stays. Not under a launcher: Wine and the Wine server it starts
# are ended by the signal themselves.
if [ ${#launcher[@]} -eq 0 ]; then
    # The limit cuts every file the run writes: a coverage build's counts
    # go to files of their own, not into the build's.
    (
        ulimit -f 4
        export GCOV_PREFIX="$work/counts"
        run --trace --type varno "$work/long.json" >"$work/out" 2>"$work/err"
    )
    expect "past a file-size limit" $? 2 "simcheck: cannot write the output: File too large"
    if ! cmp -s "$work/out" <(head -c 4096 "$work/whole"); then
        echo "past a file-size limit: the output is not the first 4096 bytes of the whole" >&2
        failed=1
    fi
fi

exit "$failed"
