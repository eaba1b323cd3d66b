#!/usr/bin/env bash
# A crash in a real X server: three shapes drawn from the keyboard, the editor killed with
# SIGKILL, started again with the same state folder, the offered figure restored and saved,
# and the three shapes checked in the saved document; the normal exit then leaves no
# recovery file behind.
# Usage: crash_recovery.sh KRESLIT_BINARY
set -euo pipefail

kreslit=${1:?usage: crash_recovery.sh KRESLIT_BINARY}
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
begin_x_test crash_recovery

start_x_server 991 1090
export HOME=$work/home
mkdir -p "$HOME"
state=$XDG_STATE_HOME/kreslit

# The shapes in the recovery files now.
kept_shapes() {
    cat "$state"/window-*.tex 2>/dev/null | grep -c '^% \(BOX\|LINE\) ' || true
}

start_english_kreslit "$kreslit"
# The cursor starts at (400, 400), a grid pitch is 200 units at x1.
press b Right Right Right Down Down Return          # box (400,400)-(1000,800)
press l Right Return Down Return Right Shift+Return # line to (1400,1000)
press b Right Down Return                           # box (1400,1000)-(1600,1200)
for _ in $(seq 100); do
    [[ $(kept_shapes) -ge 3 ]] && break
    sleep 0.1
done
[[ $(kept_shapes) -eq 3 ]] || fail "the recovery file holds $(kept_shapes) shapes, not 3"

kill -KILL "$kreslit_pid"
wait "$kreslit_pid" 2>/dev/null || true
kreslit_pid=""

# Started again: the offer comes before the frame's windows, its Restore button the default.
"$kreslit" --ini "$work/kreslit.ini" >"$work/kreslit.log" 2>&1 &
kreslit_pid=$!
offer=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kreslit$' | head -n 1) ||
    fail "no restore offer appeared"
sleep 0.5
xdotool windowfocus --sync "$offer"
press Return
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kreslit .+' | head -n 1) ||
    fail "no main window appeared after the offer"
sleep 1
xdotool windowfocus --sync "$window"

document=$work/restored.tex
save_untitled_as "$document"
tr -d '\r' <"$document" >"$work/lines.tex"
grep -qx '% 2 400 400 1000 800' "$work/lines.tex" || fail "the first box is missing: $(cat "$document")"
grep -qx '% 4 1000 800 1200 800 1200 1000 1400 1000' "$work/lines.tex" ||
    fail "the line is missing: $(cat "$document")"
grep -qx '% 2 1400 1000 1600 1200' "$work/lines.tex" || fail "the second box is missing: $(cat "$document")"
[[ $(grep -c '^% \(BOX\|LINE\) ' "$document") -eq 3 ]] || fail "not three shapes: $(cat "$document")"

xdotool windowfocus --sync "$window"
quit_kreslit "after saving the restored figure"
leftover=$(find "$state" -maxdepth 1 -name 'window-*' | wc -l)
[[ $leftover -eq 0 ]] || fail "$leftover recovery files left after a normal exit"
echo "crash_recovery: three shapes restored after SIGKILL and saved"
