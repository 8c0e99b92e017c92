/*
 * Analyses a finished word game line by line. The record is first checked for being analysable,
 * and a kept record is replayed on a silent session to recover its checked lines. Both
 * endedGameAnalysis and storedGameAnalysis fill an AnalysisJob through jobOf. runAnalysis then
 * takes a shared solver from SolverCache and hands the job to analyse. analyse scores each line by
 * how many answers it would leave on average and compares it with the solver's best line, checking
 * the stop flag between lines.
 */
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
    // With no candidates the line leaves nothing, and returning early avoids dividing by zero at
    // the end.
    if (candidates.empty()) return 0;
    std::unordered_map<std::uint32_t, int> sizes;
    const int n = static_cast<int>(played.letters.size());
    for (const int a : candidates) {
        const auto marks =
            markLine(answers[static_cast<std::size_t>(a)], played.letters, played.givenCorrect);
        // Candidates that would get the same marks fall into one group. In ufo mode only the
        // counts of each mark matter, so different marks with equal counts share a group.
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

// Returns the reason a record cannot be analysed, or nullopt when it can; finished is passed in so
// that a kept record can count as over.
std::optional<std::string> analysisProblem(const GameRecord& record, bool finished) {
    const GameOptions& o = record.options;
    if (!finished) return "the game is not over";
    if (!o.words || o.own || o.numbers || o.alphabet || o.extreme)
        return "only a game of words from the list can be analysed";
    if (!modesApply(o)) return "the answer of this game moves or steps";
    return std::nullopt;
}

// Looking in the cache first means the answer list is only built on a miss.
std::shared_ptr<const Solver> SolverCache::solverFor(const WordList& list, int n, bool reverse,
                                                     bool ufo) {
    {
        const std::lock_guard lock(mutex_);
        for (const Entry& e : entries_)
            if (e.n == n && e.reverse == reverse && e.ufo == ufo) return e.solver;
    }
    return solverFor(answerWords(list, n, reverse), n, reverse, ufo);
}

// Checks again under the lock, because another caller may have added the same key between the
// first look and this call.
std::shared_ptr<const Solver> SolverCache::solverFor(std::vector<std::string> words, int n,
                                                     bool reverse, bool ufo) {
    const std::lock_guard lock(mutex_);
    for (const Entry& e : entries_)
        if (e.n == n && e.reverse == reverse && e.ufo == ufo) return e.solver;
    std::shared_ptr<const Solver> solver;
    // Above WordLimit no solver is built, but the null entry is still cached. Later calls for that
    // key then return null at once, and analyse falls back to checking each line, with no best
    // line.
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
                                  const std::vector<CheckedLine>& lines, const Solver* solver,
                                  const std::atomic<bool>* stop) {
    std::vector<LineAnalysis> out;
    // Candidates are indices into answers; they start as every answer and shrink after each line.
    std::vector<int> candidates(answers.size());
    for (std::size_t i = 0; i < candidates.size(); ++i)
        candidates[i] = static_cast<int>(i);
    // The solver's words are the same answers in the same order.
    if (solver && solver->size() != answers.size()) solver = nullptr;
    for (const CheckedLine& line : lines) {
        // Stopping happens only between lines, so the result holds every line finished so far.
        if (stop && stop->load(std::memory_order_relaxed)) break;
        LineAnalysis a;
        a.line = line.letters;
        a.before = static_cast<int>(candidates.size());
        const int played = solver ? solver->indexOf(line.letters) : -1;
        // A best line is offered only for lines played without clue letters. The solver's figure
        // is used only for a word it knows, played that way; any other line is worked out by
        // leftByChecking.
        if (solver && line.givenCorrect == 0 && !candidates.empty()) {
            const int best = solver->bestLine(candidates);
            a.best = solver->word(best);
            a.bestLeft = solver->expectedLeft(best, candidates);
        }
        a.playedLeft = played >= 0 && line.givenCorrect == 0
                           ? solver->expectedLeft(played, candidates)
                           : leftByChecking(answers, candidates, line);
        // Filtering comes after the figures above, because they measure the line against the
        // candidates that stood before it.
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
    // resume returns a reason when the record does not replay on this list.
    if (session.resume(record)) return std::nullopt;
    return session.modes().lines();
}

namespace {

std::string linesText(int n) {
    return n == 1 ? std::string("1 line") : std::to_string(n) + " lines";
}

AnalysisJob jobOf(const GameSession& session, bool kept) {
    AnalysisJob job;
    const std::optional<GameRecord>& record = session.record();
    if (!record) {
        job.problem = "no game to analyse";
        return job;
    }
    const LineGame& board =
        record->board == LineGame::Kind::Vertical ? session.vertical() : session.horizontal();
    const GameEnd& end = board.gameEnd();
    const int checked = static_cast<int>(session.modes().lines().size());
    // A kept record counts as finished even when the board shows no ending.
    if (const auto problem = analysisProblem(*record, kept || end.ending != Ending::None)) {
        job.problem = *problem;
        return job;
    }
    switch (end.ending) {
    case Ending::Won:
        // A won game counts its lines from the game's end, while the other outcomes count the
        // checked lines of the session.
        job.outcome = "won in " + linesText(end.lines);
        break;
    case Ending::OutOfLines:
        job.outcome = "out of lines";
        break;
    case Ending::AnswerShown:
        job.outcome = "answer shown after " + linesText(checked);
        break;
    case Ending::None:
        job.outcome = "left after " + linesText(checked);
        break;
    }
    job.answer = record->answer;
    job.reverse = record->options.reverse;
    job.ufo = record->options.ufo;
    job.lines = session.modes().lines();
    // Only list words of the answer's length are candidates, so a different list can change every
    // figure.
    job.answers =
        answerWords(session.words(), static_cast<int>(record->answer.size()), job.reverse);
    return job;
}

} // namespace

AnalysisJob endedGameAnalysis(const GameSession& session) {
    return jobOf(session, false);
}

AnalysisJob storedGameAnalysis(std::string_view recordText, const WordList& words) {
    auto parsed = parseRecord(recordText);
    if (auto* error = std::get_if<RecordError>(&parsed)) {
        AnalysisJob job;
        job.problem = "the kept record cannot be read: " + error->reason;
        return job;
    }
    const GameRecord& record = std::get<GameRecord>(parsed);
    if (const auto problem = analysisProblem(record, true)) {
        AnalysisJob job;
        job.problem = *problem;
        return job;
    }
    struct Silent : MessageSink {
        void show(const Message&) override {}
    } silent;
    GameSession session(silent, record.maxLimit, std::make_unique<ScriptedRandom>());
    session.words() = words;
    // The record is replayed on a list given here, which may differ from the list it was played
    // on; failing to replay is reported rather than analysed.
    if (session.resume(record)) {
        AnalysisJob job;
        job.problem = "the kept record does not replay on this word list";
        return job;
    }
    return jobOf(session, true);
}

std::vector<LineAnalysis> runAnalysis(const AnalysisJob& job, SolverCache& solvers,
                                      const std::atomic<bool>* stop) {
    // A job that is not ready yields no lines at all.
    if (!job.ready()) return {};
    const auto solver =
        solvers.solverFor(job.answers, static_cast<int>(job.answer.size()), job.reverse, job.ufo);
    return analyse(job.answers, job.lines, solver.get(), stop);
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
