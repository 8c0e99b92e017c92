// Start-up reads the whole word list before the home screen is usable, so its load time is
// part of what the player waits for. Each benchmark loads one file from disk, as start-up does
// (from the page cache after the first round).
#include "rules/wordlist.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Files made for the benchmarks below, in a folder of their own, removed at the end.
fs::path scratch() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("lexora_bench_" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

// One line of `bytes` letters and a line break.
fs::path oneLongLine(std::size_t bytes) {
    const fs::path path = scratch() / ("line" + std::to_string(bytes) + ".dic");
    if (!fs::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        const std::string chunk(std::size_t{1} << 20, 'a');
        for (std::size_t left = bytes; left > 0;) {
            const std::size_t n = std::min(left, chunk.size());
            out.write(chunk.data(), static_cast<std::streamsize>(n));
            left -= n;
        }
        out << '\n';
    }
    return path;
}

// A file of `bytes` bytes with no data on disk (a hole), as a broken copy can leave.
fs::path sparse(std::uintmax_t bytes) {
    const fs::path path = scratch() / ("sparse" + std::to_string(bytes) + ".dic");
    if (!fs::exists(path)) {
        std::ofstream(path, std::ios::binary) << "word\n";
        fs::resize_file(path, bytes);
    }
    return path;
}

// Short words, as a real list, up to exactly `bytes` bytes.
fs::path wordsOf(std::size_t bytes) {
    const fs::path path = scratch() / ("words" + std::to_string(bytes) + ".dic");
    if (!fs::exists(path)) {
        std::string text;
        text.reserve(bytes);
        for (std::size_t i = 0; text.size() < bytes; ++i) {
            text += 'w';
            text += std::to_string(i);
            text += '\n';
        }
        text.resize(bytes);
        std::ofstream(path, std::ios::binary) << text;
    }
    return path;
}

void loadFile(benchmark::State& state, const std::string& path) {
    if (!std::filesystem::exists(path)) {
        state.SkipWithError(("no such file: " + path).c_str());
        return;
    }
    std::size_t entries = 0;
    for (auto _ : state) {
        lexora::WordList list;
        if (lexora::loadWordFile(path, list) != lexora::WordFileStatus::Ok) {
            state.SkipWithError(("could not read " + path).c_str());
            return;
        }
        entries = list.size();
        benchmark::DoNotOptimize(list);
    }
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["entries"] = static_cast<double>(entries);
}

// The list the game ships with (from wamerican-small by default, about 0.4 MB).
void BM_LoadWords(benchmark::State& state) {
    loadFile(state, LEXORA_WORDS_DIC);
}
// The same filter applied to wamerican-insane: a much longer list of the same shape.
void BM_LoadWordsInsane(benchmark::State& state) {
    loadFile(state, LEXORA_WORDS_INSANE_DIC);
}
// wamerican-insane as Debian ships it (6.9 MB, every line, apostrophes and UTF-8 included): any
// list in the file format is accepted, so this is the largest realistic input.
void BM_LoadInsaneSource(benchmark::State& state) {
    loadFile(state, "/usr/share/dict/american-english-insane");
}

// A file the reader refuses: what start-up then costs. The figure is the time to say no.
void loadRefused(benchmark::State& state, const fs::path& path) {
    for (auto _ : state) {
        lexora::WordList list;
        const auto status = lexora::loadWordFile(path, list);
        if (status != lexora::WordFileStatus::TooLarge) {
            state.SkipWithError(("not refused: " + path.string()).c_str());
            return;
        }
        benchmark::DoNotOptimize(list);
    }
}
// A file of exactly the bound, 64 MiB of short words: the largest list the game reads.
void BM_LoadAtTheBound(benchmark::State& state) {
    loadFile(state, wordsOf(lexora::MaxWordFileBytes).string());
}
// One line of 100 MB (a word list with its line breaks lost): refused unread.
void BM_RefuseHundredMegabyteLine(benchmark::State& state) {
    loadRefused(state, oneLongLine(100'000'000));
}
// A 2 GB sparse file: refused unread.
void BM_RefuseSparseTwoGigabytes(benchmark::State& state) {
    loadRefused(state, sparse(std::uintmax_t{2} << 30));
}

BENCHMARK(BM_LoadWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAtTheBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseHundredMegabyteLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefuseSparseTwoGigabytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadWordsInsane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadInsaneSource)->Unit(benchmark::kMillisecond);

} // namespace

// Each iteration loads into a fresh list. Without this, glibc hands the freed megabytes back to
// the system after every iteration and each load pays for fresh pages again, which is what the
// program's one load at start-up pays (bench_startup_phases times that), not the reading itself.
int main(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(scratch(), ec);
    return 0;
}
