#pragma once

#include "game/modes.h"
#include "game/record.h"
#include "rules/constraints.h"
#include "rules/solver.h"
#include "rules/wordlist.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace lexora {

class GameSession;

// What one checked line did in a finished game.
struct LineAnalysis {
    std::string line;
    int before = 0;                // answers still possible before it
    int after = 0;                 // and after it
    std::vector<std::string> left; // those left after it, when at most ListedAnswers
    std::string best;              // the line the solver would have played there; empty if none
    double bestLeft = 0;           // answers the solver's line would have left on average
    double playedLeft = 0;         // and the line played
};

inline constexpr int ListedAnswers = 20;

// Why a game cannot be analysed, or nothing: only a finished game whose answer came from the
// word list (Words or Words Reverse) and stayed as drawn.
std::optional<std::string> analysisProblem(const GameRecord& record, bool finished);

// Solvers kept between analyses, one per length, direction and kind of check: the table and
// the opening take a while and are the same for every game of the list. Safe to use from
// another thread than the window's; the word list must outlive it and stay unchanged.
class SolverCache {
  public:
    // Null when the list has too many words of that length for a table.
    std::shared_ptr<const Solver> solverFor(const WordList& list, int n, bool reverse, bool ufo);
    // The same from the answers answerWords() gave for that length and direction.
    std::shared_ptr<const Solver> solverFor(std::vector<std::string> answers, int n, bool reverse,
                                            bool ufo);
    // The list changed: every solver goes.
    void clear();

  private:
    struct Entry {
        int n;
        bool reverse;
        bool ufo;
        std::shared_ptr<const Solver> solver;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

// Each checked line of a game against the answers the list allows (`answers`, the words of the
// game's length, reversed for Reverse): how many were possible before and after it under the
// game's own check, and the solver's line there. Without a solver only the counts are given.
std::vector<LineAnalysis> analyse(const std::vector<std::string>& answers,
                                  const std::vector<CheckedLine>& lines, const Solver* solver,
                                  const std::atomic<bool>* stop = nullptr);

// The checked lines of a recorded game (one from the history's last games), replayed on a
// session of its own with `words` as the list; nothing when the record does not replay.
std::optional<std::vector<CheckedLine>> checkedLinesOf(const GameRecord& record,
                                                       const WordList& words);

// A game to analyse, taken from a game that ended (on the window's thread): everything the
// analysis needs, copied, so that it can be worked out on another thread while play goes on.
struct AnalysisJob {
    std::string problem; // why the game is not analysed; empty when it is
    std::string answer;
    std::string outcome; // "won in 4 lines", "out of lines", "answer shown", "left after 2 lines"
    bool reverse = false;
    bool ufo = false;
    std::vector<std::string> answers; // the answers the list allows for its length
    std::vector<CheckedLine> lines;
    bool ready() const { return problem.empty(); }
};

// The game the latest start reached, once it has ended: never a game still in play, whose
// answer an analysis would give away.
AnalysisJob endedGameAnalysis(const GameSession& session);
// A kept game from its stored record, replayed against `words`. A kept game is over for good,
// also one that was left before its end.
AnalysisJob storedGameAnalysis(std::string_view recordText, const WordList& words);
// Works the job out, the solvers taken from `solvers`. `stop`, set from another thread, ends it
// before the next line; the lines done so far are returned.
std::vector<LineAnalysis> runAnalysis(const AnalysisJob& job, SolverCache& solvers,
                                      const std::atomic<bool>* stop = nullptr);

// The driver's line for one checked line (from 1).
std::string analysisText(const LineAnalysis& a, int number);

} // namespace lexora
