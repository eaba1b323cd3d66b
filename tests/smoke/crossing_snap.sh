#!/usr/bin/env bash
# Crossings as snap points in a real X server: two crossing lines drawn from the keyboard,
# the second selected with Ctrl+E and its crossings taken with Edit > Set Cross Point, then
# a new line started with Ctrl+Space (nearest point) next to the crossing; the saved line
# must start exactly on it, a point no shape has of its own.
# Usage: crossing_snap.sh KRESLIT_BINARY
set -euo pipefail

kreslit=${1:?usage: crossing_snap.sh KRESLIT_BINARY}
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
begin_x_test crossing_snap

start_x_server 691 790
start_english_kreslit "$kreslit"

# The cursor starts at (400, 400), a grid pitch is 200 units at x1. The lines
# (400,400)-(1000,1000) and (400,1000)-(1000,400) cross at (700,700), off the grid.
press l Right Right Right Down Down Down shift+Return
press Left Left Left
press l Right Right Right Up Up Up shift+Return
sleep 0.3
press ctrl+e # select mode on the last line; the cursor stays at its end (1000,400)
sleep 0.3
# Set Cross Point is the last entry of the Edit menu.
press alt+e Up Return
sleep 0.3
press Escape # back to drawing
sleep 0.3
# From (1000,400) to (800,600): the crossing (700,700) is the nearest point there, nearer
# than the lines' ends. The cursor jumps there, and the new line starts from it.
press Left Down ctrl+space
press l Right shift+Return
sleep 0.5
[[ -n ${KRESLIT_SCREENSHOT:-} ]] && import -window root "$KRESLIT_SCREENSHOT"
document=$work/crossing.tex
save_untitled_as "$document"

tr -d '\r' <"$document" >"$work/lines.tex"
[[ $(grep -c '^% LINE ' "$work/lines.tex") -eq 3 ]] ||
    fail "three lines were not saved: $(cat "$document")"
grep -qx '% 2 400 400 1000 1000' "$work/lines.tex" || fail "the first line is wrong: $(cat "$document")"
grep -qx '% 2 400 1000 1000 400' "$work/lines.tex" || fail "the second line is wrong: $(cat "$document")"
grep -qx '% 2 700 700 900 700' "$work/lines.tex" ||
    fail "the new line does not start on the crossing (700,700): $(cat "$document")"

xdotool windowfocus --sync "$window"
quit_kreslit "after the save"
echo "crossing_snap: a line started with Ctrl+Space on the crossing of two lines and saved"
