#!/usr/bin/env bash
# Writes what the stand-in edition's simcheck answers for every example with
# every checked type (1, 3, 4, 5), an unchecked one (0) and an unknown one
# (8): its output for each, after a line "== EXAMPLE TYPE".
# Usage: write_answers.sh SIMCHECK EXAMPLES_DIR OUTPUT [RUNNER]
set -euo pipefail
simcheck=$1
examples=$2
output=$3
runner=${4:-}
cases=0
{
    for file in "$examples"/*/*.json; do
        example=${file#"$examples"/}
        for type in 1 3 4 5 0 8; do
            echo "== $example $type"
            status=0
            $runner "$simcheck" --type "$type" "$file" 2>/dev/null || status=$?
            if [ "$status" -gt 1 ]; then
                echo "write_answers.sh: simcheck failed on $example, type $type" >&2
                exit 1
            fi
            cases=$((cases + 1))
        done
    done
} >"$output.part"
[ "$cases" -gt 0 ] || { echo "write_answers.sh: no examples in $examples" >&2; exit 1; }
mv "$output.part" "$output"
