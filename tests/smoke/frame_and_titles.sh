#!/usr/bin/env bash
# The frame and its titles in a real X server: the title marks a change and loses the mark
# when the change is undone; the frame, moved and resized, reopens where and as large as
# it was closed; the Japanese interface's file dialog is Japanese.
# Usage: frame_and_titles.sh KRESLIT_BINARY
set -euo pipefail

kreslit=${1:?usage: frame_and_titles.sh KRESLIT_BINARY}
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
begin_x_test frame_and_titles

start_x_server 1191 1290
ini=$work/kreslit.ini

# Starts the editor with the settings file as it stands; sets $kreslit_pid and $window.
start_kreslit() {
    start_kreslit_with_settings "$kreslit"
}

# The frame's title once it has settled to the expected one; fails naming WHAT otherwise.
expect_title() {
    local expected=$1 what=$2 title=""
    for _ in $(seq 30); do
        title=$(xdotool getwindowname "$window")
        [[ $title == "$expected" ]] && return
        sleep 0.1
    done
    fail "$what: the title is \"$title\", not \"$expected\""
}

# X, Y, WIDTH and HEIGHT of the frame's window.
frame_geometry() {
    xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' ' | sed 's/ $//'
}

# --- The title marks a change, in English.
printf '[General]\nLanguage=0\n' >"$ini"
start_kreslit
expect_title "Kreslit Version4.32a - [KreslitNONAME1]" "a new window"
press l Right Return Shift+Return # a line
expect_title "Kreslit Version4.32a - [KreslitNONAME1*]" "after drawing a line"
press ctrl+z
expect_title "Kreslit Version4.32a - [KreslitNONAME1]" "after undoing the line"

# --- Moved and resized, the frame reopens as it was closed.
xdotool windowmove --sync "$window" 50 60
xdotool windowsize --sync "$window" 700 500
sleep 0.5
closed=$(frame_geometry)
[[ $closed == "X=50 Y=60 WIDTH=700 HEIGHT=500" ]] || fail "the frame did not take 50,60 700x500: $closed"
xdotool windowfocus --sync "$window"
quit_kreslit "after moving and resizing"
grep -q '^Width=700$' "$ini" || fail "the settings file keeps no width 700: $(cat "$ini")"
start_kreslit
reopened=$(frame_geometry)
[[ $reopened == "$closed" ]] || fail "the frame closed at $closed reopened at $reopened"
quit_kreslit "after reopening"

# --- The Japanese file dialog speaks Japanese (Qt's own translations are loaded).
sed -i 's/^Language=0$/Language=1/' "$ini"
start_kreslit
press ctrl+o
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^開く$' | head -n 1) ||
    fail "no Japanese open dialog (a window titled 開く) appeared at Ctrl+O"
xdotool windowfocus --sync "$dialog"
press Escape
xdotool windowfocus --sync "$window"
sleep 0.3
quit_kreslit "after the Japanese open dialog"
echo "frame_and_titles: the title marks a change, the frame reopens at $reopened, the open dialog is Japanese"
