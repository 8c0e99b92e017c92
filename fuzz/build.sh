#!/bin/sh
# Builds the fuzzers (the CMake targets wordlist_fuzz and record_fuzz, which need clang) into
# build-fuzz/ at the top of the source tree, with nothing but the rules: no Qt, no test
# libraries. Run it afterwards with, for example:
#   mkdir -p build-fuzz/corpus
#   build-fuzz/wordlist_fuzz -max_total_time=600 -max_len=4096 build-fuzz/corpus fuzz/corpus
#   build-fuzz/record_fuzz -max_total_time=600 -max_len=4096 build-fuzz/corpus fuzz/record-corpus
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-fuzz"
generator=""
command -v ninja >/dev/null 2>&1 && generator="-G Ninja"
# shellcheck disable=SC2086
cmake -S "$root" -B "$out" $generator -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER=clang++-14 -DLEXORA_GUI=OFF -DBUILD_TESTING=OFF "$@"
cmake --build "$out" --target wordlist_fuzz record_fuzz
echo "built $out/wordlist_fuzz and $out/record_fuzz"
