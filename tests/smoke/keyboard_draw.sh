#!/usr/bin/env bash
# A figure drawn from the keyboard alone in a real X server: a box and a line with the
# arrow keys and Enter, saved with Ctrl+S through the file dialog, and the document's
# comment lines checked.
# Usage: keyboard_draw.sh KRESLIT_BINARY
set -euo pipefail

kreslit=${1:?usage: keyboard_draw.sh KRESLIT_BINARY}
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
begin_x_test keyboard_draw

start_x_server 191 290
start_english_kreslit "$kreslit"

# The cursor starts at (400, 400), a grid pitch is 200 units at x1.
press b Right Right Right Down Down Return   # box (400,400)-(1000,800)
press l Right Return Down Return Right Shift+Return # line: two segments
sleep 0.5
document=$work/keys.tex
save_untitled_as "$document"

# The writer may end lines with CR LF.
tr -d '\r' <"$document" >"$work/lines.tex"
document_text=$work/lines.tex
grep -q '^% BOX ' "$document" || fail "no BOX comment line in: $(cat "$document")"
grep -qx '% 2 400 400 1000 800' "$document_text" || fail "the box's corners are wrong: $(cat "$document")"
grep -q '^% LINE ' "$document" || fail "no LINE comment line in: $(cat "$document")"
grep -qx '% 4 1000 800 1200 800 1200 1000 1400 1000' "$document_text" ||
    fail "the line's points are wrong: $(cat "$document")"
[[ $(grep -n '^% BOX ' "$document" | cut -d: -f1) -lt $(grep -n '^% LINE ' "$document" | cut -d: -f1) ]] ||
    fail "the shapes are not in drawing order"

xdotool windowfocus --sync "$window"
quit_kreslit "after the save"
echo "keyboard_draw: box and line drawn from the keyboard and saved as $(wc -l <"$document") lines"
