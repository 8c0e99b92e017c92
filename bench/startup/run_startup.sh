#!/usr/bin/env bash
# Start-up time, resident memory and key-to-repaint CPU time of the game program, printed beside
# a bare Qt window that shows a board of 312 painted cells and a few check boxes. Nothing is
# asserted: the figures are printed with the ratios that the targets speak of:
#   process start to first painted frame   game within 1.05 x the bare window
#   resident memory at idle                 game within 1.1 x (bare window + loaded word list)
#   letter key to repainted board          under 2 ms of CPU
#   first open of every screen             one frame (16 ms), the first time too
#
# Run after a Release build, from anywhere:
#   cmake -S . -B build-startup -G Ninja -DCMAKE_BUILD_TYPE=Release
#   ninja -C build-startup -j2 startup_benchmarks
#   bench/startup/run_startup.sh [BUILD_DIR] [RUNS]        # defaults: build-startup, 30
# Parts can be left out: SKIP_XVFB=1 (offscreen only), SKIP_KEYS=1, SKIP_PHASES=1,
# SKIP_FIRST_OPEN=1. XVFB_DISPLAY=:N uses an X server already running instead of starting one.
#
# How each figure is taken:
# - Start-up: each program runs with LEXORA_EXIT_AFTER_FIRST_PAINT=1, so it ends right after its
#   window's first frame has been painted; bash's `time` measures the wall time from launch to
#   exit and the CPU time (user + system) of the process, with no other process in between. The
#   two programs run alternately, RUNS times each, once with QT_QPA_PLATFORM=offscreen and once
#   under Xvfb (1280x1024x24, no window manager). One untimed run of each goes first.
# - Memory: each program is started normally, left idle for 1.5 s, then its VmRSS is read from
#   /proc/PID/status and it is ended; the median of 5 runs. The word list's share is what
#   bench_wordlist_memory measures: VmRSS after loading Data/Words.dic through
#   lexora::loadWordFile minus before, in one process. The same runs also split the resident
#   memory into anonymous pages (heap, images, stacks) and pages mapped from files (the program,
#   the shared libraries, fonts: shared with other processes, counted in VmRSS all the same),
#   from /proc/PID/smaps_rollup, to tell which kind a difference is made of.
# - Start-up steps: bench_startup_phases takes the game's start-up steps one by one, timed.
# - Key to repaint: bench_key_repaint (see its header), offscreen.
# - First open: bench_first_open (see its header), offscreen: from a click on the home screen
#   to the first painted frame of the screen it opens, the first time and the second.
#
# The game's single-instance lock lives in XDG_RUNTIME_DIR; the runs here get a private one, so
# that a copy of the game someone else is running cannot make a run end early (and the other
# way round).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-$here/../../build-startup}
runs=${2:-30}
build=$(cd "$build" && pwd)

game=$build/lexora
bare=$build/bench/startup/bench_bare_window
wordmem=$build/bench/startup/bench_wordlist_memory
phases=$build/bench/startup/bench_startup_phases
keys=$build/bench/startup/bench_key_repaint
firstopen=$build/bench/startup/bench_first_open
for f in "$game" "$bare" "$wordmem" "$phases" "$keys" "$firstopen"; do
    if [[ ! -x $f ]]; then
        echo "missing $f: build it first with  ninja -C $build -j2 startup_benchmarks" >&2
        exit 1
    fi
done

work=$(mktemp -d)
chmod 700 "$work"
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work
export DBUS_SESSION_BUS_ADDRESS=disabled:
# The game keeps its settings and the player's history under these: the runs keep theirs here,
# so that a run starts as a first start does and the real ones stay untouched.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY || true

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) { print "nan"; exit }
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One run to its end: appends "wall_ms cpu_ms" to the file $2. Bash's `time` takes the wall
# time from just before the fork to just after the wait, and the child's user and system time.
TIMEFORMAT='%3R %3U %3S'
time_one() {
    local prog=$1 out=$2 status=0
    { time LEXORA_EXIT_AFTER_FIRST_PAINT=1 "$prog" >/dev/null 2>"$work/stderr"; } 2>"$work/time" || status=$?
    if [[ $status -ne 0 ]]; then
        echo "$prog ended with status $status:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    awk '{ printf "%.1f %.1f\n", $1 * 1000, ($2 + $3) * 1000 }' "$work/time" >>"$out"
}

startup() {
    local label=$1 g=$work/game.$1 b=$work/bare.$1
    : >"$g"
    : >"$b"
    time_one "$game" /dev/null
    time_one "$bare" /dev/null
    for ((i = 0; i < runs; i++)); do
        # Alternate which goes first, so that a drift in the machine's load falls on both.
        if ((i % 2 == 0)); then
            time_one "$game" "$g"
            time_one "$bare" "$b"
        else
            time_one "$bare" "$b"
            time_one "$game" "$g"
        fi
    done
    local gw gc bw bc
    gw=$(cut -d' ' -f1 "$g" | median)
    gc=$(cut -d' ' -f2 "$g" | median)
    bw=$(cut -d' ' -f1 "$b" | median)
    bc=$(cut -d' ' -f2 "$b" | median)
    printf '%-10s %12.1f %12.1f %8s %14.1f %12.1f %8s\n' "$label" "$gw" "$bw" "$(ratio "$gw" "$bw")" \
        "$gc" "$bc" "$(ratio "$gc" "$bc")"
}

# VmRSS in KiB of a program left idle for 1.5 s, and how much of its resident memory is
# anonymous (heap, images, stacks) and how much is mapped from files (the program, the shared
# libraries, fonts), from /proc/PID/smaps_rollup: "vmrss anon file".
rss_once() {
    local prog=$1 pid rss split
    "$prog" >/dev/null 2>&1 &
    pid=$!
    sleep 1.5
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    split=$(awk '/^Rss:/ { r = $2 } /^Anonymous:/ { a = $2 } END { print a, r - a }' "/proc/$pid/smaps_rollup")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$rss $split"
}

# The median of each column over 5 runs: "vmrss anon file".
rss_median() {
    local prog=$1 out=$work/rss
    for _ in 1 2 3 4 5; do rss_once "$prog"; done >"$out"
    echo "$(cut -d' ' -f1 "$out" | median) $(cut -d' ' -f2 "$out" | median) $(cut -d' ' -f3 "$out" | median)"
}

memory() {
    local label=$1 g b
    read -r g ga gf <<<"$(rss_median "$game")"
    read -r b ba bf <<<"$(rss_median "$bare")"
    printf '%-10s %12.1f %12.1f %12.1f %16s\n' "$label" "$(ratio "$g" 1024)" "$(ratio "$b" 1024)" \
        "$(ratio "$((b + words_kib))" 1024)" "$(ratio "$g" "$((b + words_kib))")"
    split_lines+=("$(printf '%-10s %12.1f %12.1f %12.1f %12.1f' "$label" "$(ratio "$ga" 1024)" \
        "$(ratio "$ba" 1024)" "$(ratio "$gf" 1024)" "$(ratio "$bf" 1024)")")
}

step_medians() {
    local label=$1 out=$work/phases.$1
    : >"$out"
    "$phases" >/dev/null 2>&1 || true # untimed first run
    for ((i = 0; i < 15; i++)); do
        BENCH_LAUNCH_US=${EPOCHREALTIME/./} "$phases" >>"$out" 2>/dev/null
    done
    # Each line is "step ms step ms ...": the median of every step, in the order printed.
    local names
    names=$(head -1 "$out" | awk '{ for (i = 1; i < NF; i += 2) print $i }')
    printf '%-10s' "$label"
    for n in $names; do
        printf ' %s %s' "$n" "$(awk -v n="$n" '{ for (i = 1; i < NF; i += 2) if ($i == n) print $(i + 1) }' "$out" | median)"
    done
    printf '\n'
}

# Starts Xvfb on the first free display from :120 on and sets xvfb_display and xvfb_pid (in
# this shell: called from a subshell, the process id would be lost and Xvfb left running).
# XVFB_DISPLAY names an X server already running (1280x1024x24, no window manager) to use
# instead.
start_xvfb() {
    local d
    if [[ -n ${XVFB_DISPLAY:-} ]]; then
        DISPLAY=$XVFB_DISPLAY xdpyinfo >/dev/null 2>&1 || return 1
        xvfb_display=$XVFB_DISPLAY
        return 0
    fi
    for d in $(seq 120 160); do
        [[ -e /tmp/.X$d-lock || -e /tmp/.X11-unix/X$d ]] && continue
        Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            if DISPLAY=":$d" xdpyinfo >/dev/null 2>&1; then
                xvfb_display=":$d"
                return 0
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    return 1
}

stop_xvfb() {
    [[ -n $xvfb_pid ]] || return 0
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

words_line=$("$wordmem" | head -1)
words_kib=$(awk '{ for (i = 1; i < NF; i += 2) if ($i == "rss_kib") print $(i + 1) }' <<<"$words_line")
echo "Word list: $(awk '{ for (i = 1; i < NF; i += 2) printf "%s %s  ", $i, $(i + 1) }' <<<"$words_line")"
echo "  (rss_kib, the VmRSS added by loading Data/Words.dic, is the word list's share below)"
echo

echo "Load average before: $(cut -d' ' -f1-3 /proc/loadavg) (the figures are only comparable on a quiet machine)"
echo
echo "Process start to exit after the first painted frame, median of $runs runs each, ms"
printf '%-10s %12s %12s %8s %14s %12s %8s\n' platform "game wall" "bare wall" ratio "game CPU" "bare CPU" ratio
QT_QPA_PLATFORM=offscreen startup offscreen
xvfb_display=
if [[ -z ${SKIP_XVFB:-} ]]; then
    if start_xvfb; then
        DISPLAY=$xvfb_display startup xvfb
    else
        echo "xvfb       (Xvfb could not be started)"
    fi
fi
echo "  target: game wall within 1.05 x bare wall"
echo "  (on an idle machine of this kind the bare window takes about 43 ms offscreen, 121 ms under Xvfb)"
echo

echo "Resident memory at idle (VmRSS after 1.5 s), median of 5 runs each, MiB"
split_lines=()
printf '%-10s %12s %12s %12s %16s\n' platform game bare "bare+words" "game/(bare+words)"
QT_QPA_PLATFORM=offscreen memory offscreen
[[ -n $xvfb_display ]] && DISPLAY=$xvfb_display memory xvfb
echo "  target: game within 1.1 x (bare + word list)"
echo "Of which anonymous (heap, images, stacks) and mapped from files (the programs, the shared"
echo "libraries, fonts), from /proc/PID/smaps_rollup, median of the same runs, MiB"
printf '%-10s %12s %12s %12s %12s\n' platform "game anon" "bare anon" "game files" "bare files"
printf '%s\n' "${split_lines[@]}"
echo

if [[ -z ${SKIP_PHASES:-} ]]; then
    echo "The game's start-up step by step (bench_startup_phases), median of 15 runs, ms"
    QT_QPA_PLATFORM=offscreen step_medians offscreen
    [[ -n $xvfb_display ]] && DISPLAY=$xvfb_display step_medians xvfb
    echo
fi
stop_xvfb

if [[ -z ${SKIP_KEYS:-} ]]; then
    QT_QPA_PLATFORM=offscreen "$keys" 2>/dev/null
    echo
fi

if [[ -z ${SKIP_FIRST_OPEN:-} ]]; then
    echo "Click to the first painted frame of the screen it opens (bench_first_open), offscreen, ms"
    QT_QPA_PLATFORM=offscreen "$firstopen" 2>/dev/null
    echo "  target: one frame (16 ms) for every screen, the first time too"
    echo
fi
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
