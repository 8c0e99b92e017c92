#include "analysis.h"

#include "game/session.h"
#include "rules/random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace lexora {

namespace {

// Answers the line would leave on average among the candidates, worked out line by line
// (a line that is no word of the list, or one played with clue letters in it).
double leftByChecking(const std::vector<std::string>& answers, const std::vector<int>& candidates,
                      const CheckedLine& played) {
    if (candidates.empty()) return 0;
    std::unordered_map<std::uint32_t, int> sizes;
    const int n = static_cast<int>(played.letters.size());
    for (const int a : candidates) {
        const auto marks =
            markLine(answers[static_cast<std::size_t>(a)], played.letters, played.givenCorrect);
        ++sizes[played.ufo ? countsCode(countsOf(marks), n) : markCode(marks)];
    }
    double sum = 0;
    for (const auto& [code, k] : sizes)
        sum += static_cast<double>(k) * k;
    return sum / static_cast<double>(candidates.size());
}

std::string fixed2(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

} // namespace

std::optional<std::string> analysisProblem(const GameRecord& record, bool finished) {
    const GameOptions& o = record.options;
    if (!finished) return "the game is not over";
    if (!o.words || o.own || o.numbers || o.alphabet || o.extreme)
        return "only a game of words from the list can be analysed";
    if (!modesApply(o)) return "the answer of this game moves or steps";
    return std::nullopt;
}

std::shared_ptr<const Solver> SolverCache::solverFor(const WordList& list, int n, bool reverse,
                                                     bool ufo) {
    const std::lock_guard lock(mutex_);
    for (const Entry& e : entries_)
        if (e.n == n && e.reverse == reverse && e.ufo == ufo) return e.solver;
    std::vector<std::string> words = answerWords(list, n, reverse);
    std::shared_ptr<const Solver> solver;
    if (words.size() <= Solver::WordLimit)
        solver = std::make_shared<const Solver>(std::move(words), ufo);
    entries_.push_back({n, reverse, ufo, solver});
    return solver;
}

void SolverCache::clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

std::vector<LineAnalysis> analyse(const std::vector<std::string>& answers,
                                  const std::vector<CheckedLine>& lines, const Solver* solver) {
    std::vector<LineAnalysis> out;
    std::vector<int> candidates(answers.size());
    for (std::size_t i = 0; i < candidates.size(); ++i)
        candidates[i] = static_cast<int>(i);
    // The solver's words are the same answers in the same order.
    if (solver && solver->size() != answers.size()) solver = nullptr;
    for (const CheckedLine& line : lines) {
        LineAnalysis a;
        a.line = line.letters;
        a.before = static_cast<int>(candidates.size());
        const int played = solver ? solver->indexOf(line.letters) : -1;
        if (solver && line.givenCorrect == 0 && !candidates.empty()) {
            const int best = solver->bestLine(candidates);
            a.best = solver->word(best);
            a.bestLeft = solver->expectedLeft(best, candidates);
        }
        a.playedLeft = played >= 0 && line.givenCorrect == 0
                           ? solver->expectedLeft(played, candidates)
                           : leftByChecking(answers, candidates, line);
        std::erase_if(candidates, [&](int c) {
            return !agreesWith(line, answers[static_cast<std::size_t>(c)]);
        });
        a.after = static_cast<int>(candidates.size());
        if (a.after <= ListedAnswers)
            for (const int c : candidates)
                a.left.push_back(answers[static_cast<std::size_t>(c)]);
        out.push_back(std::move(a));
    }
    return out;
}

std::optional<std::vector<CheckedLine>> checkedLinesOf(const GameRecord& record,
                                                       const WordList& words) {
    struct Silent : MessageSink {
        void show(const Message&) override {}
    } silent;
    GameSession session(silent, record.maxLimit, std::make_unique<ScriptedRandom>());
    session.words() = words;
    if (session.resume(record)) return std::nullopt;
    return session.modes().lines();
}

std::string analysisText(const LineAnalysis& a, int number) {
    std::string s = "line " + std::to_string(number) + " " + a.line + ": " +
                    std::to_string(a.before) + " -> " + std::to_string(a.after);
    if (a.after <= ListedAnswers) {
        s += " [";
        for (std::size_t i = 0; i < a.left.size(); ++i)
            s += (i ? " " : "") + a.left[i];
        s += "]";
    }
    s += " left " + fixed2(a.playedLeft);
    if (!a.best.empty()) s += "; best " + a.best + " left " + fixed2(a.bestLeft);
    return s;
}

} // namespace lexora
