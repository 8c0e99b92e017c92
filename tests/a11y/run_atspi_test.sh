#!/usr/bin/env bash
# Runs a script of this folder (atspi_play.py unless another is named) against the built game
# with the real accessibility stack: a private X display (Xvfb picks a free number), the AT-SPI
# bus and registry on the session bus this script is started under (dbus-run-session, see
# tests/CMakeLists.txt), and its own XDG_RUNTIME_DIR and HOME (so the game's settings and history
# are fresh and the player's own are never touched). Every process it starts is ended by its id
# when it leaves.
# Usage: run_atspi_test.sh LEXORA_EXECUTABLE [SCRIPT]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
lexora="$1"
script="${2:-atspi_play.py}"

runtime="$(mktemp -d)"
chmod 700 "$runtime"
mkdir "$runtime/home"
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
source "$here/../support/private_display.sh"
cleanup() {
    end_started
    rm -rf "$runtime"
}
trap cleanup EXIT

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${DBUS_SESSION_BUS_ADDRESS}" = "disabled:" ]; then
    echo "run_atspi_test.sh needs a session bus: start it under dbus-run-session" >&2
    exit 1
fi

start_private_display "$runtime" 50 || {
    echo "Xvfb did not start" >&2
    exit 1
}

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.05
done

start_with_window "$runtime" "$runtime/game.log" 100 \
    env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$lexora" || {
    cat "$runtime/game.log" >&2
    display_report
    echo "the game showed no window" >&2
    exit 1
}
lexora_pid=$game_pid
xdotool windowfocus --sync "$window"

/usr/bin/python3 "$here/$script" || {
    echo "--- the game's own output" >&2
    cat "$runtime/game.log" >&2
    exit 1
}

# The script ended the game with Quit: it must be gone.
for _ in $(seq 100); do
    kill -0 "$lexora_pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$lexora_pid" 2>/dev/null; then
    echo "FAIL: the game did not end on Quit" >&2
    exit 1
fi
echo "the game ended on Quit"
