#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy over every source file of the program (tests and
# benchmarks aside) in the build folder given (default build/), which must have been configured
# with CMAKE_EXPORT_COMPILE_COMMANDS. Fails on the first finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
mapfile -t files < <(python3 - "$build/compile_commands.json" <<'PY'
import json, sys
for entry in json.load(open(sys.argv[1])):
    f = entry["file"]
    if "/build" in f or "/tests/" in f or "/bench/" in f or "/fuzz/" in f:
        continue
    print(f)
PY
)
printf '%s\n' "${files[@]}" | xargs -P"$(nproc)" -n 6 "$tidy" -p "$build" --quiet 2>/dev/null
echo "tidy: ${#files[@]} files pass"
