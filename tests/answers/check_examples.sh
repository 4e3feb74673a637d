#!/usr/bin/env bash
# Each example's NAME.out is the answers file's case of that example with
# its folder's type, without the trace. The words' types are simcheck's.
# Usage: check_examples.sh SIMCHECK ANSWERS EXAMPLES_DIR
set -euo pipefail
simcheck=$1
answers=$2
examples=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declare -A types
while read -r word type; do
    types[$word]=$type
done < <("$simcheck" --help | grep -o '[a-z]* ([0-9]*)' | tr -d '()')
[ ${#types[@]} -gt 0 ] || { echo "check_examples.sh: simcheck --help names no simulator words" >&2; exit 1; }

failed=0
compared=0
for expected in "$examples"/*/*.out; do
    name=${expected#"$examples"/}
    word=${name%%/*}
    example=${name%.out}.json
    type=${types[$word]:-}
    if [ -z "$type" ]; then
        echo "check_examples.sh: $name: $word is no simulator word of simcheck" >&2
        failed=1
        continue
    fi
    awk -v header="== $example $type" '
        $0 == header { inside = 1; next }
        inside && (/^== / || $0 == "trace:") { exit }
        inside { print }' "$answers" >"$work/answer"
    if ! cmp -s "$work/answer" "$expected"; then
        echo "$name differs from the answers' case $example $type:" >&2
        diff "$expected" "$work/answer" >&2 || true
        failed=1
    fi
    compared=$((compared + 1))
done
[ "$compared" -gt 0 ] || { echo "check_examples.sh: no examples under $examples" >&2; exit 1; }
[ "$failed" -eq 0 ] || exit 1
echo "$compared examples agree with the answers"
