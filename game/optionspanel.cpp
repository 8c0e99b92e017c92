#include "optionspanel.h"

#include "game/panelnames.h"
#include "rules/colours.h"
#include "rules/failure.h"
#include "rules/geometry.h"
#include "rules/text.h"

#include <algorithm>
#include <stdexcept>

namespace lexora {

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
constexpr const char* MoveLeftTip =
    "  Each Letter of the answer  moves one step LEFT - 2nd  to 1st,   3rd to 2nd, ... first "
    "becomes last.   FOR EVERY ROW.   ";
constexpr const char* MoveRightTip =
    "   Each Letter of the answer  moves one step RIGHT - 1st  to 2nd,   2nd to 3rd, ... last "
    "becomes first.   FOR EVERY ROW.   ";
constexpr const char* MoveUpTip =
    "  Each Letter of the answer  moves one step UP - 2nd  to 1st,   3rd to 2nd, ... first "
    "becomes last.   FOR EVERY COLUMN.   ";
constexpr const char* MoveDownTip =
    "   Each Letter of the answer  moves one step DOWN - 1st  to 2nd,   2nd to 3rd, ... last "
    "becomes first.   FOR EVERY COLUMN.   ";

// The length range the vertical board allows: a whole column, 14 for words, less beside UFO
// counts.
constexpr int VerticalLimit = VerticalColumnCap;
constexpr int VerticalWordsLimit = 14;
constexpr int VerticalUfoLimit = VerticalUfoColumnCap;
constexpr int WordsLimit = 14;
constexpr int WordsUfoLimit = 9;
constexpr int ShortestLength = 3;
constexpr int LongestMinLength = OptionsPanel::MinLengthMax;
constexpr int ClueLimit = 9; // clue letters exist up to this length; beyond it All Blank is forced

bool isUpper(int c) {
    return c >= 'A' && c <= 'Z';
}
bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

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
// The kinds. They behave as one radio group: a reaction checks its own box and unchecks the
// others, and each of those changes runs the other box's reaction in turn. kindGuard makes that
// nested reaction (or the one of the clicked box set back to 1) do nothing but clear the guard.

void OptionsPanel::wordsClick() {
    focusRule();
    if (kindGuard_) {
        kindGuard_ = false;
        return;
    }
    kindGuard_ = true;
    show(Control::Reverse, true);
    setCheck(Control::Words, true);
    setCheck(Control::Numbers, false);
    setCheck(Control::Alphabet, false);
    setCheck(Control::Extreme, false);
    setCheck(Control::Own, false);
    show(Control::OwnWord, false);
    if (options_.maxLength > WordsLimit) setMaxLength(WordsLimit);
    setMaxLengthMax(WordsLimit);
    if (options_.ufo) {
        if (options_.maxLength > WordsUfoLimit) setMaxLength(WordsUfoLimit);
        setMaxLengthMax(WordsUfoLimit);
    }
    showKindSample(SampleKind::Words);
}

void OptionsPanel::fixedKindClick(Control kind) {
    focusRule();
    if (kindGuard_) {
        kindGuard_ = false;
        return;
    }
    kindGuard_ = true;
    show(Control::Reverse, false);
    setCheck(Control::Reverse, false);

    // Each kind unchecks the others in its own order; the order decides which nested reaction
    // clears the guard.
    SampleKind sample = SampleKind::Numbers;
    std::array<Control, 4> others{};
    switch (kind) {
    case Control::Numbers:
        others = {Control::Words, Control::Alphabet, Control::Extreme, Control::Own};
        break;
    case Control::Alphabet:
        sample = SampleKind::Alphabet;
        others = {Control::Numbers, Control::Words, Control::Extreme, Control::Own};
        break;
    default:
        sample = SampleKind::Extreme;
        others = {Control::Words, Control::Alphabet, Control::Numbers, Control::Own};
        break;
    }
    setCheck(kind, true);
    for (const Control other : others)
        setCheck(other, false);
    show(Control::OwnWord, false);

    const int limit = maxLimit_;
    setMaxLengthMax(limit);
    setMinLength(ShortestLength);
    setMaxLength(limit);
    if (options_.ufo) {
        setMaxLength(limit - 5);
        setMaxLengthMax(limit - 5);
    }
    if (options_.vertical) {
        if (options_.maxLength > VerticalLimit) setMaxLength(VerticalLimit);
        setMaxLengthMax(VerticalLimit);
        if (options_.ufo) {
            if (options_.maxLength > VerticalUfoLimit) setMaxLength(VerticalUfoLimit);
            setMaxLengthMax(VerticalUfoLimit);
        }
    }
    writeLengthLabels();
    showKindSample(sample);
}

void OptionsPanel::ownClickReaction() {
    focusRule();
    if (kindGuard_) {
        kindGuard_ = false;
        return;
    }
    kindGuard_ = true;
    setMinLength(ShortestLength);
    // On the horizontal board the own word's length is only known at the start of the game,
    // which sets the range itself; the vertical board's columns still cap it here.
    if (options_.vertical) {
        if (options_.maxLength > VerticalLimit) setMaxLength(VerticalLimit);
        setMaxLengthMax(VerticalLimit);
        if (options_.ufo) {
            if (options_.maxLength > VerticalUfoLimit) setMaxLength(VerticalUfoLimit);
            setMaxLengthMax(VerticalUfoLimit);
        }
    }
    writeLengthLabels();
    show(Control::Reverse, false);
    setCheck(Control::Reverse, false);
    setCheck(Control::Extreme, false);
    setCheck(Control::Words, false);
    setCheck(Control::Alphabet, false);
    setCheck(Control::Numbers, false);
    setCheck(Control::Own, true);
    show(Control::OwnWord, true);
    if (trimBlanks(options_.ownWord).size() < 3) setOwnText(OwnWordPlaceholder);
}

// ---------------------------------------------------------------------------------------------
// Board, UFO and the length range

void OptionsPanel::applyLengthRules() {
    const int limit = maxLimit_;
    if (options_.vertical) {
        // The vertical board only lowers the range; it never raises a chosen length.
        const int cap = options_.words ? VerticalWordsLimit : VerticalLimit;
        if (options_.maxLength > cap) setMaxLength(cap);
        setMaxLengthMax(cap);
        if (options_.ufo) {
            if (options_.maxLength > VerticalUfoLimit) setMaxLength(VerticalUfoLimit);
            setMaxLengthMax(VerticalUfoLimit);
        }
        return;
    }
    setMaxLengthMax(limit);
    setMinLength(ShortestLength);
    setMaxLength(limit);
    if (options_.ufo && options_.words) {
        setMaxLength(ShortestLength);
        setMaxLengthMax(WordsUfoLimit);
    } else if (options_.ufo) {
        // Five columns stay free for the counts of a checked line.
        setMaxLengthMax(limit - 5);
        setMaxLength(limit - 5);
    } else if (options_.words) {
        setMaxLengthMax(WordsLimit);
        setMaxLength(WordsLimit);
    } else {
        setMaxLengthMax(limit);
        setMaxLength(limit);
    }
}

void OptionsPanel::ufoClick() {
    ownWordFull_ = false; // the own word's limit has just moved by five
    applyLengthRules();
}

void OptionsPanel::verticalClick() {
    if (options_.vertical) {
        caption_[index(Control::MoveLeft)] = "Move Up";
        tooltip_[index(Control::MoveLeft)] = MoveUpTip;
        caption_[index(Control::MoveRight)] = "Move Down";
        tooltip_[index(Control::MoveRight)] = MoveDownTip;
    } else {
        caption_[index(Control::MoveLeft)] = "Move Left";
        tooltip_[index(Control::MoveLeft)] = MoveLeftTip;
        caption_[index(Control::MoveRight)] = "Move Right";
        tooltip_[index(Control::MoveRight)] = MoveRightTip;
    }
    applyLengthRules();
}

void OptionsPanel::reverseClick() {
    // Only a drawn word can be reversed.
    if (!options_.words) setCheck(Control::Reverse, false);
}

// ---------------------------------------------------------------------------------------------
// Moves, All Blank and the increments. A moving answer would carry its clue letters away, so
// a move needs All Blank; moveGuard stops the box a reaction unchecks from undoing the click.

void OptionsPanel::moveClick(Control other) {
    focusRule();
    setCheck(Control::AllBlank, true);
    if (moveGuard_) {
        moveGuard_ = false;
        return;
    }
    if (checked(other)) moveGuard_ = true;
    setCheck(other, false);
}

void OptionsPanel::allBlankClick() {
    focusRule();
    if (moveGuard_) {
        moveGuard_ = false;
        return;
    }
    if (options_.moveRight || options_.moveLeft) setCheck(Control::AllBlank, true);
    if (options_.maxLength > ClueLimit) setCheck(Control::AllBlank, true);
    // Runs on every change of All Blank, also right after a move box checked it: a click on a
    // move while All Blank was clear therefore only checks All Blank.
    if (options_.moveRight) {
        moveGuard_ = true;
        setCheck(Control::MoveRight, false);
    }
    if (options_.moveLeft) {
        moveGuard_ = true;
        setCheck(Control::MoveLeft, false);
    }
}

void OptionsPanel::plusClick(Control other) {
    focusRule();
    if (plusGuard_) {
        plusGuard_ = false;
        return;
    }
    if (checked(other)) plusGuard_ = true;
    setCheck(other, false);
}

// ---------------------------------------------------------------------------------------------
// The length scroll bars. A drag (scrolled) is only possible while the window shows the panel,
// so its reaction skips the on-screen tests.

void OptionsPanel::maxLengthChanged(bool scrolled) {
    showMaxLabel();
    if (options_.maxLength < options_.minLength) setMaxLength(options_.minLength);
    if (options_.maxLength <= ClueLimit) {
        if (scrolled || (showing(ScreenItem::ExitButton) && windowOnScreen_))
            show(Control::AllBlank, true);
    } else {
        setCheck(Control::AllBlank, true);
        show(Control::AllBlank, false);
    }
    if (scrolled)
        focusStartAlways();
    else
        focusRule();
    if (hooks_.homeLengthLabel) hooks_.homeLengthLabel(options_.maxLength);
}

void OptionsPanel::minLengthChanged(bool scrolled) {
    const auto focus = [&] {
        if (scrolled)
            focusStartAlways();
        else
            focusRule();
    };
    if (!options_.words) {
        // Only a word list has words of many lengths; other kinds have an exact length.
        setMinLength(ShortestLength);
        focus();
    }
    // Moving the minimum moves the maximum along; the player raises the maximum afterwards.
    if (options_.minLength <= options_.maxLengthMax) setMaxLength(options_.minLength);
    if (options_.minLength > options_.maxLength) setMinLength(options_.maxLength);
    writeLengthLabels();
    focus();
}

void OptionsPanel::scroll(Control c, int v) {
    if (c != Control::MinLength && c != Control::MaxLength)
        throw std::invalid_argument(std::string(controlName(c)) + " is not a scroll bar");
    if (!visible(c)) return;
    const bool isMin = c == Control::MinLength;
    const int top = isMin ? LongestMinLength : options_.maxLengthMax;
    if (v < ShortestLength || v > top)
        throw RuleFailure(std::string(controlName(c)) + " value " + std::to_string(v) +
                          " outside 3 to " + std::to_string(top));
    int& field = isMin ? options_.minLength : options_.maxLength;
    if (field == v) return;
    field = v;
    if (isMin)
        minLengthChanged(true);
    else
        maxLengthChanged(true);
}

// ---------------------------------------------------------------------------------------------
// The own-word box

void OptionsPanel::ownTextChanged() {
    const std::string text = trimBlanks(options_.ownWord);
    if (text.substr(0, 4) == "Type") return; // the placeholder is left as it is
    const auto limit = static_cast<std::size_t>(std::max(0, ownLimit()));
    if (text.size() > limit) {
        // Cutting the text is a change too; its nested run finds the text within the limit
        // and clears the flag, so the flag is set only afterwards.
        setOwnText(text.substr(0, limit));
        ownWordFull_ = true;
    } else {
        ownWordFull_ = false;
    }
}

void OptionsPanel::ownClick() {
    if (!visible(Control::OwnWord)) return;
    std::string head = trimBlanks(options_.ownWord).substr(0, 4);
    for (char& ch : head)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (head == "TYPE") setOwnText("");
}

int OptionsPanel::ownCharFilter(int ch) {
    if (ch == KeyEnter || ch == KeyEsc) {
        focusRule();
        show(Control::OwnWord, false);
    }
    if (ch == KeySpace) return 0;
    if (ch == KeyBackspace) return ch;
    if (ownWordFull_) return 0;
    if (ch >= 'a' && ch <= 'z') ch = ch - 'a' + 'A';
    if (!isUpper(ch) && !isDigit(ch)) return 0;
    return ch;
}

bool OptionsPanel::ownKeyPasses(int keyCode) const {
    if (keyCode == KeySpace) return false;
    if (keyCode == KeyDelete || keyCode == KeyBackspace || (keyCode >= 37 && keyCode <= 40))
        return true; // editing and the arrows always pass
    return !ownWordFull_ && (isUpper(keyCode) || isDigit(keyCode));
}

void OptionsPanel::ownKey(OwnKey key) {
    if (!visible(Control::OwnWord)) return;
    // The key-down filter cancels the key itself, not the character it types: that is the
    // key-press filter's business, which also hides the box on Enter and Esc. With the caret
    // at the end, the only key whose own action the filter could stop, Delete, has nothing to
    // delete, and the key-up filter is the same as the key-down one.
    if (key.character == 0) return;
    const int ch = ownCharFilter(key.character);
    if (ch == 0) return;
    std::string text = options_.ownWord;
    if (ch == KeyBackspace) {
        if (text.empty()) return;
        text.pop_back();
    } else {
        text.push_back(static_cast<char>(ch));
    }
    setOwnText(text);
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

    writeKindSampleWithColours();

    setCheck(Control::MoveRight, false);
    setCheck(Control::MoveLeft, false);
    setCheck(Control::Plus, false);
    setCheck(Control::SuperPlus, false);
    setCheck(Control::Ufo, false);
}

} // namespace lexora
