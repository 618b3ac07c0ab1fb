#!/usr/bin/env bash
# The include arrows between the rule folders, counted over #include lines.
#   tools/layer_arrows.sh [source-tree]     (default: this checkout)
#
# The rule folders stand in one order, each using only those below it:
#   base < state < match < league < cups < champions < season
# editor may use state, match and league; the shell's rules only state; every
# folder may use base. Only the rules are read (src/<folder>/*.h and *.cpp),
# not their screens/. Prints how many #include lines of each folder (row)
# name a header of each other folder (column); "!" marks an arrow against the
# order. A rule that includes Qt, the Qt platform layer or a screen is a fault
# as well. Exit status 1 when there is any fault, 2 when the tree holds no
# rule folders, 0 otherwise.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
if [ ! -d "$root/src/state" ]; then
    echo "layer_arrows: no rule folders under $root/src" >&2
    exit 2
fi
cd "$root"

folders=(base state match league cups champions season editor shell)

files=()
for f in "${folders[@]}"; do
    dir="src/$f"
    # The base library used to sit under platform/; reading either place
    # lets an older checkout be compared with this one.
    if [ "$f" = base ] && [ ! -d src/base ]; then dir=src/platform/base; fi
    for file in "$dir"/*.h "$dir"/*.cpp; do
        if [ -e "$file" ]; then files+=("$file"); fi
    done
done

{ grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "${files[@]}" || true; } |
    awk -v names="${folders[*]}" '
BEGIN {
    n = split(names, folder, " ")
    for (i = 1; i <= n; ++i) known[folder[i]] = i
    split("base state match league cups champions season", chain, " ")
    for (i = 1; i in chain; ++i) rank[chain[i]] = i
    may["editor", "state"] = may["editor", "match"] = may["editor", "league"] = 1
    may["shell", "state"] = 1
}
function allowed(from, to) {
    if (from == to || to == "base") return 1
    if ((from in rank) && (to in rank)) return rank[to] < rank[from]
    return (from, to) in may
}
{
    # file:line:text; the included name stands between the first pair of
    # quotes or angle brackets.
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    where = file ":" substr(rest, 1, index(rest, ":") - 1)
    match(rest, /["<][^">]*[">]/)
    name = substr(rest, RSTART + 1, RLENGTH - 2)
    if (file ~ /^src\/platform\/base\//) from = "base"
    else { split(file, part, "/"); from = part[2] }

    if (name ~ /^Q/) { fault[++faults] = where ": includes Qt (<" name ">)"; next }
    if (name !~ /\//) next  # a standard header
    if (name ~ /^[^\/]+\/screens\//) { fault[++faults] = where ": includes a screen (" name ")"; next }
    if (name ~ /^platform\/base\//) to = "base"
    else {
        to = name; sub(/\/.*/, "", to)
        if (to == "platform") { fault[++faults] = where ": includes the Qt platform layer (" name ")"; next }
        if (!(to in known)) next
    }
    count[from, to]++
    if (!allowed(from, to)) {
        if (!((from, to) in back)) ++arrows
        back[from, to] = 1
        fault[++faults] = where ": " from " -> " to " against the order (" name ")"
    }
}
END {
    printf "%-10s", "from\\to"
    for (j = 1; j <= n; ++j) printf "%10s", folder[j]
    printf "\n"
    for (i = 1; i <= n; ++i) {
        printf "%-10s", folder[i]
        for (j = 1; j <= n; ++j) {
            if (i == j) cell = "-"
            else {
                cell = count[folder[i], folder[j]] + 0
                if ((folder[i], folder[j]) in back) cell = cell "!"
                else if (cell == 0) cell = "."
            }
            printf "%10s", cell
        }
        printf "\n"
    }
    for (k = 1; k <= faults; ++k) print fault[k]
    if (faults) {
        printf "layer_arrows: %d arrow(s) against the order, %d fault(s) in all\n", arrows, faults
        exit 1
    }
    print "layer_arrows: every arrow follows the order, no rule includes Qt"
}'
