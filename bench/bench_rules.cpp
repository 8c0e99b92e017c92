// Hot paths of the rules: the worst word draw, one line check, a whole game.
#include "rules/answers.h"
#include "rules/failure.h"
#include "rules/linegame.h"
#include "tools/script/scriptrunner.h"

#include <benchmark/benchmark.h>

using namespace lexora;

namespace {

struct Silent : MessageSink {
    void show(const Message&) override {}
};

// Every one of the 10000 draws rejected: no word of the asked length exists.
void WordDrawAllRejected(benchmark::State& state) {
    WordList list;
    if (loadWordFile(LEXORA_WORDS_DIC, list) != WordFileStatus::Ok) {
        state.SkipWithError("Words.dic missing");
        return;
    }
    Silent sink;
    SeededRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawWordAnswer(list, 40, 50, false, 26, random, sink));
}
BENCHMARK(WordDrawAllRejected)->Unit(benchmark::kMicrosecond);

// 10000 rejected draws over a list holding one line of 100 MB beside a word (a list whose line
// breaks were lost), the long line drawn half the time: each draw that lands on it costs what
// any other does. The last candidate decides between a kept word and a failed start.
void WordDrawHundredMegabyteLine(benchmark::State& state) {
    WordList list;
    list.addField(std::string(100'000'000, 'a'));
    list.addField("games");
    Silent sink;
    SeededRandom random(1);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(drawWordAnswer(list, 40, 50, false, 26, random, sink));
        } catch (const RuleFailure&) {
        }
    }
}
BENCHMARK(WordDrawHundredMegabyteLine)->Unit(benchmark::kMicrosecond);

// Every entry is the 100 MB line: the draw fails (the start says "Error Loading Word").
void WordDrawOnlyAHundredMegabyteLine(benchmark::State& state) {
    WordList list;
    list.addField(std::string(100'000'000, 'a'));
    Silent sink;
    SeededRandom random(1);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(drawWordAnswer(list, 3, 5, false, 26, random, sink));
            state.SkipWithError("a 100 MB line was taken as an answer");
            return;
        } catch (const RuleFailure&) {
        }
    }
}
BENCHMARK(WordDrawOnlyAHundredMegabyteLine)->Unit(benchmark::kMicrosecond);

// One 26-character line typed into a fresh game and checked (both passes). The start is part
// of each iteration: the game's state is only written through its own events.
void CheckLine26(benchmark::State& state) {
    RecordOptions options;
    options.record().words = false;
    options.record().own = true;
    options.record().ownWord = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    Silent sink;
    ScriptedRandom random;
    WordList words;
    LineGame game(LineGame::Kind::Horizontal, options, sink, random, words);
    const std::string line = "ZYXWVUTSRQPONMLKJIHGFEDCBA";
    for (auto _ : state) {
        game.start();
        for (char c : line)
            game.typeKey(c);
        benchmark::DoNotOptimize(game.board()[1].mark);
    }
}
BENCHMARK(CheckLine26)->Unit(benchmark::kNanosecond);

// The start alone that CheckLine26 pays each iteration: the difference is the typing and the
// check.
void StartOwn26(benchmark::State& state) {
    RecordOptions options;
    options.record().words = false;
    options.record().own = true;
    options.record().ownWord = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    Silent sink;
    ScriptedRandom random;
    WordList words;
    LineGame game(LineGame::Kind::Horizontal, options, sink, random, words);
    for (auto _ : state) {
        game.start();
        benchmark::DoNotOptimize(game.board()[1].visible);
    }
}
BENCHMARK(StartOwn26)->Unit(benchmark::kNanosecond);

// A whole game replayed by the script driver: start, eleven lines, the board printed.
void WholeScriptedGame(benchmark::State& state) {
    std::string script =
        "set words 0\nset alphabet 1\nset maxLength 8\nset moveLeft 1\nset plus 1\nseed 5\nstart\n";
    for (int line = 0; line < 11; ++line)
        script += "type QWERTYUI\n";
    script += "show\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(script::runScriptText(script));
}
BENCHMARK(WholeScriptedGame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
