#include "optionspanel.h"

#include "rules/colours.h"
#include "rules/failure.h"

#include <algorithm>
#include <stdexcept>

namespace lexora {

namespace {

constexpr std::array<std::string_view, ControlCount> Names = {
    "Check1",  "Check2",  "Check3",  "Check4",  "Check5",  "Check6", "Check7", "Check8", "Check9",
    "Check10", "Check11", "Check12", "Check14", "Check15", "vsbMin", "vsbMax", "txtOwn"};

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

struct Sample {
    const char* line;   // cells 5..8
    const char* answer; // cells 291..294
};
// Each sample is a checked line against its answer: grey, green, red, red.
constexpr std::array<Sample, 4> Samples = {{
    {"DUET", "CUTE"}, // Words
    {"1592", "3529"}, // Numbers
    {"HLCS", "JLSC"}, // Alphabet
    {"U3T6", "G36T"}, // Extreme
}};
constexpr int SampleLine = 5;
constexpr int SampleAnswer = 291;
constexpr int LastBoardCell = 312;

// The length range the vertical board allows: 16 columns, 14 for words, 11 beside UFO counts.
constexpr int VerticalLimit = 16;
constexpr int VerticalWordsLimit = 14;
constexpr int VerticalUfoLimit = 11;
constexpr int WordsLimit = 14;
constexpr int WordsUfoLimit = 9;
constexpr int ShortestLength = 3;
constexpr int LongestMinLength = 9;
constexpr int ClueLimit = 9; // clue letters exist up to this length; beyond it All Blank is forced

std::string trimSpaces(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool isUpper(int c) {
    return c >= 'A' && c <= 'Z';
}
bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// The key code a character's key carries on a US keyboard; 0 where no key types it.
int keyCodeOf(int ch) {
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
    if (isUpper(ch) || isDigit(ch) || ch == ' ') return ch;
    constexpr std::string_view shiftedDigits = ")!@#$%^&*(";
    if (const auto at = shiftedDigits.find(static_cast<char>(ch));
        ch < 0x80 && at != std::string_view::npos)
        return '0' + static_cast<int>(at);
    switch (ch) {
    case ';':
    case ':':
        return 186;
    case '=':
    case '+':
        return 187;
    case ',':
    case '<':
        return 188;
    case '-':
    case '_':
        return 189;
    case '.':
    case '>':
        return 190;
    case '/':
    case '?':
        return 191;
    case '`':
    case '~':
        return 192;
    case '[':
    case '{':
        return 219;
    case '\\':
    case '|':
        return 220;
    case ']':
    case '}':
        return 221;
    case '\'':
    case '"':
        return 222;
    default:
        return 0;
    }
}

// One UTF-8 character from text at i (advancing i); a stray byte stands for itself.
int nextCharacter(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + static_cast<std::size_t>(extra) > text.size()) return lead;
    int cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) return lead;
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra);
    return cp;
}

} // namespace

std::string_view controlName(Control c) {
    return Names[static_cast<std::size_t>(c)];
}

std::optional<Control> controlFromName(std::string_view name) {
    for (const Control c : AllControls)
        if (controlName(c) == name) return c;
    return std::nullopt;
}

bool isCheckBox(Control c) {
    return c != Control::VsbMin && c != Control::VsbMax && c != Control::TxtOwn;
}

std::optional<std::vector<OwnKey>> parseOwnKeys(std::string_view text) {
    std::vector<OwnKey> keys;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            const auto close = text.find('}', i);
            if (close == std::string_view::npos) return std::nullopt;
            const std::string_view name = text.substr(i + 1, close - i - 1);
            if (name == "Enter")
                keys.push_back({KeyEnter, KeyEnter});
            else if (name == "Esc")
                keys.push_back({KeyEsc, KeyEsc});
            else if (name == "Backspace")
                keys.push_back({KeyBackspace, KeyBackspace});
            else if (name == "Delete")
                keys.push_back({KeyDelete, 0}); // types no character
            else
                return std::nullopt;
            i = close + 1;
            continue;
        }
        const int ch = nextCharacter(text, i);
        keys.push_back({keyCodeOf(ch), ch});
    }
    return keys;
}

OptionsPanel::OptionsPanel(Board& board, int maxLimit) : board_(board), maxLimit_(maxLimit) {
    visible_.fill(true);
    show(Control::TxtOwn, false);
    for (std::size_t i = 0; i < ControlCount; ++i)
        caption_[i] = Captions[i];
    tooltip_[index(Control::Check11)] =
        "    Practice   OR   Test  other's  Nuvo    with your Own Word  or  Number.     Press "
        "Enter or Escape    after typing  to Hide it.     ";
    tooltip_[index(Control::Check12)] =
        "  Add  Beyond Imagination.    Displays only number of Grey, Green, Red.  ";
    tooltip_[index(Control::Check10)] = "   Auto increment to Max Length     ";
    tooltip_[index(Control::Check4)] = "   Available upto word length 9   ";
    tooltip_[index(Control::Check7)] = MoveLeftTipAtStart;
    tooltip_[index(Control::Check6)] = MoveRightTipAtStart;
    tooltip_[index(Control::Check8)] =
        "   Gives increment by 1.   Ex:   1 becomes 2, ... 9 & 0 - 1,  ...  A becomes B, ...  Z "
        "- A    ";
    tooltip_[index(Control::Check9)] =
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
    case Control::Check1:
        return &GameOptions::words;
    case Control::Check2:
        return &GameOptions::numbers;
    case Control::Check3:
        return &GameOptions::alphabet;
    case Control::Check4:
        return &GameOptions::allBlank;
    case Control::Check5:
        return &GameOptions::extreme;
    case Control::Check6:
        return &GameOptions::moveRight;
    case Control::Check7:
        return &GameOptions::moveLeft;
    case Control::Check8:
        return &GameOptions::plus;
    case Control::Check9:
        return &GameOptions::superPlus;
    case Control::Check10:
        return &GameOptions::autoIncrement;
    case Control::Check11:
        return &GameOptions::own;
    case Control::Check12:
        return &GameOptions::ufo;
    case Control::Check14:
        return &GameOptions::reverse;
    case Control::Check15:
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
    case Control::VsbMin:
        return options_.minLength;
    case Control::VsbMax:
        return options_.maxLength;
    case Control::TxtOwn:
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
    case Control::Check1:
        wordsClick();
        break;
    case Control::Check2:
    case Control::Check3:
    case Control::Check5:
        fixedKindClick(c);
        break;
    case Control::Check11:
        ownClickReaction();
        break;
    case Control::Check12:
        ufoClick();
        break;
    case Control::Check15:
        verticalClick();
        break;
    case Control::Check14:
        reverseClick();
        break;
    case Control::Check10: // Auto itself acts only when a game is won
        focusRule();
        break;
    case Control::Check6:
        moveClick(Control::Check7);
        break;
    case Control::Check7:
        moveClick(Control::Check6);
        break;
    case Control::Check4:
        allBlankClick();
        break;
    case Control::Check8:
        plusClick(Control::Check9);
        break;
    case Control::Check9:
        plusClick(Control::Check8);
        break;
    case Control::VsbMin:
        minLengthChanged(false);
        break;
    case Control::VsbMax:
        maxLengthChanged(false);
        break;
    case Control::TxtOwn:
        ownTextChanged();
        break;
    }
}

void OptionsPanel::setMinLength(int v) {
    if (v < ShortestLength || v > LongestMinLength)
        throw RuleFailure("vsbMin value " + std::to_string(v) + " outside 3 to 9");
    if (v == options_.minLength) return;
    options_.minLength = v;
    react(Control::VsbMin);
}

void OptionsPanel::setMaxLength(int v) {
    if (v < ShortestLength || v > options_.maxLengthMax)
        throw RuleFailure("vsbMax value " + std::to_string(v) + " outside 3 to " +
                          std::to_string(options_.maxLengthMax));
    if (v == options_.maxLength) return;
    options_.maxLength = v;
    react(Control::VsbMax);
}

void OptionsPanel::setMaxLengthMax(int max) {
    if (max < ShortestLength)
        throw RuleFailure("vsbMax maximum " + std::to_string(max) + " below 3");
    options_.maxLengthMax = max;
    // A scroll bar keeps its value inside its range: lowering the end drags the value along,
    // and that is a change like any other.
    if (options_.maxLength > max) {
        options_.maxLength = max;
        react(Control::VsbMax);
    }
}

void OptionsPanel::setOwnText(const std::string& text) {
    if (text == options_.ownWord) return;
    options_.ownWord = text;
    react(Control::TxtOwn);
}

void OptionsPanel::showMinLabel() {
    caption_[index(Control::VsbMin)] = std::to_string(options_.minLength);
}
void OptionsPanel::showMaxLabel() {
    caption_[index(Control::VsbMax)] = std::to_string(options_.maxLength);
}

void OptionsPanel::writeLengthLabels() {
    showMinLabel();
    showMaxLabel();
}

void OptionsPanel::showOwnBox() {
    show(Control::TxtOwn, true);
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
    show(Control::Check14, true);
    setCheck(Control::Check1, true);
    setCheck(Control::Check2, false);
    setCheck(Control::Check3, false);
    setCheck(Control::Check5, false);
    setCheck(Control::Check11, false);
    show(Control::TxtOwn, false);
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
    show(Control::Check14, false);
    setCheck(Control::Check14, false);

    // Each kind unchecks the others in its own order; the order decides which nested reaction
    // clears the guard.
    SampleKind sample = SampleKind::Numbers;
    std::array<Control, 4> others{};
    switch (kind) {
    case Control::Check2:
        others = {Control::Check1, Control::Check3, Control::Check5, Control::Check11};
        break;
    case Control::Check3:
        sample = SampleKind::Alphabet;
        others = {Control::Check2, Control::Check1, Control::Check5, Control::Check11};
        break;
    default:
        sample = SampleKind::Extreme;
        others = {Control::Check1, Control::Check3, Control::Check2, Control::Check11};
        break;
    }
    setCheck(kind, true);
    for (const Control other : others)
        setCheck(other, false);
    show(Control::TxtOwn, false);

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
    show(Control::Check14, false);
    setCheck(Control::Check14, false);
    setCheck(Control::Check5, false);
    setCheck(Control::Check1, false);
    setCheck(Control::Check3, false);
    setCheck(Control::Check2, false);
    setCheck(Control::Check11, true);
    show(Control::TxtOwn, true);
    if (trimSpaces(options_.ownWord).size() < 3) setOwnText(OwnWordPlaceholder);
}

void OptionsPanel::writeSampleLetters(SampleKind kind) {
    const Sample& s = Samples[static_cast<std::size_t>(kind)];
    for (int i = 0; i < 4; ++i) {
        board_.at(SampleLine + i).letter = std::string(1, s.line[i]);
        board_.at(SampleAnswer + i).letter = std::string(1, s.answer[i]);
    }
}

void OptionsPanel::writeSampleColours() {
    const std::array<Colour, 4> lineColours = {ColourGreyDark, ColourCorrect, ColourWrongPlace,
                                               ColourWrongPlace};
    for (int i = 0; i < 4; ++i) {
        board_.at(SampleLine + i).letterColour = lineColours[static_cast<std::size_t>(i)];
        board_.at(SampleAnswer + i).letterColour = ColourCorrect;
    }
}

void OptionsPanel::showSampleCells() {
    for (int i = 0; i < 4; ++i) {
        board_.at(SampleLine + i).visible = true;
        board_.at(SampleAnswer + i).visible = true;
    }
}

void OptionsPanel::showKindSample(SampleKind kind) {
    if (!showing(ScreenItem::Legend)) {
        // A game is on the board: its cells go, the sample has no place there.
        board_.hideAll(LastBoardCell);
        return;
    }
    writeSampleLetters(kind);
}

void OptionsPanel::writeKindSampleWithColours() {
    if (options_.words)
        writeSampleLetters(SampleKind::Words);
    else if (options_.numbers)
        writeSampleLetters(SampleKind::Numbers);
    else if (options_.alphabet)
        writeSampleLetters(SampleKind::Alphabet);
    else if (options_.extreme)
        writeSampleLetters(SampleKind::Extreme);
    writeSampleColours();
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
        caption_[index(Control::Check7)] = "Move Up";
        tooltip_[index(Control::Check7)] = MoveUpTip;
        caption_[index(Control::Check6)] = "Move Down";
        tooltip_[index(Control::Check6)] = MoveDownTip;
    } else {
        caption_[index(Control::Check7)] = "Move Left";
        tooltip_[index(Control::Check7)] = MoveLeftTip;
        caption_[index(Control::Check6)] = "Move Right";
        tooltip_[index(Control::Check6)] = MoveRightTip;
    }
    applyLengthRules();
}

void OptionsPanel::reverseClick() {
    // Only a drawn word can be reversed.
    if (!options_.words) setCheck(Control::Check14, false);
}

// ---------------------------------------------------------------------------------------------
// Moves, All Blank and the increments. A moving answer would carry its clue letters away, so
// a move needs All Blank; moveGuard stops the box a reaction unchecks from undoing the click.

void OptionsPanel::moveClick(Control other) {
    focusRule();
    setCheck(Control::Check4, true);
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
    if (options_.moveRight || options_.moveLeft) setCheck(Control::Check4, true);
    if (options_.maxLength > ClueLimit) setCheck(Control::Check4, true);
    // Runs on every change of All Blank, also right after a move box checked it: a click on a
    // move while All Blank was clear therefore only checks All Blank.
    if (options_.moveRight) {
        moveGuard_ = true;
        setCheck(Control::Check6, false);
    }
    if (options_.moveLeft) {
        moveGuard_ = true;
        setCheck(Control::Check7, false);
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
        if (scrolled || (showing(ScreenItem::CmdQuit) && windowOnScreen_))
            show(Control::Check4, true);
    } else {
        setCheck(Control::Check4, true);
        show(Control::Check4, false);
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
    if (c != Control::VsbMin && c != Control::VsbMax)
        throw std::invalid_argument(std::string(controlName(c)) + " is not a scroll bar");
    if (!visible(c)) return;
    const bool isMin = c == Control::VsbMin;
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
    const std::string text = trimSpaces(options_.ownWord);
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
    if (!visible(Control::TxtOwn)) return;
    std::string head = trimSpaces(options_.ownWord).substr(0, 4);
    for (char& ch : head)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (head == "TYPE") setOwnText("");
}

int OptionsPanel::ownCharFilter(int ch) {
    if (ch == KeyEnter || ch == KeyEsc) {
        focusRule();
        show(Control::TxtOwn, false);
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
    if (!visible(Control::TxtOwn)) return;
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

void OptionsPanel::ownType(std::string_view text) {
    const auto keys = parseOwnKeys(text);
    if (!keys) throw std::invalid_argument("unknown key in \"" + std::string(text) + "\"");
    for (const OwnKey& key : *keys)
        ownKey(key);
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
    case Control::VsbMin:
        setMinLength(v);
        return;
    case Control::VsbMax:
        setMaxLength(v);
        return;
    case Control::TxtOwn:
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
        setCheck(Control::Check1, true);
        setCheck(Control::Check14, false);
        break;
    case OptionCommand::SelectReverseWords:
        setCheck(Control::Check1, true);
        setCheck(Control::Check14, true);
        break;
    case OptionCommand::SelectNumbers:
        setCheck(Control::Check2, true);
        break;
    case OptionCommand::SelectAlphabet:
        setCheck(Control::Check3, true);
        break;
    case OptionCommand::SelectExtreme:
        setCheck(Control::Check5, true);
        break;
    case OptionCommand::VerticalOff:
        setCheck(Control::Check15, false);
        break;
    case OptionCommand::VerticalOn:
        setCheck(Control::Check15, true);
        break;
    case OptionCommand::UfoOff:
        setCheck(Control::Check12, false);
        break;
    case OptionCommand::UfoOn:
        setCheck(Control::Check12, true);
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
        setCheck(Control::Check6, true);
        break;
    case OptionCommand::MoveLeftOn:
        setCheck(Control::Check7, true);
        break;
    case OptionCommand::PlusOn:
        setCheck(Control::Check8, true);
        break;
    case OptionCommand::SuperPlusOn:
        setCheck(Control::Check9, true);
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
         {ScreenItem::Legend, ScreenItem::CmdQuit, ScreenItem::Shape1, ScreenItem::Shape2,
          ScreenItem::Shape3, ScreenItem::LblMin, ScreenItem::LblMax, ScreenItem::LblWord,
          ScreenItem::LblF5, ScreenItem::LblAns, ScreenItem::LblHelp})
        show(item, false);
}

void OptionsPanel::showIntroSample() {
    show(Control::Check1, true);
    show(Control::Check2, true);
    show(Control::Check3, true);
    for (const ScreenItem item :
         {ScreenItem::Legend, ScreenItem::LblF5, ScreenItem::LblAns, ScreenItem::LblHelp})
        show(item, true);
    showSampleCells();
    // DUET checked against CUTE teaches the colours: D absent, U in place, E and T elsewhere.
    writeSampleLetters(SampleKind::Words);
    writeSampleColours();
}

void OptionsPanel::returnHome() {
    show(ScreenItem::CmdQuit, true);

    for (const ScreenItem item :
         {ScreenItem::Legend, ScreenItem::LblF5, ScreenItem::LblAns, ScreenItem::LblHelp})
        show(item, true);
    showSampleCells();

    show(Control::Check1, true);
    if (options_.words) show(Control::Check14, true);
    for (const Control c : {Control::Check15, Control::Check2, Control::Check3, Control::Check5,
                            Control::Check6, Control::Check7, Control::Check8, Control::Check9,
                            Control::Check10, Control::Check11, Control::Check12})
        show(c, true);

    // An own word is for one game; Home goes back to the word list.
    if (options_.own) setCheck(Control::Check1, true);

    for (const ScreenItem item : {ScreenItem::Shape1, ScreenItem::Shape2, ScreenItem::Shape3})
        show(item, true);
    show(Control::Check4, options_.maxLength <= ClueLimit);
    show(Control::VsbMin, true);
    show(Control::VsbMax, true);
    for (const ScreenItem item : {ScreenItem::LblMin, ScreenItem::LblMax, ScreenItem::LblWord})
        show(item, true);

    writeKindSampleWithColours();

    setCheck(Control::Check6, false);
    setCheck(Control::Check7, false);
    setCheck(Control::Check8, false);
    setCheck(Control::Check9, false);
    setCheck(Control::Check12, false);
}

// ---------------------------------------------------------------------------------------------

std::string OptionsPanel::report() const {
    std::string out;
    for (const Control c : AllControls) {
        out += controlName(c);
        out += " value=" + std::to_string(value(c));
        out += std::string(" visible=") + (visible(c) ? "1" : "0");
        out += " caption=\"" + caption(c) + "\"";
        if (c == Control::VsbMin) out += " max=" + std::to_string(LongestMinLength);
        if (c == Control::VsbMax) out += " max=" + std::to_string(options_.maxLengthMax);
        if (c == Control::TxtOwn) out += " text=\"" + options_.ownWord + "\"";
        out += '\n';
    }
    out += std::string("kindGuard=") + (kindGuard_ ? "1" : "0");
    out += std::string(" moveGuard=") + (moveGuard_ ? "1" : "0");
    out += std::string(" plusGuard=") + (plusGuard_ ? "1" : "0");
    out += std::string(" ownWordFull=") + (ownWordFull_ ? "1" : "0");
    out += '\n';
    return out;
}

} // namespace lexora
