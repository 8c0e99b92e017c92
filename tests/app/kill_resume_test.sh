#!/usr/bin/env bash
# The real program killed (SIGKILL) in the middle of a game: on the next start the history is
# whole, the home screen offers the game, and Continue puts it back at its last checked line.
# Runs on a private X display (Xvfb picks a free number) with its own runtime, settings and data
# folders and its own history file (--database); every process it starts is ended by its id.
# Then a game held to Hard, killed the same way after two lines: continued, it still refuses the
# line it refused before the kill.
# Usage: kill_resume_test.sh LEXORA LEXORA_SCRIPT
set -euo pipefail
lexora="$1"
driver="$2"

scratch="$(mktemp -d)"
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset QT_QPA_PLATFORM
db="$scratch/history.sqlite"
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

# A game already in the history, won through the driver: it must come through the kill.
printf 'words HOUSE\nseed 3\nset minLength 5\nset maxLength 5\nstart\ntype SHOUT\ntype HOUSE\n' |
    "$driver" --database "$db" >/dev/null || fail "the driver could not record a game"

start_private_display "$scratch" 100 || fail "Xvfb did not start"

# The window in front (the home screen and each board are windows of their own).
front_window() {
    xdotool search --onlyvisible --name 'Lexora' 2>/dev/null | head -1 || true
}
# Waits (under the sanitizers the program is slow) until its window shows. Arguments after the
# number go to the program.
start_game() {
    local run="$1"
    shift
    if ! start_with_window "$scratch" "$scratch/run$run.log" 300 "$lexora" --database "$db" "$@"; then
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start"
        fail "the game showed no window"
    fi
    # The window may be gone again by now (a board started by its id hides the home screen).
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}
# Waits until a board's window is the one in front. The home screen's window is the first one
# the program makes (the lowest id of its windows); a board's comes later and hides it.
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
# Presses keys on the home screen until a board's window is in front of it, trying again up to
# `tries` times: the history (and with it the offer) opens only after the first frame, so a
# press may come too early. Usage: until_board TRIES KEY...
until_board() {
    local home="$window" tries="$1"
    shift
    for _ in $(seq "$tries"); do
        xdotool windowfocus --sync "$home" 2>/dev/null || true
        for k in "$@"; do
            xdotool key "$k"
            sleep 0.3
        done
        sleep 0.5
        window="$(front_window)"
        if [ -n "$window" ] && [ "$window" != "$home" ] &&
            xdotool windowfocus --sync "$window" 2>/dev/null; then
            return 0
        fi
    done
    fail "no board came forward"
}
# Waits until the history file holds what the Python expression says (with `db` open on it).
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

# A game with a three-letter answer (CAT), started by its id: the board comes forward by itself
# once the home screen is up, whatever the machine's speed (the home screen's menus are played
# by key elsewhere).
id="$(printf 'words CAT\nseed 1\nset minLength 3\nset maxLength 3\nstart\nid\n' | "$driver")"
id="${id#id: }"
start_game 1 --game "$id"
until_board_shows
# Two lines checked (no word is QQQ or ZZZ), then two letters typed that no check saved.
xdotool type --delay 80 qqqzzzxx
until_history 'db.execute("SELECT lines_checked FROM game_in_progress").fetchone() == (2,)'
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true

start_game 2
# The offer's Continue, from the keyboard.
until_board 60 alt+c
# The third line and on to the eleventh: out of lines, which stores the game.
xdotool type --delay 80 wwwqqqqqqqqqqqqqqqqqqqqqqqqq
until_history 'db.execute("SELECT count(*) FROM games").fetchone() == (2,)'
kill -TERM "$game_pid"
wait "$game_pid" 2>/dev/null || true

ls "$scratch" | grep -q damaged && fail "the history was moved aside as damaged"
grep -q 'lexora:' "$scratch/run2.log" && fail "the second start reported a problem"
"$lexora" --database "$db" --export "$scratch/games.json" >/dev/null ||
    fail "the history could not be exported"

/usr/bin/env python3 - "$scratch/games.json" <<'PY' || fail "the history is not as it should be"
import json, sys
games = json.load(open(sys.argv[1]))
assert len(games) == 2, f"{len(games)} games stored: {games}"
assert games[0]["result"] == "won" and games[0]["lines_used"] == 2, games[0]
g = games[1]
assert g["result"] == "out_of_lines", g
assert g["lines_used"] == 11, g
moves = [l for l in g["record"].splitlines() if l.startswith("moves ")]
# The two letters typed after the last check were lost with the kill; the game went on at its
# third line.
assert moves == ["moves QQQZZZWWW" + "Q" * 24], moves
PY
echo "the killed game resumed at its last checked line"

# A Hard game (answer EAGLE) in a history of its own, started by its id: SERVE leaves an E in the
# fifth place and a second E elsewhere, THEME keeps to both, and BLADE (one E) breaks Hard.
db="$scratch/hard.sqlite"
id="$(printf 'words EAGLE\nseed 1\nset minLength 5\nset maxLength 5\nset hard 1\nstart\nid\ntype SERVE\ntype BLADE\n' | "$driver")"
case "$id" in
"id: 3-"*$'\n'"refused: The line must contain two Es") id="${id%%$'\n'*}" ;;
*) fail "the driver did not refuse BLADE in a Hard game: $id" ;;
esac
id="${id#id: }"
start_game 3 --game "$id"
until_board_shows
xdotool type --delay 80 servetheme
until_history 'db.execute("SELECT lines_checked FROM game_in_progress").fetchone() == (2,)'
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true

start_game 4
until_board 60 alt+c
# BLADE again: refused, it stays on the line for editing. Taken back letter by letter and
# replaced by EERIE (two Es, the fifth in place), which Hard lets through as the third line. Had
# the kill lost the mode, BLADE would have been the third line and EERIE the fourth.
xdotool type --delay 80 blade
sleep 0.5
xdotool key --delay 80 BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 80 eerie
until_history 'db.execute("SELECT lines_checked FROM game_in_progress").fetchone() == (3,)'
# A fourth line would show by now if the three keys' worth of lines had gone another way.
sleep 1
until_history 'db.execute("SELECT lines_checked FROM game_in_progress").fetchone() == (3,)'
kill -TERM "$game_pid"
wait "$game_pid" 2>/dev/null || true
grep -q 'lexora:' "$scratch/run4.log" && fail "the continued Hard game reported a problem"

/usr/bin/env python3 - "$db" <<'PY' || fail "the continued Hard game is not as it should be"
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
game_id, record, lines = db.execute(
    "SELECT game_id, record, lines_checked FROM game_in_progress").fetchone()
assert game_id.startswith("3-"), game_id
lines_of = record.splitlines()
# Still held to Hard, and BLADE is in the moves only as typed and taken back.
assert "modes hard" in lines_of, record
assert "moves SERVETHEMEBLADE bs bs bs bs bs EERIE" in lines_of, record
assert lines == 3, (lines, record)
PY
echo "the killed Hard game went on refusing what Hard refuses"
