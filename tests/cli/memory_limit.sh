#!/usr/bin/env bash
# kreslit-cli on inputs too large for memory: a figure of many shapes under a memory limit,
# and a file far larger than any figure. Each must end with status 1, a one-line message
# and no output file, never with an abort.
# Usage: memory_limit.sh KRESLIT_CLI
set -uo pipefail

cli=${1:?usage: memory_limit.sh KRESLIT_CLI}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
fail() {
    echo "memory_limit: $*" >&2
    exit 1
}

# Runs kreslit-cli COMMAND IN OUT under a limit of $1 KB of address space (0: none).
run() {
    local limit=$1
    shift
    (
        [[ $limit -gt 0 ]] && ulimit -v "$limit"
        "$cli" "$@" --defaults
    ) >"$work/stdout" 2>"$work/stderr"
}

# Expects status 1, one line on stderr matching $1, and no file at $2.
refused() {
    local status=$1 pattern=$2 out=$3
    [[ $status -eq 1 ]] || fail "status $status, not 1: $(cat "$work/stderr")"
    [[ $(wc -l <"$work/stderr") -eq 1 ]] || fail "not one line: $(cat "$work/stderr")"
    grep -q -- "$pattern" "$work/stderr" || fail "no \"$pattern\" in: $(cat "$work/stderr")"
    [[ ! -e $out ]] || fail "$out was written"
}

printf '%%KreslitVersion4.32a\n%% LINE 2 0 3 0 Black White  \n%% 2 0 0 100 100\n%% \n' \
    >"$work/small.tex"
# The smallest limit (in steps of 50 MB) that a small figure converts under: what the
# program and its libraries need, whatever this machine's libraries weigh.
base=0
for mb in 100 150 200 250 300 350 400 500 600 800; do
    if run $((mb * 1024)) convert "$work/small.tex" "$work/small-out.tex"; then
        base=$((mb * 1024))
        break
    fi
done
[[ $base -gt 0 ]] || fail "a small figure does not convert under 800 MB: $(cat "$work/stderr")"

# 200000 shapes: a 10 MB document whose figure needs some 200 MB, given 64 MB more than
# the small one needed.
awk 'BEGIN { print "%KreslitVersion4.32a"
             for (i = 0; i < 200000; i++) print "% LINE 2 0 3 0 Black White  \n% 2 0 0 100 100\n% " }' \
    >"$work/many.tex"
for command in convert render; do
    out=$work/many-out.$([[ $command == render ]] && echo png || echo tex)
    run $((base + 65536)) $command "$work/many.tex" "$out"
    refused $? "not enough memory to read $work/many.tex" "$out"
done

# A file far larger than any figure is refused before it fills the memory (sparse: no disk).
truncate -s 1G "$work/huge.tex"
run 0 convert "$work/huge.tex" "$work/huge-out.tex"
refused $? "huge.tex: larger than 128 MB" "$work/huge-out.tex"

echo "memory_limit: passed"
