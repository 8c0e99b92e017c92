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

# Starts Xvfb on a display number it picks itself and exports DISPLAY once a client has been
# seen to connect to it: a number written is not always a display that answers (another server
# going away on the same number can take the new one's socket with it), so a server that does
# not answer is ended and another one started, three times at most. The tests that use this
# also hold one ctest resource lock, so no two of them start servers at the same moment. The
# server never resets: by default an X server starts over each time its last client leaves, and
# a client that connects meanwhile (the game, just after xdotool has looked for a window) can be
# turned away. $1: a folder of the test's own; $2: how many tenths of a second to wait for each
# server. Sets display_server (its process id) and display_log.
start_private_display() {
    local attempt server
    for attempt in 1 2 3; do
        rm -f "$1/display"
        display_log="$1/xvfb$attempt.log"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1/display" \
            2>"$display_log" &
        server=$!
        display_server=$server
        pids+=($server)
        for _ in $(seq "$((${2:-100} * 2))"); do
            [ -s "$1/display" ] && break
            kill -0 "$server" 2>/dev/null || break
            sleep 0.05
        done
        if [ -s "$1/display" ] &&
            DISPLAY=":$(cat "$1/display")" xdotool getdisplaygeometry >/dev/null 2>&1; then
            export DISPLAY=":$(cat "$1/display")"
            return 0
        fi
        echo "Xvfb attempt $attempt: display '$(cat "$1/display" 2>/dev/null)' did not answer" \
            "($(tail -3 "$1/xvfb$attempt.log" | tr '\n' ' '))" >&2
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    done
    return 1
}

# What became of the display, for a test's failure output.
display_report() {
    if kill -0 "${display_server:-0}" 2>/dev/null; then
        echo "Xvfb on ${DISPLAY:-?}: still running" >&2
    else
        echo "Xvfb on ${DISPLAY:-?}: gone" >&2
    fi
    tail -5 "${display_log:-/dev/null}" >&2 || true
    ls -la /tmp/.X11-unix >&2 || true
}

# Starts a program of the game (the command in $4...) with its output in $2, and waits at most
# $3 tenths of a second until a window of the game shows. A program the display turns away
# ("cannot be reached") is said with the server's state and started once more on a new display
# (made in the folder $1); anything else, or a second refusal, is left to the caller. Sets
# game_pid and window (empty when none showed, and then returns 1).
start_with_window() {
    local folder="$1" log="$2" tenths="$3" tries=2
    shift 3
    while :; do
        "$@" >"$log" 2>&1 &
        game_pid=$!
        pids+=($game_pid)
        window=""
        for _ in $(seq "$((tenths * 2))"); do
            window="$(xdotool search --onlyvisible --name 'Lexora' 2>/dev/null | head -1 || true)"
            [ -n "$window" ] && return 0
            kill -0 "$game_pid" 2>/dev/null || break
            sleep 0.05
        done
        if ! kill -0 "$game_pid" 2>/dev/null && ((--tries > 0)) &&
            grep -q 'cannot be reached' "$log"; then
            echo "the display turned the game away; once more on a new one:" >&2
            cat "$log" >&2
            display_report
            start_private_display "$folder" 100 || return 1
            continue
        fi
        return 1
    done
}
