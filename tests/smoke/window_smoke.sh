#!/usr/bin/env bash
# The editor in a real X server: it starts, shows its window, draws something worth a
# screenshot, and quits at Ctrl+Q without a question when nothing was changed.
# Usage: window_smoke.sh KRESLIT_BINARY [SCREENSHOT.png]
set -euo pipefail

kreslit=${1:?usage: window_smoke.sh KRESLIT_BINARY [SCREENSHOT.png]}
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
begin_x_test window_smoke import
shot=${2:-$work/screen.png}

start_x_server 90 190
ini=$work/kreslit.ini
"$kreslit" --ini "$ini" >"$work/kreslit.log" 2>&1 &
kreslit_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name Kreslit | head -n 1) ||
    fail "no window named Kreslit appeared"
sleep 1 # let the first paint reach the server

import -window root "$shot"
size=$(stat -c %s "$shot")
(( size > 5000 )) || fail "screenshot of $size bytes: nothing was drawn"
colours=$(identify -format '%k' "$shot")
(( colours > 8 )) || fail "screenshot has only $colours colours"
[[ -f $ini ]] || fail "the settings file was not written at start"

xdotool windowfocus --sync "$window"
quit_kreslit "an unchanged figure (a question asked?)"
grep -q '^Language=' "$ini" || fail "the settings file was not written at exit"
echo "window_smoke: window shown, screenshot $size bytes with $colours colours, clean exit"
