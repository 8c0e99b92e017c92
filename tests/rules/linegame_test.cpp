// Starting, typing, Esc, tokens, hint and score on both boards.
#include "rules/linegame.h"
#include "rules/start.h"
#include "tests/support/linegamefixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lexora;

namespace {

using lexora::testing::RecordingSink;

struct Game : lexora::testing::LineGameFixture {
    using LineGameFixture::LineGameFixture;
};

TEST(Start, SetsUpLineOneAndHidesTheAnswer) {
    Game g;
    g.words.addField("GAMES");
    g.o().minLength = 5;
    g.o().maxLength = 5;
    g.random.push(0.0f);
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    EXPECT_EQ(g.game.state().answer, "GAMES");
    EXPECT_TRUE(g.game.state().scorePending);
    EXPECT_TRUE(g.game.started());
    EXPECT_TRUE(g.game.state().everStarted);
    EXPECT_FALSE(g.options.beingEdited());
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(g.cell(i).visible);
    EXPECT_FALSE(g.cell(6).visible);
    for (int i = 287; i <= 291; ++i) {
        EXPECT_FALSE(g.cell(i).visible);
        EXPECT_EQ(g.cell(i).letter, std::string(1, "GAMES"[i - 287]));
    }
    const StatusLine& status = g.game.statusLine();
    EXPECT_TRUE(status.visible);
    EXPECT_TRUE(status.facts.written);
    EXPECT_TRUE(status.facts.words);
    EXPECT_FALSE(status.facts.own);
    EXPECT_EQ(status.facts.score, 0);
}

TEST(Start, TwelveLettersStartWithoutClues) {
    Game g;
    g.o().words = false;
    g.o().alphabet = true;
    g.o().allBlank = false;
    g.o().maxLength = 12;
    for (int i = 0; i < 31; ++i)
        g.random.push(0.5f); // 30 letters and the pattern draw
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    EXPECT_EQ(g.game.state().typedCount, 0);
    EXPECT_EQ(g.line(0, 12), "");
    EXPECT_EQ(g.random.pending(), 0u); // the pattern is drawn all the same
}

TEST(Start, SpaceOnTheFocusedButtonSwallowsTheClick) {
    Game g;
    g.own("ABC");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.type("A");
    g.game.pressSpace();
    EXPECT_EQ(g.game.start(), LineGame::StartResult::Swallowed);
    EXPECT_EQ(g.game.state().lastKey, 0);
    EXPECT_EQ(g.line(0, 3), "A"); // the game goes on as it was
    EXPECT_EQ(g.game.start(), LineGame::StartResult::Started);
    EXPECT_EQ(g.line(0, 3), "");
}

TEST(Start, EmptyWordListFailsTheStart) {
    Game g;
    g.random.push(0.0f);
    EXPECT_EQ(g.game.start(), LineGame::StartResult::Failed);
    ASSERT_EQ(g.sink.shown.size(), 1u);
    EXPECT_EQ(g.sink.shown[0], msg::ErrorLoadingWord);
}

// Nothing of a game shows after a failed start, and nothing the player does then can reach past
// the board: Esc used to reveal a 30-letter answer cell by cell up to cell 313 and abort.
void expectNothingOpenAfterAFailedStart(Game& g) {
    const int last = g.game.geometry().lastCell;
    const auto anyVisible = [&] {
        for (int i = 1; i <= last; ++i)
            if (g.cell(i).visible) return true;
        return false;
    };
    EXPECT_FALSE(anyVisible());
    EXPECT_FALSE(g.game.lineOpen());
    EXPECT_NO_THROW(g.game.pressEsc());
    EXPECT_NO_THROW(g.type("abcdefghijklmnopqrstuvwxyz0123456789"));
    EXPECT_NO_THROW(g.game.switchStatusLine());
    EXPECT_NO_THROW(g.game.mouseDown(1, 2));
    EXPECT_NO_THROW(g.game.clickToken(9));
    EXPECT_NO_THROW(g.game.clickHint());
    EXPECT_FALSE(anyVisible());
    EXPECT_FALSE(g.game.lineOpen());
}

TEST(Start, AnswerLongerThanTheBoardFailsInsteadOfOverrunning) {
    for (const auto kind : {LineGame::Kind::Horizontal, LineGame::Kind::Vertical}) {
        Game g(kind);
        g.o().words = false;
        g.o().alphabet = true;
        g.o().maxLength = 30; // only a script can ask this; 30 letters fit no answer row
        for (int i = 0; i < 30; ++i)
            g.random.push(0.5f);
        EXPECT_EQ(g.game.start(), LineGame::StartResult::Failed);
        EXPECT_EQ(g.sink.shown, std::vector<Message>{msg::ErrorLoadingWord});
        expectNothingOpenAfterAFailedStart(g);
    }
}

// Every draw rejected, and the candidate kept cannot be an answer: the start fails before the
// board shows anything. A game in progress is gone, as with any other start.
TEST(Start, KeptCandidateThatCannotBeAnAnswerFailsTheStart) {
    const struct {
        const char* name;
        LineGame::Kind kind;
        std::string entry;
    } cases[] = {
        {"longer than the answer row", LineGame::Kind::Horizontal,
         "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"},
        {"longer than the answer column", LineGame::Kind::Vertical, "ABCDEFGHIJKLMNOPQ"},
        {"not A-Z", LineGame::Kind::Horizontal, "CAF\xc3\xa9"},
        {"a field of a binary file, longer than the board", LineGame::Kind::Horizontal,
         std::string(400, '\x01')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game g(c.kind);
        g.own("ABC");
        ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
        g.type("A");
        g.o().own = false;
        g.o().words = true;
        g.words.addField(c.entry);
        for (int i = 0; i < 10000; ++i)
            g.random.push(0.0f);
        EXPECT_EQ(g.game.start(), LineGame::StartResult::Failed);
        EXPECT_EQ(g.sink.shown,
                  (std::vector<Message>{msg::ChangeWordLength, msg::ErrorLoadingWord}));
        expectNothingOpenAfterAFailedStart(g);
    }
}

// The case the rules keep: an A-Z word of the wrong length is played with.
TEST(Start, KeptWordOfTheWrongLengthIsPlayed) {
    Game g;
    g.words.addField("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int i = 0; i < 10000; ++i)
        g.random.push(0.0f);
    EXPECT_EQ(g.game.start(), LineGame::StartResult::Started);
    EXPECT_EQ(g.sink.shown, std::vector<Message>{msg::ChangeWordLength});
    EXPECT_EQ(g.game.state().answer, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_TRUE(g.game.lineOpen());
    g.game.pressEsc();
    EXPECT_TRUE(g.cell(312).visible);
}

TEST(Start, OwnWordIsCutToTheBoardsLimitAndSetsTheLengths) {
    struct Case {
        LineGame::Kind kind;
        int maxLimit;
        bool ufo;
        std::size_t expected;
    };
    for (const Case& c : {Case{LineGame::Kind::Horizontal, 26, true, 21},
                          Case{LineGame::Kind::Horizontal, 20, false, 20},
                          Case{LineGame::Kind::Vertical, 26, false, 16},
                          Case{LineGame::Kind::Vertical, 20, true, 11}}) {
        Game g(c.kind, c.maxLimit);
        g.own("ABCDEFGHIJKLMNOPQRSTUVWXY"); // 25 characters
        g.o().ufo = c.ufo;
        g.o().maxLength = 10;
        ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
        EXPECT_EQ(g.game.state().answer.size(), c.expected);
        EXPECT_EQ(g.o().maxLengthMax, static_cast<int>(c.expected));
        EXPECT_EQ(g.o().maxLength, static_cast<int>(c.expected));
        EXPECT_EQ(g.o().minLength, 3);
    }
}

TEST(RouteStart, OwnWordChecksAndVerticalCaps) {
    struct Case {
        const char* word;
        bool vertical;
        bool ufo;
        int maxLength;
        StartRoute route;
        const Message* message;
        const char* textAfter;
        int maxLengthAfter;
    };
    const Case cases[] = {
        {"AB", false, false, 5, StartRoute::OwnWordDue, &msg::MinimumLength, "AB", 5},
        {"  ab ", false, false, 5, StartRoute::OwnWordDue, &msg::MinimumLength, "  ab ", 5},
        {"ABC", false, false, 5, StartRoute::Horizontal, nullptr, "ABC", 5},
        {"TYPEWRITER", false, false, 5, StartRoute::OwnWordDue, &msg::CompleteOwnWord, "", 5},
        {"Type your Own Word / Number Here", true, false, 20, StartRoute::OwnWordDue,
         &msg::CompleteOwnWord, "", 20},
        {"HELLO", true, false, 20, StartRoute::Vertical, nullptr, "HELLO", 16},
        {"HELLO", true, true, 20, StartRoute::Vertical, nullptr, "HELLO", 11},
        {"HELLO", true, true, 9, StartRoute::Vertical, nullptr, "HELLO", 9},
    };
    for (const Case& c : cases) {
        Game g;
        g.own(c.word);
        g.o().vertical = c.vertical;
        g.o().ufo = c.ufo;
        g.o().maxLengthMax = 26;
        g.o().maxLength = c.maxLength;
        EXPECT_EQ(routeStart(g.options, g.sink), c.route) << c.word;
        if (c.message) {
            ASSERT_EQ(g.sink.shown.size(), 1u) << c.word;
            EXPECT_EQ(g.sink.shown[0], *c.message);
        } else {
            EXPECT_TRUE(g.sink.shown.empty()) << c.word;
        }
        EXPECT_EQ(g.o().ownWord, c.textAfter);
        EXPECT_EQ(g.o().maxLength, c.maxLengthAfter);
    }
}

TEST(Typing, KeysByKindOfAnswer) {
    struct Case {
        bool words, numbers, extreme;
        const char* keys;
        const char* typed;
    };
    for (const Case& c : {Case{true, false, false, "7A", "A"}, Case{false, true, false, "A7", "7"},
                          Case{false, false, true, "7A", "7A"}}) {
        Game g;
        g.own("ABCDE");
        ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
        g.o().own = false;
        g.o().words = c.words;
        g.o().numbers = c.numbers;
        g.o().extreme = c.extreme;
        g.type(c.keys);
        EXPECT_EQ(g.line(0, 5), c.typed);
    }
}

TEST(Typing, OnlyLetterAndDigitKeysType) {
    Game g;
    g.own("ABCDE");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.game.typeKey('A');
    g.game.typeKey('a');  // a letter key is its upper-case letter; nothing else types
    g.game.typeKey('\b'); // nor does a control character
    EXPECT_EQ(g.line(0, 5), "A");
    EXPECT_EQ(g.game.state().typedCount, 1);
}

TEST(Typing, EraseTakesBackATypedLetterOnly) {
    Game g;
    g.own("ABCDE");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.type("XY");
    g.game.mouseDown(1, 1); // left button: nothing
    EXPECT_EQ(g.line(0, 5), "XY");
    g.game.mouseDown(1, 2);
    EXPECT_EQ(g.line(0, 5), "Y");
    EXPECT_EQ(g.game.state().typedCount, 1);
    g.type("Z"); // refills the erased place first
    EXPECT_EQ(g.line(0, 5), "ZY");
    g.type("ABC"); // line complete and checked
    g.game.mouseDown(1, 2);
    EXPECT_EQ(g.cell(1).letter, "Z"); // checked letters stay
}

TEST(Typing, KeysWithNoLineOpenTypeNothingAndCountNothing) {
    Game g;
    // Before any game: nothing happens, however many keys.
    for (int i = 0; i < 40000; ++i)
        g.game.typeKey('A');
    EXPECT_EQ(g.game.state().typedCount, 0);
    for (int i = 1; i <= 312; ++i)
        ASSERT_NE(g.cell(i).letter, "A") << i;
    // After a win: the finished line is not checked again, nothing more opens.
    g.own("ABC");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.type("ABC");
    EXPECT_EQ(g.game.state().score, 1);
    g.type("ABCABC");
    EXPECT_EQ(g.game.state().score, 1);
    EXPECT_EQ(g.game.state().typedCount, 0);
    EXPECT_FALSE(g.cell(27).visible);
    EXPECT_FALSE(g.game.lineOpen());
}

TEST(Esc, RevealsTheAnswerAndStopsScoring) {
    Game g;
    g.own("ABC");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.o().own = false;
    g.o().words = true;
    g.game.pressEsc();
    EXPECT_TRUE(g.cell(287).visible);
    EXPECT_EQ(g.cell(287).mark, Mark::Correct);
    EXPECT_FALSE(g.cell(290).visible);
    EXPECT_FALSE(g.game.state().scorePending);
    g.type("ABC"); // play goes on, a win scores nothing
    EXPECT_EQ(g.game.state().score, 0);
}

TEST(Esc, OwnWordIsNeverRevealedByEsc) {
    Game g;
    g.own("ABC");
    g.game.pressEsc(); // before any game too
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.game.pressEsc();
    EXPECT_FALSE(g.cell(287).visible);
    EXPECT_TRUE(g.game.state().scorePending);
    g.type("ABC"); // the end of the game shows it
    g.game.pressEsc();
    ASSERT_EQ(g.sink.shown.size(), 2u);
    EXPECT_EQ(g.sink.shown[0], msg::OwnAnswerHidden);
    EXPECT_EQ(g.sink.shown[0].flags, 64);
}

TEST(Moves, EachLineIsCheckedAgainstTheAnswerMovedOnceMore) {
    Game g;
    g.own("ABCDE");
    g.o().moveRight = true;
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.type("ABCDE"); // line 1 against the answer as drawn: won
    EXPECT_EQ(g.game.state().score, 1);
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.type("VWXYZ");
    g.type("EABCD"); // line 2 against EABCD
    EXPECT_EQ(g.game.state().score, 2);
    EXPECT_EQ(g.game.state().answer, "EABCD");
    EXPECT_EQ(g.cell(287).letter, "A"); // the revealed row shows the answer as drawn
}

TEST(Moves, LeftThenPlus) {
    Game g;
    g.own("ABC");
    g.o().moveLeft = true;
    g.o().plus = true;
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    EXPECT_TRUE(g.game.hint().offered);
    g.type("XYZ");
    g.type("CDB");
    EXPECT_EQ(g.game.state().score, 1);
}

TEST(Game, LossAfterLineElevenShowsTheAnswerAndScoresNothing) {
    Game g;
    g.own("ABC");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    for (int line = 1; line <= 11; ++line) {
        EXPECT_TRUE(g.cell(26 * (line - 1) + 1).visible) << line;
        EXPECT_FALSE(g.cell(287).visible) << line;
        g.type("CAB");
    }
    EXPECT_TRUE(g.cell(287).visible);
    EXPECT_EQ(g.game.state().score, 0);
    EXPECT_FALSE(g.game.lineOpen());
}

TEST(Game, WinOnLineFourLeavesTheRestHidden) {
    Game g;
    g.own("ABC");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.type("XXXYYYZZZABC");
    EXPECT_TRUE(g.cell(287).visible);
    EXPECT_FALSE(g.cell(105).visible);
    // The win wrote the status line again, with the score it made.
    EXPECT_TRUE(g.game.statusLine().facts.own);
    EXPECT_EQ(g.game.statusLine().facts.score, 1);
}

TEST(Game, AutoRaisesTheMaximumAfterEveryWinUpToItsLimit) {
    Game g;
    g.o().words = false;
    g.o().alphabet = true;
    g.o().autoIncrement = true;
    g.o().maxLength = 7;
    g.o().maxLengthMax = 26;
    for (int i = 0; i < 30; ++i)
        g.random.push(0.0f); // AAAAAAA
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.game.pressEsc(); // even a win after Esc raises it
    g.type("AAAAAAA");
    EXPECT_EQ(g.o().maxLength, 8);
    EXPECT_EQ(g.game.state().score, 0);
}

TEST(Tokens, OneLineTokenWhileLineElevenIsOpen) {
    Game g;
    g.own("ABC");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    for (int line = 1; line <= 10; ++line)
        g.type("CAB");
    g.type("XY");
    g.game.clickToken(0);
    EXPECT_FALSE(g.game.tokenVisible(0));
    EXPECT_EQ(g.line(9, 3), "XY");     // the open line moved to row 9
    EXPECT_FALSE(g.cell(261).visible); // row 10 empty and hidden
    EXPECT_EQ(g.game.state().typedCount, 2);
    EXPECT_EQ(g.cell(1).mark, Mark::Elsewhere); // old line 2, coloured, now on top
    g.type("Z");                                // checked as line 10: line 11 opens after it
    EXPECT_TRUE(g.cell(261).visible);
    EXPECT_FALSE(g.cell(287).visible);
}

TEST(Tokens, FiveLineTokenDropsEverythingAboveTheOpenLine) {
    Game g;
    g.own("ABC");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.type("CABCAB"); // lines 1 and 2 checked, line 3 open and empty
    g.game.clickToken(7);
    EXPECT_TRUE(g.cell(1).visible);
    EXPECT_EQ(g.line(0, 3), "");
    EXPECT_FALSE(g.cell(27).visible);
    EXPECT_EQ(g.game.state().typedCount, 0);
}

TEST(Tokens, OpenLineWithAnErasedPlaceStaysTheOpenLine) {
    Game g;
    g.own("ABCD");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.type("DCBA");          // line 1 checked
    g.type("XYZ");           // line 2 under way
    g.game.mouseDown(28, 2); // erase the middle letter: X . Z .
    g.game.clickToken(0);
    EXPECT_EQ(g.line(0, 4), "XZ");
    EXPECT_FALSE(g.cell(27).visible); // nothing opens below the line with the gap
    g.type("YW");
    EXPECT_EQ(g.line(0, 4), "XYZW");
    EXPECT_NE(g.cell(1).mark, Mark::Unchecked); // checked as the open line
    EXPECT_TRUE(g.cell(27).visible);
}

TEST(Tokens, DoNothingOnThePanelAfterTheEndOrAfterEsc) {
    Game g;
    g.own("ABC");
    g.game.clickToken(0); // options screen
    EXPECT_TRUE(g.game.tokenVisible(0));
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.type("ABC");
    g.game.clickToken(0); // won
    EXPECT_TRUE(g.game.tokenVisible(0));
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.o().own = false;
    g.o().words = true;
    g.game.pressEsc();
    g.game.clickToken(5);
    EXPECT_TRUE(g.game.tokenVisible(5));
    g.game.home();
    g.options.setBeingEdited(true);
    g.game.clickToken(1);
    EXPECT_TRUE(g.game.tokenVisible(1));
}

TEST(Tokens, VerticalFiveColumnTokenWhileTheThirdColumnIsTyped) {
    Game g(LineGame::Kind::Vertical);
    g.own("ABC");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.type("CABCABX");
    g.game.clickToken(7);
    EXPECT_EQ(g.line(0, 3), "");
    EXPECT_TRUE(g.cell(1).visible);
    EXPECT_FALSE(g.cell(17).visible);
    EXPECT_EQ(g.game.state().typedCount, 0);
    EXPECT_FALSE(g.game.tokenVisible(7));
}

TEST(Hint, ShowsTheStepAndCostsNothing) {
    Game g;
    g.own("ABC");
    g.o().superPlus = true;
    g.random.push(0.6f); // step 3
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.game.clickHint();
    EXPECT_EQ(g.game.hint().says, HintSays::Step);
    EXPECT_EQ(g.game.hint().step, 3);
    EXPECT_TRUE(g.game.hint().asked);
    EXPECT_TRUE(g.game.state().scorePending);
    g.random.push(0.0f); // the next game: step 2, and the label asks again
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    EXPECT_EQ(g.game.hint().says, HintSays::Question);
    EXPECT_FALSE(g.game.hint().asked);
    EXPECT_EQ(g.game.state().increment, 2);
}

TEST(Score, ThreeWinsThenEscAndAWinScoresThree) {
    Game g;
    g.own("ABC");
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
        g.type("ABC");
    }
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.o().own = false;
    g.o().words = true;
    g.game.pressEsc();
    g.type("ABC");
    EXPECT_EQ(g.game.state().score, 3);
    g.game.switchStatusLine();
    EXPECT_FALSE(g.game.statusLine().visible);
    g.game.switchStatusLine();
    EXPECT_TRUE(g.game.statusLine().visible);
    g.game.home();
    EXPECT_EQ(g.game.state().score, 0);
    EXPECT_FALSE(g.game.statusLine().visible);
    EXPECT_FALSE(g.game.started());
}

TEST(Vertical, NarrowLossAtColumnFifteenShowsTheAnswerColumn) {
    Game g(LineGame::Kind::Vertical, 20);
    g.own("ABC");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    EXPECT_EQ(g.cell(257).letter, "A");
    EXPECT_EQ(g.cell(257).mark, Mark::Correct);
    for (int column = 0; column < 16; ++column)
        g.type("CAB");
    EXPECT_TRUE(g.cell(257).visible);
    EXPECT_TRUE(g.cell(259).visible);
    EXPECT_FALSE(g.cell(273).visible);
    EXPECT_FALSE(g.game.lineOpen());
    EXPECT_EQ(g.game.state().score, 0);
    g.game.clickToken(0); // the game is over: the token stays
    EXPECT_TRUE(g.game.tokenVisible(0));
}

TEST(Vertical, WideLossAtColumnTwentyShowsColumnTwentyOne) {
    Game g(LineGame::Kind::Vertical, 26);
    g.own("ABC");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    for (int column = 0; column < 21; ++column) {
        EXPECT_FALSE(g.cell(337).visible) << column;
        g.type("CAB");
    }
    EXPECT_TRUE(g.cell(337).visible);
    EXPECT_EQ(g.cell(339).mark, Mark::Correct);
    EXPECT_EQ(g.game.state().score, 0);
}

TEST(Vertical, MoveDownAndTheStatusLineWords) {
    Game g(LineGame::Kind::Vertical);
    g.own("ABCD");
    g.o().moveRight = true;
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    EXPECT_TRUE(g.game.statusLine().facts.own);
    EXPECT_TRUE(g.game.statusLine().facts.moveRight);
    g.type("WXYZ");
    g.type("DABC");
    EXPECT_EQ(g.game.state().score, 1);
    EXPECT_EQ(g.cell(337).letter, "A");
}

// How each game ended, as the screens read it: every way a game ends on each board layout,
// and the end gone again at the next start and at Home.
TEST(Ending, EachWayAGameEndsOnEachBoard) {
    struct Case {
        const char* name;
        LineGame::Kind kind;
        int maxLimit;
        int wrongLines; // lines typed wrong before the last step
        bool esc;       // Esc after the wrong lines
        bool win;       // then the answer typed
        Ending ending;
        int lines;
        bool scored;
    };
    const Case cases[] = {
        {"horizontal win on line 3", LineGame::Kind::Horizontal, 26, 2, false, true, Ending::Won, 3,
         true},
        {"horizontal loss", LineGame::Kind::Horizontal, 26, 11, false, false, Ending::OutOfLines,
         11, false},
        {"horizontal loss on the last line's win", LineGame::Kind::Horizontal, 26, 10, false, true,
         Ending::Won, 11, true},
        {"horizontal Esc", LineGame::Kind::Horizontal, 26, 1, true, false, Ending::AnswerShown, 1,
         false},
        {"horizontal win after Esc", LineGame::Kind::Horizontal, 26, 1, true, true, Ending::Won, 2,
         false},
        {"wide vertical loss", LineGame::Kind::Vertical, 26, 21, false, false, Ending::OutOfLines,
         21, false},
        {"narrow vertical loss", LineGame::Kind::Vertical, 20, 16, false, false, Ending::OutOfLines,
         16, false},
        {"narrow vertical win on column 16", LineGame::Kind::Vertical, 20, 15, false, true,
         Ending::Won, 16, true},
        {"narrow vertical Esc before typing", LineGame::Kind::Vertical, 20, 0, true, false,
         Ending::AnswerShown, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g(c.kind, c.maxLimit);
        g.own("ABC");
        ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
        // Esc shows no own word: the game plays on as a word game with the same answer.
        g.o().own = false;
        g.o().words = true;
        for (int i = 0; i < c.wrongLines; ++i) {
            EXPECT_EQ(g.game.gameEnd().ending, Ending::None) << i;
            g.type("CAB");
        }
        if (c.esc) g.game.pressEsc();
        if (c.win) g.type("ABC");
        EXPECT_EQ(g.game.gameEnd().ending, c.ending);
        EXPECT_EQ(g.game.gameEnd().lines, c.lines);
        EXPECT_EQ(g.game.gameEnd().scored, c.scored);
        EXPECT_EQ(g.game.state().score, c.scored ? 1 : 0);
        g.game.pressEsc(); // Esc after the end changes nothing
        EXPECT_EQ(g.game.gameEnd().ending, c.ending);

        g.own("ABC");
        ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
        EXPECT_EQ(g.game.gameEnd().ending, Ending::None);
        g.type("ABC");
        EXPECT_EQ(g.game.gameEnd().ending, Ending::Won);
        EXPECT_EQ(g.game.gameEnd().lines, 1);
        g.game.home();
        EXPECT_EQ(g.game.gameEnd().ending, Ending::None);
    }
}

TEST(Ending, TokenLinesCountAndEscBeforeAnyGameEndsNothing) {
    Game g;
    g.o().words = true;
    g.game.pressEsc();
    EXPECT_EQ(g.game.gameEnd().ending, Ending::None);
    g.own("ABC");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    for (int i = 0; i < 10; ++i)
        g.type("CAB");
    g.game.clickToken(0); // one more line on the board
    g.type("CAB");
    EXPECT_EQ(g.game.gameEnd().ending, Ending::None);
    g.type("ABC");
    EXPECT_EQ(g.game.gameEnd().ending, Ending::Won);
    EXPECT_EQ(g.game.gameEnd().lines, 12);
}

// Backspace takes back what a right-click on the open line's last typed letter would.
TEST(Backspace, TakesBackTheLastTypedUncheckedLetterOfTheOpenLine) {
    struct Case {
        const char* name;
        LineGame::Kind kind;
        bool clues;        // clue letters on line 1 (answer ABCDE, clues at 1 and 4)
        const char* typed; // typed before the Backspaces
        int backspaces;
        const char* line0; // line 1 afterwards
        const char* line1; // line 2 afterwards
        int typedCount;
    };
    const Case cases[] = {
        {"nothing typed", LineGame::Kind::Horizontal, false, "", 1, "", "", 0},
        {"one of two", LineGame::Kind::Horizontal, false, "XY", 1, "X", "", 1},
        {"more than typed", LineGame::Kind::Horizontal, false, "XY", 5, "", "", 0},
        {"after a check", LineGame::Kind::Horizontal, false, "VWXYZ", 2, "VWXYZ", "", 0},
        {"after a check, on the next line", LineGame::Kind::Horizontal, false, "VWXYZQR", 1,
         "VWXYZ", "Q", 1},
        {"vertical", LineGame::Kind::Vertical, false, "XYZ", 2, "X", "", 1},
        {"clue letters stay", LineGame::Kind::Horizontal, true, "XY", 3, "A..D", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g(c.kind);
        if (c.clues) {
            g.words.addField("ABCDE");
            g.o().minLength = 5;
            g.o().maxLength = 5;
            g.o().allBlank = false;
            g.random.push(0.0f); // the word
            g.random.push(0.0f); // the clue pattern
        } else {
            g.own("ABCDE");
        }
        ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
        g.type(c.typed);
        for (int i = 0; i < c.backspaces; ++i)
            g.game.eraseLastTyped();
        std::string line0;
        for (int i = 0; i < 5; ++i) {
            const std::string& l = g.cell(g.game.geometry().lineStart(0) + i).letter;
            line0 += l.empty() ? "." : l;
        }
        while (!line0.empty() && line0.back() == '.')
            line0.pop_back();
        EXPECT_EQ(line0, c.line0);
        EXPECT_EQ(g.line(1, 5), c.line1);
        EXPECT_EQ(g.game.state().typedCount, c.typedCount);
    }
}

// The letter typed last goes first, also when it refilled a hole left of other letters; once it
// is gone (or was never typed on the open line) the right-most typed letter goes.
TEST(Backspace, TakesBackTheLetterTypedLastBeforeTheRightMost) {
    struct Case {
        const char* name;
        bool token; // a life token bought one line between the typing and the Backspaces
        int backspaces;
        const char* line; // the open line afterwards, '.' for a free place
    };
    const Case cases[] = {
        {"the refill goes, not the letter right of it", false, 1, "T.B.."},
        {"then the right-most", false, 2, "T...."},
        {"the refill moved up with its line", true, 1, "T.B.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.own("ABCDE");
        ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
        int open = 0; // the open line
        if (c.token) {
            g.type("VWXYZ"); // a checked line, so that the shift has a line to move
            open = 1;
        }
        g.type("TAB");
        const int s = g.game.geometry().lineStart(open);
        g.game.mouseDown(s + 1, 2); // the A
        g.type("L");                // into its hole
        if (c.token) {
            g.game.clickToken(0);
            open = 0;
        }
        for (int i = 0; i < c.backspaces; ++i)
            g.game.eraseLastTyped();
        std::string line;
        for (int i = 0; i < 5; ++i) {
            const std::string& l = g.cell(g.game.geometry().lineStart(open) + i).letter;
            line += l.empty() ? "." : l;
        }
        EXPECT_EQ(line, c.line);
    }
}

TEST(Backspace, MatchesARightClickAndDoesNothingWithoutAGame) {
    Game g;
    g.game.eraseLastTyped(); // before any game
    g.own("ABCDE");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.type("XYZ");
    g.game.mouseDown(2, 2);  // a hole in the middle
    g.game.eraseLastTyped(); // the last typed letter goes, the hole stays
    EXPECT_EQ(g.cell(1).letter, "X");
    EXPECT_EQ(g.cell(2).letter, "");
    EXPECT_EQ(g.cell(3).letter, "");
    EXPECT_EQ(g.game.state().typedCount, 1);
    g.type("PQRS"); // refills from the first free place, as after right-clicks
    EXPECT_EQ(g.game.state().checkedLine, 1);
    EXPECT_EQ(g.line(0, 5), "XPQRS");
    g.game.home();
    g.game.eraseLastTyped();
    EXPECT_EQ(g.game.state().typedCount, 0);
}

} // namespace
