// The letter row's marks (the best each character has earned in a game) and the line counter.
#include "rules/lettermarks.h"
#include "rules/linegame.h"
#include "tests/support/linegamefixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lexora;

namespace {

struct Game : lexora::testing::LineGameFixture {
    KeyMarks marks;
    // Types each line and gathers the marks after it, as the board's window does on redraw.
    void play(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            type(line);
            marks.take(game.board(), game.geometry().trialEnd, o().ufo);
        }
    }
    // The marks of `characters` as one word each: "correct absent …".
    std::string of(const std::string& characters) const {
        std::string out;
        for (char c : characters)
            out += std::string(out.empty() ? "" : " ") + std::string(keyMarkWord(marks.of(c)));
        return out;
    }
};

struct MarkCase {
    const char* name;
    const char* answer;
    bool ufo;
    std::vector<std::string> lines;
    const char* characters;
    const char* expected;
};

TEST(KeyMarks, EachCharacterKeepsTheBestItEarned) {
    const std::vector<MarkCase> cases = {
        {"one line", "SUN", false, {"SNA"}, "SNAU", "correct elsewhere absent not tried"},
        {"correct, then elsewhere, stays correct",
         "SUN",
         false,
         {"SXX", "XSX"},
         "SX",
         "correct absent"},
        {"elsewhere, then correct, becomes correct", "SUN", false, {"XSX", "SXX"}, "S", "correct"},
        // Of a letter typed more often than the answer holds it, one copy is correct and the
        // rest absent: the key shows the copy that did best.
        {"a repeated letter, one copy in place", "ABC", false, {"AAA"}, "A", "correct"},
        {"a repeated letter, one copy elsewhere", "ABC", false, {"XAA"}, "AX", "elsewhere absent"},
        {"a line still being typed says nothing",
         "SUN",
         false,
         {"SNA", "UX"},
         "SUX",
         "correct not tried not tried"},
        {"digits", "123", false, {"321"}, "1234", "elsewhere correct elsewhere not tried"},
        // UFO hides where letters stand; the counts after the line are no typed characters.
        {"UFO: only tried", "SUN", true, {"SNA"}, "SNAU", "tried tried tried not tried"},
        {"UFO: the counts' digits stay untried",
         "SUN",
         true,
         {"SNA", "SUX"},
         "0123",
         "not tried not tried not tried not tried"},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.own(c.answer);
        g.o().ufo = c.ufo;
        ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
        g.play(c.lines);
        EXPECT_EQ(g.of(c.characters), c.expected);
    }
}

TEST(KeyMarks, ALineShiftedOffTheBoardKeepsItsMarks) {
    Game g;
    g.own("SUN");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.play({"SXX"});
    g.game.clickToken(7); // five lines bought: the checked line leaves the board
    g.play({""});
    EXPECT_EQ(g.line(0, 3), "");
    EXPECT_EQ(g.of("SX"), "correct absent");
    g.marks.clear();
    EXPECT_EQ(g.of("S"), "not tried");
}

TEST(LineCount, CountsTheLineBeingTypedAndTheLinesBought) {
    Game g;
    g.own("SUN");
    const auto count = [&] {
        const LineGame::LineCount c = g.game.lineCount();
        return std::to_string(c.line) + " of " + std::to_string(c.total);
    };
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    EXPECT_EQ(count(), "1 of 11");
    g.type("SUX");
    EXPECT_EQ(count(), "2 of 11");
    g.game.clickToken(0);
    EXPECT_EQ(count(), "2 of 12");
    g.game.clickToken(9);
    EXPECT_EQ(count(), "2 of 17");
    g.type("SUN"); // won on line 2: no line open, the counter stays on the winning line
    EXPECT_EQ(count(), "2 of 17");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    EXPECT_EQ(count(), "1 of 11");
}

} // namespace
