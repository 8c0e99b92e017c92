// Random runs of play over every route that reaches the history (start, typing, tokens, Esc,
// Hard and Strict switched on or off, New, Home, Today's puzzle on random dates, continue, set
// aside, a game id, Quit, and the program killed between two moves), on a real history file. After
// each step the history must hold exactly the games a player would expect: each game that ended, or
// was left or set aside after a checked line, once; an untouched game never; the game in progress
// exactly when one was left unfinished; each date's daily counted at most once. Each kept game
// replays from its record to the board it ended on, and the figures from the rows equal the figures
// recomputed from the records.
//
// LEXORA_ROUTE_RUNS sets the number of runs (the sanitizer build sets fewer), LEXORA_ROUTE_SEED
// the first seed; both are printed.
#include "game/daily.h"
#include "game/recordid.h"
#include "game/routes.h"
#include "history/history.h"
#include "history/recorder.h"
#include "history/statistics.h"
#include "tests/support/gamedump.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <random>

using namespace lexora;
using lexora::testing::dumpGame;
using lexora::testing::firstDifference;
using lexora::testing::RecordingSink;

namespace {

const char* const Words[] = {"CAT",   "DOG",   "TREE",  "HOUSE",  "MOUSE",
                             "CRANE", "TABLE", "PLANT", "GARDEN", "PLANET"};
const char* const Dates[] = {"2026-12-13", "2026-12-14", "2027-02-28"};

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

void fillWords(GameSession& s) {
    for (const char* w : Words)
        s.words().addField(w);
}

// What the player would expect the history to hold, from what the session told: each game is
// counted when it ends, or when it is left by New or set aside after a checked line; a game
// left by Home, Quit or a kill waits, as the game in progress, to be continued or declined.
struct Model : GameObserver {
    struct Game {
        int checked = 0;
        bool resumed = false; // continued from the history: its progress is there already
    };
    GameObserver* next = nullptr; // the recorder, told first
    std::optional<Game> current;  // the game being kept, while it is played
    std::optional<Game> pending;  // the game in progress waiting in the history
    int expected = 0;             // games the history should hold
    // Boards of the games that ended, in the order they ended, to compare with their replay.
    std::deque<std::string> endedBoards;
    const GameSession* session = nullptr;

    void decline(const Game& g) {
        if (g.checked > 0) ++expected;
    }
    void gameStarted(const GameRecord& r) override {
        next->gameStarted(r);
        if (pending) decline(*pending); // another game declines the waiting one
        pending.reset();
        current = Game{};
    }
    void moveApplied(const GameRecord& r, bool lineChecked) override {
        next->moveApplied(r, lineChecked);
        if (current && lineChecked) ++current->checked;
    }
    void tokenBought(const GameRecord& r) override { next->tokenBought(r); }
    void gameEnded(const GameRecord& r, const GameOutcome& o) override {
        next->gameEnded(r, o);
        if (!current) return;
        ++expected;
        endedBoards.push_back(dumpGame(*session, r.board));
        current.reset();
    }
    void gameLeft(const GameRecord& r, LeftBy by) override {
        next->gameLeft(r, by);
        if (!current) return;
        if (by == LeftBy::New)
            decline(*current);
        else
            pending = current; // kept to be offered again, as it stood
        current.reset();
    }
    // The program ends without a word: what the history holds of the game being played is
    // its progress at the last checked line, if it has any.
    void killed() {
        if (current && (current->checked > 0 || current->resumed)) pending = current;
        current.reset();
    }
    void continued() {
        current = pending;
        current->resumed = true;
        pending.reset();
    }
};

// One run of the program: the history file opened, the session and its routes on it.
struct Program {
    Program(const QString& path, Model& model, std::uint64_t seed)
        : history(path), session(sink, 26, seed), routes(session) {
        history.open();
        store = std::make_unique<HistoryStore>(history);
        fillWords(session);
        session.startUp();
        routes.setHistory(store.get(), true);
        model.next = routes.recorder();
        model.session = &session;
        session.setObserver(&model);
    }
    ~Program() { session.setObserver(nullptr); }
    History history;
    std::unique_ptr<HistoryStore> store;
    RecordingSink sink;
    GameSession session;
    Routes routes;
};

class Player {
  public:
    explicit Player(std::uint32_t seed) : rng_(seed) {}
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }
    std::uint32_t draw() { return static_cast<std::uint32_t>(rng_()); }

    void chooseOptions(GameSession& s) {
        GameOptions& o = s.panel().record();
        o.words = o.numbers = o.alphabet = o.extreme = o.own = false;
        (chance(70) ? o.words : o.numbers) = true;
        o.allBlank = chance(50);
        o.moveRight = chance(10);
        o.plus = chance(10);
        o.ufo = chance(15);
        o.vertical = chance(25);
        o.minLength = 3 + below(3);
        o.maxLength = o.minLength + below(3);
    }
    void typeAnswer(GameSession& s) {
        const std::string answer = s.activeGame().state().answer;
        for (const char c : answer)
            s.play(Move::type(c));
    }
    Move move() {
        const int pick = below(100);
        if (pick < 75) {
            static const char keys[] = "ACDEGHLMNOPRSTU0123456789";
            return Move::type(keys[below(static_cast<int>(sizeof keys) - 1)]);
        }
        if (pick < 83) return Move::token(below(TokenCount));
        if (pick < 88) return Move::backspace();
        if (pick < 91) return Move::esc();
        return Move::type(keysTyped());
    }

  private:
    static int keysTyped() { return 'E'; }
    std::mt19937 rng_;
};

// The kept rows against the model and the records.
class Checker {
  public:
    Checker(Model& model, std::uint32_t seed) : model_(model), seed_(seed) {}

    void check(Program& p, const std::string& step) {
        const std::vector<GameSummary>& kept = p.history.summaries();
        ASSERT_EQ(static_cast<int>(kept.size()), model_.expected)
            << "seed " << seed_ << " after " << step;
        const bool inProgress = p.history.progress().has_value();
        const bool expectProgress =
            model_.pending ||
            (model_.current && (model_.current->checked > 0 || model_.current->resumed));
        ASSERT_EQ(inProgress, expectProgress) << "seed " << seed_ << " after " << step;
        std::map<std::string, int> counted;
        for (const GameSummary& g : kept)
            if (!g.dailyDate.empty() && !g.practice) ++counted[g.dailyDate];
        for (const auto& [date, n] : counted)
            ASSERT_EQ(n, 1) << "seed " << seed_ << ": daily " << date << " counted twice";
        const char* date = Dates[seen_ % 3];
        ASSERT_EQ(p.history.dailyPlayed(QString::fromLatin1(date)), counted.count(date) > 0);
        if (kept.size() == seen_) return;
        const std::vector<StoredGame> games = p.history.games();
        ASSERT_EQ(games.size(), kept.size());
        for (std::size_t i = seen_; i < games.size(); ++i)
            replay(games[i], step);
        seen_ = games.size();
    }

    // The figures of the rows, and the same figures from what the records replay to.
    void checkFigures(Program& p) {
        const std::vector<StoredGame> games = p.history.games();
        std::vector<GameSummary> fromRecords;
        for (const StoredGame& g : games) {
            const auto record = readRecord(g.record.toStdString());
            ASSERT_TRUE(record);
            GameSummary s = summaryOf(identityOf(*record));
            s.dailyDate = g.summary.dailyDate;
            s.practice = g.summary.practice;
            s.result = replayedResult_[g.rowId];
            s.linesUsed = replayedLines_[g.rowId];
            fromRecords.push_back(s);
        }
        ASSERT_EQ(p.history.summaries(), fromRecords) << "seed " << seed_;
        for (const std::string& today : {std::string(Dates[1]), std::string()}) {
            const Figures a = computeFigures(p.history.summaries(), {}, today);
            const Figures b = computeFigures(fromRecords, {}, today);
            EXPECT_EQ(a.played, b.played);
            EXPECT_EQ(a.won, b.won);
            EXPECT_EQ(a.bestStreak, b.bestStreak);
            EXPECT_EQ(a.currentDailyStreak, b.currentDailyStreak);
            EXPECT_EQ(a.winsByLines, b.winsByLines);
        }
    }

  private:
    void replay(const StoredGame& g, const std::string& step) {
        const auto record = readRecord(g.record.toStdString());
        ASSERT_TRUE(record) << "seed " << seed_ << " after " << step;
        RecordingSink sink;
        GameSession s(sink, 26, 1);
        fillWords(s);
        s.startUp();
        const auto failure = s.resume(*record);
        ASSERT_FALSE(failure) << "seed " << seed_ << ": " << *failure;
        const LineGame& game =
            record->board == LineGame::Kind::Vertical ? s.vertical() : s.horizontal();
        const Ending ending = game.gameEnd().ending;
        const GameResult result = ending == Ending::Won           ? GameResult::Won
                                  : ending == Ending::OutOfLines  ? GameResult::OutOfLines
                                  : ending == Ending::AnswerShown ? GameResult::AnswerShown
                                                                  : GameResult::Abandoned;
        ASSERT_EQ(result, g.summary.result) << "seed " << seed_ << " after " << step;
        replayedResult_[g.rowId] = result;
        replayedLines_[g.rowId] =
            result == GameResult::Abandoned ? s.linesCheckedInGame() : game.gameEnd().lines;
        EXPECT_EQ(replayedLines_[g.rowId], g.summary.linesUsed) << "seed " << seed_;
        if (result != GameResult::Abandoned) {
            ASSERT_FALSE(model_.endedBoards.empty());
            const std::string live = model_.endedBoards.front();
            model_.endedBoards.pop_front();
            const std::string again = dumpGame(s, record->board);
            EXPECT_EQ(firstDifference(again, live), "") << "seed " << seed_ << " after " << step;
        }
    }

    Model& model_;
    std::uint32_t seed_;
    std::size_t seen_ = 0;
    std::map<qint64, GameResult> replayedResult_;
    std::map<qint64, int> replayedLines_;
};

// What the runs went through, printed with the seeds: a property that held over nothing
// proves nothing.
struct Coverage {
    long kept = 0, won = 0, dailies = 0, continued = 0, kills = 0, withModes = 0;
};
Coverage coverage;

// One run: a history of its own, up to a few programs one after the other, each a few dozen
// steps. Returns the number of steps.
int playRun(const QString& folder, std::uint32_t seed) {
    const QString path = folder + QStringLiteral("/run-%1.sqlite").arg(seed);
    Player player(seed);
    Model model;
    Checker checker(model, seed);
    auto program = std::make_unique<Program>(path, model, player.draw());
    std::string today = Dates[0];
    int steps = 0;
    const int length = 10 + player.below(50);
    for (int i = 0; i < length && !::testing::Test::HasFatalFailure(); ++i, ++steps) {
        Program& p = *program;
        GameSession& s = p.session;
        std::string step;
        const int pick = player.below(100);
        if (pick < 10) {
            step = "start";
            player.chooseOptions(s);
            s.pressStart();
        } else if (pick < 42) {
            step = "move";
            s.play(player.move());
        } else if (pick < 45) {
            // Switched on before a game's first check, the game is played in the mode; after
            // it, only for the games to come; switched off, the game no longer counts as it.
            const GameModes modes{player.chance(50), player.chance(50)};
            step = std::string("modes") + (modes.hard ? " hard" : "") +
                   (modes.strict ? " strict" : "");
            s.setModes(modes);
        } else if (pick < 52) {
            step = "answer";
            player.typeAnswer(s);
        } else if (pick < 58) {
            step = "home";
            if (s.record() && s.record()->board == LineGame::Kind::Vertical)
                s.homeFromVertical();
            else
                s.homeFromHorizontal();
        } else if (pick < 68) {
            today = Dates[player.below(3)];
            step = "daily " + today;
            const auto saved = p.store->gameInProgress();
            const bool continues = saved && saved->dailyDate == today && !saved->practice &&
                                   !(p.routes.recorder()->playing() && s.gameOpen());
            const RouteResult r = p.routes.daily(today);
            if (continues && r.to != Screen::Same) {
                model.continued();
                ++coverage.continued;
            }
        } else if (pick < 74) {
            step = "continue";
            const bool continues = model.pending.has_value() && !model.current;
            const RouteResult r = p.routes.continueGame();
            if (continues && r.to != Screen::Same) {
                model.continued();
                ++coverage.continued;
            }
        } else if (pick < 79) {
            step = "set aside";
            const bool had = model.pending.has_value() && !model.current;
            p.routes.setAside();
            if (had) {
                model.decline(*model.pending);
                model.pending.reset();
            }
        } else if (pick < 85) {
            // A game id: today's puzzle's (from a friend's share) or the game on the board.
            std::string id;
            if (player.chance(50) || !s.record())
                id = encodeGameId(*dailyGame(today, s.words()).identity);
            else
                id = encodeGameId(identityOf(*s.record()));
            step = "game " + id;
            const auto saved = p.store->gameInProgress();
            // The day's puzzle by an id of it with modes is the day's puzzle all the same.
            GameIdentity plain = *decodeGameId(id).identity;
            plain.modes = {};
            const bool todays = plain == *dailyGame(today, s.words()).identity;
            const bool continues = todays && !p.store->dailyPlayed(today) && saved &&
                                   saved->dailyDate == today && !saved->practice &&
                                   !(p.routes.recorder()->playing() && s.gameOpen());
            const RouteResult r = p.routes.playGameId(id, today);
            if (continues && r.to != Screen::Same) model.continued();
        } else if (pick < 93) {
            step = "kill";
            ++coverage.kills;
            program.reset();
            model.killed();
            program = std::make_unique<Program>(path, model, player.draw());
        } else {
            step = "quit";
            s.quit();
            program.reset();
            program = std::make_unique<Program>(path, model, player.draw());
        }
        checker.check(*program, step);
    }
    if (!::testing::Test::HasFatalFailure()) checker.checkFigures(*program);
    for (const GameSummary& g : program->history.summaries()) {
        ++coverage.kept;
        coverage.won += g.result == GameResult::Won;
        coverage.dailies += !g.dailyDate.empty() && !g.practice;
        coverage.withModes += g.modes.any();
    }
    program.reset();
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    return steps;
}

TEST(RouteProperty, RandomRunsKeepEachGameOnceAndReplayIt) {
    const long runs = envNumber("LEXORA_ROUTE_RUNS", 1000);
    const auto first = static_cast<std::uint32_t>(envNumber("LEXORA_ROUTE_SEED", 1));
    // On a memory file system where there is one: a run writes a little at every checked line.
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir folder(base + QStringLiteral("/lexora-routes-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    long steps = 0;
    for (long run = 0; run < runs && !::testing::Test::HasFatalFailure(); ++run)
        steps += playRun(folder.path(), first + static_cast<std::uint32_t>(run));
    std::printf("route property: seeds %u..%ld, %ld runs, %ld steps; %ld games kept (%ld won, "
                "%ld counted dailies, %ld in Hard or Strict), %ld continued, %ld kills\n",
                first, static_cast<long>(first) + runs - 1, runs, steps, coverage.kept,
                coverage.won, coverage.dailies, coverage.withModes, coverage.continued,
                coverage.kills);
}

} // namespace
