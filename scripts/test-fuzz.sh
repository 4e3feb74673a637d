#!/usr/bin/env bash
# Both fuzz targets at once, each from its seed corpus with a fixed seed and
# a fixed number of runs, so that a run is repeatable. A broken invariant, a
# crash or a hang fails the script; the input is left in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${NATIVE_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

CHECK_RUNS=${CHECK_RUNS:-100000}
DOCUMENT_RUNS=${DOCUMENT_RUNS:-50000}

cmake --preset fuzz
cmake --build --preset fuzz -j "${JOBS:-8}"

build=build/fuzz
# The programs, the dictionary and the kept inputs, as the build names them.
source "$build/fuzz-programs.sh"
corpus=$build/corpus
artifacts=$build/artifacts
rm -rf "$corpus" "$artifacts"
mkdir -p "$corpus/check" "$corpus/document" "$artifacts"
shopt -s nullglob
examples=(examples/*/*.json)
"$write_seeds" "$corpus/check" "${examples[@]}"
for document in "${examples[@]}" tests/simcheck/good/* tests/simcheck/bad/*; do
    cp "$document" "$corpus/document/$(echo "$document" | tr / _)"
done

# Runs one target on one corpus; the kept regression inputs of that corpus
# are read as a second one, and further arguments go to libFuzzer.
fuzz() {
    local program=$1 inputs=$2 runs=$3
    shift 3
    local target log
    target=$(basename "$program")
    log=$build/$target.log
    if ! "$program" -seed=1 -runs="$runs" -timeout=10 -rss_limit_mb=4096 "$@" \
        -artifact_prefix="$artifacts/$inputs-" \
        "$corpus/$inputs" "$regressions/$inputs" >"$log" 2>&1; then
        echo "=== $target: $runs runs"
        grep -v '^#[0-9]' "$log" | tail -40 >&2
        echo "$target failed: once the fault is fixed, keep the input from $artifacts" \
             "under tests/fuzz/regressions/$inputs/" >&2
        return 1
    fi
    echo "=== $target: $runs runs"
    grep -E '^#[0-9]+ *DONE' "$log" || tail -1 "$log"
}

# The targets at once, each on its own; the report of each as a whole.
fuzz "$fuzz_check_sim_report" check "$CHECK_RUNS" >"$build/check.report" 2>&1 &
check=$!
fuzz "$fuzz_document" document "$DOCUMENT_RUNS" -dict="$dictionary" >"$build/document.report" 2>&1 &
document=$!
status=0
show_when_done "$check" "$build/check.report" || status=1
show_when_done "$document" "$build/document.report" || status=1
exit "$status"
