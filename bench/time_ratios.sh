#!/usr/bin/env bash
# The benchmark's time ratios over several runs of simreportcheck_bench: per
# case, the median of the runs and, in brackets, the lowest and highest, of
# check / floor and check / hand-written check. Reported, not gated: time
# depends on how busy the machine is.
#
# Usage: bench/time_ratios.sh [--build DIR] [RUNS]   (RUNS default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${NATIVE_PACKAGES[@]}" jq

build=""
runs=5
while [ $# -gt 0 ]; do
    case "$1" in
        --build) [ $# -ge 2 ] || { echo "time_ratios.sh: --build needs a folder" >&2; exit 2; }; build="$2"; shift 2 ;;
        *) runs="$1"; shift ;;
    esac
done
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
    echo "time_ratios.sh: RUNS must be a positive decimal number, not '$runs'" >&2
    exit 2
fi

if [ -z "$build" ]; then
    cmake --preset bench >/dev/null
    build=build/bench
fi
cmake --build "$build" --target simreportcheck_bench >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for run in $(seq "$runs"); do
    "$build/bench/simreportcheck_bench" --benchmark_format=json >"$work/run$run.json"
done

echo "$runs runs, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-20s %10s %22s %22s\n' "case" "ns/check" "/ floor" "/ by hand"
jq -rs '
    def median: sort | .[length / 2 | floor];
    [.[].benchmarks[]] | group_by(.run_name) | sort_by(.[0].family_index) | .[] |
    [(.[0].run_name | sub("/manual_time$"; "")), (map(.real_time) | median),
     (map(.ratio_floor) | median, min, max), (map(.ratio_hand) | median, min, max)] | @tsv' "$work"/run*.json |
    while IFS=$'\t' read -r name time floor floor_min floor_max hand hand_min hand_max; do
        printf '%-20s %10.0f %8.3f (%.3f-%.3f) %8.3f (%.3f-%.3f)\n' \
            "$name" "$time" "$floor" "$floor_min" "$floor_max" "$hand" "$hand_min" "$hand_max"
    done
