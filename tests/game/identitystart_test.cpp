// A game started from its id is the game that was played: the same answer, lengths, kind,
// variants, board, step and clue letters, with any word list or none, and it resumes as well
// as a drawn game does.
#include "game/recordid.h"
#include "game/session.h"
#include "game/share.h"
#include "rules/lettermarks.h"
#include "tests/support/gamedump.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace lexora {
namespace {

using testing::dumpGame;
using testing::firstDifference;
using testing::RecordingSink;

const char* const Words[] = {"CAT",        "HOUSE",    "PLANET",    "KITCHEN",
                             "ELEPHANT",   "QUESTION", "MOUNTAINS", "BLACKBOARD",
                             "STRAWBERRY", "APPLE",    "ZEBRA",     "ABCDEFGHIJKLMN"};

// The board as a start leaves it, without the options line: a game from an id starts with the
// panel's own bound on vsbMax, which nothing of the game reads.
std::string startedBoard(const GameSession& s, LineGame::Kind kind) {
    std::istringstream in(dumpGame(s, kind));
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("options ", 0) != 0) out += line + '\n';
    return out;
}

void chooseOptions(GameSession& s, std::mt19937& rng) {
    const auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    GameOptions& o = s.panel().record();
    o = GameOptions{};
    o.words = false;
    switch (below(6)) {
    case 0:
        o.words = true;
        break;
    case 1:
        o.words = o.reverse = true;
        break;
    case 2:
        o.numbers = true;
        break;
    case 3:
        o.alphabet = true;
        break;
    case 4:
        o.extreme = true;
        break;
    default:
        o.own = true;
        o.ownWord = below(2) ? "  Blue Sky " : "R2D2C3PO";
        break;
    }
    o.allBlank = below(2) == 0;
    o.moveRight = below(4) == 0;
    o.moveLeft = !o.moveRight && below(4) == 0;
    o.plus = below(4) == 0;
    o.superPlus = !o.plus && below(3) == 0;
    o.autoIncrement = below(3) == 0;
    o.ufo = below(4) == 0;
    o.vertical = below(3) == 0;
    o.minLength = 3 + below(5);
    o.maxLength = o.minLength + below(8);
    s.panel().setMaxLimit(below(2) ? 26 : 20);
    s.setFamily(below(2) ? Family::Normal : Family::Ufo);
}

TEST(IdentityStart, EveryKindOfGameStartsAgainFromItsIdWithoutTheWordList) {
    int games = 0;
    for (std::uint32_t seed = 1; games < 400; ++seed) {
        std::mt19937 rng(seed);
        RecordingSink sink;
        GameSession played(sink, 26, seed);
        for (const char* w : Words)
            played.words().addField(w);
        played.startUp();
        chooseOptions(played, rng);
        played.pressStart();
        if (!played.record()) continue; // refused or failed: no game
        ++games;
        GameRecord record = *played.record();

        const GameIdentity identity = identityOf(record);
        const std::string id = encodeGameId(identity);
        ASSERT_FALSE(id.empty()) << gameIdProblem(identity) << '\n' << toText(record);
        const DecodedGameId decoded = decodeGameId(id);
        if (const std::string why = unplayableReason(identity); !why.empty()) {
            // The panel takes an own word no key can type ("Blue Sky"): its id starts nothing.
            EXPECT_FALSE(decoded.identity) << id;
            EXPECT_NE(decoded.problem.find(why), std::string::npos) << decoded.problem;
            continue;
        }
        ASSERT_TRUE(decoded.identity) << decoded.problem;

        // The board the record's own start gives on a fresh session...
        record.moves.clear();
        record.carried = CarriedState{};
        RecordingSink sinkA;
        GameSession replay(sinkA, record.maxLimit, std::make_unique<ScriptedRandom>());
        for (const char* w : Words)
            replay.words().addField(w);
        replay.startUp();
        ASSERT_FALSE(replay.resume(record));

        // ...is the board the id gives on one with no word list at all.
        RecordingSink sinkB;
        GameSession fromId(sinkB, record.maxLimit, std::make_unique<ScriptedRandom>());
        fromId.startUp();
        const auto failure = fromId.startIdentity(*decoded.identity);
        ASSERT_FALSE(failure) << *failure << '\n' << toText(record);
        ASSERT_EQ(
            firstDifference(startedBoard(fromId, record.board), startedBoard(replay, record.board)),
            "")
            << "seed " << seed << '\n'
            << toText(record);
        ASSERT_TRUE(fromId.record());
        EXPECT_EQ(identityOf(*fromId.record()), identity) << toText(*fromId.record());
        EXPECT_TRUE(sinkB.shown.empty());

        // Played on, the id's game keeps its given answer when it is resumed elsewhere.
        for (const char c : std::string("ABCDEFGHIJKLMNOP"))
            fromId.play(Move::type(c));
        const GameRecord again = *fromId.record();
        const auto parsed = parseRecord(toText(again));
        ASSERT_TRUE(std::holds_alternative<GameRecord>(parsed));
        RecordingSink sinkC;
        GameSession resumed(sinkC, record.maxLimit, std::make_unique<ScriptedRandom>());
        resumed.startUp();
        const auto resumeFailure = resumed.resume(std::get<GameRecord>(parsed));
        ASSERT_FALSE(resumeFailure) << *resumeFailure;
        EXPECT_EQ(dumpGame(resumed, record.board), dumpGame(fromId, record.board));
    }
}

TEST(IdentityStart, AnIdTheBoardCannotHoldStartsNothing) {
    RecordingSink sink;
    GameSession s(sink, 20, std::make_unique<ScriptedRandom>());
    s.startUp();
    GameIdentity tooLong;
    tooLong.kind = AnswerKind::Alphabet;
    tooLong.minLength = 3;
    tooLong.maxLength = 26;
    tooLong.answer = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"; // 26 letters on a 20-column screen
    EXPECT_TRUE(s.startIdentity(tooLong));
    EXPECT_FALSE(s.record());
    EXPECT_FALSE(s.gameOpen());

    GameIdentity broken;
    broken.answer = ""; // no answer: no game
    EXPECT_TRUE(s.startIdentity(broken));
    EXPECT_FALSE(s.record());
}

// The share reads the board's checked lines: their marks, or a UFO board's counts.
TEST(IdentityStart, SharedLinesFollowTheCheckedLines) {
    RecordingSink sink;
    GameSession s(sink, 26, std::make_unique<ScriptedRandom>());
    s.startUp();
    GameIdentity g;
    g.family = Family::Normal;
    g.minLength = g.maxLength = 5;
    g.answer = "HOUSE";
    ASSERT_FALSE(s.startIdentity(g));
    for (const char c : std::string("SHOUTHOUSE"))
        s.play(Move::type(c));
    ASSERT_EQ(s.activeGame().gameEnd().ending, Ending::Won);
    const auto lines = sharedLinesOf(s.checkedLines(), false);
    ASSERT_EQ(lines.size(), 2u);
    using M = CheckMark;
    EXPECT_EQ(lines[0].marks,
              (std::vector<M>{M::Elsewhere, M::Elsewhere, M::Elsewhere, M::Elsewhere, M::Absent}));
    EXPECT_EQ(lines[1].marks, std::vector<M>(5, M::Correct));

    g.ufo = true;
    g.family = Family::Ufo;
    ASSERT_FALSE(s.startIdentity(g));
    for (const char c : std::string("SHOUT"))
        s.play(Move::type(c));
    const auto ufo = sharedLinesOf(s.checkedLines(), true);
    ASSERT_EQ(ufo.size(), 1u);
    EXPECT_EQ(ufo[0].correct, 0);
    EXPECT_EQ(ufo[0].elsewhere, 4);
    EXPECT_EQ(ufo[0].absent, 1);
}

// The share has one row per checked line, lines that bought lines pushed off the board
// included, with a row where the lines were bought; a UFO win shares its winning line's
// counts.
TEST(IdentityStart, TheShareHoldsEveryCheckedLine) {
    RecordingSink sink;
    GameSession s(sink, 26, std::make_unique<ScriptedRandom>());
    s.startUp();
    GameIdentity g;
    g.family = Family::Normal;
    g.minLength = g.maxLength = 5;
    g.answer = "HOUSE";
    g.clueDraw = 0;
    ASSERT_FALSE(s.startIdentity(g));
    for (const char c : std::string("SHOUTABOUT"))
        s.play(Move::type(c));
    s.play(Move::token(5)); // five lines: both checked lines leave the board
    for (const char c : std::string("HOUSE"))
        s.play(Move::type(c));
    ASSERT_EQ(s.activeGame().gameEnd().ending, Ending::Won);
    SharedGame shared;
    shared.identity = g;
    shared.won = true;
    shared.linesUsed = s.activeGame().gameEnd().lines;
    shared.linesAvailable = s.activeGame().lineCount().total;
    shared.lines = sharedLinesOf(s.checkedLines(), false);
    const std::string id = encodeGameId(g);
    std::string expected = "Lexora ";
    expected += id;
    expected += " 3/16\noooo.\n..oo.\n+5 lines\n#####\n";
    EXPECT_EQ(shareText(shared, ShareGlyphs::Plain), expected);

    g.ufo = true;
    g.family = Family::Ufo;
    ASSERT_FALSE(s.startIdentity(g));
    for (const char c : std::string("SHOUTHOUSE"))
        s.play(Move::type(c));
    ASSERT_EQ(s.activeGame().gameEnd().ending, Ending::Won);
    const auto ufo = sharedLinesOf(s.checkedLines(), true);
    ASSERT_EQ(ufo.size(), 2u);
    EXPECT_EQ(std::vector<int>({ufo[1].correct, ufo[1].elsewhere, ufo[1].absent}),
              std::vector<int>({5, 0, 0}));
}

// A resumed game has every line it checked, the ones pushed off the board too: the letter row
// keeps the O a pushed-off line found in place.
TEST(IdentityStart, AResumedGameKeepsTheLinesPushedOff) {
    RecordingSink sink;
    GameSession s(sink, 26, std::make_unique<ScriptedRandom>());
    s.startUp();
    GameIdentity g;
    g.minLength = g.maxLength = 5;
    g.answer = "HOUSE";
    ASSERT_FALSE(s.startIdentity(g));
    for (const char c : std::string("COLDS"))
        s.play(Move::type(c));
    s.play(Move::token(6));
    for (const char c : std::string("OCEAN"))
        s.play(Move::type(c));
    RecordingSink sinkB;
    GameSession resumed(sinkB, 26, std::make_unique<ScriptedRandom>());
    resumed.startUp();
    ASSERT_FALSE(resumed.resume(*s.record()));
    EXPECT_EQ(resumed.checkedLines(), s.checkedLines());
    // COLDS, the five lines bought, OCEAN
    ASSERT_EQ(resumed.checkedLines().lines.size(), 2u);
    EXPECT_EQ(resumed.checkedLines().tokens, (std::vector<TokenBought>{{1, 5}}));

    KeyMarks marks;
    marks.take(resumed.activeGame().board(), resumed.activeGame().geometry().trialEnd, false);
    EXPECT_EQ(marks.of('O'), KeyMark::Elsewhere); // what the board alone still shows
    for (const CheckedLine& line : resumed.checkedLines().lines)
        for (std::size_t i = 0; i < line.letters.size(); ++i)
            marks.take(Cell{std::string(1, line.letters[i]), line.marks[i], true}, false);
    EXPECT_EQ(marks.of('O'), KeyMark::Correct);
    EXPECT_EQ(marks.of('C'), KeyMark::Absent);
}

// A vertical id plays its own layout: 16 lines with 20 columns on any screen that holds them,
// and a 26-column game on a smaller screen says which screen it needs.
TEST(IdentityStart, AVerticalIdPlaysTheLayoutItNames) {
    GameIdentity g;
    g.board = BoardKind::Vertical;
    g.minLength = g.maxLength = 5;
    g.answer = "HOUSE";
    g.columns = 20;
    RecordingSink sink;
    GameSession wide(sink, 26, std::make_unique<ScriptedRandom>());
    wide.startUp();
    ASSERT_FALSE(wide.startIdentity(g));
    EXPECT_EQ(wide.activeGame().lineCount().total, 16);
    EXPECT_EQ(identityOf(*wide.record()), g);

    g.columns = 26;
    RecordingSink sinkB;
    GameSession narrow(sinkB, 20, std::make_unique<ScriptedRandom>());
    narrow.startUp();
    const auto refused = narrow.startIdentity(g);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("1280x1024"), std::string::npos) << *refused;
    EXPECT_FALSE(narrow.record());
    ASSERT_FALSE(wide.startIdentity(g));
    EXPECT_EQ(wide.activeGame().lineCount().total, 21);
}

} // namespace
} // namespace lexora
