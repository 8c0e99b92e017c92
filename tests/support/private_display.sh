# Sourced by the whole-program tests that need a real X server: the processes they start, ended
# by their ids in the reverse order when the test leaves, and a private Xvfb display.

pids=()

# Ends every process in `pids`, the last started first.
end_started() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
}

# Starts Xvfb on a display number it picks itself (so that parallel tests never collide) and
# exports DISPLAY. $1: a folder of the test's own for the number; $2: how many tenths of a second
# to wait at most. Fails when the server did not say its number in time.
start_private_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq "$((${2:-100} * 2))"); do
        [ -s "$1/display" ] && break
        sleep 0.05
    done
    [ -s "$1/display" ] || return 1
    export DISPLAY=":$(cat "$1/display")"
}
