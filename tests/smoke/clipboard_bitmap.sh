#!/usr/bin/env bash
# Copy and paste between two windows and the bitmap export in a real X server: a box drawn
# from the keyboard, selected and copied with Ctrl+C, pasted with Ctrl+V into a new window,
# and written with File > BitMap through the save dialog; the file's size and pixels checked.
# Usage: clipboard_bitmap.sh KRESLIT_BINARY
set -euo pipefail

kreslit=${1:?usage: clipboard_bitmap.sh KRESLIT_BINARY}
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
begin_x_test clipboard_bitmap convert

start_x_server 491 590
start_english_kreslit "$kreslit"

# The cursor starts at (400, 400), a grid pitch is 200 units at x1.
press b Right Right Right Down Down Return # box (400,400)-(1000,800)
press ctrl+e ctrl+c Escape                 # selected, copied, select mode left
press alt+f n                              # File > New
sleep 1
press ctrl+v # the box pasted into the new window, selected
sleep 0.5

# File > BitMap: in select mode the File menu's first enabled items are PDF, EPS, BitMap.
press alt+f
sleep 0.3
press Down Down Return
dialog=""
for _ in $(seq 100); do
    dialog=$(xdotool search --onlyvisible --name '^(Save|Save As).*' 2>/dev/null | head -n 1) || true
    [[ -n $dialog ]] && break
    sleep 0.1
done
[[ -n $dialog ]] || fail "no save dialog appeared for File > BitMap"
xdotool windowfocus --sync "$dialog"
sleep 0.3
bitmap=$work/pasted.bmp
xdotool key --delay 30 ctrl+a
xdotool type --delay 10 "$bitmap"
xdotool key --delay 30 Return
for _ in $(seq 100); do
    [[ -s $bitmap ]] && break
    sleep 0.1
done
[[ -s $bitmap ]] || fail "the bitmap was not written"

# 600 × 400 units of box and 10 pixels around it; the pasted box is selected, so red.
size=$(convert "$bitmap" -format '%w x %h' info:)
[[ $size == "620 x 420" ]] || fail "the bitmap is $size pixels, not 620 x 420"
edge=$(convert "$bitmap" -format '%[hex:p{10,200}]' info:)
inside=$(convert "$bitmap" -format '%[hex:p{300,200}]' info:)
[[ $edge == FF0000* ]] || fail "the box's left side is $edge, not the selection colour"
[[ $inside == FFFFFF* ]] || fail "inside the box is $inside, not white"

# Both windows hold a modified figure: each close question is answered No. Quitting waits
# for the select mode to end.
xdotool windowfocus --sync "$window"
press Escape ctrl+q
for _ in 1 2; do
    answer_no_to_save_question
    sleep 0.5
done
wait_for_kreslit_exit "kreslit did not exit after the questions"
wait "$kreslit_pid" || fail "kreslit exited with status $?"
kreslit_pid=""
echo "clipboard_bitmap: a box copied to a new window and written as a $size bitmap"
