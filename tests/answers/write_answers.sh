#!/usr/bin/env bash
# Writes the answers file (tests/support/answers.h): what simcheck answers,
# with its trace, for every example with every known simulator type and one
# unknown, run in the examples' folder so that each database is named by its
# path from there.
# Usage: write_answers.sh SIMCHECK EXAMPLES_DIR OUTPUT
set -euo pipefail
simcheck=$(realpath "$1")
examples=$2
output=$(realpath -m "$3")
# The known types are 0 to 7; 8 is the first unknown.
types=(0 1 2 3 4 5 6 7 8)
cases=0
{
    cd "$examples"
    for example in */*.json; do
        for type in "${types[@]}"; do
            echo "== $example $type"
            status=0
            "$simcheck" --trace --type "$type" "$example" 2>/dev/null || status=$?
            if [ "$status" -gt 1 ]; then
                echo "write_answers.sh: simcheck failed on $example, type $type" >&2
                exit 1
            fi
            cases=$((cases + 1))
        done
    done
    [ "$cases" -gt 0 ] || { echo "write_answers.sh: no examples in $examples" >&2; exit 1; }
} >"$output.part"
mv "$output.part" "$output"
