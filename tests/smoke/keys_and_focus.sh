#!/usr/bin/env bash
# The keyboard in a real X server, in English and in Japanese: a tool armed from the Shapes
# menu shows its prompt, after the save dialog of Ctrl+S the keys reach the drawing window
# again (Ctrl+E selects), Ctrl+W in select mode changes the width and never closes the
# window, a deleted shape leaves the screen at once, and after a menu closed with Esc the
# next letter is a tool again.
# Usage: keys_and_focus.sh KRESLIT_BINARY
set -euo pipefail

kreslit=${1:?usage: keys_and_focus.sh KRESLIT_BINARY}
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
begin_x_test keys_and_focus import convert

start_x_server 291 390

press() {
    xdotool key --delay 40 "$@"
    sleep 0.4 # the repaint reaches the server
}

shoot() {
    import -window root "$work/screen.png"
}

# The colour of a screen pixel as RRGGBB.
pixel() {
    convert "$work/screen.png" -format '%[hex:u.p{'"$1,$2"'}]' info: | cut -c1-6
}

# Sets x0, y0: the screen pixel of the picture's corner, the first grid dot (red) of an
# empty picture, top row first.
find_picture() {
    shoot
    local first
    # grep stops reading at the first match.
    first=$(convert "$work/screen.png" txt:- 2>/dev/null | grep -m1 '#FF0000' || true)
    [[ -n $first ]] || fail "no grid dot on the screen"
    x0=${first%%,*}
    first=${first#*,}
    y0=${first%%:*}
}

# A picture pixel (x1 figure units / 10) on the screen.
at() {
    pixel $((x0 + $1)) $((y0 + $2))
}

# How many dark pixels the message line at the left of the status line holds: its text.
# The measures' fixed labels take the right 550 pixels of the 900 the frame starts with.
message_ink() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    convert "$work/screen.png" -crop "300x40+$((X + 2))+$((Y + HEIGHT - 45))" +repage \
        -threshold 50% -format '%[fx:round(w*h*(1-mean))]' info:
}

# Language 0 or 1, and the mnemonic of the Shapes menu in that language.
run_language() {
    local language=$1 shapes_menu=$2 document=$work/keys$1.tex
    printf '[General]\nLanguage=%s\n' "$language" >"$work/kreslit.ini"
    start_kreslit_with_settings "$kreslit"
    find_picture

    # The circle from the Shapes menu asks for its centre at once, though the mouse pointer
    # was put on the cursor.
    [[ $(message_ink) -eq 0 ]] || fail "language $language: the message line is not empty at start"
    press "alt+$shapes_menu"
    press c
    shoot
    [[ $(message_ink) -gt 20 ]] || fail "language $language: the circle armed from the menu shows no prompt"
    press Escape

    # A box from (400, 400) to (800, 800): its top edge runs through pixel (50, 40).
    press b Right Right Down Down Return
    shoot
    [[ $(at 50 40) == 000000 ]] || fail "language $language: the box was not drawn ($(at 50 40))"

    save_untitled_as "$document"
    sleep 0.5

    # No focusing by hand: the window has the keyboard again.
    press ctrl+e
    shoot
    [[ $(at 50 40) == FF0000 ]] ||
        fail "language $language: Ctrl+E after the save dialog did not select the box ($(at 50 40))"

    # Thin, very thin, very thick: 3 pixels wide.
    press ctrl+w ctrl+w
    shoot
    [[ $(at 50 40) == FF0000 && $(at 50 41) == FF0000 ]] ||
        fail "language $language: Ctrl+W did not change the width ($(at 50 40) $(at 50 41))"
    if xdotool search --onlyvisible --name '^Kreslit$' >/dev/null 2>&1; then
        fail "language $language: Ctrl+W asked to close the window"
    fi

    press Delete
    shoot
    [[ $(at 50 40) == FFFFFF && $(at 50 41) == FFFFFF ]] ||
        fail "language $language: the deleted box stayed on the screen ($(at 50 40) $(at 50 41))"

    # Back to drawing; the File menu opened and closed with Esc. D is the dot tool and the
    # mnemonic of the Display menu: a dot at the cursor (800, 800) covers the grid dot there.
    press Escape alt+f
    press Escape
    press d Return shift+Return Left Up
    shoot
    [[ $(at 80 80) == 000000 ]] ||
        fail "language $language: after the menu the keys did not draw a dot ($(at 80 80))"

    press ctrl+s # the same name: no dialog
    quit_kreslit "language $language"
}

run_language 0 s
run_language 1 z
echo "keys_and_focus: a tool from the menu, Ctrl+S, Ctrl+E, Ctrl+W, Delete and a menu closed with Esc in both languages"
