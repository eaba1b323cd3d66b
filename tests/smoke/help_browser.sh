#!/usr/bin/env bash
# Help > Help in a real X server opens the guide's page of the interface's language in the
# desktop's browser: Qt starts xdg-open with the page's file URL, and a stand-in xdg-open
# early on PATH records it. With no browser at all the user is told so in a message box.
# Usage: help_browser.sh KRESLIT_BINARY
set -euo pipefail

kreslit=${1:?usage: help_browser.sh KRESLIT_BINARY}
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
begin_x_test help_browser

start_x_server 1591 1690

# Qt looks for xdg-open on PATH before any browser.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened"
EOF
chmod +x "$work/bin/xdg-open"

# Starts the editor in LANGUAGE (0 English, 1 Japanese) with PATH as given.
start_kreslit() {
    printf '[General]\nLanguage=%s\n' "$1" >"$work/kreslit.ini"
    start_kreslit_with_settings env PATH="$2" "$kreslit"
}

# Help > Help from the keyboard: Alt+H opens the Help menu at its first item.
choose_help() {
    xdotool key --delay 60 alt+h
    sleep 0.5
    xdotool key --delay 60 Return
}

guide=$(cd "$(dirname "$kreslit")" && pwd)/help
for language in 0 1; do
    rm -f "$work/opened"
    start_kreslit "$language" "$work/bin:$PATH"
    choose_help
    for _ in $(seq 50); do
        [[ -s $work/opened ]] && break
        sleep 0.1
    done
    [[ -s $work/opened ]] || fail "language $language: Help started no browser"
    page=$([[ $language == 0 ]] && echo en || echo ja)
    expected="file://$guide/$page/index.html"
    [[ $(cat "$work/opened") == "$expected" ]] ||
        fail "language $language: the browser was given '$(cat "$work/opened")', not $expected"
    [[ -f ${expected#file://} ]] || fail "language $language: $expected does not exist"
    xdotool windowfocus --sync "$window"
    quit_kreslit "language $language after Help"
done

# No xdg-open and no browser anywhere on PATH: a message box says so and nothing starts.
rm -f "$work/opened"
mkdir "$work/empty"
start_kreslit 0 "$work/empty"
choose_help
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Kreslit$' | head -n 1) ||
    fail "no message box appeared when no browser could be started"
[[ ! -e $work/opened ]] || fail "a browser was started from an empty PATH"
xdotool windowfocus --sync "$box"
xdotool key --delay 60 Return
sleep 0.5
xdotool windowfocus --sync "$window"
quit_kreslit "after the message that no browser started"
echo "help_browser: the English and the Japanese guide opened; a missing browser was told"
