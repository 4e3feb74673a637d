#!/usr/bin/env bash
# Mutation testing: plants one small fault at a time in entry/ and checkers/
# (scripts/mutate/mutants.py says which kinds), rebuilds and runs the whole
# native suite but the catalogue check against each, and prints the number
# of mutants, the score per file and every survivor as a diff. Mutants listed
# in scripts/mutate/equivalents.txt, each with the reason no input can tell
# it apart, are not scored.
#
# Usage: scripts/mutate.sh [-j JOBS] [FILE...]   (default: 4 jobs, every file)
# Each job has a copy of the tree of its own under build/mutate/ and builds
# and tests with two processes. Per mutant: 300 s for the suite, and 4 GiB of
# address space for every test process.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${NATIVE_PACKAGES[@]}" python3

jobs=4
if [ "${1:-}" = "-j" ]; then
    jobs="$2"
    shift 2
fi
if ! [[ "$jobs" =~ ^[1-6]$ ]]; then
    echo "mutate.sh: JOBS must be 1 to 6, not '$jobs'" >&2
    exit 2
fi
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(ls entry/*.cpp include/simreportcheck/*.h checkers/*.cpp checkers/*.h)
fi

work=build/mutate
suite_seconds=300
memory_kib=$((4 * 1024 * 1024))
rm -rf "$work"
mkdir -p "$work"
total=$(python3 scripts/mutate/mutants.py generate "$work/mutants" "${files[@]}")
echo "$total mutants in ${#files[@]} files; $jobs jobs"

# The tree as it is now, committed or not, without build folders.
copy_tree() {
    mkdir -p "$1"
    git ls-files -co --exclude-standard -z | tar --null -T - -cf - | tar -xf - -C "$1"
}

run_suite() {
    local tree="$1"
    (
        ulimit -v "$memory_kib"
        timeout "$suite_seconds" ctest --test-dir "$tree/build/default" -j 2 --stop-on-failure \
            -E '^simcheck\.catalogue-up-to-date$'
    )
}

# Worker N takes every JOBS-th mutant in order, so that each tree changes
# few files between one mutant and the next.
worker() {
    local n="$1"
    local tree="$work/tree$n"
    local results="$work/results$n"
    : >"$results"
    copy_tree "$tree"
    (cd "$tree" && cmake --preset default) >"$work/configure$n.log" 2>&1
    cmake --build "$tree/build/default" -j 2 >"$work/build$n.log" 2>&1
    if ! run_suite "$tree" >"$work/baseline$n.log" 2>&1; then
        echo "job $n: the suite fails without any mutant; see $work/baseline$n.log" >&2
        echo "baseline failed" >"$results"
        return
    fi
    local index=0 name path line kind original result
    while IFS=$'\t' read -r name path line kind original; do
        index=$((index + 1))
        if [ $(((index - 1) % jobs)) -ne $((n - 1)) ]; then
            continue
        fi
        cp "$work/mutants/$name.src" "$tree/$path"
        # A mutant the library does not compile with is no fault; one that a
        # test's compile-time check refuses is caught.
        if ! timeout 600 cmake --build "$tree/build/default" -j 2 --target simreportcheck simreportcheck_internal \
            >"$work/last$n.log" 2>&1; then
            result=uncompilable
        elif ! timeout 600 cmake --build "$tree/build/default" -j 2 >"$work/last$n.log" 2>&1; then
            result=killed
        elif run_suite "$tree" >"$work/last$n.log" 2>&1; then
            result=survived
        else
            result=killed
        fi
        cp "$path" "$tree/$path"
        echo "$name $result" >>"$results"
    done <"$work/mutants/list.tsv"
}

started=$SECONDS
trap 'kill "${pids[@]}" 2>/dev/null || true' INT TERM
pids=()
for n in $(seq 1 "$jobs"); do
    worker "$n" &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid"
done
if grep -q "baseline failed" "$work"/results*; then
    exit 1
fi
cat "$work"/results* >"$work/results"
echo "took $((SECONDS - started)) s"
echo
python3 scripts/mutate/mutants.py report "$work/mutants" "$work/results" scripts/mutate/equivalents.txt
