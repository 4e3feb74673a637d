#!/usr/bin/env bash
# The whole test suite: every stage must pass. The stages run at once, but
# for those that read the native build, which start once what they read of
# it is built, beside the rest of the native build and its tests. Each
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

# Usage: start STAGE TITLE COMMAND...
start() {
    local stage=$1 title=$2
    shift 2
    (
        TIMEFORMAT='%U %S'
        { time "$@" </dev/null >"$logs/$stage.log" 2>&1; } 2>"$logs/$stage.times"
    ) &
    name_of[$!]=$stage
    title_of[$stage]=$title
    began[$stage]=$SECONDS
    stages+=("$stage")
    running=$((running + 1))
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

native_stage() {
    native_build
    ctest --preset default -j "$(build_jobs)"
}

echo "=== configuring the native build, which every stage that reads it shares"
cmake --preset default
export SIMREPORTCHECK_NATIVE_CONFIGURED=1

start lint "lint: format and static checks" scripts/test-lint.sh
start native-read "native build: what the other stages read" native_build "${NATIVE_TARGETS_READ[@]}"
start sanitize "AddressSanitizer and UndefinedBehaviorSanitizer" scripts/test-sanitize.sh
start coverage "coverage of entry/ and checkers/" scripts/test-coverage.sh
start fuzz "fuzzing" scripts/test-fuzz.sh
while [ "$running" -gt 0 ]; do
    wait_for_one
    if [ "$ended" = native-read ]; then
        if [ "${outcome[native-read]}" != passed ]; then
            echo "the native stage and the stages that read the native build are not run"
            continue
        fi
        export SIMREPORTCHECK_NATIVE_READY=1
        start native "native build and tests" native_stage
        start windows "Windows DLL and tests under Wine" scripts/test-windows.sh
        start msvc "MSVC-ABI DLL and tests under Wine" scripts/test-windows-msvc.sh
        start sdk "SDK editions against the test SDK: install, release archive, host project, negative control" \
            scripts/test-sdk.sh
    fi
    # It reads the MSVC-ABI tree's test SDK, built by then.
    if [ "$ended" = msvc ] && [ "${outcome[msvc]}" = passed ]; then
        start reproducible "reproducible builds: each SDK edition built twice, in two folders, compared" \
            scripts/test-reproducible.sh
    fi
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
