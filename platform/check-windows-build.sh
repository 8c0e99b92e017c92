#!/bin/sh
# Compiles the Windows display calls and the display decisions with the MinGW-w64 cross
# compiler, so that the code behind _WIN32 is known to build without a Windows machine.
# Needs Debian's g++-mingw-w64-x86-64. Run from anywhere:  sh platform/check-windows-build.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for f in display displaywindows; do
    x86_64-w64-mingw32-g++ -std=c++20 -Wall -Wextra -Wpedantic -Werror -I"$here/.." \
        -c "$here/$f.cpp" -o "$out/$f.o"
done
# The Windows file is empty unless _WIN32 was seen: make sure the calls were really compiled.
x86_64-w64-mingw32-nm "$out/displaywindows.o" | grep -q ChangeDisplaySettingsA
echo "Windows display code compiles: display.cpp displaywindows.cpp"
