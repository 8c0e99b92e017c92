#!/usr/bin/env bash
# Installs the Debian 12 packages the two README commands need (once; later runs only check).
# Run as root, or with sudo available. With --tools it also installs what a developer uses to
# look at the game by hand and to run the start-up benchmark (screenshots, a window manager for a
# real maximise, xdpyinfo, the larger word list).
set -euo pipefail

packages=(
    # Building and playing: the compiler, Qt (and its SQLite driver, for the history of games),
    # the fonts the boards use, the word list the answers come from.
    cmake ninja-build g++ qt6-base-dev libqt6sql6-sqlite
    # The statistics read the stored games through SQLite's own interface (one pass, in C).
    libsqlite3-dev
    # The font configuration is read on a thread of its own at start-up (app/main.cpp).
    libfontconfig-dev
    fonts-liberation wamerican-small
    # The tests and the benchmarks built beside them (bench_wordlist reads wamerican-insane).
    libgtest-dev libbenchmark-dev wamerican-insane
    # The whole-program tests under a real X server and a real accessibility bus; dbus-daemon
    # also runs the private session bus of the colour-scheme test (Qt D-Bus comes with
    # qt6-base-dev, its library libqt6dbus6 with the package's computed dependencies).
    xvfb xdotool dbus-bin dbus-daemon dbus-x11 at-spi2-core python3-pyatspi
    # The checks of the test command: formatting, static analysis, the fuzzer (libFuzzer comes
    # with clang), the installed files and the Debian package (cpack's dependency scan runs file).
    clang-format clang-tidy clang-14 libclang-rt-14-dev
    desktop-file-utils appstream dpkg-dev file lintian
)
if [ "${1:-}" = "--tools" ]; then
    packages+=(imagemagick openbox x11-utils xauth wamerican)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
