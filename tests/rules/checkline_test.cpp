// Marking a completed line: both passes, the UFO counts, and the same rules on a column.
#include "rules/linegame.h"
#include "tests/support/linegamefixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace lexora;

namespace {

// A game whose answer is its own word and whose line 1 is typed key by key; a check shows no
// message.
struct Fixture : lexora::testing::LineGameFixture {
    explicit Fixture(LineGame::Kind kind, int maxLimit = 26) : LineGameFixture(kind, maxLimit) {}
    ~Fixture() { EXPECT_TRUE(sink.shown.empty()) << "unexpected message: " << sink.shown[0].text; }
    // Starts an own game with `answer` and types `line` into line 1.
    void play(const std::string& answer, const std::string& line) {
        own(answer);
        ASSERT_EQ(game.start(), LineGame::StartResult::Started);
        for (char c : line)
            game.typeKey(c);
    }
};

struct CheckCase {
    const char* answer;
    const char* line;
    const char* expected;
};

class HorizontalCheck : public ::testing::TestWithParam<CheckCase> {};
class VerticalCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(HorizontalCheck, ColoursTheLine) {
    Fixture f(LineGame::Kind::Horizontal);
    const CheckCase& c = GetParam();
    f.play(c.answer, c.line);
    const int n = static_cast<int>(std::string(c.answer).size());
    EXPECT_EQ(f.colours(0, n), c.expected);
}

TEST_P(VerticalCheck, ColoursTheColumn) {
    for (int limit : {26, 20}) {
        Fixture f(LineGame::Kind::Vertical, limit);
        const CheckCase& c = GetParam();
        f.play(c.answer, c.line);
        const int n = static_cast<int>(std::string(c.answer).size());
        EXPECT_EQ(f.colours(0, n), c.expected) << "layout limit " << limit;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HorizontalCheck,
    ::testing::Values(CheckCase{"ABC", "CAB", "RRR"}, CheckCase{"ABC", "AAA", "Ggg"},
                      CheckCase{"AAB", "BAA", "RGR"}, CheckCase{"ABCA", "AAAA", "GggG"},
                      CheckCase{"AXB", "BBB", "ggG"}, CheckCase{"AABB", "BBAB", "gRRG"},
                      CheckCase{"GAMES", "SEMAG", "RRGRR"}, CheckCase{"ABCDE", "FGHIJ", "ggggg"}));

INSTANTIATE_TEST_SUITE_P(Cases, VerticalCheck,
                         ::testing::Values(CheckCase{"AAB", "ABA", "GRR"},
                                           CheckCase{"ABC", "AAA", "Ggg"},
                                           CheckCase{"ABC", "BBA", "gGR"},
                                           CheckCase{"AABB", "BBAB", "gRRG"}));

TEST(CheckLine, ClueLettersAreCheckedWithTheLine) {
    // Answer ABCDE with the clues A and C (pattern 2) and E, D, B typed into the free places:
    // the clues count as letters of the line, in place.
    Fixture f(LineGame::Kind::Horizontal);
    f.options.record().allBlank = false;
    f.random.push(0.25f);
    f.play("ABCDE", "EDB");
    EXPECT_EQ(f.colours(0, 5), "GRGGR");
}

TEST(CheckLine, CluePlacedByThePatternDraw) {
    // n = 5, draw 0.25 -> pattern 2: positions 1 and 3; typedCount starts at 2.
    Fixture f(LineGame::Kind::Horizontal);
    f.options.record().allBlank = false;
    f.random.push(0.25f);
    f.play("ABCDE", "CBE");
    const Board& b = f.game.board();
    EXPECT_EQ(b[1].letter + b[2].letter + b[3].letter + b[4].letter + b[5].letter, "ACCBE");
    EXPECT_EQ(f.colours(0, 5), "GgGRG");
}

TEST(CheckLine, UfoShowsCountsBesideTheLine) {
    Fixture f(LineGame::Kind::Horizontal);
    f.options.record().ufo = true;
    f.play("ABCDE", "ABXEA");
    const Board& b = f.game.board();
    EXPECT_EQ(f.colours(0, 5), "UUUUU");
    EXPECT_FALSE(b[6].visible);
    EXPECT_FALSE(b[7].visible);
    EXPECT_EQ(b[8].letter, "2");
    EXPECT_TRUE(b[8].visible);
    EXPECT_EQ(b[8].mark, Mark::Absent);
    EXPECT_EQ(b[9].letter, "1");
    EXPECT_EQ(b[9].mark, Mark::Elsewhere);
    EXPECT_EQ(b[10].letter, "2");
    EXPECT_EQ(b[10].mark, Mark::Correct);
    // Line 2 opened; the player types only into its five places.
    EXPECT_TRUE(b[27].visible);
    EXPECT_FALSE(b[32].visible);
}

TEST(CheckLine, UfoCountsGoBelowTheLettersOfAColumn) {
    Fixture f(LineGame::Kind::Vertical);
    f.options.record().ufo = true;
    f.play("ABCDEFGHIJK", "ABCDEFGHIJA");
    const Board& b = f.game.board();
    EXPECT_EQ(f.colours(0, 11), "UUUUUUUUUUU");
    EXPECT_FALSE(b[12].visible);
    EXPECT_FALSE(b[13].visible);
    EXPECT_EQ(b[14].letter, "1");  // row 13: grey count
    EXPECT_EQ(b[15].letter, "0");  // row 14: red count
    EXPECT_EQ(b[16].letter, "10"); // row 15: green count
}

TEST(CheckLine, UfoWinOnTheLastLineLeavesGreenLettersAndNoCounts) {
    Fixture f(LineGame::Kind::Horizontal);
    f.options.record().ufo = true;
    f.play("ABC", "XXX");
    for (int line = 2; line <= 10; ++line)
        for (char c : std::string("XXX"))
            f.game.typeKey(c);
    for (char c : std::string("ABC"))
        f.game.typeKey(c);
    const Board& b = f.game.board();
    EXPECT_EQ(f.colours(10, 3), "GGG");
    for (int i = 264; i <= 268; ++i)
        EXPECT_FALSE(b[i].visible) << i;
    EXPECT_EQ(f.game.state().score, 1);
    EXPECT_TRUE(b[287].visible);
}

TEST(CheckLine, SixteenLetterColumnNeverReadsTheNextColumn) {
    for (int limit : {26, 20}) {
        Fixture f(LineGame::Kind::Vertical, limit);
        f.play("ABCDEFGHIJKLMNOP", "PONMLKJIHGFEDCBA");
        EXPECT_EQ(f.colours(0, 16), "RRRRRRRRRRRRRRRR");
        EXPECT_TRUE(f.game.board()[17].visible);
        EXPECT_TRUE(f.game.board()[32].visible);
        EXPECT_EQ(f.game.state().typedCount, 0);
    }
}

} // namespace
