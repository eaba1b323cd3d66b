# Sourced by the real-window tests: starts Xvfb on a free display for the editor.
# Needs $work (a private folder) and fail() from the caller; sets $xvfb_pid, exports
# DISPLAY and a private XDG_RUNTIME_DIR, and makes Qt use the X server.
# Usage: start_x_server FIRST_DISPLAY LAST_DISPLAY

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
    unset QT_QPA_PLATFORM
}
