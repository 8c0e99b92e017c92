// The analysis of a finished game: its counts against a brute-force filtering of the list by
// the board's own marks, and the solver's lines.
#include "game/analysis.h"
#include "game/gameid.h"
#include "game/record.h"
#include "game/session.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace lexora {
namespace {

using testing::RecordingSink;

const WordList& shippedList() {
    static const WordList list = [] {
        WordList l;
        EXPECT_EQ(loadWordFile(LEXORA_WORDS_DIC, l), WordFileStatus::Ok);
        return l;
    }();
    return list;
}

// What the board shows of line `k` (from 0) after its check: the marks, or for a UFO line that
// did not match, the three counts beside it.
struct Shown {
    std::string letters;
    std::vector<Mark> marks;
    UfoCounts counts;
};
Shown shownLine(const LineGame& game, int k, int n, bool ufo) {
    Shown out;
    const int s = game.geometry().lineStart(k);
    for (int p = 0; p < n; ++p) {
        out.letters += game.board()[s + p].letter;
        out.marks.push_back(game.board()[s + p].mark);
    }
    if (ufo) {
        if (std::all_of(out.marks.begin(), out.marks.end(),
                        [](Mark m) { return m == Mark::Correct; }))
            out.counts = {0, 0, n};
        else
            out.counts = {std::stoi(game.board()[s + n + 2].letter),
                          std::stoi(game.board()[s + n + 3].letter),
                          std::stoi(game.board()[s + n + 4].letter)};
    }
    return out;
}

// The brute force's own pick of the list: the words of length n, each once, reversed for a
// Reverse game.
const std::vector<std::string>& bruteWords(const WordList& list, int n, bool reverse) {
    static std::map<std::pair<int, bool>, std::vector<std::string>> kept;
    auto [it, added] = kept.try_emplace({n, reverse});
    if (!added) return it->second;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string w(list[i]);
        if (static_cast<int>(w.size()) != n || !seen.insert(w).second) continue;
        if (!std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) continue;
        if (reverse) std::reverse(w.begin(), w.end());
        it->second.push_back(w);
    }
    return it->second;
}

// Random games on the board, lines drawn from the list or made up, every kind the analysis
// takes (Words and Reverse, marks and counts, both boards): after each line, the analysis
// keeps exactly the list's words that would have given every line so far what the board
// showed.
TEST(Analysis, CountsEqualABruteForceFilteringOfTheList) {
    const WordList& list = shippedList();
    std::mt19937 rng(7);
    int lines = 0;
    for (int game = 0; game < 2000; ++game) {
        const int n = 4 + game % 3;
        const bool reverse = game % 5 == 1;
        const bool ufo = game % 4 == 2;
        const std::vector<std::string>& raw = bruteWords(list, n, reverse);
        RecordingSink sink;
        GameSession s(sink, 26, std::make_unique<ScriptedRandom>());
        s.startUp();
        GameIdentity g;
        g.kind = reverse ? AnswerKind::Reverse : AnswerKind::Words;
        g.board = game % 3 == 0 ? BoardKind::Vertical : BoardKind::Horizontal;
        g.ufo = ufo;
        g.minLength = g.maxLength = n;
        g.answer = raw[rng() % raw.size()];
        ASSERT_FALSE(s.startIdentity(g));
        const int played = 1 + static_cast<int>(rng() % 6);
        for (int k = 0; k < played && s.gameOpen(); ++k) {
            std::string line = raw[rng() % raw.size()];
            if (rng() % 4 == 0) line[rng() % line.size()] = 'E';
            for (const char c : line)
                s.play(Move::type(c));
        }
        const auto& checked = s.modes().lines();
        const auto report = analyse(answerWords(list, n, reverse), checked, nullptr);
        ASSERT_EQ(report.size(), checked.size());
        std::vector<std::string> left = raw;
        for (std::size_t k = 0; k < report.size(); ++k) {
            const Shown shown = shownLine(s.activeGame(), static_cast<int>(k), n, ufo);
            ASSERT_EQ(shown.letters, checked[k].letters);
            EXPECT_EQ(report[k].before, static_cast<int>(left.size()));
            std::erase_if(left, [&](const std::string& w) {
                const auto marks = markLine(w, shown.letters);
                return ufo ? countsOf(marks) != shown.counts : marks != shown.marks;
            });
            ASSERT_EQ(report[k].after, static_cast<int>(left.size()))
                << "answer " << g.answer << " line " << shown.letters;
            if (left.size() <= ListedAnswers) {
                std::vector<std::string> listed = report[k].left;
                EXPECT_EQ(listed, left);
            }
            EXPECT_NE(std::find(left.begin(), left.end(), g.answer), left.end());
            ++lines;
        }
        // The same lines come back from the game's record, as for a game of the history.
        if (game % 50 == 0) {
            const auto replayed = checkedLinesOf(*s.record(), list);
            ASSERT_TRUE(replayed);
            ASSERT_EQ(replayed->size(), checked.size());
            for (std::size_t k = 0; k < checked.size(); ++k)
                EXPECT_EQ((*replayed)[k].marks, checked[k].marks);
        }
    }
    EXPECT_GT(lines, 3000);
}

TEST(Analysis, TheSolversLineAndWhatEachLineLeaves) {
    // Five answers that differ in their first letter only: HMPR, no answer, tells them apart in
    // one line where any answer played leaves the other four together.
    const std::vector<std::string> words{"HATS", "MATS", "PATS", "RATS", "CATS", "HMPR"};
    const Solver solver(words, false);
    const std::vector<int> five{0, 1, 2, 3, 4};
    EXPECT_EQ(solver.word(solver.bestLine(five)), "HMPR");
    EXPECT_DOUBLE_EQ(solver.expectedLeft(5, five), 1.0);
    EXPECT_DOUBLE_EQ(solver.expectedLeft(0, five), (1.0 + 4 * 4) / 5);
    // With two left, an answer is played: it may win at once.
    EXPECT_EQ(solver.bestLine(std::vector<int>{2, 3}), 2);

    const Solver::Figures f = solver.playEveryAnswer();
    int answers = 0;
    for (const int c : f.counts)
        answers += c;
    EXPECT_EQ(answers, 6);
    EXPECT_LE(f.worst, 3);

    // The analysis names the solver's line and leaves the answers in the order of the list.
    const auto report = analyse(words, {checkedLine("CATS", "RATS", 0, false)}, &solver);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0].before, 6);
    EXPECT_EQ(report[0].after, 4);
    EXPECT_EQ(report[0].left, (std::vector<std::string>{"HATS", "MATS", "PATS", "CATS"}));
    EXPECT_EQ(report[0].best, "HMPR");
    EXPECT_EQ(analysisText(report[0], 1),
              "line 1 RATS: 6 -> 4 [HATS MATS PATS CATS] left 3.00; best HMPR left 1.00");
}

TEST(Analysis, OnlyFinishedGamesOfListWords) {
    GameRecord r;
    r.options.words = true;
    EXPECT_FALSE(analysisProblem(r, true));
    EXPECT_TRUE(analysisProblem(r, false));
    r.options.plus = true;
    EXPECT_TRUE(analysisProblem(r, true));
    r.options.plus = false;
    r.options.words = false;
    r.options.own = true;
    EXPECT_TRUE(analysisProblem(r, true));
}

// A small list's game: EAGLE, the answer, against its neighbours.
struct SmallGame {
    RecordingSink sink;
    GameSession session{sink, 26, std::make_unique<ScriptedRandom>()};
    explicit SmallGame(AnswerKind kind = AnswerKind::Words, bool plus = false) {
        session.startUp();
        for (const char* w : {"EAGLE", "SERVE", "BLADE", "THEME", "EERIE", "EASEL"})
            session.words().addField(w);
        GameIdentity g;
        g.kind = kind;
        g.minLength = g.maxLength = 5;
        g.answer = kind == AnswerKind::Reverse ? "ELGAE" : "EAGLE";
        if (plus) {
            g.step = AnswerStep::Plus;
            g.increment = 1;
        }
        EXPECT_FALSE(session.startIdentity(g));
    }
    void type(const std::string& line) {
        for (const char c : line)
            session.play(Move::type(c));
    }
};

// The window's route: never a game in play (its answer would show), the ended game's lines as
// the driver's analyse gives them, the same from the game's stored record, and nothing for a
// game whose answer steps.
TEST(Analysis, EndedAndStoredGamesAndNeverOneInPlay) {
    SmallGame game;
    game.type("SERVE");
    const AnalysisJob inPlay = endedGameAnalysis(game.session);
    EXPECT_EQ(inPlay.problem, "the game is not over");
    EXPECT_TRUE(inPlay.answer.empty());
    EXPECT_TRUE(inPlay.lines.empty());

    game.type("THEME");
    game.type("EAGLE");
    const AnalysisJob ended = endedGameAnalysis(game.session);
    ASSERT_TRUE(ended.ready()) << ended.problem;
    EXPECT_EQ(ended.answer, "EAGLE");
    EXPECT_EQ(ended.outcome, "won in 3 lines");
    SolverCache solvers;
    const auto lines = runAnalysis(ended, solvers);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(analysisText(lines[0], 1),
              "line 1 SERVE: 6 -> 2 [EAGLE THEME] left 1.33; best EERIE left 1.00");

    const AnalysisJob stored =
        storedGameAnalysis(toText(*game.session.record()), game.session.words());
    ASSERT_TRUE(stored.ready()) << stored.problem;
    EXPECT_EQ(stored.outcome, ended.outcome);
    EXPECT_EQ(stored.answers, ended.answers);
    const auto again = runAnalysis(stored, solvers);
    ASSERT_EQ(again.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(analysisText(again[i], 1), analysisText(lines[i], 1));

    // A stop asked before the run leaves every line undone.
    const std::atomic<bool> stop{true};
    EXPECT_TRUE(runAnalysis(ended, solvers, &stop).empty());

    EXPECT_FALSE(storedGameAnalysis("not a record", game.session.words()).ready());
    SmallGame stepped(AnswerKind::Words, true);
    stepped.type("SERVE");
    stepped.session.play(Move::esc());
    EXPECT_EQ(endedGameAnalysis(stepped.session).problem, "the answer of this game moves or steps");
    EXPECT_EQ(
        storedGameAnalysis(toText(*stepped.session.record()), stepped.session.words()).problem,
        "the answer of this game moves or steps");
}

// A game left before its end and kept is over for good: its lines are analysed from the record.
TEST(Analysis, AKeptGameLeftBeforeItsEnd) {
    SmallGame game(AnswerKind::Reverse);
    game.type("ELDAB");
    const AnalysisJob job =
        storedGameAnalysis(toText(*game.session.record()), game.session.words());
    ASSERT_TRUE(job.ready()) << job.problem;
    EXPECT_EQ(job.outcome, "left after 1 line");
    EXPECT_TRUE(job.reverse);
    ASSERT_EQ(job.lines.size(), 1u);
    EXPECT_EQ(job.lines[0].letters, "ELDAB");
}

} // namespace
} // namespace lexora
