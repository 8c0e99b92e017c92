#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the game need (once; later runs
# only check). Run as root, or with sudo available.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev libqt6sql6-sqlite
    libgtest-dev libbenchmark-dev
    fonts-liberation wamerican-small wamerican wamerican-insane
    xvfb xauth x11-utils xdotool imagemagick openbox dbus-x11
    # The checks of the test command: formatting, the fuzzer (libFuzzer comes with clang), the
    # installed files and the Debian package.
    clang-format clang-14 libclang-rt-14-dev
    desktop-file-utils appstream dpkg-dev file lintian
    dbus-bin at-spi2-core python3-pyatspi
)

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
