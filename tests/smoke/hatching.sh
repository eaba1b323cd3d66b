#!/usr/bin/env bash
# The hatching tools from the keyboard in a real X server: S inside a box, the stripes dialog
# taken with Return; then P with four corners, Shift+Return, the shading dialog taken with
# Return and "OK?" answered Yes. The saved document holds the box, the stripes, the border
# polygon and its stripes.
# Usage: hatching.sh KRESLIT_BINARY
set -euo pipefail

kreslit=${1:?usage: hatching.sh KRESLIT_BINARY}
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
begin_x_test hatching

start_x_server 891 990
start_english_kreslit "$kreslit"

# Waits for a visible window whose title matches, and gives it the keyboard.
focus_dialog() {
    local title=$1 dialog=""
    for _ in $(seq 100); do
        dialog=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) || true
        [[ -n $dialog ]] && break
        sleep 0.1
    done
    [[ -n $dialog ]] || fail "no window '$title' appeared"
    xdotool windowfocus --sync "$dialog"
    sleep 0.3
}

# The cursor starts at (400, 400), a grid pitch is 200 units at x1.
press b Right Right Right Down Down Return # box (400,400)-(1000,800)
press Left Up s                            # the stripes tool at (800, 600), inside
focus_dialog '^Stripes$'
press Return
sleep 0.5
xdotool windowfocus --sync "$window"
# A square from (1200, 400), away from the box.
press Right Right Up p Right Right Return Down Down Return Left Left shift+Return
focus_dialog '^Polygon Shading$'
press Return
focus_dialog '^Kreslit$'
press Return # Yes
sleep 0.5
xdotool windowfocus --sync "$window"
document=$work/hatching.tex
save_untitled_as "$document"

tr -d '\r' <"$document" >"$work/lines.tex"
kinds=$(awk '/^% [A-Z]+ / { printf "%s ", $2 }' "$work/lines.tex")
[[ $kinds == "BOX LINE POLYGON LINE " ]] || fail "the shapes are $kinds in: $(cat "$document")"
grep -qx '% 5 1200 400 1600 400 1600 800 1200 800 1200 400' "$work/lines.tex" ||
    fail "the border polygon's points are wrong: $(cat "$document")"

xdotool windowfocus --sync "$window"
quit_kreslit "after the save"
echo "hatching: box with stripes and a shaded square saved as $(wc -l <"$document") lines"
