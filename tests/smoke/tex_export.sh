#!/usr/bin/env bash
# The EPS and PDF export in a real X server with the real TeX tool chain, as a user runs
# it: a box drawn from the keyboard, File > EPS, OK to the question, the progress window
# (which leaves the keyboard with the drawing), the save dialog and the closing message;
# then, in English, File > PDF cancelled from the progress window: the TeX run is killed
# and nothing is left.
# Usage: tex_export.sh KRESLIT_BINARY
set -euo pipefail

kreslit=${1:?usage: tex_export.sh KRESLIT_BINARY}
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
begin_x_test tex_export uplatex

start_x_server 391 490
export XDG_CACHE_HOME=$work/cache

# TeX slowed down by the seconds in $work/delay, so that the progress window stays long
# enough to be seen or cancelled; the export runs "uplatex" beside the "platex" the
# settings name.
mkdir "$work/slow"
for tex in platex uplatex; do
    printf '#!/bin/sh\necho $$ >"%s/tex.pid"\nsleep "$(cat "%s/delay")"\nexec %s "$@"\n' \
        "$work" "$work" "$(command -v $tex)" >"$work/slow/$tex"
    chmod +x "$work/slow/$tex"
done

press() {
    xdotool key --delay 60 "$@"
}

# Waits for a visible window whose name matches; sets found.
wait_window() {
    found=""
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [[ -n $found ]] && return 0
        sleep 0.1
    done
    return 1
}

# The progress window: the only window titled exactly "Kreslit" (the frame's title names
# the drawing window too).
wait_progress() {
    wait_window '^Kreslit$' || fail "$1: no progress window"
    progress=$found
}

start_editor() {
    # The editor killed before kept its figure for a restore offer; each start here begins
    # without one.
    rm -rf "$XDG_STATE_HOME"
    printf '[TeXPreview]\nTEXCOMPILER=%s\n[General]\nLanguage=%s\n' "$work/slow/platex" "$1" \
        >"$work/kreslit.ini"
    start_kreslit_with_settings "$kreslit"
    # The cursor starts at (400, 400), a grid pitch is 200 units at x1.
    press b Right Right Right Down Down Return
    sleep 0.5
}

# File menu: New, Open, Insert, Save, then PDF and EPS.
export_from_menu() {
    press alt+f
    sleep 0.5
    if [[ $1 == eps ]]; then press Down Down Down Down Down Return; else press Down Down Down Down Return; fi
    sleep 0.5
    press Return # OK to the question
}

# --- Japanese: EPS to a file named in the save dialog.
echo 3 >"$work/delay"
start_editor 1
export_from_menu eps
wait_progress "EPS"
[[ $(xdotool getwindowfocus) != "$progress" ]] || fail "the progress window took the keyboard"
wait_window '^(Save|Save As|保存|名前を付けて保存).*' || fail "no save dialog after the EPS export"
xdotool windowfocus --sync "$found"
sleep 0.3
eps=$work/box.eps
press ctrl+a
xdotool type --delay 10 "$eps"
press Return
sleep 1
press Return # the closing message
[[ -s $eps ]] || fail "the EPS file was not written"
bbox=$(grep -a -m1 '^%%BoundingBox:' "$eps") || fail "no bounding box in the EPS file"
read -r _ x0 y0 x1 y1 <<<"$bbox"
# The box is 600 by 400 units: 43.2 by 28.8 points, and the pen around it.
((x1 - x0 >= 43 && x1 - x0 <= 47 && y1 - y0 >= 28 && y1 - y0 <= 32)) ||
    fail "the bounding box does not fit the box: $bbox"
[[ -z $(ls -A "$work/cache/kreslit") ]] || fail "work folders left: $(ls "$work/cache/kreslit")"
kill "$kreslit_pid"
wait "$kreslit_pid" 2>/dev/null || true
kreslit_pid=""

# --- English: PDF cancelled while TeX runs (it would run for a minute).
rm -f "$work/tex.pid"
echo 60 >"$work/delay"
start_editor 0
export_from_menu pdf
wait_progress "PDF"
for _ in $(seq 50); do
    [[ -s $work/tex.pid ]] && break
    sleep 0.1
done
[[ -s $work/tex.pid ]] || fail "TeX did not start"
tex_pid=$(cat "$work/tex.pid")
eval "$(xdotool getwindowgeometry --shell "$progress")"
# Cancel sits at the lower right corner.
xdotool mousemove --window "$progress" $((WIDTH - 45)) $((HEIGHT - 22)) click 1
for _ in $(seq 50); do
    kill -0 "$tex_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$tex_pid" 2>/dev/null && fail "TeX still runs after Cancel"
sleep 0.5
[[ -z $(xdotool search --onlyvisible --name '^Kreslit$' 2>/dev/null) ]] ||
    fail "the progress window stayed after Cancel"
[[ -z $(xdotool search --onlyvisible --name '^(Save|Save As|保存)' 2>/dev/null) ]] ||
    fail "a save dialog appeared after Cancel"
[[ -z $(ls -A "$work/cache/kreslit") ]] || fail "work folders left: $(ls "$work/cache/kreslit")"
echo "tex_export: $bbox; the PDF export cancelled with nothing left"
