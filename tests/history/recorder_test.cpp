// The session's games reach the history through the recorder: the game in progress after each
// checked line (and it resumes from there), each ended or left game whole with its id, the
// daily game counted once, and nothing of a failing database ever reaching the game.
#include "game/kindname.h"
#include "game/recordid.h"
#include "game/session.h"
#include "game/share.h"
#include "history/history.h"
#include "history/historycommands.h"
#include "history/recorder.h"
#include "history/statistics.h"
#include "tests/support/recordingsink.h"
#include "tools/script/scriptrunner.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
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
    p.session.quit();                               // left untouched: not played, not kept

    const auto games = history.games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].summary.result, GameResult::Abandoned);
    EXPECT_EQ(games[0].summary.linesUsed, 1);
    EXPECT_EQ(games[0].summary.dailyDate, "2026-12-13");
    EXPECT_FALSE(games[0].summary.practice);
    EXPECT_EQ(games[1].summary.result, GameResult::Won);
    EXPECT_EQ(games[1].summary.dailyDate, "2026-12-13");
    EXPECT_TRUE(games[1].summary.practice);
    EXPECT_TRUE(history.dailyPlayed(date));
    EXPECT_FALSE(history.progress());
}

// A game left before its first checked line was not played: New, Home then Set aside, Quit
// keep nothing of it, and a daily puzzle so left is still the day's to play.
TEST_F(Recorder, AnUntouchedGameIsNeverKept) {
    History history(path);
    ASSERT_EQ(history.open(), History::State::Writable);
    const QString date = QStringLiteral("2026-12-14");
    for (const bool keepLeft : {false, true}) {
        Played p(history);
        p.recorder.setKeepsLeftGames(keepLeft);
        p.recorder.expectDaily(date);
        ASSERT_FALSE(p.session.startIdentity(house()));
        p.type("HOU");                                  // typed, never checked
        ASSERT_FALSE(p.session.startIdentity(house())); // New
        p.recorder.expectDaily(date);
        ASSERT_FALSE(p.session.startIdentity(house()));
        ASSERT_EQ(p.session.homeFromHorizontal(), Screen::Home);
        if (keepLeft) {
            ASSERT_TRUE(history.progress()); // offered again, as it stood
            EXPECT_EQ(history.progress()->linesChecked, 0);
            EXPECT_TRUE(p.recorder.setAside());
        }
        ASSERT_FALSE(p.session.startIdentity(house()));
        p.session.quit();
        EXPECT_TRUE(history.games().empty());
        // Quit keeps it to be offered when left games are kept, untouched as it is.
        EXPECT_EQ(history.progress().has_value(), keepLeft);
        EXPECT_FALSE(history.dailyPlayed(date));
        history.clearProgress();
    }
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

// The window keeps a game left by Home or Quit for the player to come back to: it stays the
// game in progress, exactly as it stood, until continued or declined; New still abandons.
TEST_F(Recorder, KeptLeftGamesWaitToBeContinuedOrDeclined) {
    History history(path);
    ASSERT_EQ(history.open(), History::State::Writable);
    Played p(history);
    p.recorder.setKeepsLeftGames(true);
    ASSERT_FALSE(p.session.startIdentity(house()));
    p.type("SHOUT");
    p.type("HO"); // typed since the check: kept too
    ASSERT_EQ(p.session.homeFromHorizontal(), Screen::Home);
    EXPECT_TRUE(history.games().empty());
    auto progress = history.progress();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->linesChecked, 1);

    // Continued in another session (a later run), where it stood, and played on.
    Played later(history);
    later.recorder.setKeepsLeftGames(true);
    const auto parsed = parseRecord(progress->record.toStdString());
    ASSERT_TRUE(std::holds_alternative<GameRecord>(parsed));
    const int before = later.session.horizontal().checksMade();
    ASSERT_FALSE(later.session.resume(std::get<GameRecord>(parsed)));
    const int checked = later.session.horizontal().checksMade() - before;
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(later.session.activeGame().state().typedCount, 2);
    later.recorder.resumed(*progress, checked);
    later.type("USE"); // HOUSE: the second line wins
    ASSERT_EQ(later.session.activeGame().gameEnd().ending, Ending::Won);
    auto games = history.games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].summary.result, GameResult::Won);
    EXPECT_EQ(games[0].summary.linesUsed, 2);
    EXPECT_EQ(games[0].started, progress->started);
    EXPECT_FALSE(history.progress());

    // Left by Quit, then declined by starting another game: stored as abandoned first.
    ASSERT_FALSE(later.session.startIdentity(house()));
    later.type("SHOUT");
    later.type("SHOUT");
    later.session.quit();
    ASSERT_EQ(history.games().size(), 1u);
    ASSERT_TRUE(history.progress());
    EXPECT_EQ(history.progress()->linesChecked, 2);
    ASSERT_FALSE(later.session.startIdentity(house()));
    games = history.games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].summary.result, GameResult::Abandoned);
    EXPECT_EQ(games[1].summary.linesUsed, 2);
    EXPECT_FALSE(history.progress());

    // New on the board abandons at once; a game left by Home and set aside is abandoned.
    later.type("SHOUT");
    ASSERT_FALSE(later.session.startIdentity(house()));
    EXPECT_EQ(history.games().size(), 3u);
    ASSERT_EQ(later.session.homeFromHorizontal(), Screen::Home);
    EXPECT_EQ(history.games().size(), 3u);
    EXPECT_TRUE(later.recorder.setAside());  // untouched: dropped, not kept
    EXPECT_FALSE(later.recorder.setAside()); // nothing left to set aside
    games = history.games();
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[2].summary.result, GameResult::Abandoned);
    EXPECT_EQ(games[2].summary.linesUsed, 1);
    EXPECT_FALSE(history.progress());
}

// Bought tokens count in a left game, whether it is stored at once (New) or kept to be
// continued and set aside later, in this run or the next.
TEST_F(Recorder, TokensBoughtInALeftGameAreStoredWithIt) {
    History history(path);
    ASSERT_EQ(history.open(), History::State::Writable);
    Played p(history);
    p.recorder.setKeepsLeftGames(true);
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept, then set aside" : "left by New");
        ASSERT_FALSE(p.session.startIdentity(house()));
        p.type("SHOUT");
        // The tokens used stay used in the next game: each round takes fresh ones.
        const int small = keep ? 1 : 0;
        const int large = keep ? 8 : 7;
        p.session.play(Move::token(small)); // one line
        p.session.play(Move::token(large)); // five lines
        p.session.play(Move::token(large)); // gone already: nothing bought
        ASSERT_FALSE(p.session.horizontal().tokenVisible(large));
        if (keep) {
            ASSERT_EQ(p.session.homeFromHorizontal(), Screen::Home);
            ASSERT_TRUE(history.progress());
            EXPECT_EQ(history.progress()->tokensBought, 2);
            Played later(history); // the next run declines it
            EXPECT_TRUE(later.recorder.setAside());
        } else {
            ASSERT_FALSE(p.session.startIdentity(house())); // New
        }
        const auto games = history.games();
        ASSERT_FALSE(games.empty());
        EXPECT_EQ(games.back().summary.result, GameResult::Abandoned);
        EXPECT_EQ(games.back().tokensBought, 2);
        EXPECT_EQ(games.back().linesAvailable, 11 + 6);
    }
}

// Lines available are the lines the board offered plus the lines bought: the board's count,
// the share's and the stored one are the same number, on either board and either layout.
TEST_F(Recorder, LinesAvailableAreTheBoardsOwnAfterTokens) {
    struct Case {
        BoardKind board;
        int limit;
        std::vector<int> tokens;
        int available;
    };
    const std::vector<Case> cases{
        {BoardKind::Horizontal, 26, {3}, 12},
        {BoardKind::Horizontal, 26, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 41},
        {BoardKind::Vertical, 20, {6}, 21},
        {BoardKind::Vertical, 26, {2}, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available);
        QTemporaryDir own;
        History history(own.filePath(QStringLiteral("history.sqlite")));
        ASSERT_EQ(history.open(), History::State::Writable);
        HistoryRecorder recorder(history);
        RecordingSink sink;
        GameSession session(sink, c.limit, 7);
        session.startUp();
        session.setObserver(&recorder);
        GameIdentity g = house();
        g.board = c.board;
        if (c.board == BoardKind::Vertical) g.columns = c.limit;
        ASSERT_FALSE(session.startIdentity(g));
        for (const char ch : std::string("SHOUT"))
            session.play(Move::type(ch));
        for (const int t : c.tokens)
            session.play(Move::token(t));
        for (const char ch : std::string("HOUSE"))
            session.play(Move::type(ch));
        ASSERT_EQ(session.activeGame().gameEnd().ending, Ending::Won);
        EXPECT_EQ(session.activeGame().lineCount().total, c.available);
        const auto games = history.games();
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].linesAvailable, c.available);
        EXPECT_EQ(games[0].tokensBought, static_cast<int>(c.tokens.size()));
    }
}

// A saved game whose record no longer reads is set aside under its id, record text and all;
// with an unreadable id as well it is dropped, and neither stops the next game.
TEST_F(Recorder, AnUnreadableGameInProgressIsSetAside) {
    History history(path);
    ASSERT_EQ(history.open(), History::State::Writable);
    GameInProgress broken;
    broken.gameId = QString::fromStdString(encodeGameId(house()));
    broken.record = QStringLiteral("lexora-record 99\nanything");
    broken.started = QDateTime::currentDateTime();
    broken.linesChecked = 3;
    ASSERT_TRUE(history.saveProgress(broken));
    Played p(history);
    EXPECT_TRUE(p.recorder.setAside());
    auto games = history.games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].record, broken.record);
    EXPECT_EQ(games[0].summary.length, 5);
    EXPECT_EQ(games[0].summary.linesUsed, 3);
    EXPECT_EQ(games[0].summary.result, GameResult::Abandoned);

    broken.gameId = QStringLiteral("not an id");
    ASSERT_TRUE(history.saveProgress(broken));
    ASSERT_FALSE(p.session.startIdentity(house())); // declines it
    EXPECT_FALSE(history.progress());
    EXPECT_EQ(history.games().size(), 1u);
    p.type("HOUSE");
    EXPECT_EQ(history.games().size(), 2u);
}

TEST(UnfinishedGame, SaysWhatTheGameIs) {
    struct Case {
        GameIdentity identity;
        int lines;
        const char* said;
        const char* daily = "";
        bool practice = false;
    };
    GameIdentity ufoNumbers = house();
    ufoNumbers.kind = AnswerKind::Numbers;
    ufoNumbers.ufo = true;
    ufoNumbers.answer = "123456";
    ufoNumbers.minLength = ufoNumbers.maxLength = 6;
    GameIdentity vertical = house();
    vertical.board = BoardKind::Vertical;
    GameIdentity hardVertical = vertical;
    hardVertical.modes = {true, false};
    GameIdentity bothModes = house();
    bothModes.modes = {true, true};
    const Case cases[] = {
        {house(), 3, "Unfinished game: Words, 5 letters, 3 lines checked"},
        {house(), 1, "Unfinished game: Words, 5 letters, 1 line checked"},
        {house(), 0, "Unfinished game: Words, 5 letters, no lines checked"},
        {ufoNumbers, 2, "Unfinished game: UFO Numbers, 6 digits, 2 lines checked"},
        {vertical, 4, "Unfinished game: Words, 5 letters, vertical board, 4 lines checked"},
        {hardVertical, 2,
         "Unfinished game: Words, 5 letters (Hard), vertical board, 2 lines checked"},
        {bothModes, 0, "Unfinished game: Words, 5 letters (Hard, Strict), no lines checked"},
        {house(), 1, "Unfinished game: Words, 5 letters, daily puzzle 2026-12-13, 1 line checked",
         "2026-12-13"},
        {house(), 1,
         "Unfinished game: Words, 5 letters, daily puzzle 2026-12-13, practice, 1 line checked",
         "2026-12-13", true},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        GameSession session(sink, 26, 1);
        session.startUp();
        ASSERT_FALSE(session.startIdentity(c.identity));
        ASSERT_TRUE(session.record());
        EXPECT_EQ(
            describeUnfinished(*session.record(), c.lines, QString::fromLatin1(c.daily), c.practice)
                .toStdString(),
            c.said);
    }
}

// A game's kind has one name wherever the player meets it: the offer of the unfinished game,
// the shared result's header, the statistics' selection of that kind and the --stats figures.
TEST(UnfinishedGame, EveryKindHasOneNameEverywhere) {
    struct Case {
        AnswerKind kind;
        bool ufo;
        const char* answer;
        const char* name;   // the game's kind
        const char* length; // its answer's length
    };
    const Case cases[] = {
        {AnswerKind::Words, false, "HOUSE", "Words", "5 letters"},
        {AnswerKind::Reverse, false, "HOUSE", "Words Reverse", "5 letters"},
        {AnswerKind::Numbers, false, "123456", "Numbers", "6 digits"},
        {AnswerKind::Alphabet, false, "QXZJK", "Alphabet", "5 letters"},
        {AnswerKind::Extreme, false, "A1B2C3D", "Extreme", "7 characters"},
        {AnswerKind::Own, false, "HOUSE", "Own word", "5 letters"},
        {AnswerKind::Words, true, "HOUSE", "UFO Words", "5 letters"},
        {AnswerKind::Reverse, true, "HOUSE", "UFO Words Reverse", "5 letters"},
        {AnswerKind::Numbers, true, "123456", "UFO Numbers", "6 digits"},
        {AnswerKind::Alphabet, true, "QXZJK", "UFO Alphabet", "5 letters"},
        {AnswerKind::Extreme, true, "A1B2C3D", "UFO Extreme", "7 characters"},
        {AnswerKind::Own, true, "HOUSE", "UFO Own word", "5 letters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameIdentity identity = house();
        identity.kind = c.kind;
        identity.ufo = c.ufo;
        identity.family = c.ufo ? Family::Ufo : Family::Normal;
        identity.answer = c.answer;
        identity.minLength = identity.maxLength = static_cast<int>(identity.answer.size());
        EXPECT_EQ(gameKindName(c.kind, c.ufo), c.name);

        RecordingSink sink;
        GameSession session(sink, 26, 1);
        session.startUp();
        ASSERT_FALSE(session.startIdentity(identity));
        ASSERT_TRUE(session.record());
        EXPECT_EQ(describeUnfinished(*session.record(), 2),
                  QStringLiteral("Unfinished game: %1, %2, 2 lines checked")
                      .arg(QLatin1String(c.name), QLatin1String(c.length)));

        // A plain Words game's share names no variant at all.
        const std::string marker = variantMarker(identityOf(*session.record()));
        if (c.kind == AnswerKind::Words && !c.ufo)
            EXPECT_EQ(marker, "");
        else
            EXPECT_EQ(marker, c.name);

        GameSummary played;
        played.family = identity.family;
        played.kind = c.kind;
        played.length = static_cast<int>(identity.answer.size());
        played.result = GameResult::Won;
        played.linesUsed = 3;
        const std::vector<TitledSelection> selections = selectionsOf({played});
        const std::string kind = kindName(c.kind);
        EXPECT_TRUE(
            std::any_of(selections.begin(), selections.end(), [&](const TitledSelection& t) {
                return t.title == kind && t.selection.kind == c.kind;
            }));
        EXPECT_TRUE(statisticsText({played}, QStringLiteral("2026-12-13"))
                        .contains(QString::fromStdString(kind) + QStringLiteral(": played 1")));
    }
}

// The driver with a history records what it plays as the window does: a game open at the end
// is the game in progress (as Quit leaves it), which the next script continues; `id` names it,
// and `game` plays it again.
TEST_F(Recorder, TheDriverRecordsThroughTheSameRecorder) {
    std::string id;
    const auto run = [&](const std::string& script) {
        History history(path);
        EXPECT_EQ(history.open(), History::State::Writable);
        HistoryStore store(history);
        std::istringstream in(script);
        std::ostringstream out;
        EXPECT_EQ(script::runScript(in, out, &store), 0) << out.str();
        return out.str();
    };
    const std::string text = run("words HOUSE\nseed 3\nset minLength 5\nset maxLength 5\nstart\n"
                                 "type SHOUT\nid\n");
    const auto at = text.find("id: ");
    ASSERT_NE(at, std::string::npos) << text;
    id = text.substr(at + 4, text.find('\n', at) - at - 4);
    {
        History history(path);
        ASSERT_EQ(history.open(), History::State::Writable);
        EXPECT_TRUE(history.games().empty());
        ASSERT_TRUE(history.progress());
        EXPECT_EQ(history.progress()->gameId.toStdString(), id);
        EXPECT_EQ(history.progress()->linesChecked, 1);
    }
    EXPECT_EQ(run("words HOUSE\noffer\ncontinue\ntype HOUSE\n"),
              "offer: Unfinished game: Words, 5 letters, 1 line checked. Set aside keeps it as "
              "given up (a loss).\n");
    History history(path);
    ASSERT_EQ(history.open(), History::State::Writable);
    const auto games = history.games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].gameId.toStdString(), id);
    EXPECT_EQ(games[0].summary.result, GameResult::Won);
    EXPECT_EQ(games[0].summary.linesUsed, 2);

    std::istringstream in("game " + id + "\nid\ntype HOUSE\ngame 1-0000-0000\n");
    std::ostringstream out;
    EXPECT_EQ(script::runScript(in, out), 1);
    EXPECT_NE(out.str().find("id: " + id + '\n'), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("error: line 4: game 1-0000-0000: "), std::string::npos) << out.str();
}

} // namespace
