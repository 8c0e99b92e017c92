// The options panel's reactions to its check boxes and scroll bars.
#include "optionspanel.h"

#include "panellimits.h"

#include "rules/failure.h"
#include "rules/text.h"

#include <algorithm>
#include <stdexcept>

namespace lexora {

using namespace panel;

// ---------------------------------------------------------------------------------------------
// The kinds. They behave as one radio group: a reaction checks its own box and unchecks the
// others, and each of those changes runs the other box's reaction in turn. kindGuard makes that
// nested reaction (or the one of the clicked box set back to 1) do nothing but clear the guard.

void OptionsPanel::wordsClick(Control) {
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
        setMaxLength(limit - UfoCountColumns);
        setMaxLengthMax(limit - UfoCountColumns);
    }
    if (options_.vertical) {
        capToColumn(VerticalLimit);
    }
    writeLengthLabels();
    showKindSample(sample);
}

void OptionsPanel::ownClickReaction(Control) {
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
        capToColumn(VerticalLimit);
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

// The longest length comes down to `cap` (a length already below it stays), then the bar's
// Max follows; beside UFO counts a column holds less again.
void OptionsPanel::capToColumn(int cap) {
    if (options_.maxLength > cap) setMaxLength(cap);
    setMaxLengthMax(cap);
    if (options_.ufo) {
        if (options_.maxLength > VerticalUfoLimit) setMaxLength(VerticalUfoLimit);
        setMaxLengthMax(VerticalUfoLimit);
    }
}

void OptionsPanel::applyLengthRules() {
    const int limit = maxLimit_;
    if (options_.vertical) {
        // The vertical board only lowers the range; it never raises a chosen length.
        capToColumn(options_.words ? VerticalWordsLimit : VerticalLimit);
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
        setMaxLengthMax(limit - UfoCountColumns);
        setMaxLength(limit - UfoCountColumns);
    } else if (options_.words) {
        setMaxLengthMax(WordsLimit);
        setMaxLength(WordsLimit);
    } else {
        setMaxLengthMax(limit);
        setMaxLength(limit);
    }
}

void OptionsPanel::ufoClick(Control) {
    ownWordFull_ = false; // the own word's limit has just moved by five
    applyLengthRules();
}

void OptionsPanel::verticalClick(Control) {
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

void OptionsPanel::reverseClick(Control) {
    // Only a drawn word can be reversed.
    if (!options_.words) setCheck(Control::Reverse, false);
}

// ---------------------------------------------------------------------------------------------
// Moves, All Blank and the increments. A moving answer would carry its clue letters away, so
// a move needs All Blank; moveGuard stops the box a reaction unchecks from undoing the click.

void OptionsPanel::moveClick(Control self) {
    const Control other = self == Control::MoveRight ? Control::MoveLeft : Control::MoveRight;
    focusRule();
    setCheck(Control::AllBlank, true);
    if (moveGuard_) {
        moveGuard_ = false;
        return;
    }
    if (checked(other)) moveGuard_ = true;
    setCheck(other, false);
}

// Auto itself acts only when a game is won.
void OptionsPanel::autoClick(Control) {
    focusRule();
}

void OptionsPanel::allBlankClick(Control) {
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

void OptionsPanel::plusClick(Control self) {
    const Control other = self == Control::Plus ? Control::SuperPlus : Control::Plus;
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
        if (scrolled || (showing(ScreenItem::ExitButton) && windowOnScreen()))
            show(Control::AllBlank, true);
    } else {
        setCheck(Control::AllBlank, true);
        show(Control::AllBlank, false);
    }
    if (scrolled)
        focusStartAlways();
    else
        focusRule();
    homeLength_ = options_.maxLength;
}

void OptionsPanel::maxLengthChange(Control) {
    maxLengthChanged(false);
}
void OptionsPanel::minLengthChange(Control) {
    minLengthChanged(false);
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

} // namespace lexora
