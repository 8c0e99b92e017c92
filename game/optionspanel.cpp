#include "optionspanel.h"

#include "panellimits.h"

#include "rules/failure.h"
#include "rules/geometry.h"
#include "rules/text.h"

#include <algorithm>
#include <stdexcept>

namespace lexora {

using namespace panel;

OptionsPanel::OptionsPanel(Board& board, ScreenState& screens, int maxLimit)
    : board_(board), screens_(screens), maxLimit_(maxLimit) {
    visible_.fill(true);
    show(Control::OwnWord, false);
    for (const ControlRow& row : controlTable()) {
        caption_[index(row.control)] = row.caption;
        tooltip_[index(row.control)] = row.tooltip;
    }
    show(ScreenItem::Legend, true);
}

OptionsPanel::Reaction OptionsPanel::reaction(Control c) {
    // One row per control, in the order of Control, as the control table has them.
    static constexpr std::array<Reaction, ControlCount> Reactions = {
        &OptionsPanel::wordsClick,       // Words
        &OptionsPanel::fixedKindClick,   // Numbers
        &OptionsPanel::fixedKindClick,   // Alphabet
        &OptionsPanel::allBlankClick,    // AllBlank
        &OptionsPanel::fixedKindClick,   // Extreme
        &OptionsPanel::moveClick,        // MoveRight
        &OptionsPanel::moveClick,        // MoveLeft
        &OptionsPanel::plusClick,        // Plus
        &OptionsPanel::plusClick,        // SuperPlus
        &OptionsPanel::autoClick,        // AutoIncrement
        &OptionsPanel::ownClickReaction, // Own
        &OptionsPanel::ufoClick,         // Ufo
        &OptionsPanel::reverseClick,     // Reverse
        &OptionsPanel::verticalClick,    // Vertical
        &OptionsPanel::minLengthChange,  // MinLength
        &OptionsPanel::maxLengthChange,  // MaxLength
        &OptionsPanel::ownTextChanged,   // OwnWord
    };
    static_assert(static_cast<std::size_t>(Control::OwnWord) + 1 == Reactions.size(),
                  "one reaction per control");
    return Reactions[index(c)];
}

// ---------------------------------------------------------------------------------------------
// Values and their notification

// The record field each check box holds.
static bool GameOptions::*fieldOf(Control c) {
    if (bool GameOptions::*field = controlRow(c).field) return field;
    throw std::invalid_argument("not a check box");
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
        (this->*reaction(c))(c);
    } catch (...) {
        if (--reactionDepth_ == 0) kindGuard_ = moveGuard_ = plusGuard_ = false;
        throw;
    }
    --reactionDepth_;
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
    screens_.wantFocus(FocusWanted::OwnWord);
}

// Typing belongs to the Start button; a reaction hands the focus back, but never pulls a
// hidden window forward to do so.
void OptionsPanel::focusRule() {
    if (windowOnScreen()) focusStartAlways();
}

void OptionsPanel::focusStartAlways() {
    screens_.wantFocus(FocusWanted::Start);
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
    case OptionCommand::QuitGame:
        break; // routes out of the panel: GameSession::runOptionCommand takes them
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
    return screens_.showing(item);
}

void OptionsPanel::show(ScreenItem item, bool on) {
    if (item == ScreenItem::Legend)
        board_.at(0).visible = on;
    else
        screens_.show(item, on);
}

void OptionsPanel::beginPlay() {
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
