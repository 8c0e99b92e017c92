#!/bin/sh
# Builds the word-list fuzzer into build-fuzz/ at the top of the source tree.
# Run it afterwards with, for example:
#   build-fuzz/wordlist_fuzz -max_total_time=600 -max_len=4096 build-fuzz/corpus fuzz/corpus
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-fuzz"
mkdir -p "$out/corpus"
clang++-14 -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I "$root" \
    "$root/fuzz/wordlist_fuzz.cpp" "$root/rules/wordlist.cpp" \
    -o "$out/wordlist_fuzz"
echo "built $out/wordlist_fuzz"
