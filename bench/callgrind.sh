#!/usr/bin/env bash
# Instructions per check and per baseline, counted by callgrind: the same
# ratio as the benchmark's, but independent of how busy the machine is.
# Usage: bench/callgrind.sh [CALLS]   (calls per case and side, default 200)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${NATIVE_PACKAGES[@]}" valgrind

calls="${1:-200}"
if ! [[ "$calls" =~ ^[1-9][0-9]*$ ]]; then
    echo "callgrind.sh: CALLS must be a positive decimal number, not '$calls'" >&2
    exit 2
fi

cmake --preset bench >/dev/null
cmake --build --preset bench --target simreportcheck_callgrind >/dev/null
driver=build/bench/bench/simreportcheck_callgrind
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Instructions counted inside MeasuredCall over all calls of one run.
instructions() {
    local out="$work/callgrind.out"
    valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect=MeasuredCall \
        "$driver" "$1" "$2" "$calls" >/dev/null 2>"$work/valgrind.log" || {
        cat "$work/valgrind.log" >&2
        exit 1
    }
    awk '/^(summary|totals):/ { print $2; exit }' "$out"
}

printf '%-20s %14s %14s %8s\n' "case" "check Ir" "baseline Ir" "ratio"
for name in $("$driver" --list); do
    check=$(instructions "$name" check)
    baseline=$(instructions "$name" baseline)
    awk -v name="$name" -v check="$check" -v baseline="$baseline" -v calls="$calls" 'BEGIN {
        printf "%-20s %14.1f %14.1f %8.4f\n", name, check / calls, baseline / calls, check / baseline
    }'
done
