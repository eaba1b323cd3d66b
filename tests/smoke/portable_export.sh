#!/usr/bin/env bash
# File > TikZ and File > pict2e in a real X server: a box drawn from the keyboard, each
# output chosen from the File menu and named in the save dialog (the pict2e name typed
# without its extension, which the dialog adds), and each file's picture checked; then
# File > Copy as TikZ, after which the editor goes on and quits cleanly.
# Usage: portable_export.sh KRESLIT_BINARY
set -euo pipefail

kreslit=${1:?usage: portable_export.sh KRESLIT_BINARY}
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
begin_x_test portable_export

start_x_server 1391 1490
start_english_kreslit "$kreslit"

# The cursor starts at (400, 400), a grid pitch is 200 units at x1.
press b Right Right Right Down Down Return # box (400,400)-(1000,800)
sleep 0.5

# file_menu_item DOWNS: the File menu opened with Alt+F (New highlighted) and the item
# DOWNS rows further chosen. While drawing, the File menu runs New, Open, Insert, Save,
# PDF, EPS, BitMap, TikZ, pict2e, Copy as TikZ, Copy as pict2e.
file_menu_item() {
    press alt+f
    sleep 0.3
    for _ in $(seq "$1"); do press Down; done
    press Return
}

# export_through_dialog DOWNS TYPED FILE BEGIN: the item's save dialog given TYPED; FILE
# must then hold BEGIN.
export_through_dialog() {
    local downs=$1 typed=$2 file=$3 begin=$4 dialog=""
    xdotool windowfocus --sync "$window"
    file_menu_item "$downs"
    for _ in $(seq 100); do
        dialog=$(xdotool search --onlyvisible --name '^(Save|Save As).*' 2>/dev/null | head -n 1) || true
        [[ -n $dialog ]] && break
        sleep 0.1
    done
    [[ -n $dialog ]] || fail "no save dialog appeared for $file"
    xdotool windowfocus --sync "$dialog"
    sleep 0.3
    xdotool key --delay 30 ctrl+a
    xdotool type --delay 10 "$typed"
    xdotool key --delay 30 Return
    for _ in $(seq 100); do
        [[ -s $file ]] && break
        sleep 0.1
    done
    [[ -s $file ]] || fail "$file was not written"
    grep -qF "$begin" "$file" || fail "$file holds no $begin: $(cat "$file")"
}

export_through_dialog 7 "$work/fig.tikz" "$work/fig.tikz" '\begin{tikzpicture}'
export_through_dialog 8 "$work/fig" "$work/fig.pict2e.tex" '\begin{picture}'

xdotool windowfocus --sync "$window"
file_menu_item 9 # Copy as TikZ
sleep 0.5
kill -0 "$kreslit_pid" 2>/dev/null || fail "kreslit ended after Copy as TikZ"

# The figure is modified and unsaved: the close question is answered No.
xdotool windowfocus --sync "$window"
press ctrl+q
answer_no_to_save_question
wait_for_kreslit_exit "kreslit did not exit after the question"
wait "$kreslit_pid" || fail "kreslit exited with status $?"
kreslit_pid=""
echo "portable_export: a box written as TikZ and as pict2e through the File menu"
