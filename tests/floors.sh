#!/bin/bash
# Counts the include lines in src/ that run up the floors of src/floors.txt: a folder may
# include from its own floor and the floors below it, never from one above. Prints every such
# line, then the count; fails unless it is 0 (and when a folder of src/ is on no floor).
# Usage: tests/floors.sh [source folder]      (default: the tree this script is in)
set -u
ROOT=$(readlink -f "${1:-$(dirname "$0")/..}")
TABLE=$ROOT/src/floors.txt
[ -f "$TABLE" ] || { echo "FAIL - no $TABLE"; exit 2; }

declare -A rank floorname
n=0
while read -r floor folders; do
    case $floor in '' | '#'*) continue ;; esac
    for folder in $folders; do
        rank[$folder]=$n
        floorname[$folder]=${floor%:}
    done
    n=$((n + 1))
done <"$TABLE"

failed=0
for dir in "$ROOT"/src/*/; do
    folder=$(basename "$dir")
    if [ -z "${rank[$folder]+x}" ]; then
        echo "FAIL - src/$folder is on no floor"
        failed=1
    fi
done

# One pass over every include line of src/: the folder an include names is its first folder,
# or, for a quoted name starting with "../", the folder it reaches from the including file's.
up=$(cd "$ROOT/src" && find . -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' /dev/null |
    awk -v table="$(for f in "${!rank[@]}"; do echo "$f ${rank[$f]} ${floorname[$f]}"; done)" '
    BEGIN {
        n = split(table, rows, "\n")
        for (i = 1; i <= n; i++) { split(rows[i], c, " "); rank[c[1]] = c[2]; floor[c[1]] = c[3] }
    }
    {
        file = $0; sub(/^\.\//, "", file)
        split(file, at, ":"); path = at[1]; line = at[2]
        text = file; sub(/^[^:]*:[^:]*:/, "", text)
        split(path, parts, "/"); own = parts[1]
        if (!(own in rank)) next
        name = text; sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/, "", name); sub(/[>"].*$/, "", name)
        if (name ~ /^\.\.\//) {
            # climb from the including file folder
            depth = split(path, d, "/") - 1
            while (name ~ /^\.\.\//) { sub(/^\.\.\//, "", name); depth-- }
            target = depth >= 1 ? d[1] : name
            if (depth < 1) sub(/\/.*$/, "", target)
        } else if (name ~ /\//) {
            target = name; sub(/\/.*$/, "", target)
        } else next
        if ((target in rank) && rank[target] > rank[own]) {
            printf "up: src/%s:%s (%s, on %s) includes %s (on %s): %s\n", path, line, own, floor[own], target, floor[target], text > "/dev/stderr"
            count++
        }
    }
    END { print count + 0 }')
echo "include lines running up the floors: $up"
[ "$up" = 0 ] && [ "$failed" = 0 ]
