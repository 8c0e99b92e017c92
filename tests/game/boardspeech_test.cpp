// The board in words: what a screen reader is told about each line and each check.
#include "game/boardspeech.h"
#include "rules/linegame.h"
#include "tests/support/linegamefixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lexora;

namespace {

using lexora::testing::RecordingSink;

// Adds a way to build a board, give it its own answer and type whole lines on it. own() sets the
// answer before the UFO option is switched on, and the tests call start() themselves afterwards.
struct Game : lexora::testing::LineGameFixture {
    Game(LineGame::Kind kind, int maxLimit, const std::string& answer, bool ufo)
        : LineGameFixture(kind, maxLimit) {
        own(answer);
        o().ufo = ufo;
    }
    // Types the lines one after the other; returns the sentence after each check.
    std::vector<std::string> play(const std::vector<std::string>& lines) {
        std::vector<std::string> said;
        for (const std::string& line : lines) {
            // The check count is read before a line is typed. A sentence is kept only if typing
            // that line made a check, so a line that checked nothing adds no entry and makes the
            // size assertion below fail.
            const int before = game.checksMade();
            for (char c : line)
                game.typeKey(c);
            if (game.checksMade() != before) said.push_back(checkSentence(game));
        }
        return said;
    }
};

// Builds `times` copies of one line, e.g. eleven "CAB" lines to run a three-letter game out of
// lines.
std::vector<std::string> repeat(const std::string& line, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), line);
}

// One check-sentence case: the board kind and maxLimit pick how many lines the game allows, and
// lastSentence is what the final check must say.
struct SentenceCase {
    const char* name;
    LineGame::Kind kind;
    int maxLimit;
    const char* answer;
    bool ufo;
    std::vector<std::string> lines;
    std::string lastSentence;
};

TEST(CheckSentence, SaysTheLineTheStatesAndTheEnd) {
    const auto H = LineGame::Kind::Horizontal, V = LineGame::Kind::Vertical;
    const std::vector<SentenceCase> cases = {
        {"a line that goes on",
         H,
         26,
         "SUN",
         false,
         {"SNA"},
         "Line 1: S correct, N elsewhere, A absent."},
        {"a win",
         H,
         26,
         "SUN",
         false,
         {"SNA", "SUN"},
         "Line 2: S correct, U correct, N correct, solved."},
        {"a repeated letter keeps one mark",
         H,
         26,
         "SUN",
         false,
         {"NNX"},
         "Line 1: N elsewhere, N absent, X absent."},
        {"digits",
         H,
         26,
         "4096",
         false,
         {"4690"},
         "Line 1: 4 correct, 6 elsewhere, 9 correct, 0 elsewhere."},
        {"a loss on line eleven", H, 26, "ABC", false, repeat("CAB", 11),
         "Line 11: C elsewhere, A elsewhere, B elsewhere, out of lines, the answer was ABC."},
        {"a win on the last line", H, 26, "ABC", false,
         [] {
             auto l = repeat("CAB", 10);
             l.push_back("ABC");
             return l;
         }(),
         "Line 11: A correct, B correct, C correct, solved."},
        {"a UFO line: the letters and the counts",
         H,
         26,
         "SUN",
         true,
         {"SUT"},
         "Line 1: S U T, 1 absent, 0 elsewhere, 2 correct."},
        {"a UFO line with a letter elsewhere",
         H,
         26,
         "SUN",
         true,
         {"NXY"},
         "Line 1: N X Y, 2 absent, 1 elsewhere, 0 correct."},
        {"a UFO win shows the letters green",
         H,
         26,
         "SUN",
         true,
         {"SUT", "SUN"},
         "Line 2: S correct, U correct, N correct, solved."},
        {"a UFO loss", H, 26, "SUN", true, repeat("ABC", 11),
         "Line 11: A B C, 3 absent, 0 elsewhere, 0 correct, out of lines, the answer was SUN."},
        {"the narrow vertical board ends after column sixteen", V, 20, "ABC", false,
         repeat("CAB", 16),
         "Line 16: C elsewhere, A elsewhere, B elsewhere, out of lines, the answer was ABC."},
        {"the wide vertical board after column twenty-one", V, 26, "ABC", false, repeat("XYZ", 21),
         "Line 21: X absent, Y absent, Z absent, out of lines, the answer was ABC."},
    };
    // Each case gets a new game, so no lines or options carry over from the case before.
    for (const SentenceCase& c : cases) {
        // Puts the case's name on any failure inside this loop.
        SCOPED_TRACE(c.name);
        Game g(c.kind, c.maxLimit, c.answer, c.ufo);
        ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
        const std::vector<std::string> said = g.play(c.lines);
        // One sentence for every line checked, and the last one as expected.
        ASSERT_EQ(said.size(), c.lines.size());
        // Only the last sentence is compared; the earlier ones are checked only by their count.
        EXPECT_EQ(said.back(), c.lastSentence);
    }
}

TEST(CheckSentence, NothingBeforeTheFirstCheckAndTheAnswerAsDrawnUnderMoves) {
    Game g(LineGame::Kind::Horizontal, 26, "ABC", false);
    // Before any start and before any check, the sentence is empty.
    EXPECT_EQ(checkSentence(g.game), "");
    // moveLeft is set through the options' record before start(), so the game starts with the
    // answer moving.
    g.options.record().moveLeft = true;
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    EXPECT_EQ(checkSentence(g.game), "");
    // The answer moves one place a line, but the end names it as it was drawn.
    const std::vector<std::string> said = g.play(repeat("XYZ", 11));
    EXPECT_EQ(said.back(),
              "Line 11: X absent, Y absent, Z absent, out of lines, the answer was ABC.");
}

TEST(SpokenLines, EveryShownLineWithItsCells) {
    Game g(LineGame::Kind::Horizontal, 26, "SUN", true);
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    g.play({"SUT"});
    g.game.typeKey('N');
    std::vector<SpokenLine> lines = spokenLines(g.game.board(), lineShape(g.game));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].name, "Line 1: S U T, 1 absent, 0 elsewhere, 2 correct");
    std::vector<std::string> names;
    for (const SpokenCell& cell : lines[0].cells)
        names.push_back(cell.name);
    EXPECT_EQ(names, (std::vector<std::string>{"S UFO letter", "U UFO letter", "T UFO letter",
                                               "1 absent", "0 elsewhere", "2 correct"}));
    EXPECT_EQ(lines[0].cells[3].index, 6); // two free places after the letters
    EXPECT_EQ(lines[1].name, "Line 2: N typed, empty, empty");

    // The letter taken back, the line won: the answer row shows.
    g.game.mouseDown(27, 2);
    g.play({"SUN"});
    lines = spokenLines(g.game.board(), lineShape(g.game));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].line, 11);
    EXPECT_EQ(lines[1].name, "Line 2: S correct, U correct, N correct");
    EXPECT_EQ(lines[2].name, "Answer: S correct, U correct, N correct");
}

// An empty letter gives Empty even when its mark is Correct, so the letter is looked at before the
// mark.
TEST(SpokenLines, CellStatesByMark) {
    const struct {
        const char* letter;
        Mark mark;
        CellState state;
    } cases[] = {
        {"", Mark::Correct, CellState::Empty},    {"A", Mark::Unchecked, CellState::Typed},
        {"A", Mark::Correct, CellState::Correct}, {"A", Mark::Elsewhere, CellState::Elsewhere},
        {"A", Mark::Absent, CellState::Absent},   {"A", Mark::UfoLetter, CellState::UfoLetter},
    };
    for (const auto& c : cases) {
        Cell cell;
        cell.letter = c.letter;
        cell.mark = c.mark;
        // The mark is printed as its number because the enum has no stream output here.
        EXPECT_EQ(cellState(cell), c.state) << c.letter << " " << static_cast<int>(c.mark);
    }
}

} // namespace
