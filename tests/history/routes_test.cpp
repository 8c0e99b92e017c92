// The player's routes that reach the history, played through the script driver on a real
// history file: Today's puzzle (new, continued, finished, practice), a game id, the unfinished
// game's offer, the share and the figures.
#include "game/routes.h"
#include "history/history.h"
#include "history/recorder.h"
#include "tools/script/scriptrunner.h"

#include <gtest/gtest.h>

#include <QLockFile>
#include <QTemporaryDir>

#include <sstream>
#include <string>

using namespace lexora;

namespace {

// The daily answer of a list holding one five-letter word is that word.
const std::string Prelude = "words HOUSE\nseed 1\n";
const std::string Day = "2026-12-13";

class PlayerRoutes : public ::testing::Test {
  protected:
    // One run of the driver on the test's history file, as one run of the program.
    std::string play(const std::string& script) {
        History history(path);
        EXPECT_EQ(history.open(), History::State::Writable);
        HistoryStore store(history);
        std::istringstream in(Prelude + script);
        std::ostringstream out;
        EXPECT_EQ(script::runScript(in, out, &store), 0) << out.str();
        return out.str();
    }
    std::vector<StoredGame> games() {
        History history(path);
        history.open();
        return history.games();
    }
    std::optional<GameInProgress> progress() {
        History history(path);
        history.open();
        return history.progress();
    }

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("history.sqlite"));
};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Today's puzzle left before its first checked line (New, Home and Set aside, Quit) was not
// played: nothing is kept and the next press still gives the counted puzzle.
TEST_F(PlayerRoutes, AnUntouchedDailyStaysToBePlayed) {
    for (const char* leave : {"start\n", "home\nsetaside\n", "type HOU\n"}) {
        SCOPED_TRACE(leave);
        play("daily " + Day + "\n" + leave);
        EXPECT_TRUE(games().empty());
        const std::string again = play("setaside\ndaily " + Day + "\n");
        EXPECT_TRUE(contains(again, "note: Today's puzzle, 2026-12-13 (No. 347)\n")) << again;
        EXPECT_FALSE(contains(again, "practice")) << again;
        EXPECT_TRUE(games().empty());
    }
}

// The day's puzzle left unfinished (by Quit or a killed program) is continued by Today's
// puzzle, caption and all; once kept, the press shows its finished board, and a second press
// there gives practice, which the caption, the share and the history say.
TEST_F(PlayerRoutes, TodaysPuzzleContinuesThenShowsTheDayThenPractice) {
    play("daily " + Day + "\ntype SHOUT\ntype MOUSE\n");
    ASSERT_TRUE(progress());
    EXPECT_EQ(progress()->linesChecked, 2);

    const std::string resumed = play("daily " + Day + "\nshow\ntype HOUSE\nshare\n");
    EXPECT_TRUE(contains(resumed, "note: Today's puzzle, 2026-12-13 (No. 347)\n")) << resumed;
    EXPECT_TRUE(contains(resumed, "\nSRHRORURTg\n")) << resumed; // the first line, checked
    EXPECT_TRUE(contains(resumed, "Lexora daily 2026-12-13 1-")) << resumed;
    EXPECT_TRUE(contains(resumed, " 3/11\n")) << resumed;
    ASSERT_EQ(games().size(), 1u);
    EXPECT_EQ(games()[0].summary.result, GameResult::Won);
    EXPECT_FALSE(games()[0].summary.practice);

    const std::string later =
        play("daily " + Day + "\nshare\ndaily " + Day + "\ntype HOUSE\nshare\n");
    EXPECT_TRUE(contains(later, "(No. 347): solved in 3 lines; next puzzle tomorrow")) << later;
    EXPECT_TRUE(contains(later, "Lexora daily 2026-12-13 1-")) << later; // the day's own
    EXPECT_TRUE(contains(later, ": played already, so this is practice and not counted\n"))
        << later;
    EXPECT_TRUE(contains(later, "Lexora daily 2026-12-13 practice 1-")) << later;
    ASSERT_EQ(games().size(), 2u);
    EXPECT_TRUE(games()[1].summary.practice);
    EXPECT_EQ(games()[1].summary.dailyDate, Day);
}

// Today's puzzle reached by its id (as a friend's share gives it) is today's puzzle: counted
// when not played yet, practice afterwards; never a second counted game of the day.
TEST_F(PlayerRoutes, TodaysPuzzleByItsIdCountsOnce) {
    const std::string first = play("daily " + Day + "\nid\n");
    const std::string id = first.substr(first.find("id: ") + 4, 21);
    for (int round = 0; round < 2; ++round) {
        const std::string out =
            play("daily " + Day + "\nsetaside\nstart\ngame " + id + "\ntype HOUSE\nshare\n");
        EXPECT_EQ(contains(out, "practice"), round == 1) << out;
    }
    const auto kept = games();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].summary.dailyDate, Day);
    EXPECT_FALSE(kept[0].summary.practice);
    EXPECT_EQ(kept[1].summary.dailyDate, Day);
    EXPECT_TRUE(kept[1].summary.practice);
    const std::string figures = play("daily " + Day + "\nstats\n");
    EXPECT_TRUE(contains(figures, "Daily: played 1, won 1")) << figures;
}

// Today's puzzle shared from a Hard game is still the day's puzzle, counted once, and played
// in Hard without the player choosing it: kept, shared and counted as a Hard daily game.
TEST_F(PlayerRoutes, TodaysPuzzleByAnIdWithModesIsTheDayInThem) {
    const std::string first = play("set hard 1\ndaily " + Day + "\nid\n");
    const std::string id = first.substr(first.find("id: ") + 4, 21);
    ASSERT_EQ(id[0], '3') << first;
    const std::string out =
        play("daily " + Day + "\nstart\ngame " + id + "\ntype HOUSE\nshare\nstats\n");
    EXPECT_TRUE(contains(out, "note: Today's puzzle, 2026-12-13 (No. 347)\n")) << out;
    EXPECT_TRUE(contains(out, "Lexora daily 2026-12-13 " + id + " 1/11 (Hard)\n")) << out;
    EXPECT_TRUE(contains(out, "Hard mode: played 1, won 1")) << out;
    const auto kept = games();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].summary.dailyDate, Day);
    EXPECT_FALSE(kept[0].summary.practice);
    EXPECT_EQ(kept[0].summary.modes, (GameModes{true, false}));
    EXPECT_EQ(kept[0].gameId.toStdString(), id);
}

// A game given up before its first checked line shares no line of the game before it.
TEST_F(PlayerRoutes, AGameGivenUpUncheckedSharesNoRows) {
    const std::string out =
        script::runScriptText(Prelude + "set minLength 5\nset maxLength 5\nstart\ntype SHOUT\n"
                                        "type MOUSE\nkey Esc\nshare\nstart\nkey Esc\nshare\n")
            .output;
    const auto second = out.rfind("Lexora ");
    ASSERT_NE(second, std::string::npos) << out;
    EXPECT_EQ(out.substr(second).find('\n'), out.size() - second - 1) << out;
    EXPECT_TRUE(contains(out.substr(0, second), "X/11\n")) << out;
}

// The offer says what Set aside does, and it does that: a played game is kept as given up,
// an untouched one dropped.
TEST_F(PlayerRoutes, SetAsideSaysWhatItDoes) {
    play("start\ntype SHOUT\nhome\n");
    EXPECT_EQ(play("offer\nsetaside\noffer\n"),
              "offer: Unfinished game: Words, 5 letters, 1 line checked. Set aside keeps it as "
              "given up (a loss).\noffer: none\n");
    ASSERT_EQ(games().size(), 1u);
    EXPECT_EQ(games()[0].summary.result, GameResult::Abandoned);
    play("start\nhome\n");
    EXPECT_EQ(play("offer\nsetaside\n"),
              "offer: Unfinished game: Words, 5 letters, no lines checked. Set aside drops it "
              "uncounted.\n");
    EXPECT_EQ(games().size(), 1u);
    EXPECT_FALSE(progress());
}

// A second copy on the same history neither offers nor writes the game in progress of the
// first (continuing it too would keep one game twice); it keeps the games it ends.
TEST_F(PlayerRoutes, ASecondCopyLeavesTheGameInProgressAlone) {
    play("start\ntype SHOUT\nhome\n");
    const auto before = progress();
    ASSERT_TRUE(before);
    // The first copy, still running, holds the lock beside the file.
    QLockFile first(path + QStringLiteral(".lock"));
    ASSERT_TRUE(first.tryLock(0));
    History history(path);
    ASSERT_EQ(history.open(), History::State::Writable);
    QStringList said;
    HistoryStore store(history, [&](const QString& notice) { said << notice; });
    EXPECT_FALSE(store.ownsGameInProgress());
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("Another copy")));
    std::istringstream in(Prelude + "offer\ncontinue\nstart\ntype SHOUT\ntype HOUSE\n");
    std::ostringstream out;
    ASSERT_EQ(script::runScript(in, out, &store), 0);
    EXPECT_TRUE(contains(out.str(), "offer: none\n")) << out.str();
    const auto after = history.progress();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->record, before->record);
    EXPECT_EQ(history.games().size(), 1u); // its own game, won
}

TEST(DailyCaption, NumberAndTimeToNext) {
    EXPECT_EQ(puzzleNumber("2026-01-01"), 1);
    EXPECT_EQ(puzzleNumber("2027-01-01"), 366);
    EXPECT_EQ(puzzleNumber("2025-12-31"), 0);
    EXPECT_EQ(dailyCaption("2025-12-31"), "Today's puzzle, 2025-12-31");
    EXPECT_EQ(dailyCaption("2026-03-01"), "Today's puzzle, 2026-03-01 (No. 60)");
    EXPECT_EQ(timeToNextText(0), "0 h 00 min");
    EXPECT_EQ(timeToNextText(61), "0 h 02 min");
    EXPECT_EQ(timeToNextText(5 * 3600 + 7 * 60), "5 h 07 min");
}

} // namespace

// A kept game is analysed from its stored record, the latest first, as the statistics' Analyse
// does: the game left by New after a checked line too; and none further back than the history.
TEST(KeptGameAnalysis, FromTheStoredRecordTheLatestFirst) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    const auto run = [&](const std::string& script, int status) {
        History history(path);
        EXPECT_EQ(history.open(), History::State::Writable);
        HistoryStore store(history);
        std::istringstream in("words EAGLE SERVE BLADE THEME EERIE EASEL\nset minLength 5\n"
                              "set maxLength 5\n" +
                              script);
        std::ostringstream out;
        EXPECT_EQ(script::runScript(in, out, &store), status) << out.str();
        return out.str();
    };
    const std::string ended = run("draws 0\nstart\ntype SERVE\ntype THEME\ntype EAGLE\nanalyse\n"
                                  "seed 1\nstart\ntype BLADE\nstart\n",
                                  0);
    const std::string kept = run("analyse kept 2\nanalyse kept 1\n", 0);
    // The won game's lines as they were at its end, then the one left after a line.
    EXPECT_EQ(kept.substr(0, ended.size()), ended);
    EXPECT_NE(kept.find("line 1 BLADE: 6 -> "), std::string::npos) << kept;
    EXPECT_EQ(kept.find("line 2", ended.size()), std::string::npos) << kept;
    EXPECT_NE(run("analyse kept 3\n", 1).find("cannot analyse: the history keeps no game 3 back"),
              std::string::npos);
    EXPECT_NE(run("analyse kept 0\n", 1).find("not a number from 1"), std::string::npos);
}
