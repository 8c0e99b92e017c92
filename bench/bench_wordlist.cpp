// Start-up reads the whole word list before the home screen is usable, so its load time is
// part of what the player waits for. Each benchmark loads one file from disk, as start-up does
// (from the page cache after the first round).
#include "rules/wordlist.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <string>

namespace {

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

BENCHMARK(BM_LoadWords)->Unit(benchmark::kMillisecond);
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
    return 0;
}
