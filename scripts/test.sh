#!/usr/bin/env bash
# Installs what is needed, checks the formatting, builds (warnings are errors) and runs every
# test in a Release build; installs that build and builds its Debian package and checks both;
# runs the word-list and game-record fuzzers for half a minute each; then runs every test again
# under AddressSanitizer (with leak detection) and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

jobs=$(nproc)
bash scripts/check-format.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXORA_WERROR=ON \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build build -j"$jobs"
bash scripts/check-tidy.sh build
ctest --test-dir build --output-on-failure -j"$jobs"

bash packaging/smoke-test.sh build

# The fuzzers' finds go to scratch folders; the corpora in the tree stay as committed. Each
# runs for half a minute.
bash fuzz/build.sh -DLEXORA_WERROR=ON
fuzz_scratch=$(mktemp -d)
trap 'rm -rf "$fuzz_scratch"' EXIT
for fuzzer in wordlist:corpus record:record-corpus; do
    name=${fuzzer%%:*}
    mkdir -p "$fuzz_scratch/$name"
    build-fuzz/${name}_fuzz -max_total_time=30 -max_len=4096 -print_final_stats=1 \
        "$fuzz_scratch/$name" "fuzz/${fuzzer#*:}" 2>"build-fuzz/$name-fuzz.log" || {
        tail -40 "build-fuzz/$name-fuzz.log"
        exit 1
    }
    grep -E '^(Done|stat::number_of_executed_units)' "build-fuzz/$name-fuzz.log"
done

# Leaks are errors; the suppressions name only leaks inside Qt, fontconfig and the X libraries.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLEXORA_SANITIZE=ON \
    -DLEXORA_BENCHMARKS=OFF -DLEXORA_WERROR=ON
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
