#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format makes of it (the root
# .clang-format). Debian 12's clang-format is version 14; other versions format a few
# constructs differently, so that one is used.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
"$format" --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files as clang-format writes them"
