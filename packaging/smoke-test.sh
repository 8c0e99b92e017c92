#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and builds its Debian package, then checks both
# the way a user meets them: --version and --help without a display, the launcher and the
# AppStream metadata through their validators, the package's contents and lintian, and the
# program itself, started offscreen from the installed and from the unpacked package's folder
# (with no Data folder beside it) until its first frame, reading the installed word list.
# Usage: packaging/smoke-test.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

fail() {
    echo "smoke test: FAILED: $*" >&2
    exit 1
}

# PROGRAM: the installed game; ROOT: the prefix it was installed under.
check_program() {
    local program=$1 root=$2
    local words="$root/share/games/lexora/Words.dic"
    [ -x "$program" ] || fail "$program is missing"
    [ -e "$(dirname "$program")/Data" ] && fail "a Data folder lies beside $program"
    [ -s "$words" ] || fail "$words is missing"
    # Nothing installed looks for libraries outside the system's folders.
    sh "$here/../scripts/check-runpath.sh" --none "$program" "$(dirname "$program")/lexora-script" ||
        fail "an installed program has a run path"

    # Answered without any display.
    local out
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)
    [ "$out" = "lexora $version" ] || fail "--version printed '$out'"
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help)
    grep -q -- '--version' <<<"$out" && grep -q 'hidden word' <<<"$out" ||
        fail "--help printed: $out"
    local status=0
    QT_QPA_PLATFORM=offscreen "$program" --no-such-option 2>"$tmp/err" || status=$?
    [ "$status" -eq 2 ] && grep -q 'no-such-option' "$tmp/err" ||
        fail "an unknown option ended with status $status: $(cat "$tmp/err")"

    # The game itself, until its first painted frame, on a private lock folder.
    local runtime
    runtime=$(mktemp -d -p "$tmp")
    chmod 700 "$runtime"
    XDG_RUNTIME_DIR=$runtime DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=offscreen \
        LEXORA_EXIT_AFTER_FIRST_PAINT=1 QT_LOGGING_RULES='lexora.startup.info=true' \
        timeout 60 "$program" 2>"$tmp/log" || fail "the game ended badly: $(cat "$tmp/log")"
    local found
    found=$(sed -n 's/^lexora.startup: word list \(.*\) with \([0-9]*\) words$/\1 \2/p' "$tmp/log")
    local expected="$(cd "$(dirname "$words")" && pwd)/Words.dic"
    local entries
    entries=$(wc -l <"$words")
    [ "$found" = "$expected $entries" ] ||
        fail "expected the word list $expected with $entries words, the game said: $(cat "$tmp/log")"
    echo "smoke test: $program starts, reading $expected ($entries words)"
}

echo "== cmake --install into a temporary prefix"
cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log"
(cd "$tmp/prefix" && find . -type f -o -type l | sort)
check_program "$tmp/prefix/games/lexora" "$tmp/prefix"
desktop-file-validate "$tmp/prefix/share/applications/io.github.lexora.Lexora.desktop"
appstreamcli validate --no-net --pedantic \
    "$tmp/prefix/share/metainfo/io.github.lexora.Lexora.metainfo.xml"

echo "== the Debian package"
(cd "$build" && cpack -G DEB >"$tmp/cpack.log") || fail "cpack: $(cat "$tmp/cpack.log")"
deb=$(ls "$build"/package/lexora_"$version"_*.deb)
dpkg-deb --field "$deb"
dpkg-deb --contents "$deb"
echo "package size: $(stat -c %s "$deb") bytes"
lintian --fail-on error --info "$deb"
echo "lintian: no errors"
dpkg-deb -x "$deb" "$tmp/deb"
check_program "$tmp/deb/usr/games/lexora" "$tmp/deb/usr"

echo "smoke test: the installed tree and the package passed every check"
