# Sourced by the real-window tests: a private folder, clean-up at exit, and Xvfb on a
# free display for the editor.
# Usage: begin_x_test NAME [TOOL...]; start_x_server FIRST_DISPLAY LAST_DISPLAY

# Sets $work, and kills the editor ($kreslit_pid) and the X server at exit.
begin_x_test() {
    test_name=$1
    shift
    work=$(mktemp -d)
    xvfb_pid=""
    kreslit_pid=""
    trap end_x_test EXIT
    local tool
    for tool in Xvfb xdotool "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps installs it)"
    done
}

end_x_test() {
    [[ -n $kreslit_pid ]] && kill "$kreslit_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}

fail() {
    echo "$test_name: $*" >&2
    [[ -f $work/kreslit.log ]] && sed 's/^/  kreslit: /' "$work/kreslit.log" >&2
    exit 1
}

# Sets $xvfb_pid, exports DISPLAY and a private XDG_RUNTIME_DIR, makes Qt use the server.

start_x_server() {
    local first=$1 last=$2 n display=""
    # A free display: no lock file and no socket.
    for n in $(seq "$first" "$last"); do
        if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
            display=":$n"
            break
        fi
    done
    [[ -n $display ]] || fail "no free X display between :$first and :$last"

    # Without -noreset the server resets whenever its last client leaves.
    Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$display
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start on $display"

    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # Recovery files of its own: another test's killed editor must not leave a restore offer.
    export XDG_STATE_HOME=$work/state
    unset QT_QPA_PLATFORM
}

# Ctrl+Q to the focused editor; fails (naming WHAT) unless it exits cleanly within 10 s.
# XTEST keys go to the focused window and do not fail when it goes away at once.
# Waits up to 10 s for kreslit to end; fails with the message given.
wait_for_kreslit_exit() {
    for _ in $(seq 100); do
        kill -0 "$kreslit_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$kreslit_pid" 2>/dev/null; then fail "$1"; fi
}

# Answers No to the question whether to save a modified figure, once it shows.
answer_no_to_save_question() {
    local question=""
    for _ in $(seq 50); do
        question=$(xdotool search --onlyvisible --name '^Kreslit$' 2>/dev/null | head -n 1) || true
        [[ -n $question ]] && break
        sleep 0.1
    done
    [[ -n $question ]] || fail "no save question at Ctrl+Q"
    xdotool windowfocus --sync "$question"
    xdotool key --delay 30 n
}

quit_kreslit() {
    local what=$1
    xdotool key ctrl+q
    wait_for_kreslit_exit "$what: kreslit did not exit within 10 s of Ctrl+Q"
    wait "$kreslit_pid" || fail "$what: kreslit exited with status $?"
    kreslit_pid=""
}

# Ctrl+S in an untitled window, the save dialog's file name field filled with PATH and
# confirmed; fails unless the document is written within 10 s.
save_untitled_as() {
    local document=$1 dialog=""
    xdotool key --delay 30 ctrl+s
    for _ in $(seq 100); do
        dialog=$(xdotool search --onlyvisible --name '^(Save|Save As|保存|名前を付けて保存).*' 2>/dev/null | head -n 1) || true
        [[ -n $dialog ]] && break
        sleep 0.1
    done
    [[ -n $dialog ]] || fail "no save dialog appeared at Ctrl+S"
    xdotool windowfocus --sync "$dialog"
    sleep 0.3
    xdotool key --delay 30 ctrl+a
    xdotool type --delay 10 "$document"
    xdotool key --delay 30 Return
    for _ in $(seq 100); do
        [[ -s $document ]] && break
        sleep 0.1
    done
    [[ -s $document ]] || fail "the document was not written"
}

# Starts the editor with the settings file $work/kreslit.ini as it stands and focuses its
# window; sets $kreslit_pid and $window. The words are the command that runs it, e.g.
# "$kreslit" or env PATH=... "$kreslit".
start_kreslit_with_settings() {
    "$@" --ini "$work/kreslit.ini" >"$work/kreslit.log" 2>&1 &
    kreslit_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name Kreslit | head -n 1) ||
        fail "no window named Kreslit appeared"
    sleep 1
    xdotool windowfocus --sync "$window"
}

# Starts the editor with English captions (so that dialog titles are known) and focuses
# its window; sets $kreslit_pid and $window.
start_english_kreslit() {
    local binary=$1
    printf '[General]\nLanguage=0\n' >"$work/kreslit.ini"
    start_kreslit_with_settings "$binary"
}

# Keys to the focused window, a little apart as a typist's.
press() {
    xdotool key --delay 30 "$@"
}
