#!/usr/bin/env bash
# Kills saves with a backup (SIGKILL) right after each of their file-system steps and at
# random moments, with hard links and on a file system without them. After every kill the
# document's name must hold a whole old or new version and the backup a whole version; a
# completed save must leave the new version at the name and the old one as the backup; and
# the next save must remove the temporary files the killed ones left.
# Usage: save_kill.sh DRIVER [RANDOM_KILLS]   (DRIVER: the built save_kill_driver)
set -euo pipefail

driver=$1
random_kills=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
doc=$work/fig.tex
bak=$work/fig.bak

fail() {
    echo "FAIL: $*" >&2
    ls -la "$work" >&2
    exit 1
}

# The name and the backup each hold a whole version.
check_whole() {
    local what=$1 got
    for name in "$doc" "$bak"; do
        got=$("$driver" which "$name")
        [[ $got == A || $got == B ]] || fail "$what: $(basename "$name") is $got"
    done
}

temporaries() {
    find "$work" -maxdepth 1 -name '.kreslit-*' | wc -l
}

for links in with without; do
    rm -rf "${work:?}"/* "$work"/.kreslit-*
    if [[ $links == without ]]; then export KRESLIT_NO_HARD_LINKS=1; fi
    "$driver" save "$doc"
    "$driver" save "$doc" # from here on there is a backup

    # A kill after every step in turn, until a save runs to its end.
    step=1
    while true; do
        before=$("$driver" which "$doc")
        status=0
        KRESLIT_KILL_AFTER=$step "$driver" save "$doc" || status=$?
        check_whole "$links links, killed after step $step"
        if ((status == 0)); then
            [[ $("$driver" which "$doc") != "$before" ]] || fail "a whole save left $before"
            [[ $("$driver" which "$bak") == "$before" ]] || fail "the backup is not $before"
            break
        fi
        ((status == 137)) || fail "the driver ended with status $status at step $step"
        ((++step < 200)) || fail "no save ran to its end"
    done
    ((step > 5)) || fail "a save of only $step steps: the steps are not seen"

    # Kills at random moments of saves in a loop.
    for ((i = 0; i < random_kills; ++i)); do
        "$driver" loop "$doc" &
        pid=$!
        sleep "$(printf '0.%03d' $((RANDOM % 200 + 20)))"
        kill -9 "$pid"
        wait "$pid" 2>/dev/null || true
        check_whole "$links links, killed at random"
    done

    # A save killed once its temporary file exists leaves it; the next save removes it.
    KRESLIT_KILL_AFTER=1 "$driver" save "$doc" || true
    (($(temporaries) > 0)) || fail "the killed save left no temporary file"
    "$driver" save "$doc"
    (($(temporaries) == 0)) || fail "temporary files of killed saves are left"
    check_whole "$links links, after the last save"
    echo "$links links: every kill of $step steps and $random_kills random kills left whole files"
done
