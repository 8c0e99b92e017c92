#include "optionspanel.h"

#include "panellimits.h"

#include "game/panelnames.h"
#include "rules/failure.h"
#include "rules/geometry.h"
#include "rules/text.h"

#include <algorithm>
#include <stdexcept>

namespace lexora {

using namespace panel;

namespace {

constexpr std::array<const char*, ControlCount> Captions = {
    "Words",     "Numbers",  "Alphabet",   "All Blank", "Extreme", "Move Right",
    "Move Left", "Plus",     "Super Plus", "Auto",      "Own",     "UFO  Nuvo",
    "Reverse",   "Vertical", "3",          "3",         ""};

// The move boxes' words follow the board: rows move left and right, columns up and down.
// The texts the window is created with differ slightly from the ones Vertical puts back.
constexpr const char* MoveLeftTipAtStart =
    "   Each Letter of the answer  moves one step Left - 2nd  to 1st,   3rd to 2nd, ... first "
    "becomes last.   FOR EVERY ROW.   ";
constexpr const char* MoveRightTipAtStart =
    "   Each Letter of the answer  moves one step Right - 1st  to 2nd,   2nd to 3rd, ... last "
    "becomes first.   FOR EVERY ROW.   ";

} // namespace

bool isCheckBox(Control c) {
    return c != Control::MinLength && c != Control::MaxLength && c != Control::OwnWord;
}

OptionsPanel::OptionsPanel(Board& board, int maxLimit) : board_(board), maxLimit_(maxLimit) {
    visible_.fill(true);
    show(Control::OwnWord, false);
    for (std::size_t i = 0; i < ControlCount; ++i)
        caption_[i] = Captions[i];
    tooltip_[index(Control::Own)] =
        "    Practice   OR   Test  other's  Nuvo    with your Own Word  or  Number.     Press "
        "Enter or Escape    after typing  to Hide it.     ";
    tooltip_[index(Control::Ufo)] =
        "  Add  Beyond Imagination.    Displays only number of Grey, Green, Red.  ";
    tooltip_[index(Control::AutoIncrement)] = "   Auto increment to Max Length     ";
    tooltip_[index(Control::AllBlank)] = "   Available upto word length 9   ";
    tooltip_[index(Control::MoveLeft)] = MoveLeftTipAtStart;
    tooltip_[index(Control::MoveRight)] = MoveRightTipAtStart;
    tooltip_[index(Control::Plus)] =
        "   Gives increment by 1.   Ex:   1 becomes 2, ... 9 & 0 - 1,  ...  A becomes B, ...  Z "
        "- A    ";
    tooltip_[index(Control::SuperPlus)] =
        "   Gives increment by unknown number from 2 to 4.   Ex:  If unknown increment is 3 "
        "then  1 becomes 4, ...  9 & 0 - 3, ...  A becomes D, ...  Z - C    ";
    screen_.fill(true);
    show(ScreenItem::Legend, true);
}

// ---------------------------------------------------------------------------------------------
// Values and their notification

// The record field each check box holds.
static bool GameOptions::*fieldOf(Control c) {
    switch (c) {
    case Control::Words:
        return &GameOptions::words;
    case Control::Numbers:
        return &GameOptions::numbers;
    case Control::Alphabet:
        return &GameOptions::alphabet;
    case Control::AllBlank:
        return &GameOptions::allBlank;
    case Control::Extreme:
        return &GameOptions::extreme;
    case Control::MoveRight:
        return &GameOptions::moveRight;
    case Control::MoveLeft:
        return &GameOptions::moveLeft;
    case Control::Plus:
        return &GameOptions::plus;
    case Control::SuperPlus:
        return &GameOptions::superPlus;
    case Control::AutoIncrement:
        return &GameOptions::autoIncrement;
    case Control::Own:
        return &GameOptions::own;
    case Control::Ufo:
        return &GameOptions::ufo;
    case Control::Reverse:
        return &GameOptions::reverse;
    case Control::Vertical:
        return &GameOptions::vertical;
    default:
        throw std::invalid_argument("not a check box");
    }
}

bool& OptionsPanel::flag(Control c) {
    return options_.*fieldOf(c);
}
bool OptionsPanel::checked(Control c) const {
    return options_.*fieldOf(c);
}

int OptionsPanel::value(Control c) const {
    switch (c) {
    case Control::MinLength:
        return options_.minLength;
    case Control::MaxLength:
        return options_.maxLength;
    case Control::OwnWord:
        return 0;
    default:
        return checked(c) ? 1 : 0;
    }
}

void OptionsPanel::setCheck(Control c, bool on) {
    bool& f = flag(c);
    if (f == on) return;
    f = on;
    react(c);
}

void OptionsPanel::react(Control c) {
    // Reactions set other controls, whose reactions run before the setter returns. Controls
    // the panel keeps consistent settle in a few levels; a record written past the reactions
    // (several kinds at once) can make two reactions undo each other for ever. That chain is
    // cut and reported as a failure, with the guards cleared so the panel stays usable.
    if (reactionDepth_ >= MaxReactionDepth) {
        throw RuleFailure("the options panel's reactions do not settle (" +
                          std::string(controlName(c)) + ")");
    }
    ++reactionDepth_;
    try {
        dispatch(c);
    } catch (...) {
        if (--reactionDepth_ == 0) kindGuard_ = moveGuard_ = plusGuard_ = false;
        throw;
    }
    --reactionDepth_;
}

void OptionsPanel::dispatch(Control c) {
    switch (c) {
    case Control::Words:
        wordsClick();
        break;
    case Control::Numbers:
    case Control::Alphabet:
    case Control::Extreme:
        fixedKindClick(c);
        break;
    case Control::Own:
        ownClickReaction();
        break;
    case Control::Ufo:
        ufoClick();
        break;
    case Control::Vertical:
        verticalClick();
        break;
    case Control::Reverse:
        reverseClick();
        break;
    case Control::AutoIncrement: // Auto itself acts only when a game is won
        focusRule();
        break;
    case Control::MoveRight:
        moveClick(Control::MoveLeft);
        break;
    case Control::MoveLeft:
        moveClick(Control::MoveRight);
        break;
    case Control::AllBlank:
        allBlankClick();
        break;
    case Control::Plus:
        plusClick(Control::SuperPlus);
        break;
    case Control::SuperPlus:
        plusClick(Control::Plus);
        break;
    case Control::MinLength:
        minLengthChanged(false);
        break;
    case Control::MaxLength:
        maxLengthChanged(false);
        break;
    case Control::OwnWord:
        ownTextChanged();
        break;
    }
}

void OptionsPanel::setMinLength(int v) {
    if (v < ShortestLength || v > LongestMinLength)
        throw RuleFailure("vsbMin value " + std::to_string(v) + " outside 3 to 9");
    if (v == options_.minLength) return;
    options_.minLength = v;
    react(Control::MinLength);
}

void OptionsPanel::setMaxLength(int v) {
    if (v < ShortestLength || v > options_.maxLengthMax)
        throw RuleFailure("vsbMax value " + std::to_string(v) + " outside 3 to " +
                          std::to_string(options_.maxLengthMax));
    if (v == options_.maxLength) return;
    options_.maxLength = v;
    react(Control::MaxLength);
}

void OptionsPanel::setMaxLengthMax(int max) {
    if (max < ShortestLength)
        throw RuleFailure("vsbMax maximum " + std::to_string(max) + " below 3");
    options_.maxLengthMax = max;
    // A scroll bar keeps its value inside its range: lowering the end drags the value along,
    // and that is a change like any other.
    if (options_.maxLength > max) {
        options_.maxLength = max;
        react(Control::MaxLength);
    }
}

void OptionsPanel::setOwnText(const std::string& text) {
    if (text == options_.ownWord) return;
    options_.ownWord = text;
    react(Control::OwnWord);
}

void OptionsPanel::showMinLabel() {
    caption_[index(Control::MinLength)] = std::to_string(options_.minLength);
}
void OptionsPanel::showMaxLabel() {
    caption_[index(Control::MaxLength)] = std::to_string(options_.maxLength);
}

void OptionsPanel::writeLengthLabels() {
    showMinLabel();
    showMaxLabel();
}

void OptionsPanel::showOwnBox() {
    show(Control::OwnWord, true);
    if (hooks_.focusOwnBox) hooks_.focusOwnBox();
}

// Typing belongs to the Start button; a reaction hands the focus back, but never pulls a
// hidden window forward to do so.
void OptionsPanel::focusRule() {
    if (windowOnScreen_) focusStartAlways();
}

void OptionsPanel::focusStartAlways() {
    if (hooks_.focusStart) hooks_.focusStart();
}

// ---------------------------------------------------------------------------------------------
// Players, other screens and commands

void OptionsPanel::click(Control c) {
    bool& f = flag(c);
    if (!visible(c)) return;
    f = !f;
    react(c);
}

void OptionsPanel::setValue(Control c, int v) {
    switch (c) {
    case Control::MinLength:
        setMinLength(v);
        return;
    case Control::MaxLength:
        setMaxLength(v);
        return;
    case Control::OwnWord:
        throw std::invalid_argument("txtOwn has no value to set");
    default:
        if (v != 0 && v != 1)
            throw RuleFailure(std::string(controlName(c)) + " value " + std::to_string(v) +
                              " is neither 0 nor 1");
        setCheck(c, v == 1);
    }
}

void OptionsPanel::runOptionCommand(int code) {
    switch (static_cast<OptionCommand>(code)) {
    case OptionCommand::SelectWords:
        setCheck(Control::Words, true);
        setCheck(Control::Reverse, false);
        break;
    case OptionCommand::SelectReverseWords:
        setCheck(Control::Words, true);
        setCheck(Control::Reverse, true);
        break;
    case OptionCommand::SelectNumbers:
        setCheck(Control::Numbers, true);
        break;
    case OptionCommand::SelectAlphabet:
        setCheck(Control::Alphabet, true);
        break;
    case OptionCommand::SelectExtreme:
        setCheck(Control::Extreme, true);
        break;
    case OptionCommand::VerticalOff:
        setCheck(Control::Vertical, false);
        break;
    case OptionCommand::VerticalOn:
        setCheck(Control::Vertical, true);
        break;
    case OptionCommand::UfoOff:
        setCheck(Control::Ufo, false);
        break;
    case OptionCommand::UfoOn:
        setCheck(Control::Ufo, true);
        break;
    case OptionCommand::ShowBoardAndStart:
        // The window comes forward first, so that the game's start finds it on screen.
        windowOnScreen_ = true;
        if (hooks_.showBoardAndStart) hooks_.showBoardAndStart();
        break;
    case OptionCommand::QuitGame:
        if (hooks_.quitGame) hooks_.quitGame();
        break;
    case OptionCommand::MoveRightOn:
        setCheck(Control::MoveRight, true);
        break;
    case OptionCommand::MoveLeftOn:
        setCheck(Control::MoveLeft, true);
        break;
    case OptionCommand::PlusOn:
        setCheck(Control::Plus, true);
        break;
    case OptionCommand::SuperPlusOn:
        setCheck(Control::SuperPlus, true);
        break;
    default:
        break; // 6, 7 and anything else: no such command
    }
}

// ---------------------------------------------------------------------------------------------
// The window's screens

bool OptionsPanel::showing(ScreenItem item) const {
    if (item == ScreenItem::Legend) return board_.at(0).visible;
    return screen_[static_cast<std::size_t>(item)];
}

void OptionsPanel::show(ScreenItem item, bool on) {
    if (item == ScreenItem::Legend)
        board_.at(0).visible = on;
    else
        screen_[static_cast<std::size_t>(item)] = on;
}

void OptionsPanel::enterGameScreen() {
    for (const Control c : AllControls)
        show(c, false);
    for (const ScreenItem item :
         {ScreenItem::Legend, ScreenItem::ExitButton, ScreenItem::KindFrame,
          ScreenItem::LengthFrame, ScreenItem::MoveFrame, ScreenItem::MinLengthLabel,
          ScreenItem::MaxLengthLabel, ScreenItem::LengthCaption, ScreenItem::ScoreKeyHelp,
          ScreenItem::AnswerHelp, ScreenItem::PracticeHelp})
        show(item, false);
}

void OptionsPanel::returnHome() {
    show(ScreenItem::ExitButton, true);

    for (const ScreenItem item : {ScreenItem::Legend, ScreenItem::ScoreKeyHelp,
                                  ScreenItem::AnswerHelp, ScreenItem::PracticeHelp})
        show(item, true);
    showSampleCells();

    show(Control::Words, true);
    if (options_.words) show(Control::Reverse, true);
    for (const Control c : {Control::Vertical, Control::Numbers, Control::Alphabet,
                            Control::Extreme, Control::MoveRight, Control::MoveLeft, Control::Plus,
                            Control::SuperPlus, Control::AutoIncrement, Control::Own, Control::Ufo})
        show(c, true);

    // An own word is for one game; Home goes back to the word list.
    if (options_.own) setCheck(Control::Words, true);

    for (const ScreenItem item :
         {ScreenItem::KindFrame, ScreenItem::LengthFrame, ScreenItem::MoveFrame})
        show(item, true);
    show(Control::AllBlank, options_.maxLength <= ClueLimit);
    show(Control::MinLength, true);
    show(Control::MaxLength, true);
    for (const ScreenItem item :
         {ScreenItem::MinLengthLabel, ScreenItem::MaxLengthLabel, ScreenItem::LengthCaption})
        show(item, true);

    writeKindSampleWithMarks();

    setCheck(Control::MoveRight, false);
    setCheck(Control::MoveLeft, false);
    setCheck(Control::Plus, false);
    setCheck(Control::SuperPlus, false);
    setCheck(Control::Ufo, false);
}

} // namespace lexora
