#!/usr/bin/env bash
# The metadata software centres and distributions read, checked as they check it: the AppStream
# file (as CMake made it) through appstreamcli with no warning or error (only the pedantic note
# about capitals in the id is let through), the launcher through desktop-file-validate with
# nothing to say, a free licence stated the same in LICENSE, the AppStream file and the
# package's copyright file, no address of the project's own, and release notes for the version
# being built.
# Usage: packaging/check-metadata.sh SOURCE_DIR METAINFO VERSION
set -euo pipefail
source=${1:?usage: $0 SOURCE_DIR METAINFO VERSION}
metainfo=${2:?usage: $0 SOURCE_DIR METAINFO VERSION}
version=${3:?usage: $0 SOURCE_DIR METAINFO VERSION}
status=0
fail() {
    echo "metadata: $*" >&2
    status=1
}

out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli failed: $out"
complaints=$(grep -E '^[A-Z]: ' <<<"$out" | grep -v '^P: .* cid-contains-uppercase-letter ' || true)
[ -z "$complaints" ] || fail "appstreamcli says: $complaints"

desktop=$source/data/io.github.lexora.Lexora.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed: $out"
[ -z "$out" ] || fail "desktop-file-validate says: $out"

license=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$metainfo")
[ "$license" = "GPL-3.0-or-later" ] || fail "the AppStream file's licence is '$license'"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$source/LICENSE" && grep -q 'Version 3, 29 June 2007' \
    "$source/LICENSE" || fail "LICENSE is not the GPL version 3"
grep -q '^License: GPL-3+$' "$source/packaging/copyright" ||
    fail "the copyright file does not say GPL-3+"
grep -qi 'all rights reserved\|LicenseRef' "$source/packaging/copyright" "$metainfo" &&
    fail "a file still says the work is not free"

# An address a software centre shows as a link must be one the project stands behind; it has
# none of its own yet, so only the standards' and the licence's own addresses may appear.
claimed=$(grep -ohE 'https?://[^ "<>]+' "$metainfo" "$source/packaging/copyright" |
    grep -vE '^https://www\.(debian|gnu)\.org/' || true)
[ -z "$claimed" ] || fail "addresses nobody has confirmed: $claimed"

grep -q "<release version=\"$version\"" "$metainfo" || fail "no release notes for $version"
releases=$(grep -c '<release ' "$metainfo")
described=$(grep -c '<release .*">$' "$metainfo" || true)
[ "$releases" = "$described" ] || fail "a release without notes"

[ "$status" -eq 0 ] && echo "metadata: the AppStream file, the launcher and the licence check out"
exit "$status"
