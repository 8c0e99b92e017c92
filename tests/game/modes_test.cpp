// Hard and Strict in play: a full line that breaks a mode stays unchecked with its sentence, a
// mode is fixed once a line is checked, and the record carries the modes through a resume.
#include "game/gameid.h"
#include "game/session.h"
#include "game/share.h"
#include "tests/support/gamedump.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

namespace lexora {
namespace {

using testing::dumpGame;
using testing::RecordingSink;

struct ModesGame {
    RecordingSink sink;
    GameSession s{sink, 26, std::make_unique<ScriptedRandom>()};

    explicit ModesGame(GameModes modes, const char* answer = "EAGLE",
                       AnswerMove move = AnswerMove::None) {
        s.startUp();
        EXPECT_TRUE(s.setModes(modes));
        GameIdentity g;
        g.family = Family::Normal;
        g.minLength = g.maxLength = 5;
        g.move = move;
        g.answer = answer;
        EXPECT_FALSE(s.startIdentity(g));
    }
    void type(const std::string& keys) {
        for (const char c : keys)
            s.play(c == '<' ? Move::backspace() : Move::type(c));
    }
    int checked() const { return s.horizontal().checksMade(); }
    std::string line(int i) const {
        std::string out;
        const LineGame& g = s.horizontal();
        for (int p = 0; p < 5; ++p)
            out += g.board()[g.geometry().lineStart(i) + p].letter;
        return out;
    }
};

TEST(Modes, ARefusedLineStaysForThePlayerToEdit) {
    ModesGame g({true, false});
    g.type("SERVEBLADE");
    EXPECT_EQ(g.checked(), 1);
    EXPECT_EQ(g.s.modes().refusals(), 1);
    EXPECT_EQ(g.s.modes().refusal(), "The line must contain two Es");
    EXPECT_EQ(g.line(1), "BLADE");
    EXPECT_EQ(g.s.horizontal().board()[28].mark, Mark::Unchecked);
    EXPECT_EQ(g.s.horizontal().lineCount().line, 2); // the refused line is the one to edit
    // Further keys find no free place; edited, the line is checked.
    g.type("X<<<<THEM");
    EXPECT_EQ(g.line(1), "BTHEM");
    EXPECT_EQ(g.s.modes().refusal(), "The 5th letter must be E");
    g.type("<<<<<THEME");
    EXPECT_EQ(g.checked(), 2);
    EXPECT_EQ(g.s.modes().refusals(), 2);
    EXPECT_TRUE(g.sink.shown.empty());
}

TEST(Modes, SwitchedOnOnlyBeforeTheFirstCheck) {
    ModesGame g({});
    EXPECT_TRUE(g.s.setModes({false, true})); // nothing checked yet: the game is Strict
    EXPECT_EQ(g.s.record()->modes, (GameModes{false, true}));
    g.type("SERVE");
    EXPECT_FALSE(g.s.setModes({true, true}));
    EXPECT_EQ(g.s.modes().inForce(), (GameModes{false, true}));
    g.type("EERIE");
    EXPECT_EQ(g.s.modes().refusal(), "The line cannot contain R");
    // Off, the waiting line goes through once edited, and the game no longer counts as Strict.
    EXPECT_TRUE(g.s.setModes({}));
    g.type("<E");
    EXPECT_EQ(g.checked(), 2);
    EXPECT_EQ(g.s.record()->countedModes(), GameModes{});
    EXPECT_EQ(g.s.record()->strictOffAt, 10);
}

TEST(Modes, OnlyWhereTheAnswerStaysAsDrawn) {
    ModesGame g({true, true}, "EAGLE", AnswerMove::Right);
    g.type("SERVEBLADE");
    EXPECT_EQ(g.checked(), 2);
    EXPECT_EQ(g.s.modes().refusals(), 0);
    EXPECT_EQ(g.s.record()->modes, GameModes{});
}

// A game killed after two lines and continued from its saved record keeps refusing what it
// refused, also a mode switched off part way, and an old record reads as a game without modes.
TEST(Modes, HoldAfterTheRecordIsResumed) {
    ModesGame g({true, true}, "CYNIC");
    g.type("CECUMCLICK");
    ASSERT_EQ(g.checked(), 2);
    g.type("CANDY");
    ASSERT_EQ(g.s.modes().refusals(), 1);
    const std::string text = toText(*g.s.record());
    EXPECT_NE(text.find("\nmodes hard strict\n"), std::string::npos) << text;

    const auto parsed = parseRecord(text);
    ASSERT_TRUE(std::holds_alternative<GameRecord>(parsed));
    RecordingSink sink;
    GameSession again(sink, 26, std::make_unique<ScriptedRandom>());
    again.startUp();
    ASSERT_FALSE(again.resume(std::get<GameRecord>(parsed)));
    EXPECT_EQ(dumpGame(again, LineGame::Kind::Horizontal),
              dumpGame(g.s, LineGame::Kind::Horizontal));
    EXPECT_EQ(again.modes().lines().size(), 2u);
    // The refused line stands as it was; typed once more, it is refused once more.
    for (int i = 0; i < 5; ++i)
        again.play(Move::backspace());
    for (const char c : std::string("CANDY"))
        again.play(Move::type(c));
    EXPECT_EQ(again.modes().refusal(), "The line must contain two Cs");
    EXPECT_EQ(again.activeGame().checksMade(), 2);

    // Switched off after the refusal: the replay checks the line where the game did.
    EXPECT_TRUE(g.s.setModes({}));
    g.type("<Y");
    ASSERT_EQ(g.checked(), 3);
    const auto off = parseRecord(toText(*g.s.record()));
    ASSERT_TRUE(std::holds_alternative<GameRecord>(off));
    EXPECT_EQ(std::get<GameRecord>(off).hardOffAt, 15);
    GameSession third(sink, 26, std::make_unique<ScriptedRandom>());
    ASSERT_FALSE(third.resume(std::get<GameRecord>(off)));
    EXPECT_EQ(dumpGame(third, LineGame::Kind::Horizontal),
              dumpGame(g.s, LineGame::Kind::Horizontal));

    // The same record without its modes line: the old form, read as a game without modes.
    std::string old = text;
    old.erase(old.find("modes hard strict\n"), 18);
    const auto oldParsed = parseRecord(old);
    ASSERT_TRUE(std::holds_alternative<GameRecord>(oldParsed));
    EXPECT_EQ(std::get<GameRecord>(oldParsed).modes, GameModes{});
    for (const char* bad : {"modes hard hard\n", "modes easy\n", "modes hard@99\n"}) {
        const auto r = parseRecord(text.substr(0, text.find("modes ")) + bad);
        EXPECT_TRUE(std::holds_alternative<RecordError>(r)) << bad;
    }
}

TEST(Modes, TheShareNamesTheModesHeldToTheEnd) {
    SharedGame g;
    g.identity.minLength = g.identity.maxLength = 5;
    g.identity.answer = "EAGLE";
    g.identity.move = AnswerMove::Right;
    g.won = true;
    g.linesUsed = 1;
    g.linesAvailable = 11;
    const auto head = [&g] {
        const std::string text = shareText(g, ShareGlyphs::Plain);
        return text.substr(text.find(" 1/11"), text.find('\n') - text.find(" 1/11"));
    };
    EXPECT_EQ(head(), " 1/11 (Move Right)");
    g.identity.modes = {true, true};
    EXPECT_EQ(head(), " 1/11 (Move Right, Hard, Strict)");
    g.identity.move = AnswerMove::None;
    g.identity.modes = {false, true};
    EXPECT_EQ(head(), " 1/11 (Strict)");
}

} // namespace
} // namespace lexora
