#!/usr/bin/env bash
# The whole test suite: every stage must pass. The stages run at once, as
# many as half the cores, but for those that read the native build, which
# start once what they read of it is built, beside the rest of the native
# build and its tests. Each
# writes to build/stages/STAGE.log, shown whole when the stage ends; a table
# at the end says how each went, when it started, how long it took and the
# processor time it used.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/shared-wine-server.sh
# Here, as stages running at once cannot install at once.
ensure_packages "${ALL_PACKAGES[@]}"
share_wine_server all

logs=build/stages
rm -rf "$logs"
mkdir -p "$logs"
declare -A name_of=() title_of=() began=() took=() outcome=() cpu=()
stages=()
running=0

# Stages at once: half the cores, so that a small machine runs them one or
# two at a time rather than past their tests' time limits.
most=$(($(nproc) / 2))
[ "$most" -ge 1 ] || most=1
queued=()

# Usage: stage_STAGE, the stage's command; queue STAGE TITLE: it starts once
# fewer than `most` stages run.
queue() {
    title_of[$1]=$2
    queued+=("$1")
}

start_queued() {
    local stage
    while [ "$running" -lt "$most" ] && [ ${#queued[@]} -gt 0 ]; do
        stage=${queued[0]}
        queued=("${queued[@]:1}")
        (
            TIMEFORMAT='%U %S'
            { time "stage_$stage" </dev/null >"$logs/$stage.log" 2>&1; } 2>"$logs/$stage.times"
        ) &
        name_of[$!]=$stage
        began[$stage]=$SECONDS
        stages+=("$stage")
        running=$((running + 1))
    done
}

# Waits for the next stage to end and shows its log; sets `ended` to it.
wait_for_one() {
    local pid status=0
    wait -n -p pid || status=$?
    ended=${name_of[$pid]}
    running=$((running - 1))
    took[$ended]=$((SECONDS - began[$ended]))
    cpu[$ended]=$(awk '{ printf "%d", $1 + $2 }' "$logs/$ended.times")
    if [ "$status" -eq 0 ]; then
        outcome[$ended]=passed
    else
        outcome[$ended]="FAILED (status $status)"
    fi
    echo
    echo "=== ${title_of[$ended]}: ${outcome[$ended]} (started at ${began[$ended]} s, took ${took[$ended]} s)"
    cat "$logs/$ended.log"
}

stage_lint() { scripts/test-lint.sh; }
stage_native-read() { native_build "${NATIVE_TARGETS_READ[@]}"; }
stage_sanitize() { scripts/test-sanitize.sh; }
stage_coverage() { scripts/test-coverage.sh; }
stage_fuzz() { scripts/test-fuzz.sh; }
stage_native() {
    native_build
    ctest --preset default -j "$(build_jobs)"
}
stage_windows() { scripts/test-windows.sh; }
stage_msvc() { scripts/test-windows-msvc.sh; }
stage_sdk() { scripts/test-sdk.sh; }
stage_reproducible() { scripts/test-reproducible.sh; }

echo "=== configuring the native build, which every stage that reads it shares"
cmake --preset default
export SIMREPORTCHECK_NATIVE_CONFIGURED=1

# What the other stages read of the native build goes first.
queue native-read "native build: what the other stages read"
queue lint "lint: format and static checks"
queue sanitize "AddressSanitizer and UndefinedBehaviorSanitizer"
queue coverage "coverage of entry/ and checkers/"
queue fuzz "fuzzing"
start_queued
while [ "$running" -gt 0 ]; do
    wait_for_one
    if [ "$ended" = native-read ]; then
        if [ "${outcome[native-read]}" = passed ]; then
            export SIMREPORTCHECK_NATIVE_READY=1
            queue native "native build and tests"
            queue windows "Windows DLL and tests under Wine"
            queue msvc "MSVC-ABI DLL and tests under Wine"
            queue sdk "SDK editions against the test SDK: install, release archive, host project, negative control"
        else
            echo "the native stage and the stages that read the native build are not run"
        fi
    fi
    # It reads the MSVC-ABI tree's test SDK, built by then.
    if [ "$ended" = msvc ] && [ "${outcome[msvc]}" = passed ]; then
        queue reproducible "reproducible builds: each SDK edition built twice, in two folders, compared"
    fi
    start_queued
done
echo
echo "=== stages (logs in $logs/)"
failed=0
for stage in "${stages[@]}"; do
    printf '  %-13s %-22s started at %3d s, took %3d s, processor time %4d s\n' "$stage" "${outcome[$stage]}" \
        "${began[$stage]}" "${took[$stage]}" "${cpu[$stage]}"
    [ "${outcome[$stage]}" = passed ] || failed=1
done
if [ "$failed" -ne 0 ]; then
    echo "=== stages failed, after ${SECONDS} s"
    exit 1
fi
echo "=== all stages passed in ${SECONDS} s"
