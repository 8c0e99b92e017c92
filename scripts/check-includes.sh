#!/usr/bin/env bash
# What each folder of the program may include, as docs/architecture.md states it, checked over
# every source and header: the rules and the game layer know no Qt and nothing above them, the
# history no window, and a screen folder reaches another only among the shared ones. One line
# per include that breaks a rule; the exit status says whether any did.
#   scripts/check-includes.sh [SOURCE_DIR]
set -uo pipefail

root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$root" || exit 2

bad=0
say() {
    echo "$1: includes $2 ($3)"
    bad=1
}

# Every quoted or bracketed include of one file, one a line.
includes() {
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]\([^>"]*\)[>"].*/\1/p' "$1"
}

sources() {
    find "$1" -type f \( -name '*.h' -o -name '*.cpp' \) | sort
}

# A header of Qt's: <QWidget>, <QtCore/...>, <qglobal.h>.
is_qt() {
    [[ $1 =~ ^Q[A-Za-z0-9_]*(/|$) || $1 =~ ^Qt[A-Za-z]*/ || $1 =~ ^q[a-z0-9_]*\.h$ ]]
}

# The folder an include names, when it names one of the program's: "game/session.h" -> game.
folder_of() {
    case $1 in
    rules/* | game/* | history/* | screens/* | app/* | platform/* | tools/*) echo "${1%%/*}" ;;
    *) echo "" ;;
    esac
}

for dir in rules game; do
    for f in $(sources "$dir"); do
        while read -r inc; do
            [[ -z $inc ]] && continue
            if is_qt "$inc"; then say "$f" "$inc" "$dir/ knows no Qt"; fi
            top=$(folder_of "$inc")
            case $dir:$top in
            rules:game | rules:history | rules:screens | rules:app | rules:platform | rules:tools)
                say "$f" "$inc" "rules/ includes only the standard library and itself" ;;
            game:history | game:screens | game:app | game:platform | game:tools)
                say "$f" "$inc" "game/ includes only rules/ and itself" ;;
            esac
        done < <(includes "$f")
    done
done

for f in $(sources history); do
    while read -r inc; do
        case $(folder_of "$inc") in
        screens | app | tools) say "$f" "$inc" "history/ draws no window and runs no program" ;;
        esac
    done < <(includes "$f")
done

for f in $(sources screens); do
    own=$(echo "$f" | cut -d/ -f2)
    while read -r inc; do
        [[ $inc == screens/*/* ]] || continue
        other=$(echo "$inc" | cut -d/ -f2)
        case $other in
        "$own" | board | settings | shell | widgets) ;;
        *) say "$f" "$inc" "a screen folder reaches only its own and the shared ones" ;;
        esac
    done < <(includes "$f")
    while read -r inc; do
        case $(folder_of "$inc") in
        app | tools) say "$f" "$inc" "a screen knows neither the program nor the driver" ;;
        esac
    done < <(includes "$f")
done

exit $bad
