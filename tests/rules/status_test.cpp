// The status line: options in front of the score, last-tested first, and the size the board
// windows draw it in.
#include "rules/status.h"
#include "rules/text.h"
#include "screens/widgets/labelsizes.h"

#include <gtest/gtest.h>

using namespace lexora;

namespace {

// One row of the table: the options, score and board orientation given to buildStatusLine, and the
// caption, trimmed length and point size it must produce.
struct StatusCase {
    GameOptions options;
    int score;
    // True for the vertical board, where the last row shows Move Right and Move Left named Move Up
    // and Move Down.
    bool vertical;
    const char* caption;
    // Length after trimBlanks: " Words  -  Score:   0" has 21 characters and trims to 20.
    std::size_t trimmedLength;
    // The rows put the step from 12 to 10 points between trimmed lengths 64 and 65, so a score
    // reaching 10 can shrink the font.
    int pointSize;
};

// Turns on each listed bool member through its member pointer; words comes from the argument and
// every other field keeps its default.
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

} // namespace
