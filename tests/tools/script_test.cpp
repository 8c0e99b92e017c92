// lexora-script: whole games replayed from scripts, its output format and its errors.
#include "tools/script/scriptkeys.h"
#include "tools/script/scriptrunner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

using lexora::script::runScriptText;

namespace {

// Each empty row of a show prints as a bare newline, so n blank rows of a board are n newline
// characters.
std::string blankLines(int n) {
    return std::string(static_cast<std::size_t>(n), '\n');
}

TEST(Script, IdleBoardShowsTheSample) {
    // Before any start, show prints the idle sample: each place is its letter followed by one mark
    // character, the eight leading spaces belong to the expected row, and the ten rows between the
    // two sample rows come out empty.
    const auto r = runScriptText("show\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "        DgUGERTR\n" + blankLines(10) + "        CGUGTGEG\n" +
                            "answer= typedCount=0 score=0 scorePending= increment=0\n");
}

// With the first draw at 0 the answer is GAMES reversed, SEMAG; typing gam fills places 1, 3 and 4
// around the clue E and G, so the line holds GEAMG and is checked at once: the leading G comes
// back grey while the clue G in place 5 is green, and A and M are red.
TEST(Script, HorizontalReversedWordWithCluesToAWin) {
    const auto r = runScriptText(R"(# GAMES reversed, clue pattern 3 of five letters: places 2 and 5
words games plant
set minLength 5
set maxLength 5
set allBlank 0
set reverse 1
draws 0 0.5
start
type gam   # the clue letters fill places 2 and 5
show
type semag
show
)");
    EXPECT_EQ(r.status, 0);
    // The twelfth row, the answer row, prints empty until the win and then shows SEMAG all green;
    // the count of typed letters is back to 0 after each check.
    EXPECT_EQ(r.output, "GgEGARMRGG\n.k.k.k.k.k\n" + blankLines(10) +
                            "answer=SEMAG typedCount=0 score=0 scorePending=YES increment=0\n" +
                            "GgEGARMRGG\nSGEGMGAGGG\n" + blankLines(9) + "SGEGMGAGGG\n" +
                            "answer=SEMAG typedCount=0 score=1 scorePending=NO increment=0\n");
}

TEST(Script, HorizontalNumbersLostAfterLineEleven) {
    // With draw 0.5 and three digits the answer comes out as 500 (see answer= below), so 123
    // matches no digit and every one of the eleven trial lines prints grey.
    std::string script = "set words 0\nset numbers 1\nset maxLength 3\ndraws 0.5\nstart\n";
    for (int line = 0; line < 11; ++line)
        script += "type 123\n";
    script += "show\ntype 500\nshow\n";
    const auto r = runScriptText(script);
    EXPECT_EQ(r.status, 0);
    std::string board;
    for (int line = 0; line < 11; ++line)
        board += "1g2g3g\n";
    const std::string expected =
        board + "5G0G0G\nanswer=500 typedCount=0 score=0 scorePending=YES increment=0\n";
    // After the eleventh wrong line the game is lost, the twelfth row reveals 500 in green and the
    // score stays pending; typing 500 then changes nothing, so both shows print the same text.
    EXPECT_EQ(r.output, expected + expected); // a finished game takes no more keys
}

TEST(Script, VerticalWideGameWithMoveDownWon) {
    const auto r = runScriptText(R"(board wide
set words 0
set alphabet 1
set moveRight 1
set maxLength 4
draws 0 0.04 0.08 0.12 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
start
type ABCE
type DABC
show
)");
    // ABCE comes back with A, B and C green and E grey; after that check answer= reports DABC,
    // which the second line matches for the win, while the answer row prints ABCD. The wide
    // vertical board prints 22 rows: two played, 19 empty, the answer row.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "AGBGCGEg\nDGAGBGCG\n" + blankLines(19) + "AGBGCGDG\n" +
                            "answer=DABC typedCount=0 score=1 scorePending=NO increment=0\n");
}

TEST(Script, VerticalNarrowLostAtColumnFifteen) {
    std::string script = "board narrow\nset words 0\nset own 1\nset ownWord  abc \nstart\n";
    for (int column = 0; column < 16; ++column)
        script += "type CAB\n";
    script += "show\n";
    const auto r = runScriptText(script);
    EXPECT_EQ(r.status, 0);
    // The own word is taken as it stands, trimmed: lower case cannot be typed, so CAB never
    // matches, and the answer column (16) opens after the last trial column.
    std::string board;
    for (int column = 0; column < 16; ++column)
        board += "CgAgBg\n";
    // Sixteen grey columns of CAB, then the answer column and five empty ones make the narrow
    // board's 22 rows.
    EXPECT_EQ(r.output, board + "aGbGcG\n" + blankLines(5) +
                            "answer=abc typedCount=0 score=0 scorePending=YES increment=0\n");
}

// Each refusal prints one message: line: AB is below the minimum length, TYPEWRITER is refused
// with the shorter message, and Esc, which asks for the answer, is not allowed with the own word.
TEST(Script, MessagesPrintWhenShown) {
    const auto r = runScriptText(
        "set words 0\nset own 1\nset ownWord AB\nstart\nset ownWord TYPEWRITER\nstart\n"
        "set ownWord HELLO\nkey Esc\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "message: Minimum length is 3.  Complete Your Own Word / Number properly\n"
                        "message: Complete Your Own Word / Number properly\n"
                        "message:    Answer Option NOT AVAILABLE  in OWN Word   \n");
}

// A word list whose only entry cannot be an answer: too long for the answer row (column), or
// not A-Z. The start fails before the board shows anything, and Esc and typing afterwards find
// nothing to reveal or fill (Esc used to read past the board and abort the driver).
TEST(Script, StartWithNoPossibleAnswerFailsAndLeavesNothingOpen) {
    // lines is the number of empty rows the board prints: 12 for the horizontal board, 22 for
    // either vertical one.
    const struct {
        const char* setup;
        int lines;
    } cases[] = {
        {"words ABCDEFGHIJKLMNOPQRSTUVWXYZABCD\n", 12},
        {"board wide\nwords ABCDEFGHIJKLMNOPQ\n", 22},
        {"board narrow\nwords ABCDEFGHIJKLMNOPQ\n", 22},
        {"words caf\xc3\xa9\n", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup);
        const auto r =
            runScriptText(std::string(c.setup) + "seed 1\nstart\nkey Esc\ntype abcde\nshow\n");
        EXPECT_EQ(r.status, 0);
        // Both messages print, no row is filled, answer= stays empty and the status is still 0: a
        // failed start is not a script error.
        EXPECT_EQ(r.output, "message: Change Word length Settings\nmessage: Error Loading Word\n" +
                                blankLines(c.lines) +
                                "answer= typedCount=0 score=0 scorePending=YES increment=0\n");
    }
}

TEST(Script, SpaceThenStartIsSwallowed) {
    const auto r = runScriptText(
        "set words 0\nset own 1\nset ownWord ABC\nstart\ntype A\nkey Space\nstart\nshow\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output.substr(0, 7), "Ak.k.k\n"); // A typed, nothing restarted
}

// Backspace takes back what erase on the open line's last typed letter would, and prints
// nothing; the game's output is the same as with the erase.
TEST(Script, BackspaceIsEraseOnTheLastTypedLetter) {
    const std::string start = "set words 0\nset own 1\nset ownWord ABCD\nstart\n";
    // Cells are numbered from 1, so erase 3 then erase 2 remove Z and Y, leaving X; the leading
    // Backspace, with nothing typed, matches no erase; QRS fills places 2 to 4 and the line is
    // checked, after which the last Backspace takes nothing back, as the erase script does nothing
    // there.
    const auto withKey =
        runScriptText(start + "key Backspace\ntype XYZ\nkey Backspace\nkey Backspace\nshow\n"
                              "type QRS\nkey Backspace\nshow\n");
    const auto withErase =
        runScriptText(start + "type XYZ\nerase 3\nerase 2\nshow\ntype QRS\nshow\n");
    EXPECT_EQ(withKey.status, 0);
    EXPECT_EQ(withKey.output, withErase.output);
    EXPECT_EQ(withKey.output.substr(0, 9), "Xk.k.k.k\n");
}

TEST(Script, Errors) {
    struct Case {
        const char* script;
        const char* lastLine;
    };
    const Case cases[] = {
        {"show\nfrobnicate\nshow\n", "error: line 2: unknown command frobnicate"},
        {"board diagonal\n", "error: line 1: unknown board diagonal"},
        {"set colour 1\n", "error: line 1: unknown field colour"},
        {"set words 2\n", "error: line 1: not 0 or 1: 2"},
        {"set maxLength x\n", "error: line 1: not an integer: x"},
        {"set maxLimit 24\n", "error: line 1: maxLimit must be 26 or 20"},
        {"key Tab\n", "error: line 1: unknown key Tab"},
        {"token 10\n", "error: line 1: no token 10"},
        {"erase 313\n", "error: line 1: no cell 313"},
        {"type   # only a comment\n", "error: line 1: nothing to type"},
        {"start now\n", "error: line 1: wrong number of arguments for start"},
        {"draws 0.5 1\n", "error: line 1: draw outside [0, 1): 1"},
        {"draws 0.99999999\n", "error: line 1: draw outside [0, 1): 0.99999999"},
        {"draws nan\n", "error: line 1: not a decimal number: nan"},
        {"words A\n\n# comment\nstart\n", "error: line 4: no random draw left"},
        {"wordfile /nonexistent/Words.dic\n", "error: line 1: cannot read /nonexistent/Words.dic"},
    };
    for (const Case& c : cases) {
        const auto r = runScriptText(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        ASSERT_FALSE(r.output.empty()) << c.script;
        // The final newline is dropped so rfind finds the newline before the last line; for a
        // one-line output rfind gives npos, and npos + 1 wraps to 0, taking the whole text.
        const std::string out = r.output.substr(0, r.output.size() - 1);
        EXPECT_EQ(out.substr(out.rfind('\n') + 1), c.lastLine) << c.script;
    }
    // What was printed before the error stays.
    EXPECT_EQ(runScriptText("show\nfrobnicate\n").output.substr(0, 17), "        DgUGERTR\n");
}

TEST(Script, WordFileAndSeed) {
    const std::string path = ::testing::TempDir() + "/script_words.dic";
    // The file mixes quotes, a comma, CRLF and lower case, and all three words still come out as
    // upper-case answers; which one seed 3 picks is left open.
    std::ofstream(path) << "\"plant\", games\r\nzebra\n";
    const auto r = runScriptText("wordfile " + path +
                                 "\nset minLength 5\nset maxLength 5\nseed 3\nstart\nshow\n");
    EXPECT_EQ(r.status, 0);
    // 7 is the length of "answer=", so this takes the five letters after it.
    const auto answer = r.output.substr(r.output.find("answer=") + 7, 5);
    EXPECT_TRUE(answer == "PLANT" || answer == "GAMES" || answer == "ZEBRA") << answer;
}

TEST(Script, TheProgramReadsStandardInput) {
    const std::string command = std::string("printf 'show\\nkey Tab\\n' | ") + LEXORA_SCRIPT_EXE;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (const auto n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(out.substr(0, 17), "        DgUGERTR\n");
    EXPECT_NE(out.find("error: line 2: unknown key Tab\n"), std::string::npos);
}

} // namespace

namespace {

TEST(ScriptPanel, ClicksCommandsAndTheOwnBox) {
    const auto r = runScriptText(R"(click Check2      # Numbers: the whole board
click Check12     # UFO: five columns fewer
click Check11     # Own
ownclick          # the placeholder goes
owntype ab1{Backspace}c2x{Enter}
panel
command 12
show
command 13
show
)");
    EXPECT_EQ(r.status, 0);
    // After Own is clicked Numbers reads unticked, UFO leaves vsbMax at 21, five below 26, and
    // owntype upper-cases the letters while its Backspace removes the 1, giving ABC2X; command 12
    // starts the own game with five places, and command 13 quits, printing exit.
    EXPECT_NE(r.output.find("Check2 value=0 visible=1 caption=\"Numbers\"\n"), std::string::npos);
    EXPECT_NE(r.output.find("vsbMax value=21 visible=1 caption=\"21\" max=21\n"),
              std::string::npos);
    EXPECT_NE(r.output.find("txtOwn value=0 visible=0 caption=\"\" text=\"ABC2X\"\n"),
              std::string::npos);
    // The own game starts with the word as the answer and the lengths set to it.
    EXPECT_NE(r.output.find(".k.k.k.k.k\n"), std::string::npos);
    EXPECT_NE(r.output.find("answer=ABC2X typedCount=0"), std::string::npos);
    // Quit ends the script: the last show never runs.
    EXPECT_EQ(r.output.substr(r.output.size() - 5), "exit\n");
}

TEST(ScriptPanel, VerticalHandOverCapsTheLengthAndHidesTheWindow) {
    const auto r =
        runScriptText("click Check2\nclick Check15\nsetvalue Check15 0\nsetvalue vsbMax 20\n"
                      "setvalue Check15 1\nseed 1\nstart\npanel\n");
    EXPECT_EQ(r.status, 0);
    // Ticking Vertical again after vsbMax was set to 20 brings both the value and the bound down
    // to 16, the column's length.
    EXPECT_NE(r.output.find("vsbMax value=16 visible=1 caption=\"16\" max=16\n"), std::string::npos)
        << r.output;
}

TEST(ScriptPanel, MalformedPanelLines) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"click vsbMin\n", "error: line 1: unknown control vsbMin"},
        {"click Check13\n", "error: line 1: unknown control Check13"},
        {"setvalue vsbMin 10\n", "error: line 1: value outside the scroll bar: 10"},
        {"setvalue vsbMax 15\n", "error: line 1: value outside the scroll bar: 15"},
        {"setvalue Check4 2\n", "error: line 1: not 0 or 1: 2"},
        {"setmax vsbMax 2\n", "error: line 1: maximum below 3: 2"},
        {"setmax vsbMin 5\n", "error: line 1: unknown control vsbMin"},
        {"owntype {Tab}\n", "error: line 1: unknown key in {Tab}"},
        {"command x\n", "error: line 1: not an integer: x"},
    };
    for (const Case& c : cases) {
        const auto r = runScriptText(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        // Nothing prints before a malformed panel line, so the whole output is its one error line.
        EXPECT_EQ(r.output, std::string(c.error) + "\n");
    }
}

TEST(Script, KindsThatUndoEachOtherEndTheScriptWithAnError) {
    for (const char* step : {"click Check2", "command 3", "command 5", "setvalue Check2 1"}) {
        const auto r = runScriptText(std::string("set alphabet 1\n") + step + "\nshow\n");
        EXPECT_EQ(r.status, 1) << step;
        EXPECT_EQ(r.output.rfind("error: line 2: the options panel's reactions do not settle", 0),
                  0u)
            << r.output;
    }
}

TEST(Script, OwnKeyNames) {
    using namespace lexora;
    const auto keys = script::parseOwnKeys("a{Enter}{Esc}{Backspace}{Delete} ;");
    ASSERT_TRUE(keys);
    // Each key is a pair of codes: a letter keeps its typed character beside the upper-case key,
    // Delete carries 0 as its character, a space becomes KeySpace and the semicolon a key code of
    // its own.
    EXPECT_EQ(*keys, (std::vector<OwnKey>{{'A', 'a'},
                                          {KeyEnter, KeyEnter},
                                          {KeyEsc, KeyEsc},
                                          {KeyBackspace, KeyBackspace},
                                          {KeyDelete, 0},
                                          {KeySpace, KeySpace},
                                          {186, ';'}}));
    // An unknown name or an unclosed brace makes the whole string fail to parse.
    EXPECT_FALSE(script::parseOwnKeys("A{Tab}"));
    EXPECT_FALSE(script::parseOwnKeys("A{Enter"));
}

} // namespace
