/*
 * Plays random games on live sessions and checks that each game's record, written to text, parsed
 * and resumed on a new session, rebuilds the same board, messages and record. A seeded Player
 * chooses options and moves, and replayed does the round trip and resume. StartCount and Log are
 * observers that count or transcribe what a session reports at starts, checked moves, endings and
 * leavings. Scripted wraps a one-word session with a scripted random source, so the observer and
 * resume tests can drive exact games.
 */
#include "game/session.h"
#include "tests/support/gamedump.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace lexora {
namespace {

using testing::dumpGame;
using testing::firstDifference;
using testing::RecordingSink;

// The words run from three to fourteen letters. The original and the replaying session get the
// same list, since resume refuses a record whose draws now pick another answer.
const char* const Words[] = {
    "CAT",        "DOG",      "TREE",     "HOUSE",         "PLANET",        "GARDEN",
    "KITCHEN",    "ELEPHANT", "QUESTION", "MOUNTAINS",     "NOTEBOOKS",     "BLACKBOARD",
    "STRAWBERRY", "APPLE",    "ZEBRA",    "ABCDEFGHIJKLM", "ABCDEFGHIJKLMN"};

void fillWords(GameSession& s) {
    for (const char* w : Words)
        s.words().addField(w);
}

// A random player over a seeded generator: random options, starts, and every kind of move,
// typing the answer now and then so that games are also won.
class Player {
  public:
    explicit Player(std::uint32_t seed) : rng_(seed) {}

    // Returns a uniform value from 0 to n - 1, so n must be at least one. chance(20) is true for
    // 20 of the 100 values that below(100) can give.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }

    // Clears all five kinds and sets exactly one of them. moveLeft and superPlus can only be set
    // when moveRight and plus are not. minLength falls in 3 to 7, and maxLength falls from there
    // to minLength + 7, at most 14.
    void chooseOptions(GameSession& s) {
        GameOptions& o = s.panel().record();
        o.words = o.numbers = o.alphabet = o.extreme = o.own = false;
        switch (below(5)) {
        case 0:
            o.words = true;
            break;
        case 1:
            o.numbers = true;
            break;
        case 2:
            o.alphabet = true;
            break;
        case 3:
            o.extreme = true;
            break;
        default:
            o.own = true;
            break;
        }
        static const char* const own[] = {"secret", "  Blue Sky ", "R2D2C3PO",
                                          "abcdefghijklmnopqrstuvwxyz", "x y"};
        o.ownWord = own[below(5)];
        o.allBlank = chance(50);
        o.moveRight = chance(20);
        o.moveLeft = !o.moveRight && chance(20);
        o.plus = chance(20);
        o.superPlus = !o.plus && chance(20);
        o.autoIncrement = chance(30);
        o.ufo = chance(25);
        o.reverse = chance(20);
        o.vertical = chance(35);
        o.minLength = 3 + below(5);
        o.maxLength = o.minLength + below(8);
        s.panel().setMaxLimit(chance(50) ? 26 : 20);
    }

    Move nextMove(const LineGame& g) {
        // The ranges of pick give the odds: 0 to 54 types one of 26 keys and 55 to 62 erases. Then
        // come token 5, backspace 4, esc 3, f5 3, hint 4, space 4 and clearSpace 2, and the last
        // 12 type nothing.
        const int pick = below(100);
        if (pick < 55) {
            static const char keys[] = "ABCDEHILMNORSTUZ0123456789";
            // sizeof keys counts the closing null character, hence the minus one.
            return Move::type(keys[below(static_cast<int>(sizeof keys) - 1)]);
        }
        // below gives 0 to lastCell - 1, so the erased cell lies in 1 to lastCell.
        if (pick < 63) return Move::erase(1 + below(g.geometry().lastCell));
        if (pick < 68) return Move::token(below(TokenCount));
        if (pick < 72) return Move::backspace();
        if (pick < 75) return Move::esc();
        if (pick < 78) return Move::f5();
        if (pick < 82) return Move::hint();
        if (pick < 86) return Move::space();
        if (pick < 88) return Move::clearSpace();
        return Move::type(0); // a key that types nothing
    }

    // Types the current answer's characters (as keys), which may win the line. A copy: a full
    // line moves or steps the answer, which replaces the game's string.
    void typeAnswer(GameSession& s) {
        const std::string answer = s.activeGame().state().answer;
        // Lower-case letters become their capitals, so "secret" is typed as SECRET; other
        // characters, blanks included, go through unchanged.
        for (const char c : answer)
            s.play(Move::type(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
    }

  private:
    std::mt19937 rng_;
};

// Replays a record through its text form on a session of its own, as a program started
// afresh would, and returns that session.
std::unique_ptr<GameSession> replayed(const GameRecord& record, RecordingSink& sink) {
    // The text round trip comes first, so the check also covers toText and parseRecord. The new
    // session gets the same words and a ScriptedRandom with nothing pushed, not a seeded
    // generator.
    const auto parsed = parseRecord(toText(record));
    EXPECT_TRUE(std::holds_alternative<GameRecord>(parsed));
    auto s = std::make_unique<GameSession>(sink, 26, std::make_unique<ScriptedRandom>());
    fillWords(*s);
    s->startUp();
    const auto failure = s->resume(std::get<GameRecord>(parsed));
    // *failure is evaluated only when the expectation fails, that is when resume returned a
    // reason.
    EXPECT_FALSE(failure) << *failure;
    return s;
}

// pressStart can refuse or fail without starting a game; a changed count is how the test tells
// that one began.
struct StartCount : GameObserver {
    void gameStarted(const GameRecord&) override { ++starts; }
    int starts = 0;
};

TEST(Replay, RandomGamesReplayToTheSameBoardAndMessages) {
    int games = 0;
    int won = 0;
    // Seeds run on until 3000 games are checked. Rounds in which no game starts do not count, so
    // the number of seeds used is not fixed.
    for (std::uint32_t seed = 1; games < 3000; ++seed) {
        Player player(seed);
        RecordingSink sink;
        GameSession s(sink, 26, seed);
        StartCount started;
        s.setObserver(&started);
        fillWords(s);
        s.startUp();
        // A few games in a row on one session: what a board keeps between games matters.
        for (int round = 0; round < 3; ++round) {
            player.chooseOptions(s);
            // The original sink holds messages from start-up and earlier rounds. Only those shown
            // since this round's press of Start are compared with the replay's messages.
            const std::size_t firstMessage = sink.shown.size();
            const int before = started.starts;
            s.pressStart();                         // the vertical board starts its game itself
            if (started.starts == before) continue; // refused or failed: no game
            const int moves = player.below(80);
            for (int m = 0; m < moves; ++m) {
                if (player.chance(4))
                    player.typeAnswer(s);
                else
                    s.play(player.nextMove(s.activeGame()));
                // Space, then the Start button: the click is swallowed inside the game.
                if (player.chance(2)) {
                    s.play(Move::space());
                    s.play(Move::start());
                }
            }
            ASSERT_TRUE(s.record());
            const GameRecord& record = *s.record();
            RecordingSink replaySink;
            const auto again = replayed(record, replaySink);
            // firstDifference returns an empty string when the two dumps agree. On a mismatch the
            // seed, round and record text are printed, so the game can be reproduced.
            ASSERT_EQ(firstDifference(dumpGame(*again, record.board), dumpGame(s, record.board)),
                      "")
                << "seed " << seed << " round " << round << '\n'
                << toText(record);
            ASSERT_EQ(
                replaySink.shown,
                std::vector<Message>(sink.shown.begin() + static_cast<std::ptrdiff_t>(firstMessage),
                                     sink.shown.end()))
                << "seed " << seed << " round " << round;
            // Replaying must leave the record exactly as the game made it, neither lengthened nor
            // cut.
            ASSERT_EQ(again->record(), s.record());
            ++games;
            // Only games whose ending is Ending::Won count toward the total checked below.
            if (s.activeGame().gameEnd().ending == Ending::Won) ++won;
        }
    }
    // The random player also wins: the ending's path is part of what is replayed.
    EXPECT_GT(won, 100);
}

// What the observer hears, one line per call.
struct Log : GameObserver {
    void gameStarted(const GameRecord& r) override { said.push_back("started " + r.answer); }
    // Moves that were not checked leave no line, but the count in a line includes every move so
    // far.
    void moveApplied(const GameRecord& r, bool checked) override {
        if (checked) said.push_back("checked after " + std::to_string(r.moves.size()));
    }
    // Ending and LeftBy are logged as their integer values, which the expected lists below
    // compare.
    void gameEnded(const GameRecord&, const GameOutcome& o) override {
        said.push_back("ended " + std::to_string(static_cast<int>(o.ending)) + " lines " +
                       std::to_string(o.lines) + " tokens " + std::to_string(o.tokensBought) +
                       " score " + std::to_string(o.score));
    }
    void gameLeft(const GameRecord& r, LeftBy by) override {
        said.push_back("left " + std::to_string(static_cast<int>(by)) + " after " +
                       std::to_string(r.moves.size()));
    }
    std::vector<std::string> said;
};

struct Scripted {
    // Members are built in declaration order, so sink exists before session. random is assigned
    // while session's argument is built: the session's unique_ptr owns the object, and the raw
    // pointer stays usable for pushing draws while the session lives. log is built before the
    // constructor body attaches it.
    Scripted() : session(sink, 26, std::unique_ptr<RandomSource>(random = new ScriptedRandom)) {
        session.words().addField("HOUSE");
        session.startUp();
        session.panel().record().minLength = 5;
        session.panel().record().maxLength = 5;
        session.setObserver(&log);
    }
    void start() {
        // With HOUSE the only word and both lengths set to five, this draw starts each game on
        // HOUSE, as every "started HOUSE" line shows.
        random->push(0.5f); // the one word of the list
        session.pressStart();
    }
    void type(const std::string& keys) {
        for (const char c : keys)
            session.play(Move::type(c));
    }
    RecordingSink sink;
    ScriptedRandom* random;
    GameSession session;
    Log log;
};

TEST(Observer, HearsStartsChecksEndingsAndLeavings) {
    Scripted t;
    t.start();
    ASSERT_TRUE(t.session.record());
    EXPECT_EQ(t.session.record()->draws, std::vector<float>{0.5f});
    t.type("HOMES");
    t.type("HOUSE");
    t.session.homeFromHorizontal(); // after the end: nothing was left
    t.start();
    t.session.play(Move::token(0));
    t.session.play(Move::token(0)); // used: buys nothing
    t.start();                      // New while the game is open
    t.session.homeFromHorizontal();
    t.start();
    t.session.play(Move::esc());
    t.start();
    t.type("HO");
    t.session.quit();
    t.session.quit(); // once only
    // HOMES fills the line and is checked after move 5, and HOUSE is checked after move 10 and
    // wins with 2 lines. The two token moves both count, so the New press leaves after 2. Going
    // home straight after a start leaves after 0. Esc ends a game with no lines, and only the
    // first quit is heard.
    EXPECT_EQ(t.log.said, (std::vector<std::string>{
                              "started HOUSE",
                              "checked after 5",
                              "checked after 10",
                              "ended 1 lines 2 tokens 0 score 1",
                              "started HOUSE",
                              "left 0 after 2",
                              "started HOUSE",
                              "left 1 after 0",
                              "started HOUSE",
                              "ended 3 lines 0 tokens 0 score 0",
                              "started HOUSE",
                              "left 2 after 2",
                          }));
}

TEST(Observer, TokensBoughtCountInTheOutcome) {
    Scripted t;
    t.start();
    t.session.play(Move::token(0));
    // Tokens 0 and 7 each buy one, so the outcome counts 2 even though Esc ends the game with no
    // lines.
    t.session.play(Move::token(7));
    t.session.play(Move::esc());
    EXPECT_EQ(t.log.said.back(), "ended 3 lines 0 tokens 2 score 0");
}

TEST(Resume, PutsAnOpenGameBackWhereItStoodAndPlaysOn) {
    RecordingSink sink;
    GameSession s(sink, 20, 77);
    fillWords(s);
    s.startUp();
    GameOptions& o = s.panel().record();
    o.vertical = true;
    o.superPlus = true;
    o.allBlank = false;
    o.minLength = 5;
    o.maxLength = 8;
    s.panel().setMaxLimit(20);
    ASSERT_EQ(s.pressStart(), Screen::Vertical);
    for (const Move m : {Move::type('A'), Move::type('B'), Move::erase(2), Move::token(6),
                         Move::hint(), Move::f5(), Move::type('C')})
        s.play(m);
    ASSERT_TRUE(s.record());
    const GameRecord saved = *s.record();

    // The next run of the program: another session, its own random source.
    RecordingSink laterSink;
    // The later session's max limit and seed differ from the original's, yet the resumed game must
    // match it in board, active game and record.
    GameSession later(laterSink, 26, 5);
    fillWords(later);
    later.startUp();
    Log log;
    // The observer is attached before resume. It must stay silent through the replay but hear the
    // moves played afterwards.
    later.setObserver(&log);
    ASSERT_FALSE(later.resume(saved));
    EXPECT_TRUE(log.said.empty()); // the replay is not news
    EXPECT_EQ(&later.activeGame(), &later.vertical());
    EXPECT_EQ(firstDifference(dumpGame(later, LineGame::Kind::Vertical),
                              dumpGame(s, LineGame::Kind::Vertical)),
              "");
    EXPECT_EQ(later.record(), s.record());

    // Both play on alike, and the record grows as before.
    for (GameSession* g : {&s, &later})
        for (const char c : std::string("DEFGHIJKLMNOPQRSTUVW"))
            g->play(Move::type(c));
    EXPECT_EQ(firstDifference(dumpGame(later, LineGame::Kind::Vertical),
                              dumpGame(s, LineGame::Kind::Vertical)),
              "");
    EXPECT_EQ(later.record(), s.record());
    EXPECT_FALSE(log.said.empty());
}

TEST(Resume, ARecordTheRulesCannotRebuildIsRefusedWithAReason) {
    Scripted t;
    t.start();
    t.type("HOM");
    const GameRecord good = *t.session.record();

    // The draw still picks HOUSE, so the recorded answer no longer fits the word list.
    GameRecord otherAnswer = good; // as if the word list had changed since
    otherAnswer.answer = "MOUSE";
    GameRecord noDraws = good;
    noDraws.draws.clear();
    GameRecord extraDraw = good;
    extraDraw.draws.push_back(0.25f);
    GameRecord offBoard = good;
    // The record is otherwise valid, so only replaying this move makes resume fail.
    offBoard.moves.push_back(Move::erase(340)); // beyond the horizontal board
    const struct {
        GameRecord record;
        const char* reason;
    } cases[] = {{otherAnswer, "word list"},
                 {noDraws, "too few draws"},
                 {extraDraw, "draws unused"},
                 {offBoard, "a move fails"}};
    for (const auto& c : cases) {
        // A fresh session for each case, with no draw pushed. A refused resume must leave the
        // horizontal game unstarted and the session without a record.
        Scripted later;
        const auto failure = later.session.resume(c.record);
        ASSERT_TRUE(failure) << c.reason;
        EXPECT_NE(failure->find(c.reason), std::string::npos) << *failure;
        EXPECT_FALSE(later.session.horizontal().started());
        EXPECT_FALSE(later.session.record());
    }
}

} // namespace
} // namespace lexora
