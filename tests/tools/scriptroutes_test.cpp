// lexora-script's player's routes: a level button and the Home button of the board in front.
#include "tools/script/scriptrunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using lexora::script::runScriptText;

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A level is its recipe sent down the command channel, then code 12: the same output, to the
// byte, as the commands the levels screen sends for it.
TEST(ScriptRoutes, LevelIsItsRecipeThenTheStart) {
    struct Case {
        const char* level;
        const char* commands;
    };
    const Case cases[] = {
        // Numbers, 10 digits, Vertical, Move Down: the vertical board.
        {"level normal 12", "command 3\nsetvalue vsbMax 10\ncommand 9\ncommand 14\ncommand 12"},
        // Alphabet up to the bound, then Plus: the horizontal board.
        {"level normal 19", "command 4\nsetvalue vsbMax 26\ncommand 16\ncommand 12"},
        // UFO words of 3 to 5 letters on the vertical board.
        {"level ufo 4", "command 1\ncommand 9\ncommand 11\nsetvalue vsbMax 5\ncommand 12"},
    };
    const std::string setup = "words CAB TABLE GAMES\nseed 9\n";
    const std::string after = "\ntype 12345abcde\nshow\npanel\n";
    for (const Case& c : cases) {
        const auto level = runScriptText(setup + c.level + after);
        const auto commands = runScriptText(setup + c.commands + after);
        EXPECT_EQ(level.status, 0) << level.output;
        EXPECT_EQ(level.output, commands.output) << c.level;
    }
}

// Vertical ticked on the panel, then Home (which keeps it): a level that asks for 20 digits gets
// the column's 16 and starts its game on the vertical board, without a failure.
TEST(ScriptRoutes, TwentyDigitLevelsAreCutToTheColumnWhenVerticalIsOn) {
    for (const int level : {5, 13, 14, 18, 22}) {
        const auto r = runScriptText("click Check15\nhome\nseed 2\nlevel normal " +
                                     std::to_string(level) + "\npanel\nshow\n");
        const std::string where = "level " + std::to_string(level) + "\n" + r.output;
        EXPECT_EQ(r.status, 0) << where;
        EXPECT_FALSE(has(r.output, "message: ")) << where;
        EXPECT_TRUE(has(r.output, "Check15 value=1")) << where;
        EXPECT_TRUE(has(r.output, "vsbMax value=16 visible=1 caption=\"16\" max=16\n")) << where;
        // The panel's 18 lines, then the vertical board's 22 columns and its answer of 16 digits.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 18 + 22 + 1) << where;
        const auto answer = r.output.find("answer=");
        ASSERT_NE(answer, std::string::npos) << where;
        EXPECT_EQ(r.output.find(' ', answer) - answer - 7, 16u) << where;
    }
}

TEST(ScriptRoutes, LevelsThatAreNotThere) {
    // The UFO family shows ten of the 34 buttons: a hidden one cannot be pressed.
    const auto hidden = runScriptText("panel\nlevel ufo 11\nlevel ufo 34\npanel\nshow\n");
    const auto untouched = runScriptText("panel\npanel\nshow\n");
    EXPECT_EQ(hidden.status, 0);
    EXPECT_EQ(hidden.output, untouched.output);

    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"level normal 35\n", "error: line 1: no level button 35"},
        {"level ufo 0\n", "error: line 1: no level button 0"},
        {"level custom 1\n", "error: line 1: unknown family custom"},
        {"level normal\n", "error: line 1: wrong number of arguments for level"},
        {"level normal x\n", "error: line 1: not an integer: x"},
        {"home now\n", "error: line 1: wrong number of arguments for home"},
    };
    for (const Case& c : cases) {
        const auto r = runScriptText(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_EQ(r.output, std::string(c.error) + "\n");
    }
}

TEST(ScriptRoutes, HomeFromEachBoard) {
    const std::string game = "words CAB\nseed 4\ncommand 3\nsetvalue vsbMax 5\n";
    // The horizontal board: its game hidden, the panel back with the one-game options cleared;
    // the same Start then plays again.
    const auto horizontal =
        runScriptText(game + "click Check8\nstart\ntype 12\nhome\npanel\nshow\nstart\npanel\n");
    EXPECT_EQ(horizontal.status, 0) << horizontal.output;
    EXPECT_TRUE(has(horizontal.output, "Check8 value=0 visible=1")) << horizontal.output;
    EXPECT_TRUE(has(horizontal.output, "Check2 value=1 visible=1")) << horizontal.output;
    // The board: the game's lines hidden, the sample of the kind in their place.
    EXPECT_TRUE(has(horizontal.output, "\n        1g5G9R2R\n\n")) << horizontal.output;
    EXPECT_TRUE(has(horizontal.output, "Check2 value=1 visible=0")) << "played again";

    // The vertical board: Vertical is one game's option too.
    const auto vertical = runScriptText(game + "click Check15\nstart\nhome\npanel\n");
    EXPECT_EQ(vertical.status, 0) << vertical.output;
    EXPECT_TRUE(has(vertical.output, "Check15 value=0")) << vertical.output;

    // Once on the home screen there is no board in front: a second Home does nothing.
    const auto once = runScriptText(game + "click Check15\nstart\nhome\npanel\nshow\n");
    const auto twice = runScriptText(game + "click Check15\nstart\nhome\nhome\npanel\nshow\n");
    EXPECT_EQ(once.output, twice.output);
}

TEST(ScriptRoutes, HomeRightAfterSpaceIsSwallowed) {
    // Space marks the next click of a button as its own, as on the window.
    const std::string game = "words CAB\nseed 4\ncommand 3\nsetvalue vsbMax 5\nstart\n";
    const auto swallowed = runScriptText(game + "key Space\nhome\npanel\nshow\n");
    const auto stayed = runScriptText(game + "key Space\npanel\nshow\n");
    EXPECT_EQ(swallowed.output, stayed.output);
}

} // namespace
