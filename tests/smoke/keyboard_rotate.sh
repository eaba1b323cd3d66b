#!/usr/bin/env bash
# A box turned from the keyboard alone in a real X server: drawn with b, the arrows and
# Enter, selected with Ctrl+E, turned with R and the arrow keys about its lower-left
# corner, kept with Enter, saved with Ctrl+S through the file dialog; the document must
# hold a polygon with the turned corners.
# Usage: keyboard_rotate.sh KRESLIT_BINARY
set -euo pipefail

kreslit=${1:?usage: keyboard_rotate.sh KRESLIT_BINARY}
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
begin_x_test keyboard_rotate

start_x_server 591 690
start_english_kreslit "$kreslit"

# The cursor starts at (400, 400), a grid pitch is 200 units at x1.
press b Right Right Right Down Down Return # box (400,400)-(1000,800)
sleep 0.3
press ctrl+e # select mode on the box
sleep 0.3
# R turns about the lower-left corner (400,800) with the handle at the lower-right one
# (1000,800); three steps up put it at (1000,200): a turn of 45 degrees counterclockwise.
press r Up Up Up
sleep 0.3
[[ -n ${KRESLIT_SCREENSHOT:-} ]] && import -window root "$KRESLIT_SCREENSHOT"
press Return Escape # keep the turn, leave select mode
sleep 0.5
document=$work/turned.tex
save_untitled_as "$document"

tr -d '\r' <"$document" >"$work/lines.tex"
grep -q '^% BOX ' "$work/lines.tex" && fail "the box was saved unturned: $(cat "$document")"
grep -q '^% POLYGON ' "$work/lines.tex" || fail "no POLYGON comment line in: $(cat "$document")"
# The corners (400,400), (400,800), (1000,800), (1000,400) turned by 45 degrees about
# (400,800), rounded, and the first again.
grep -qx '% 5 117 517 400 800 824 376 541 93 117 517' "$work/lines.tex" ||
    fail "the polygon's corners are not the turned box's: $(cat "$document")"

xdotool windowfocus --sync "$window"
quit_kreslit "after the save"
echo "keyboard_rotate: a box turned by 45 degrees from the keyboard and saved as a polygon"
