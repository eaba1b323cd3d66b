#!/usr/bin/env bash
# Undo and redo in a real X server, in English and Japanese: shapes drawn from the keyboard
# taken back with Ctrl+Z and the Edit menu's first item, brought back with Ctrl+Shift+Z and
# Ctrl+Y, the result saved; undone and redone back to the saved figure, the window closes
# without asking to save.
# Usage: undo_redo.sh KRESLIT_BINARY
set -euo pipefail

kreslit=${1:?usage: undo_redo.sh KRESLIT_BINARY}
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
begin_x_test undo_redo

start_x_server 391 490

run_language() {
    local language=$1 document=$work/undo$1.tex
    printf '[General]\nLanguage=%s\n' "$language" >"$work/kreslit.ini"
    start_kreslit_with_settings "$kreslit"

    press b Right Right Right Down Down Return          # box (400,400)-(1000,800)
    press l Right Return Down Return Right Shift+Return # line
    press ctrl+z ctrl+z                                 # both gone
    press ctrl+shift+z ctrl+y                           # both back
    press ctrl+z                                        # the line gone again
    press alt+e Return                                  # Edit > Undo: the box gone
    press ctrl+y                                        # the box back
    sleep 0.5

    save_untitled_as "$document"
    sleep 0.5

    tr -d '\r' <"$document" >"$work/lines.tex"
    grep -qx '% 2 400 400 1000 800' "$work/lines.tex" ||
        fail "language $language: the box is not in the saved figure: $(cat "$document")"
    ! grep -q '^% LINE ' "$work/lines.tex" ||
        fail "language $language: the undone line was saved: $(cat "$document")"

    # Away from the saved figure and back: nothing to save, so Ctrl+Q asks nothing.
    press ctrl+z ctrl+shift+z
    sleep 0.3
    quit_kreslit "language $language, undone and redone to the saved figure"
}

run_language 0
run_language 1
echo "undo_redo: Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y and Edit > Undo in both languages"
