#!/bin/sh
# Checks the run paths (DT_RUNPATH and DT_RPATH) of programs: an empty entry means the current
# folder and a relative one (or $ORIGIN) a folder found from the program's, so a library planted
# there would be loaded and run. Every library the programs use is a system library.
#   scripts/check-runpath.sh PROGRAM...          no empty or relative entries
#   scripts/check-runpath.sh --none PROGRAM...   no run path at all (installed programs)
set -eu
none=
if [ "${1:-}" = "--none" ]; then
    none=1
    shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [--none] PROGRAM..." >&2; exit 2; }
status=0
for program in "$@"; do
    [ -f "$program" ] || { echo "$program: missing" >&2; status=1; continue; }
    paths=$(readelf -d "$program" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
    if [ -z "$paths" ] && ! readelf -d "$program" | grep -q '(RUNPATH)\|(RPATH)'; then
        echo "$program: no run path"
        continue
    fi
    if [ -n "$none" ]; then
        echo "$program: has a run path [$paths]; it needs none" >&2
        status=1
        continue
    fi
    # Each entry, an empty one included (":a", "a::b", "a:").
    bad=$(printf '%s\n' "$paths" | awk -F: '{ for (i = 1; i <= NF; i++) if ($i !~ /^\//) printf "[%s] ", $i }')
    if [ -n "$bad" ]; then
        echo "$program: run path [$paths] has empty or relative entries: $bad" >&2
        status=1
    else
        echo "$program: run path [$paths]"
    fi
done
exit $status
