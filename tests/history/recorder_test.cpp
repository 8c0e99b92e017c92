// The session's games reach the history through the recorder: the game in progress after each
// checked line (and it resumes from there), each ended or left game whole with its id, the
// daily game counted once, and nothing of a failing database ever reaching the game.
#include "game/recordid.h"
#include "game/session.h"
#include "history/history.h"
#include "history/recorder.h"
#include "tests/support/recordingsink.h"
#include "tools/script/scriptrunner.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sstream>

using namespace lexora;
using lexora::testing::RecordingSink;

namespace {

GameIdentity house() {
    GameIdentity g;
    g.family = Family::Normal;
    g.minLength = g.maxLength = 5;
    g.answer = "HOUSE";
    return g;
}

struct Played {
    explicit Played(History& history) : recorder(history), session(sink, 26, 7) {
        session.startUp();
        session.setObserver(&recorder);
    }
    void type(const std::string& keys) {
        for (const char c : keys)
            session.play(Move::type(c));
    }
    HistoryRecorder recorder;
    RecordingSink sink;
    GameSession session;
};

class Recorder : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("history.sqlite"));
};

TEST_F(Recorder, ProgressAfterEachCheckedLineResumesThereAndTheEndedGameIsStored) {
    History history(path);
    ASSERT_EQ(history.open(), History::State::Writable);
    Played p(history);
    ASSERT_FALSE(p.session.startIdentity(house()));
    EXPECT_FALSE(history.progress()); // nothing checked yet
    p.type("SHOUT");
    p.type("HO"); // typed since the last check: not saved

    const auto progress = history.progress();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->gameId.toStdString(), encodeGameId(house()));
    const auto parsed = parseRecord(progress->record.toStdString());
    ASSERT_TRUE(std::holds_alternative<GameRecord>(parsed));
    RecordingSink sink;
    GameSession again(sink, 26, 1); // no word list: the answer is the id's
    again.startUp();
    ASSERT_FALSE(again.resume(std::get<GameRecord>(parsed)));
    EXPECT_EQ(again.activeGame().state().checkedLine, 1);
    EXPECT_EQ(again.activeGame().state().typedCount, 0);
    EXPECT_EQ(again.activeGame().state().answer, "HOUSE");

    p.session.play(Move::backspace());
    p.session.play(Move::backspace());
    p.type("HOUSE");
    ASSERT_EQ(p.session.activeGame().gameEnd().ending, Ending::Won);
    EXPECT_FALSE(history.progress());
    const auto games = history.games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].gameId.toStdString(), encodeGameId(house()));
    EXPECT_EQ(games[0].summary.result, GameResult::Won);
    EXPECT_EQ(games[0].summary.linesUsed, 2);
    EXPECT_EQ(games[0].summary.length, 5);
    EXPECT_EQ(games[0].linesAvailable, 11);
    EXPECT_GT(games[0].score, 0);
    EXPECT_TRUE(std::holds_alternative<GameRecord>(parseRecord(games[0].record.toStdString())));
}

TEST_F(Recorder, LeftGamesAreAbandonedAndADailyDateCountsOnce) {
    History history(path);
    ASSERT_EQ(history.open(), History::State::Writable);
    Played p(history);
    const QString date = QStringLiteral("2026-12-13");
    p.recorder.expectDaily(date);
    ASSERT_FALSE(p.session.startIdentity(house()));
    p.type("SHOUT");
    p.recorder.expectDaily(date);                   // the same date again: practice
    ASSERT_FALSE(p.session.startIdentity(house())); // New leaves the first
    p.type("HOUSE");
    ASSERT_FALSE(p.session.startIdentity(house())); // neither daily nor checked
    p.session.quit();

    const auto games = history.games();
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].summary.result, GameResult::Abandoned);
    EXPECT_EQ(games[0].summary.linesUsed, 1);
    EXPECT_EQ(games[0].summary.dailyDate, "2026-12-13");
    EXPECT_FALSE(games[0].summary.practice);
    EXPECT_EQ(games[1].summary.result, GameResult::Won);
    EXPECT_EQ(games[1].summary.dailyDate, "2026-12-13");
    EXPECT_TRUE(games[1].summary.practice);
    EXPECT_EQ(games[2].summary.result, GameResult::Abandoned);
    EXPECT_EQ(games[2].summary.dailyDate, "");
    EXPECT_TRUE(history.dailyPlayed(date));
    EXPECT_FALSE(history.progress());
}

TEST_F(Recorder, ADatabaseThatCannotBeWrittenLeavesTheGamePlaying) {
    // A folder that is a file cannot hold a database, not even for root.
    QFile blocker(dir.filePath(QStringLiteral("folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    History history(dir.filePath(QStringLiteral("folder/history.sqlite")));
    history.open();
    Played p(history);
    ASSERT_FALSE(p.session.startIdentity(house()));
    p.type("SHOUTHOUSE");
    EXPECT_EQ(p.session.activeGame().gameEnd().ending, Ending::Won);
    EXPECT_TRUE(history.games().empty());
    EXPECT_EQ(history.state(), History::State::Unavailable);
    EXPECT_EQ(history.notices().size(), 1);
}

// The driver with a history records what it plays; `id` names the stored game, and `game`
// plays it again.
TEST_F(Recorder, TheDriverRecordsThroughTheSameRecorder) {
    std::string id;
    {
        History history(path);
        ASSERT_EQ(history.open(), History::State::Writable);
        HistoryRecorder recorder(history);
        std::istringstream in("words HOUSE\nseed 3\nset minLength 5\nset maxLength 5\nstart\n"
                              "type SHOUT\nid\n");
        std::ostringstream out;
        ASSERT_EQ(script::runScript(in, out, &recorder), 0) << out.str();
        const std::string text = out.str();
        const auto at = text.find("id: ");
        ASSERT_NE(at, std::string::npos) << text;
        id = text.substr(at + 4, text.find('\n', at) - at - 4);
    }
    History history(path);
    ASSERT_EQ(history.open(), History::State::Writable);
    const auto games = history.games();
    ASSERT_EQ(games.size(), 1u); // left open at the end of the script, as Quit leaves it
    EXPECT_EQ(games[0].gameId.toStdString(), id);
    EXPECT_EQ(games[0].summary.result, GameResult::Abandoned);
    EXPECT_EQ(games[0].summary.linesUsed, 1);

    std::istringstream in("game " + id + "\nid\ntype HOUSE\ngame 1-0000-0000\n");
    std::ostringstream out;
    EXPECT_EQ(script::runScript(in, out), 1);
    EXPECT_NE(out.str().find("id: " + id + '\n'), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("error: line 4: game 1-0000-0000: "), std::string::npos) << out.str();
}

} // namespace
