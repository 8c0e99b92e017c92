#!/usr/bin/env bash
# The real program ended by SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C, a logout) in the middle of
# a game: each ends it as Quit does. The letters typed since the last checked line are kept with
# the game in progress, the history is closed cleanly (no journal left beside it), and the exit
# status is 128 + the signal's number.
# Runs on a private X display (Xvfb picks a free number) with its own runtime, settings and data
# folders and its own history file (--database); every process it starts is ended by its id.
# Usage: stop_signal_test.sh LEXORA LEXORA_SCRIPT
set -euo pipefail
lexora="$1"
driver="$2"

scratch="$(mktemp -d)"
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset QT_QPA_PLATFORM
source "$(dirname "$0")/../support/private_display.sh"
cleanup() {
    end_started
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    for log in "$scratch"/run*.log; do
        [ -f "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
    done
    display_report
    exit 1
}

start_private_display "$scratch" 100 || fail "Xvfb did not start"

front_window() {
    xdotool search --onlyvisible --name 'Lexora' 2>/dev/null | head -1 || true
}
until_board_shows() {
    local first
    for _ in $(seq 600); do
        first="$(xdotool search --name '^ *Lexora$' 2>/dev/null | sort -n | head -1 || true)"
        window="$(front_window)"
        if [ -n "$window" ] && [ -n "$first" ] && [ "$window" -gt "$first" ] &&
            xdotool windowfocus --sync "$window" 2>/dev/null; then
            return 0
        fi
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its board showed"
        sleep 0.05
    done
    fail "no board came forward"
}
until_history() {
    for _ in $(seq 600); do
        python3 - "$db" "$1" <<'PY' && return 0
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
        sleep 0.1
    done
    fail "the history never held: $1"
}

# A game with a three-letter answer (CAT), started by its id.
id="$(printf 'words CAT\nseed 1\nset minLength 3\nset maxLength 3\nstart\nid\n' | "$driver")"
id="${id#id: }"

run=0
for signal in TERM INT HUP; do
    run=$((run + 1))
    db="$scratch/history-$signal.sqlite"
    if ! start_with_window "$scratch" "$scratch/run$run.log" 300 "$lexora" --database "$db" \
        --game "$id"; then
        fail "the game showed no window ($signal)"
    fi
    until_board_shows
    # One line checked (no word is QQQ), then two letters typed that no check saved.
    xdotool type --delay 80 qqqzx
    until_history 'db.execute("SELECT lines_checked FROM game_in_progress").fetchone() == (1,)'
    sleep 0.5 # the two letters reach the board
    kill "-$signal" "$game_pid"
    status=0
    wait "$game_pid" 2>/dev/null || status=$?
    expected=$((128 + $(kill -l "$signal")))
    [ "$status" -eq "$expected" ] || fail "SIG$signal ended the game with status $status, not $expected"
    [ -s "$db-wal" ] && fail "SIG$signal left the history's journal behind"
    python3 - "$db" <<'PY' || fail "SIG$signal lost the letters typed since the last check"
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
record = db.execute("SELECT record FROM game_in_progress").fetchone()[0]
moves = [l for l in record.splitlines() if l.startswith("moves ")]
assert moves == ["moves QQQZX"], moves
PY
done
echo "each signal kept the typed letters and ended with 128 + its number"
