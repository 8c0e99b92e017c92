// lexora-script's modes and analysis: refused lines print their sentence, `analyse` one line per
// checked line.
#include "tools/script/scriptrunner.h"

#include <gtest/gtest.h>

#include <string>

using lexora::script::runScriptText;

namespace {

// Six five-letter words with draw 0; answer= below shows that the draw picks EAGLE.
const std::string Eagle = "words EAGLE SERVE BLADE THEME EERIE EASEL\n"
                          "set minLength 5\nset maxLength 5\ndraws 0\n";

TEST(ScriptModes, RefusedLinesPrintTheirSentenceAndStayOpen) {
    const auto r = runScriptText(Eagle + R"(set hard 1
set strict 1
start
type SERVE
type EERIE
show
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type THEME
type EAGLE
analyse
)");
    EXPECT_EQ(r.status, 0) << r.output;
    // SERVE is checked with R grey, so strict refuses EERIE; the refused line stays typed, five
    // letters counted, until five Backspaces clear it. analyse lists only checked lines: SERVE
    // cuts the six words to EAGLE and THEME, and THEME leaves EAGLE alone.
    EXPECT_EQ(r.output, "refused: The line cannot contain R\n"
                        "SgERRgVgEG\n"
                        "EkEkRkIkEk\n" +
                            std::string(10, '\n') +
                            "answer=EAGLE typedCount=5 score=0 scorePending=YES increment=0\n"
                            "line 1 SERVE: 6 -> 2 [EAGLE THEME] left 1.33; best EERIE left 1.00\n"
                            "line 2 THEME: 2 -> 1 [EAGLE] left 1.00; best EAGLE left 1.00\n"
                            "line 3 EAGLE: 1 -> 1 [EAGLE] left 1.00; best EAGLE left 1.00\n");
}

TEST(ScriptModes, ModesOffChangeNothingAndOnComeOnlyBeforeACheck) {
    const auto plain = runScriptText(Eagle + "start\ntype SERVE\ntype EERIE\nshow\n");
    // Strict turned on after SERVE was checked has no effect, so EERIE is taken and the output
    // matches the plain game.
    const auto off = runScriptText(Eagle + "set hard 0\nset strict 0\nstart\ntype SERVE\n"
                                           "set strict 1\ntype EERIE\nshow\n");
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(off.output, plain.output);
    EXPECT_EQ(plain.output.find("refused"), std::string::npos);
}

// A game played in Hard carries it in its id; played from that id, the game is held to Hard
// without the script asking, and its id and share stay those of a Hard game.
TEST(ScriptModes, TheIdCarriesTheModesAndPlaysInThem) {
    const auto first = runScriptText(Eagle + "set hard 1\nstart\nid\n");
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(first.output.rfind("id: 3-", 0), 0u) << first.output;
    // Takes the text after "id: " and before the closing newline.
    const std::string id = first.output.substr(4, first.output.size() - 5);
    std::string backspaces;
    for (int i = 0; i < 5; ++i)
        backspaces += "key Backspace\n";

    const auto again =
        runScriptText("words EAGLE SERVE BLADE THEME\ngame " + id + "\ntype SERVE\ntype BLADE\n" +
                      backspaces + "type EAGLE\nid\nshare\n");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(again.output.rfind("refused: ", 0), 0u) << again.output;
    EXPECT_NE(again.output.find("id: " + id + "\nLexora " + id + " 2/11 (Hard)\n"),
              std::string::npos)
        << again.output;

    // Switched off during the game, it no longer counts as Hard: its id is the plain one.
    const auto off = runScriptText(Eagle + "set hard 1\nstart\ntype SERVE\nset hard 0\nid\n");
    const auto plain = runScriptText(Eagle + "start\nid\n");
    ASSERT_EQ(plain.output.rfind("id: 1-", 0), 0u) << plain.output;
    EXPECT_EQ(off.output, plain.output);
}

TEST(ScriptModes, UfoCountsAndTheAnalysisErrors) {
    const auto r = runScriptText(Eagle + "set ufo 1\nset strict 1\nstart\ntype SERVE\n"
                                         "type BLADE\n");
    // With UFO on, strict compares counts: BLADE against SERVE would give 1 green, 0 red and 4
    // grey where SERVE got 1, 1 and 3, so BLADE is refused.
    EXPECT_EQ(r.output, "refused: The line contradicts the counts of SERVE: it would give 1 "
                        "green, 0 red and 4 grey, not 1 green, 1 red and 3 grey\n");
    for (const auto& [script, error] :
         {std::pair<std::string, std::string>{"analyse\n", "no game to analyse"},
          {Eagle + "start\ntype SERVE\nanalyse\n", "cannot analyse: the game is not over"},
          {"set words 0\nset numbers 1\nset maxLength 3\ndraws 0.5\nstart\ntype 500\nanalyse\n",
           "cannot analyse: only a game of words from the list can be analysed"},
          {"analyse 1\n", "wrong number of arguments for analyse"}}) {
        const auto e = runScriptText(script);
        // Each misuse of analyse is a script error with status 1 and its own reason: no game, a
        // game still open, a game of numbers, or an argument.
        EXPECT_EQ(e.status, 1);
        EXPECT_NE(e.output.find("error: line"), std::string::npos) << e.output;
        EXPECT_NE(e.output.find(error), std::string::npos) << e.output;
    }
}

} // namespace
