// What the board windows show beside the cells: the status line (options in front of the score,
// last-tested first, and the size it is drawn in) and the hint through a game's turns.
#include "game/boardpresenter.h"
#include "rules/keys.h"
#include "rules/text.h"
#include "screens/widgets/labelsizes.h"
#include "tests/support/linegamefixture.h"

#include <gtest/gtest.h>

using namespace lexora;

namespace {

struct StatusCase {
    GameOptions options;
    int score;
    bool vertical;
    const char* caption;
    std::size_t trimmedLength;
    int pointSize;
};

GameOptions with(std::initializer_list<bool GameOptions::*> on, bool words = false) {
    GameOptions o;
    o.words = words;
    for (auto field : on)
        o.*field = true;
    return o;
}

TEST(StatusLine, Cases) {
    using G = GameOptions;
    const StatusCase cases[] = {
        {with({}, true), 0, false, " Words  -  Score:   0", 20, 12},
        {with({&G::numbers, &G::moveRight, &G::plus, &G::ufo}), 12, false,
         " UFO  -   Numbers  -   Plus  -   Move Right  -  Score:   12", 58, 12},
        {with({&G::alphabet, &G::moveRight, &G::superPlus, &G::ufo}), 1, false,
         " UFO  -   Alphabet  -   Super Plus  -   Move Right  -  Score:   1", 64, 12},
        {with({&G::alphabet, &G::moveRight, &G::superPlus, &G::ufo}), 10, false,
         " UFO  -   Alphabet  -   Super Plus  -   Move Right  -  Score:   10", 65, 10},
        {with({&G::reverse, &G::moveLeft, &G::superPlus, &G::ufo}, true), 5, false,
         " UFO  -   Reverse  Words  -   Super Plus  -   Move Left  -  Score:   5", 69, 10},
        {with({&G::reverse, &G::plus, &G::ufo}, true), 2, false,
         " UFO  -   Reverse  Words  -   Plus  -  Score:   2", 48, 12},
        // Reverse is only looked at under Words.
        {with({&G::reverse, &G::numbers}), 0, false, " Numbers  -  Score:   0", 22, 12},
        {with({&G::own, &G::moveRight, &G::moveLeft}), 3, true,
         " Own  -   Move Up  -   Move Down  -  Score:   3", 46, 12},
    };
    for (const StatusCase& c : cases) {
        const std::string caption = buildStatusLine(c.options, c.score, c.vertical);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(trimBlanks(caption).size(), c.trimmedLength) << c.caption;
        EXPECT_EQ(statusPointSize(caption), c.pointSize) << c.caption;
    }
}

// The hint through a game's turns, as the board shows it: the first question (its own
// tooltip), the step once asked, the question back after the next start. A start the Space bar
// swallows puts the question back too, while the step stays large until a real start.
TEST(Hint, CaptionsThroughTheTurns) {
    lexora::testing::LineGameFixture g;
    g.own("ABC");
    g.o().superPlus = true;
    using P = BoardPresenter;
    const auto shows = [&g](const char* caption, const char* tooltip, bool large) {
        EXPECT_EQ(P::hintCaption(g.game.hint()), caption);
        EXPECT_EQ(P::hintTooltip(g.game.hint()), tooltip);
        EXPECT_EQ(P::hintLarge(g.game.hint()), large);
    };
    shows("  Hint ?", "   Click here to know unknown increment number   ", false);
    g.random.push(0.99f); // step 4
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    shows("  Hint ?", "   Click here to know increment number   ", false);
    g.game.clickHint();
    shows("4", "   Increment number is  4   ", true);
    g.game.pressSpace();
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Swallowed);
    shows("  Hint ?", "   Click here to know increment number   ", true);
    g.random.push(0.0f); // step 2
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    shows("  Hint ?", "   Click here to know increment number   ", false);
    g.game.clickHint();
    shows("2", "   Increment number is  2   ", true);
}

// The status line keeps the form it was built with until the game first writes it, and then
// what the game wrote: options changed later show only at the next start, F5 or win.
TEST(StatusLine, WrittenAtTheGamesMomentsOnly) {
    lexora::testing::LineGameFixture g;
    EXPECT_EQ(BoardPresenter::statusCaption(g.game), "Score:    0");
    g.own("ABC");
    ASSERT_EQ(g.game.start(), LineGame::StartResult::Started);
    EXPECT_EQ(BoardPresenter::statusCaption(g.game), " Own  -  Score:   0");
    g.o().ufo = true;
    EXPECT_EQ(BoardPresenter::statusCaption(g.game), " Own  -  Score:   0");
    g.game.switchStatusLine();
    EXPECT_EQ(BoardPresenter::statusCaption(g.game), " UFO  -   Own  -  Score:   0");
}

TEST(Tokens, TooltipsByTheLinesTheyBuy) {
    EXPECT_STREQ(BoardPresenter::tokenTooltip(0), "   Lives  -  Extra  1  Line   ");
    EXPECT_STREQ(BoardPresenter::tokenTooltip(4), "   Lives  -  Extra  1  Line   ");
    EXPECT_STREQ(BoardPresenter::tokenTooltip(5), "   Lives  -  Extra  5  Lines   ");
    EXPECT_STREQ(BoardPresenter::tokenTooltip(9), "   Lives  -  Extra  5  Lines   ");
}

} // namespace
