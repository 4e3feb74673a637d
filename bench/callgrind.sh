#!/usr/bin/env bash
# Instructions per check, per floor and per hand-written check, counted by
# callgrind: independent of how busy the machine is. Exits 1 when a case
# misses a goal: at most 1.05 times its floor and 1.02 times the
# hand-written check.
#
# Usage: bench/callgrind.sh [--build DIR] [--keep DIR] [CALLS]
#   CALLS         calls per case and side (default 200)
#   --build DIR   measure the build in DIR (configured with
#                 SIMREPORTCHECK_BENCH=ON) instead of the bench preset's
#   --keep DIR    keep each run's callgrind output in DIR, as CASE.MODE.out,
#                 for callgrind_annotate
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${NATIVE_PACKAGES[@]}" valgrind

usage() {
    echo "usage: bench/callgrind.sh [--build DIR] [--keep DIR] [CALLS]" >&2
    exit 2
}

build=""
keep=""
calls=200
while [ $# -gt 0 ]; do
    case "$1" in
        --build) [ $# -ge 2 ] || usage; build="$2"; shift 2 ;;
        --keep) [ $# -ge 2 ] || usage; keep="$2"; shift 2 ;;
        -*) usage ;;
        *) calls="$1"; shift ;;
    esac
done
if ! [[ "$calls" =~ ^[1-9][0-9]*$ ]]; then
    echo "callgrind.sh: CALLS must be a positive decimal number, not '$calls'" >&2
    exit 2
fi

floor_goal=1.05
hand_written_goal=1.02

if [ -z "$build" ]; then
    cmake --preset bench >/dev/null
    build=build/bench
fi
cmake --build "$build" --target simreportcheck_callgrind >/dev/null
driver="$build/bench/simreportcheck_callgrind"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [ -n "$keep" ]; then
    mkdir -p "$keep"
fi

# Instructions counted inside MeasuredCall over all calls of one run.
instructions() {
    local out="$work/callgrind.out"
    valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect=MeasuredCall \
        "$driver" "$1" "$2" "$calls" >/dev/null 2>"$work/valgrind.log" || {
        cat "$work/valgrind.log" >&2
        exit 1
    }
    if [ -n "$keep" ]; then
        cp "$out" "$keep/${1//\//-}.$2.out"
    fi
    awk '/^(summary|totals):/ { print $2; exit }' "$out"
}

printf '%-20s %10s %10s %12s %10s %10s  %s\n' \
    "case" "check Ir" "floor Ir" "by hand Ir" "/ floor" "/ by hand" "goals ($floor_goal, $hand_written_goal)"
missed=0
for name in $("$driver" --list); do
    check=$(instructions "$name" check)
    floor=$(instructions "$name" floor)
    hand_written=$(instructions "$name" hand-written)
    awk -v name="$name" -v check="$check" -v floor="$floor" -v hand="$hand_written" -v calls="$calls" \
        -v floor_goal="$floor_goal" -v hand_goal="$hand_written_goal" 'BEGIN {
        over_floor = check > floor_goal * floor
        over_hand = check > hand_goal * hand
        verdict = "met"
        if (over_floor && over_hand) verdict = "MISSED both"
        else if (over_floor) verdict = "MISSED / floor"
        else if (over_hand) verdict = "MISSED / by hand"
        printf "%-20s %10.1f %10.1f %12.1f %10.4f %10.4f  %s\n", name, check / calls, floor / calls, hand / calls,
            check / floor, check / hand, verdict
        exit verdict == "met" ? 0 : 1
    }' || missed=$((missed + 1))
done
if [ "$missed" -ne 0 ]; then
    echo "callgrind.sh: $missed case(s) missed a goal" >&2
    exit 1
fi
echo "every case met both goals"
