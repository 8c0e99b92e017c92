// The solver over every answer of the shipped list, and the analysis of one game.
#include "rules/solver.h"
#include "rules/wordlist.h"

#include <chrono>
#include <cstdio>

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
    }
}
