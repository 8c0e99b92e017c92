/*
 * Tests the options panel, its check boxes, its two length bars and its own-word box, by driving a
 * panel that is built over a Board and a ScreenState. Each step is a click, a value set, an option
 * command code, a drag or a change of the bar's Max. The tests then compare values, visibility,
 * captions, focus requests, board cells and the panel's printed report. Most tests start from the
 * creation state, with Words and All Blank checked, both lengths at 3 and Max at 14; the fixture
 * builds a fresh panel for every test. The table-driven rows also require that every guard is
 * clear afterwards and that exactly one kind is checked.
 */
#include "game/controls.h"
#include "game/optionspanel.h"
#include "tools/script/scriptkeys.h"
#include "tools/script/scriptreport.h"

#include "rules/failure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace lexora;
using C = Control;

namespace {

// Text typed into the own-word box key by key, as the script driver types it.
void ownType(OptionsPanel& panel, std::string_view text) {
    // The parser turns brace names such as {Backspace} or {Enter} into single keys. An unparsable
    // text stops the test through ASSERT, which in a void helper returns only from this helper, so
    // the caller's later checks still run.
    const auto keys = script::parseOwnKeys(text);
    ASSERT_TRUE(keys) << text;
    for (const OwnKey& key : *keys)
        panel.ownKey(key);
}

// One panel action: op chooses which OptionsPanel call run makes, and control and value are that
// call's arguments. A field the op does not use keeps its default.
struct Step {
    enum Op { Click, Set, Command, Scroll, SetMax } op;
    Control control = C::Words;
    int value = 0;
};
Step click(Control c) {
    return {Step::Click, c, 0};
}
Step set(Control c, int v) {
    return {Step::Set, c, v};
}
// A command names no box, so control stays at its default; the code travels in value.
Step command(int code) {
    return {Step::Command, C::Words, code};
}
// A drag goes through panel.scroll, not setValue. The focus and All Blank tests show the two
// differ: a drag asks for focus and shows All Blank again even when the window is off screen.
Step drag(Control c, int v) {
    return {Step::Scroll, c, v};
}
// This changes the MaxLength bar's upper bound, not its value; the rows show a lower bound pulling
// the value down with it (26 to 12).
Step setMax(int v) {
    return {Step::SetMax, C::MaxLength, v};
}

class PanelTest : public ::testing::Test {
  protected:
    // Steps run strictly in order, and each call may set off nested reactions before the next step
    // starts, so a row's expectations describe the state after the whole chain.
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            switch (s.op) {
            case Step::Click:
                panel.click(s.control);
                break;
            case Step::Set:
                panel.setValue(s.control, s.value);
                break;
            case Step::Command:
                panel.runOptionCommand(s.value);
                break;
            case Step::Scroll:
                panel.scroll(s.control, s.value);
                break;
            case Step::SetMax:
                panel.setMax(s.value);
                break;
            }
        }
    }

    // All three guards must read false once the outermost reaction has returned, whether the chain
    // ended normally or through a RuleFailure.
    void expectGuardsClear() const {
        EXPECT_FALSE(panel.kindGuard());
        EXPECT_FALSE(panel.moveGuard());
        EXPECT_FALSE(panel.plusGuard());
    }

    // Reads the eight cells the sample tests compare: the first group of four, then the group of
    // four near the end of the board. Their letters give strings such as DUETCUTE.
    std::string sampleLetters() const {
        std::string s;
        for (int i : {5, 6, 7, 8, 291, 292, 293, 294})
            s += board.at(i).letter;
        return s;
    }

    // Members are built in declaration order, so board and screens already exist when panel is
    // built from them; moving panel above them would hand it unbuilt objects.
    Board board{312, "W"};
    ScreenState screens;
    OptionsPanel panel{board, screens};
    // The focus requests the panel made since the last reset.
    int focusBase = 0;
    int focusCalls() const { return screens.focusRequests() - focusBase; }
    void resetFocusCalls() { focusBase = screens.focusRequests(); }
};

// ---------------------------------------------------------------------------------------------
// Click sequences from the panel as created: Words and All Blank checked, lengths 3 and 3,
// Max 14, horizontal board, options screen up.

struct Row {
    // maxLimit is given to setMaxLimit before the steps run; 26 and 20 are the two column limits
    // the rows use.
    const char* name;
    int maxLimit;
    std::vector<Step> steps;
    std::vector<std::pair<Control, int>> values; // expected values
    int max = 0;                                 // expected Max of vsbMax, 0: not checked
    std::vector<std::pair<Control, bool>> visible;
};

// Lets gtest print a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class PanelSequence : public PanelTest, public ::testing::WithParamInterface<Row> {};

TEST_P(PanelSequence, EndsInExpectedState) {
    const Row& row = GetParam();
    panel.setMaxLimit(row.maxLimit);
    run(row.steps);
    for (const auto& [c, v] : row.values)
        EXPECT_EQ(panel.value(c), v) << controlName(c);
    if (row.max != 0) {
        EXPECT_EQ(panel.maxLengthMax(), row.max);
    }
    for (const auto& [c, v] : row.visible)
        EXPECT_EQ(panel.visible(c), v) << controlName(c) << " visibility";
    // Whatever nested, every guard must have been cleared by the reaction it served.
    expectGuardsClear();
    // Each kind box holds 0 or 1, so a sum of 1 means exactly one of the five kinds is checked
    // after the row. For example, NumbersTakesWholeBoard ends with Numbers 1 and the other four at
    // 0.
    int kinds = 0;
    for (Control k : {C::Words, C::Numbers, C::Alphabet, C::Extreme, C::Own})
        kinds += panel.value(k);
    EXPECT_EQ(kinds, 1) << "exactly one kind";
}

// Together the rows give these bounds. Numbers, Alphabet and Extreme take the column limit, 26 or
// 20, and Vertical gives 16. UFO takes 5 off, so 26 becomes 21 and 16 becomes 11. Words alone
// gives 14. Order matters: Vertical, UFO, Words ends at 9, while Words, Vertical, UFO ends at 11.
const Row sequenceRows[] = {
    // The kinds
    {"WordsClickReappliesWordsRange",
     26,
     {setMax(20), set(C::MaxLength, 18), click(C::Words)},
     {{C::Words, 1}, {C::MaxLength, 14}},
     14,
     {{C::Reverse, true}}},
    {"ClickOnCheckedNumbersReapplies",
     26,
     {click(C::Numbers), set(C::MaxLength, 12), click(C::Numbers)},
     {{C::Numbers, 1}, {C::MinLength, 3}, {C::MaxLength, 26}},
     26,
     {}},
    {"NumbersTakesWholeBoard",
     26,
     {click(C::Reverse), click(C::Numbers)},
     {{C::Numbers, 1}, {C::Words, 0}, {C::Reverse, 0}, {C::AllBlank, 1}, {C::MaxLength, 26}},
     26,
     {{C::Reverse, false}, {C::AllBlank, false}}},
    {"NumbersOnSmallDisplay", 20, {click(C::Numbers)}, {{C::MaxLength, 20}}, 20, {}},
    {"AlphabetAndExtremeLikeNumbers",
     26,
     {click(C::Alphabet), click(C::Extreme)},
     {{C::Extreme, 1}, {C::Alphabet, 0}, {C::MaxLength, 26}},
     26,
     {}},
    {"UfoThenNumbers", 26, {click(C::Ufo), click(C::Numbers)}, {{C::MaxLength, 21}}, 21, {}},
    {"NumbersThenUfo", 26, {click(C::Numbers), click(C::Ufo)}, {{C::MaxLength, 21}}, 21, {}},
    {"UfoFromStart", 26, {click(C::Ufo)}, {{C::MaxLength, 3}}, 9, {{C::AllBlank, true}}},
    {"VerticalThenNumbers",
     26,
     {click(C::Vertical), click(C::Numbers)},
     {{C::MaxLength, 16}},
     16,
     {}},
    {"VerticalUfoNumbers",
     26,
     {click(C::Vertical), click(C::Ufo), click(C::Numbers)},
     {{C::MaxLength, 11}},
     11,
     {}},
    {"VerticalUfoNumbersVerticalOff",
     26,
     {click(C::Vertical), click(C::Ufo), click(C::Numbers), click(C::Vertical)},
     {{C::MaxLength, 21}},
     21,
     {}},
    {"VerticalUfoWords", 26, {click(C::Vertical), click(C::Ufo), click(C::Words)}, {}, 9, {}},
    {"WordsVerticalUfo", 26, {click(C::Words), click(C::Vertical), click(C::Ufo)}, {}, 11, {}},
    {"VerticalOnlyLowersLength",
     26,
     {setMax(20), set(C::MaxLength, 12), click(C::Vertical)},
     {{C::MaxLength, 12}},
     14,
     {}},
    {"NumbersThenWordsKeepsAllBlankHidden",
     26,
     {click(C::Numbers), click(C::Words)},
     {{C::MaxLength, 14}, {C::AllBlank, 1}},
     14,
     {{C::AllBlank, false}, {C::Reverse, true}}},
    {"OwnResetsMinimumAndMaximum",
     26,
     {set(C::MinLength, 5), set(C::MaxLength, 10), click(C::Own)},
     {{C::Own, 1}, {C::Words, 0}, {C::MinLength, 3}, {C::MaxLength, 3}},
     14,
     {{C::OwnWord, true}, {C::Reverse, false}}},
    {"OwnKeepsMaximumWhenMinimumIs3",
     26,
     {set(C::MaxLength, 10), click(C::Own)},
     {{C::MaxLength, 10}},
     14,
     {}},
    {"OwnOnVerticalTakesAllSixteenRows",
     26,
     {click(C::Vertical), click(C::Own)},
     {{C::MaxLength, 3}},
     16,
     {}},
    {"OwnOnVerticalWithUfo",
     26,
     {click(C::Vertical), click(C::Ufo), click(C::Own)},
     {{C::MaxLength, 3}},
     11,
     {}},
    {"ReverseOnlyWithWords", 26, {click(C::Numbers), set(C::Reverse, 1)}, {{C::Reverse, 0}}, 0, {}},
    {"CommandsSelectKinds",
     26,
     {command(2), command(5), command(4), command(3)},
     {{C::Numbers, 1}, {C::Reverse, 0}},
     26,
     {}},

    // Moves and All Blank
    {"MoveRightWithAllBlankClearOnlyChecksAllBlank",
     26,
     {click(C::AllBlank), click(C::MoveRight)},
     {{C::AllBlank, 1}, {C::MoveRight, 0}},
     0,
     {}},
    {"SecondMoveRightClickChecksIt",
     26,
     {click(C::AllBlank), click(C::MoveRight), click(C::MoveRight)},
     {{C::AllBlank, 1}, {C::MoveRight, 1}},
     0,
     {}},
    {"MoveLeftReplacesMoveRight",
     26,
     {click(C::MoveRight), click(C::MoveLeft)},
     {{C::MoveLeft, 1}, {C::MoveRight, 0}, {C::AllBlank, 1}},
     0,
     {}},
    {"AllBlankClickClearsMove",
     26,
     {click(C::MoveRight), click(C::AllBlank)},
     {{C::AllBlank, 1}, {C::MoveRight, 0}},
     0,
     {}},
    {"SecondAllBlankClickClearsIt",
     26,
     {click(C::MoveRight), click(C::AllBlank), click(C::AllBlank)},
     {{C::AllBlank, 0}},
     0,
     {}},
    {"AllBlankForcedFrom10Up",
     26,
     {set(C::MaxLength, 12), set(C::AllBlank, 0)},
     {{C::AllBlank, 1}},
     0,
     {{C::AllBlank, false}}},
    {"AllBlankFreeUpTo9",
     26,
     {set(C::MaxLength, 9), click(C::AllBlank)},
     {{C::AllBlank, 0}},
     0,
     {{C::AllBlank, true}}},
    {"UfoChecksAllBlankOnTheWay",
     26,
     {click(C::AllBlank), click(C::Ufo)},
     {{C::AllBlank, 1}, {C::MaxLength, 3}},
     9,
     {}},
    {"MoveRightOnCommandLikeClick",
     26,
     {click(C::AllBlank), command(14)},
     {{C::AllBlank, 1}, {C::MoveRight, 0}},
     0,
     {}},
    {"MoveLeftOnCommand", 26, {command(15)}, {{C::MoveLeft, 1}, {C::AllBlank, 1}}, 0, {}},

    // Plus and Super Plus
    {"SuperPlusReplacesPlus",
     26,
     {click(C::Plus), click(C::SuperPlus)},
     {{C::SuperPlus, 1}, {C::Plus, 0}},
     0,
     {}},
    {"ClickOnCheckedPlusClearsIt", 26, {click(C::Plus), click(C::Plus)}, {{C::Plus, 0}}, 0, {}},
    {"PlusCommandsExcludeEachOther",
     26,
     {command(17), command(16)},
     {{C::Plus, 1}, {C::SuperPlus, 0}, {C::AllBlank, 1}},
     0,
     {}},

    // The length bars
    {"MinimumMovesMaximumForWords",
     26,
     {set(C::MaxLength, 10), set(C::MinLength, 5)},
     {{C::MinLength, 5}, {C::MaxLength, 5}},
     0,
     {}},
    {"MinimumOnlyForWords",
     26,
     {click(C::Numbers), set(C::MinLength, 5)},
     {{C::MinLength, 3}, {C::MaxLength, 3}},
     26,
     {{C::AllBlank, true}}},
    {"MaximumNotBelowMinimum",
     26,
     {set(C::MinLength, 5), set(C::MaxLength, 4)},
     {{C::MaxLength, 5}},
     0,
     {}},
    {"DraggedMinimumMovesMaximum",
     26,
     {set(C::MaxLength, 12), drag(C::MinLength, 6)},
     {{C::MinLength, 6}, {C::MaxLength, 6}},
     0,
     {{C::AllBlank, true}}},
    {"DraggedMaximumNotBelowMinimum",
     26,
     {set(C::MinLength, 5), drag(C::MaxLength, 4)},
     {{C::MaxLength, 5}},
     0,
     {}},
    {"MinimumAboveMaxComesDownToMaximum",
     26,
     {setMax(5), set(C::MaxLength, 4), set(C::MinLength, 7)},
     {{C::MinLength, 4}, {C::MaxLength, 4}},
     5,
     {}},
    {"LowerMaxBringsValueDown",
     26,
     {click(C::Numbers), setMax(12)},
     {{C::MaxLength, 12}},
     12,
     {{C::AllBlank, false}}},
};

// Each row's name becomes its test name, so the names must be unique and usable as gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Clicks, PanelSequence, ::testing::ValuesIn(sequenceRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Words is already checked from creation, so selecting it again must leave the whole printed
// report unchanged and must not ask for focus.
TEST_F(PanelTest, SelectingTheCheckedKindByCommandRunsNothing) {
    const std::string before = script::panelReport(panel);
    panel.runOptionCommand(OptionCommand::SelectWords);
    EXPECT_EQ(script::panelReport(panel), before);
    EXPECT_EQ(focusCalls(), 0);

    // Selecting Reverse Words while Words is checked only sets Reverse.
    panel.runOptionCommand(OptionCommand::SelectReverseWords);
    EXPECT_EQ(panel.value(C::Reverse), 1);
    EXPECT_EQ(focusCalls(), 0) << "only Reverse changed, and Reverse takes no focus";
}

TEST_F(PanelTest, CommandCodesSetTheirBoxes) {
    // Every code runs on its own new panel, so no earlier code can change what a later one finds.
    const std::vector<std::pair<int, Control>> rows = {
        {3, C::Numbers},    {4, C::Alphabet},  {5, C::Extreme}, {9, C::Vertical},  {11, C::Ufo},
        {14, C::MoveRight}, {15, C::MoveLeft}, {16, C::Plus},   {17, C::SuperPlus}};
    for (const auto& [code, box] : rows) {
        Board b{312, "W"};
        ScreenState shown;
        OptionsPanel p{b, shown};
        p.runOptionCommand(code);
        EXPECT_EQ(p.value(box), 1) << "code " << code;
    }
    // Codes 9 and 11 check Vertical and UFO; the test expects codes 8 and 10 to leave both
    // unchecked again.
    panel.runOptionCommand(9);
    panel.runOptionCommand(11);
    panel.runOptionCommand(8);
    panel.runOptionCommand(10);
    EXPECT_EQ(panel.value(C::Vertical), 0);
    EXPECT_EQ(panel.value(C::Ufo), 0);

    const std::string before = script::panelReport(panel);
    // These codes map to no box; comparing the full report before and after shows that none of
    // them changed anything.
    for (int code : {0, 6, 7, 18, -1})
        panel.runOptionCommand(code);
    EXPECT_EQ(script::panelReport(panel), before);
}

TEST_F(PanelTest, StartAndQuitLeaveThePanelAlone) {
    // They are the session's routes: on the panel itself they change nothing.
    screens.setHorizontalShown(false);
    // The report covers every control, so one string comparison proves both commands left the
    // panel as it was.
    const std::string before = script::panelReport(panel);
    panel.runOptionCommand(OptionCommand::ShowBoardAndStart);
    panel.runOptionCommand(OptionCommand::QuitGame);
    EXPECT_EQ(script::panelReport(panel), before);
    // The screen was hidden before the commands ran, and they must not bring the window back.
    EXPECT_FALSE(panel.windowOnScreen());
}

TEST_F(PanelTest, HiddenCheckBoxIgnoresClicks) {
    panel.click(C::Numbers); // maxLength 26: All Blank hidden, Reverse hidden
    panel.click(C::AllBlank);
    panel.click(C::Reverse);
    EXPECT_EQ(panel.value(C::AllBlank), 1);
    EXPECT_EQ(panel.value(C::Reverse), 0);
    // MaxLength is a bar, not a box, so a click on it is rejected with invalid_argument rather
    // than ignored.
    EXPECT_THROW(panel.click(C::MaxLength), std::invalid_argument);
}

TEST_F(PanelTest, ValuesOutsideTheirRangeFail) {
    EXPECT_THROW(panel.setValue(C::MaxLength, 15), RuleFailure); // Max is 14
    EXPECT_THROW(panel.setValue(C::MaxLength, 2), RuleFailure);
    EXPECT_THROW(panel.setValue(C::MinLength, 10), RuleFailure);
    EXPECT_THROW(panel.setValue(C::MinLength, 2), RuleFailure);
    EXPECT_THROW(panel.scroll(C::MaxLength, 15), RuleFailure);
    EXPECT_THROW(panel.setMax(2), RuleFailure);
    EXPECT_THROW(panel.setValue(C::Words, 2), RuleFailure);
    // The failed calls above leave the lengths at 3 and the bound at 14, so a rejected value
    // changes nothing.
    EXPECT_EQ(panel.value(C::MaxLength), 3);
    EXPECT_EQ(panel.value(C::MinLength), 3);
    EXPECT_EQ(panel.maxLengthMax(), 14);
}

// ---------------------------------------------------------------------------------------------
// Focus, the home screen's length label and what the window's state changes

TEST_F(PanelTest, FocusGoesToStartOnlyFromReactionsThatTakeItAndOnlyOnScreen) {
    struct FocusRow {
        Control box;
        bool onScreen;
        int calls;
    };
    // From the start state Vertical changes no length (Max 14 already), so no nested
    // reaction takes the focus either.
    for (const FocusRow& r : {FocusRow{C::AutoIncrement, true, 1},
                              FocusRow{C::AutoIncrement, false, 0}, FocusRow{C::Vertical, true, 0},
                              FocusRow{C::Reverse, true, 0}, FocusRow{C::Plus, true, 1}}) {
        // Each row clicks its box twice. Only the first click is counted; the second clears the
        // box again, so the next row starts from the creation state.
        resetFocusCalls();
        screens.setHorizontalShown(r.onScreen);
        panel.click(r.box);
        EXPECT_EQ(focusCalls(), r.calls) << controlName(r.box) << " on screen " << r.onScreen;
        panel.click(r.box);
    }
    // A drag gives it without asking.
    screens.setHorizontalShown(false);
    resetFocusCalls();
    // The window is off screen here, yet a drag on the length bar still asks for focus.
    panel.scroll(C::MaxLength, 5);
    EXPECT_GT(focusCalls(), 0);
}

TEST_F(PanelTest, MaximumReachesHomeScreenLabel) {
    panel.setHomeLength(5); // the home screen's own choice, until the bar moves
    panel.click(C::Numbers);
    // Checking Numbers raises the bar to the 26-column limit, and the home label follows it,
    // replacing the 5 set by the home screen.
    EXPECT_EQ(panel.homeLength(), 26);
    panel.scroll(C::MaxLength, 7);
    EXPECT_EQ(panel.homeLength(), 7);
    EXPECT_EQ(panel.caption(C::MaxLength), "7");
}

TEST_F(PanelTest, AllBlankReappearsOnlyWhereThePanelIsOnScreen) {
    struct VisRow {
        bool windowOnScreen;
        bool gameScreen;
        bool dragged;
        bool expected;
    };
    // Only two rows expect All Blank to reappear: a value set while the window is on screen and no
    // game is in play, or a drag in any case.
    for (const VisRow& r : {VisRow{true, false, false, true}, VisRow{false, false, false, false},
                            VisRow{true, true, false, false}, VisRow{false, false, true, true}}) {
        Board b{312, "W"};
        ScreenState shown;
        OptionsPanel p{b, shown};
        p.click(C::Numbers); // maxLength 26 hides All Blank
        ASSERT_FALSE(p.visible(C::AllBlank));
        shown.setHorizontalShown(r.windowOnScreen);
        // beginPlay moves the panel to the game screen, and the third row expects no reappearance
        // from there.
        if (r.gameScreen) p.beginPlay();
        if (r.dragged)
            p.scroll(C::MaxLength, 5);
        else
            p.setValue(C::MaxLength, 5);
        EXPECT_EQ(p.visible(C::AllBlank), r.expected)
            << r.windowOnScreen << r.gameScreen << r.dragged;
    }
}

TEST_F(PanelTest, VerticalRenamesTheMoveBoxes) {
    // The tooltips are compared exactly, spaces included; the vertical and horizontal wordings
    // differ in the direction word, in ROW or COLUMN, and in their leading spaces.
    EXPECT_EQ(panel.tooltip(C::MoveLeft),
              "   Each Letter of the answer  moves one step Left - 2nd  to 1st,   3rd to 2nd, ... "
              "first becomes last.   FOR EVERY ROW.   ");
    panel.click(C::Vertical);
    EXPECT_EQ(panel.caption(C::MoveLeft), "Move Up");
    EXPECT_EQ(panel.caption(C::MoveRight), "Move Down");
    EXPECT_EQ(panel.tooltip(C::MoveLeft),
              "  Each Letter of the answer  moves one step UP - 2nd  to 1st,   3rd to 2nd, ... "
              "first becomes last.   FOR EVERY COLUMN.   ");
    EXPECT_EQ(panel.tooltip(C::MoveRight),
              "   Each Letter of the answer  moves one step DOWN - 1st  to 2nd,   2nd to 3rd, ... "
              "last becomes first.   FOR EVERY COLUMN.   ");
    panel.click(C::Vertical);
    EXPECT_EQ(panel.caption(C::MoveLeft), "Move Left");
    EXPECT_EQ(panel.caption(C::MoveRight), "Move Right");
    EXPECT_EQ(panel.tooltip(C::MoveLeft),
              "  Each Letter of the answer  moves one step LEFT - 2nd  to 1st,   3rd to 2nd, ... "
              "first becomes last.   FOR EVERY ROW.   ");
    EXPECT_EQ(panel.tooltip(C::MoveRight),
              "   Each Letter of the answer  moves one step RIGHT - 1st  to 2nd,   2nd to 3rd, ... "
              "last becomes first.   FOR EVERY ROW.   ");
}

// ---------------------------------------------------------------------------------------------
// The sample on the idle board

TEST_F(PanelTest, IntroSampleIsDuetCheckedAgainstCute) {
    // The sample shows one word checked against another: the first four cells carry the guess with
    // mixed marks and the last four the answer, all marked Correct.
    panel.showIntroSample();
    EXPECT_EQ(sampleLetters(), "DUETCUTE");
    const std::vector<std::pair<int, Mark>> marks = {
        {5, Mark::Absent},    {6, Mark::Correct},   {7, Mark::Elsewhere}, {8, Mark::Elsewhere},
        {291, Mark::Correct}, {292, Mark::Correct}, {293, Mark::Correct}, {294, Mark::Correct}};
    for (const auto& [cell, mark] : marks) {
        EXPECT_EQ(board.at(cell).mark, mark) << cell;
        EXPECT_TRUE(board.at(cell).visible) << cell;
    }
    // Cell 4 lies just before the sample and must stay hidden.
    EXPECT_FALSE(board.at(4).visible);
    EXPECT_TRUE(panel.showing(ScreenItem::Legend));
}

TEST_F(PanelTest, EachKindWritesItsSample) {
    panel.showIntroSample();
    const std::vector<std::pair<Control, std::string>> rows = {{C::Numbers, "15923529"},
                                                               {C::Alphabet, "HLCSJLSC"},
                                                               {C::Extreme, "U3T6G36T"},
                                                               {C::Own, "U3T6G36T"},
                                                               {C::Words, "DUETCUTE"}};
    for (const auto& [kind, letters] : rows) {
        // Each kind rewrites the same eight cells. Own writes nothing and leaves Extreme's letters
        // in place, and Words brings back the first sample.
        panel.click(kind);
        EXPECT_EQ(sampleLetters(), letters) << controlName(kind) << " (Own leaves it)";
    }
    // After the kinds have cycled, the marks from the Words sample are in place again, as at the
    // start.
    EXPECT_EQ(board.at(7).mark, Mark::Elsewhere);
}

TEST_F(PanelTest, KindChangeDuringGameHidesTheBoard) {
    panel.showIntroSample();
    panel.beginPlay();
    // A game is in play, so a kind change must hide the board, the first and the last cell
    // included, instead of writing a sample.
    board.at(1).visible = true;
    board.at(312).visible = true;
    panel.runOptionCommand(OptionCommand::SelectNumbers);
    EXPECT_FALSE(board.at(1).visible);
    EXPECT_FALSE(board.at(312).visible);
    EXPECT_EQ(sampleLetters(), "DUETCUTE") << "no sample is written on a game";
}

// ---------------------------------------------------------------------------------------------
// The game screen and Home

TEST_F(PanelTest, GameScreenHidesThePanel) {
    panel.beginPlay();
    EXPECT_FALSE(panel.beingEdited());
    // On the game screen no control of AllControls may stay visible.
    for (Control c : AllControls)
        EXPECT_FALSE(panel.visible(c)) << controlName(c);
    for (ScreenItem item : {ScreenItem::Legend, ScreenItem::ExitButton, ScreenItem::MoveFrame,
                            ScreenItem::LengthCaption, ScreenItem::PracticeHelp})
        EXPECT_FALSE(panel.showing(item));
}

TEST_F(PanelTest, HomeAfterUfoMoveAndPlusGame) {
    panel.showIntroSample();
    panel.click(C::Ufo);
    panel.click(C::MoveRight);
    panel.click(C::Plus);
    panel.beginPlay();
    // This hides the board the way a finished game would, so returnHome has to redraw the sample
    // cells itself.
    board.hideAll(312);

    panel.returnHome();
    EXPECT_EQ(panel.value(C::Ufo), 0);
    EXPECT_EQ(panel.value(C::MoveRight), 0);
    EXPECT_EQ(panel.value(C::Plus), 0);
    // returnHome clears UFO, the move and Plus, and Max goes back to 14, the Words value without
    // UFO.
    EXPECT_EQ(panel.value(C::MaxLength), 14) << "range of a Words game without UFO";
    EXPECT_EQ(panel.maxLengthMax(), 14);
    EXPECT_FALSE(panel.visible(C::AllBlank)) << "14 leaves no room for All Blank";
    EXPECT_FALSE(panel.visible(C::OwnWord));
    for (Control c : AllControls) {
        if (c != C::AllBlank && c != C::OwnWord) {
            EXPECT_TRUE(panel.visible(c)) << controlName(c);
        }
    }
    for (ScreenItem item :
         {ScreenItem::Legend, ScreenItem::ExitButton, ScreenItem::KindFrame,
          ScreenItem::MinLengthLabel, ScreenItem::ScoreKeyHelp, ScreenItem::PracticeHelp})
        EXPECT_TRUE(panel.showing(item));
    EXPECT_TRUE(board.at(5).visible);
    EXPECT_TRUE(board.at(294).visible);
    EXPECT_EQ(sampleLetters(), "DUETCUTE");
    expectGuardsClear();
}

TEST_F(PanelTest, HomeWithOwnGoesBackToWords) {
    panel.showIntroSample();
    panel.click(C::Numbers);
    panel.click(C::Own);
    // The marks are overwritten here so the test can show that returnHome writes the sample's
    // marks as well as its letters.
    for (int cell : {5, 6, 7, 8})
        board.at(cell).mark = Mark::UfoLetter;
    panel.beginPlay();
    board.hideAll(312);

    panel.returnHome();
    EXPECT_EQ(panel.value(C::Words), 1);
    EXPECT_EQ(panel.value(C::Own), 0);
    EXPECT_FALSE(panel.visible(C::OwnWord));
    EXPECT_TRUE(panel.visible(C::Reverse));
    EXPECT_EQ(sampleLetters(), "DUETCUTE");
    EXPECT_EQ(board.at(5).mark, Mark::Absent);
    EXPECT_EQ(board.at(8).mark, Mark::Elsewhere);
}

// Unlike UFO, the moves and Plus, the kind, the board direction and Auto survive the trip home;
// Alphabet on the vertical board keeps its 16.
TEST_F(PanelTest, HomeKeepsBoardAutoAndKind) {
    panel.click(C::Alphabet);
    panel.click(C::Vertical);
    panel.click(C::AutoIncrement);
    panel.beginPlay();
    panel.returnHome();
    EXPECT_EQ(panel.value(C::Alphabet), 1);
    EXPECT_EQ(panel.value(C::Vertical), 1);
    EXPECT_EQ(panel.value(C::AutoIncrement), 1);
    EXPECT_EQ(panel.value(C::MaxLength), 16);
    EXPECT_FALSE(panel.visible(C::Reverse)) << "Reverse only beside Words";
    EXPECT_EQ(sampleLetters(), "HLCSJLSC");
}

// ---------------------------------------------------------------------------------------------
// The own-word box

struct OwnRow {
    const char* name;
    int maxLimit;
    bool ufo;
    const char* typed;
    std::string text;
    bool full;
};

void PrintTo(const OwnRow& row, std::ostream* os) {
    *os << row.name;
}

class OwnTyping : public PanelTest, public ::testing::WithParamInterface<OwnRow> {};

TEST_P(OwnTyping, FiltersAndCuts) {
    const OwnRow& row = GetParam();
    panel.setMaxLimit(row.maxLimit);
    // UFO is checked before Own so the Own box starts with the UFO limit in force.
    if (row.ufo) panel.click(C::Ufo);
    panel.click(C::Own);
    // Until the box is clicked it holds the placeholder, and keys typed then are not filtered.
    panel.ownClick(); // clears the placeholder
    ASSERT_EQ(panel.ownText(), "");
    ownType(panel, row.typed);
    EXPECT_EQ(panel.ownText(), row.text);
    EXPECT_EQ(panel.ownWordFull(), row.full);
}

// The box limit is the column limit, or 5 less with UFO: 20 letters at 20 columns and 21 at 26
// with UFO. full turns true once the text reaches that limit.
const OwnRow ownRows[] = {
    {"TwentyOneLettersLeaveTwenty", 20, false, "ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRST",
     true},
    {"FullBoxRefusesLetters", 20, false, "ABCDEFGHIJKLMNOPQRSTUVW1", "ABCDEFGHIJKLMNOPQRST", true},
    {"BackspaceMakesRoomForOne", 20, false, "ABCDEFGHIJKLMNOPQRSTU{Backspace}XY",
     "ABCDEFGHIJKLMNOPQRSX", true},
    {"DeleteAtTheEndRemovesNothing", 20, false, "ABCDEFGHIJKLMNOPQRSTU{Delete}X",
     "ABCDEFGHIJKLMNOPQRST", true},
    {"UfoKeepsFiveColumnsFree", 26, true, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTU",
     true},
    {"LowerCaseArrivesUpper", 26, false, "abc1z", "ABC1Z", false},
    {"SpaceAndPunctuationNeverArrive", 26, false, "A B.c-!?{Backspace}", "AB", false},
    {"NonAsciiRefused", 26, false, "Ä1é", "1", false},
    {"BackspaceOnEmptyBox", 26, false, "{Backspace}A", "A", false},
};

INSTANTIATE_TEST_SUITE_P(Own, OwnTyping, ::testing::ValuesIn(ownRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTest, EnterAndEscHideTheOwnBoxAndReturnFocus) {
    for (const char* key : {"{Enter}", "{Esc}"}) {
        panel.click(C::Own);
        panel.ownClick();
        resetFocusCalls();
        // Keys after Enter or Esc arrive at a box that is already hidden, so only AB remains.
        ownType(panel, std::string("AB") + key + "CD");
        EXPECT_FALSE(panel.visible(C::OwnWord)) << key;
        EXPECT_EQ(panel.ownText(), "AB") << "keys after " << key << " reach a hidden box";
        EXPECT_GT(focusCalls(), 0) << key;
        EXPECT_EQ(screens.focusWanted(), FocusWanted::Start) << key;
        // Going back to Words and emptying the text resets the panel so the Esc pass starts as the
        // Enter pass did.
        panel.click(C::Words);
        panel.setOwnText("");
    }
}

// Own has not been clicked, so the box is hidden. Both the typed keys and the click are ignored,
// and the placeholder stays.
TEST_F(PanelTest, HiddenOwnBoxTakesNoInput) {
    ownType(panel, "ABC");
    panel.ownClick();
    EXPECT_EQ(panel.ownText(), OwnWordPlaceholder);
}

TEST_F(PanelTest, PlaceholderHandling) {
    panel.click(C::Own);
    EXPECT_TRUE(panel.visible(C::OwnWord));
    ownType(panel, "A"); // typed behind the placeholder: left alone, longer than any limit
    EXPECT_EQ(panel.ownText(), std::string(OwnWordPlaceholder) + "A");
    EXPECT_FALSE(panel.ownWordFull());
    panel.ownClick();
    EXPECT_EQ(panel.ownText(), "");

    ownType(panel, "TYPEX");
    panel.ownClick(); // a word beginning with those letters goes too
    EXPECT_EQ(panel.ownText(), "");
    ownType(panel, "ABC");
    panel.ownClick();
    EXPECT_EQ(panel.ownText(), "ABC");
}

TEST_F(PanelTest, ChoosingOwnRestoresPlaceholderForShortWords) {
    // Choosing Own gives the placeholder back when the text is two letters between spaces; a text
    // of three letters, ABC, is kept.
    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
             {" AB ", OwnWordPlaceholder}, {"ABC", "ABC"}}) {
        panel.setOwnText(text);
        panel.click(C::Own);
        EXPECT_EQ(panel.ownText(), expected) << text;
        panel.click(C::Words);
    }
}

TEST_F(PanelTest, UfoClearsFullFlag) {
    panel.click(C::Own);
    panel.ownClick();
    // Twenty-seven keys at the 26-column limit leave 26 letters and set the full flag.
    ownType(panel, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0");
    ASSERT_TRUE(panel.ownWordFull());
    panel.click(C::Ufo);
    EXPECT_FALSE(panel.ownWordFull());
    // With UFO the limit drops to 21. The next key is not added; instead it cuts the 26 letters
    // down to 21 and marks the box full again.
    ownType(panel, "1"); // the limit is now 21
    EXPECT_EQ(panel.ownText(), "ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_TRUE(panel.ownWordFull());
}

TEST_F(PanelTest, OwnKeyDownFilter) {
    struct KeyRow {
        int key;
        bool passesWithRoom;
        bool passesWhenFull;
    };
    // Delete, Backspace and codes 37 and 40 pass whether or not there is room. Letters and digits
    // pass only while there is room. Space, Enter, 190 and 96 never pass.
    const std::vector<KeyRow> rows = {
        {KeySpace, false, false}, {KeyDelete, true, true}, {KeyBackspace, true, true},
        {37, true, true},         {40, true, true},        {'A', true, false},
        {'Z', true, false},       {'0', true, false},      {'9', true, false},
        {KeyEnter, false, false}, {190, false, false},     {96, false, false}};
    panel.click(C::Own);
    panel.ownClick();
    for (const KeyRow& r : rows)
        EXPECT_EQ(panel.ownKeyPasses(r.key), r.passesWithRoom) << r.key;
    ownType(panel, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0");
    ASSERT_TRUE(panel.ownWordFull());
    for (const KeyRow& r : rows)
        EXPECT_EQ(panel.ownKeyPasses(r.key), r.passesWhenFull) << r.key;
}

// ---------------------------------------------------------------------------------------------
// The games' writes

TEST_F(PanelTest, ReactionsThatNeverSettleFailAndLeaveThePanelUsable) {
    // Two kinds written past the reactions undo each other's clicks for ever; the chain is
    // cut, reported as a failure, and the guards are left clear.
    for (const C kind : {C::Numbers, C::Alphabet, C::Extreme}) {
        // Writing alphabet through record() bypasses the reactions and leaves two kinds checked,
        // so every click on a kind starts a chain that cannot settle.
        panel.record().alphabet = true;
        EXPECT_THROW(panel.click(kind), RuleFailure) << controlName(kind);
        EXPECT_FALSE(panel.kindGuard());
        EXPECT_FALSE(panel.moveGuard());
        EXPECT_FALSE(panel.plusGuard());
        // A player's click afterwards still leaves exactly one kind.
        panel.record().alphabet = false;
        panel.click(C::Words);
        panel.click(C::Numbers);
        EXPECT_EQ(panel.value(C::Numbers) + panel.value(C::Words) + panel.value(C::Alphabet) +
                      panel.value(C::Extreme),
                  1);
        panel.click(C::Words);
    }
}

TEST_F(PanelTest, GameWritesRunTheReactions) {
    // The writes go through OptionsPort, the route the games use, and must still run the same
    // reactions as a player's actions.
    OptionsPort& port = panel;
    port.setMaxLengthMax(21);
    port.setMinLength(3);
    // A maximum of 10 or more forces All Blank on and hides it, as in the AllBlankForcedFrom10Up
    // row.
    port.setMaxLength(12); // an own answer of 12 characters
    EXPECT_EQ(panel.value(C::AllBlank), 1);
    EXPECT_FALSE(panel.visible(C::AllBlank));
    EXPECT_EQ(panel.homeLength(), 12);
    EXPECT_EQ(panel.caption(C::MaxLength), "12") << "the bar's reaction writes its label";

    // Thirty characters are cut to the 26-letter box limit, and the full flag goes up.
    port.setOwnText("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    EXPECT_EQ(port.options().ownWord, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_TRUE(panel.ownWordFull());

    // Showing the box also sends the keyboard there, and the panel then counts as being edited
    // until beginPlay.
    panel.showOwnBox();
    EXPECT_TRUE(panel.visible(C::OwnWord));
    EXPECT_EQ(screens.focusWanted(), FocusWanted::OwnWord) << "the keyboard goes into the box";
    EXPECT_TRUE(port.beingEdited());
    port.beginPlay();
    EXPECT_FALSE(port.beingEdited());
}

// ---------------------------------------------------------------------------------------------
// The printed panel

TEST_F(PanelTest, ReportAsCreated) {
    // The report has one line for each control, giving its value, visibility and caption; the bars
    // add max and the own box adds its text. The last line gives the three guards and the full
    // flag. No Check13 appears.
    EXPECT_EQ(script::panelReport(panel),
              "Check1 value=1 visible=1 caption=\"Words\"\n"
              "Check2 value=0 visible=1 caption=\"Numbers\"\n"
              "Check3 value=0 visible=1 caption=\"Alphabet\"\n"
              "Check4 value=1 visible=1 caption=\"All Blank\"\n"
              "Check5 value=0 visible=1 caption=\"Extreme\"\n"
              "Check6 value=0 visible=1 caption=\"Move Right\"\n"
              "Check7 value=0 visible=1 caption=\"Move Left\"\n"
              "Check8 value=0 visible=1 caption=\"Plus\"\n"
              "Check9 value=0 visible=1 caption=\"Super Plus\"\n"
              "Check10 value=0 visible=1 caption=\"Auto\"\n"
              "Check11 value=0 visible=1 caption=\"Own\"\n"
              "Check12 value=0 visible=1 caption=\"UFO  Nuvo\"\n"
              "Check14 value=0 visible=1 caption=\"Reverse\"\n"
              "Check15 value=0 visible=1 caption=\"Vertical\"\n"
              "vsbMin value=3 visible=1 caption=\"3\" max=9\n"
              "vsbMax value=3 visible=1 caption=\"3\" max=14\n"
              "txtOwn value=0 visible=0 caption=\"\" text=\"Type your Own Word / Number Here\"\n"
              "kindGuard=0 moveGuard=0 plusGuard=0 ownWordFull=0\n");
}

TEST_F(PanelTest, ReportFollowsChanges) {
    panel.click(C::Vertical);
    panel.click(C::Numbers);
    panel.click(C::Own);
    panel.ownClick();
    ownType(panel, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0");
    const std::string r = script::panelReport(panel);
    // Vertical renames Move Right to Move Down, and Numbers hides Reverse. Own keeps Vertical's 16
    // because the minimum is 3, and the own text is cut to 26 letters with the full flag set.
    EXPECT_NE(r.find("Check6 value=0 visible=1 caption=\"Move Down\"\n"), std::string::npos);
    EXPECT_NE(r.find("Check14 value=0 visible=0 caption=\"Reverse\"\n"), std::string::npos);
    EXPECT_NE(r.find("vsbMax value=16 visible=1 caption=\"16\" max=16\n"), std::string::npos);
    EXPECT_NE(r.find("txtOwn value=0 visible=1 caption=\"\" text=\"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"\n"),
              std::string::npos);
    EXPECT_NE(r.find("kindGuard=0 moveGuard=0 plusGuard=0 ownWordFull=1\n"), std::string::npos);
}

// Every control's name must map back to the same control, and Check13 must map to none.
TEST(ControlNames, RoundTrip) {
    for (Control c : AllControls)
        EXPECT_EQ(controlFromName(controlName(c)), c);
    // Check13 is the one number missing from the report's CheckN names, and it must not parse as a
    // control.
    EXPECT_FALSE(controlFromName("Check13"));
}

} // namespace
