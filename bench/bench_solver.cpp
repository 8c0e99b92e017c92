// The solver over every answer of the shipped list, and the analysis of one game.
#include "game/analysis.h"
#include "rules/solver.h"
#include "rules/wordlist.h"

#include <chrono>
#include <cstdio>
#include <ctime>

using namespace lexora;

int main(int argc, char** argv) {
    WordList list;
    loadWordFile(LEXORA_WORDS_DIC, list);
    for (int n = 4; n <= 6; ++n) {
        if (argc > 1 && std::atoi(argv[1]) != n) continue;
        const auto t0 = std::chrono::steady_clock::now();
        const Solver solver(answerWords(list, n, false), false);
        const auto t1 = std::chrono::steady_clock::now();
        const Solver::Figures f = solver.playEveryAnswer();
        const auto t2 = std::chrono::steady_clock::now();
        std::printf(
            "length %d: %zu answers, average %.4f lines, worst %d, table %.2f s, tree %.2f s\n", n,
            solver.size(), f.average, f.worst, std::chrono::duration<double>(t1 - t0).count(),
            std::chrono::duration<double>(t2 - t1).count());
        std::fflush(stdout);
        if (n != 5) continue;
        // A six-line game, with the table and the opening kept from the tree (as the window
        // keeps them between analyses), then on a solver of its own from nothing.
        std::vector<CheckedLine> lines;
        for (const char* line : {"ROUND", "CLIMB", "SHAFT", "PIECE", "EAGER", "EAGLE"})
            lines.push_back(checkedLine("EAGLE", line, 0, false));
        const std::vector<std::string> answers = answerWords(list, n, false);
        const auto t3 = std::chrono::steady_clock::now();
        const std::clock_t c3 = std::clock();
        const auto warm = analyse(answers, lines, &solver);
        const std::clock_t c4 = std::clock();
        const auto t4 = std::chrono::steady_clock::now();
        const Solver fresh(answerWords(list, n, false), false);
        const auto cold = analyse(answers, lines, &fresh);
        const auto t5 = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < warm.size(); ++i)
            std::printf("  %s\n", analysisText(warm[i], static_cast<int>(i) + 1).c_str());
        std::printf("six-line analysis: %.3f s (%.3f s of CPU) with the solver kept, %.2f s from "
                    "nothing (%zu lines)\n",
                    std::chrono::duration<double>(t4 - t3).count(),
                    static_cast<double>(c4 - c3) / CLOCKS_PER_SEC,
                    std::chrono::duration<double>(t5 - t4).count(), cold.size());
    }
}
