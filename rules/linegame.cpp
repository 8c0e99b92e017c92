#include "linegame.h"

#include "answers.h"
#include "failure.h"
#include "text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace lexora {

LineGame::LineGame(Kind kind, OptionsPort& options, MessageSink& messages, RandomSource& random,
                   const WordList& words)
    : kind_(kind), options_(options), messages_(messages), random_(random), words_(words),
      board_(kind == Kind::Horizontal ? HorizontalLastCell : 352,
             kind == Kind::Horizontal ? "W" : "") {
    tokens_.fill(true);
}

BoardGeometry LineGame::geometry() const {
    return isVertical() ? BoardGeometry::verticalFor(options_.maxLimit())
                        : BoardGeometry::horizontal();
}

// ---------------------------------------------------------------------------------------------
// Starting a game

LineGame::StartResult LineGame::start() {
    bool boardCleared = false;
    try {
        hint_.says = HintSays::Question;
        // A Space press that also clicks Start (Start takes the typing) is the game's own:
        // that click is swallowed.
        if (state_.lastKey == KeySpace) {
            state_.lastKey = 0;
            return StartResult::Swallowed;
        }
        end_ = {};
        linesChecked_ = 0;
        linesBought_ = 0;
        ++gamesStarted_;
        state_.everStarted = true;
        showStatusLine();
        status_.visible = true;
        if (!isVertical()) options_.beginPlay();
        hint_.asked = false;
        state_.scorePending = true;
        state_.firstLineDone = 0;
        started_ = true;
        lastTyped_ = 0;
        board_.hideAll(geometry().lastCell);
        boardCleared = true;

        setUpAnswer();
        // An answer the answer row cannot hold (only a script can ask for one) fails the start
        // here, before the board shows anything.
        if (answerLength() > geometry().answerRoom())
            throw RuleFailure("the answer does not fit the answer row");
        setUpBoard();
        if (!options_.options().allBlank) placeClueLetters();
        markClueLetters();
        return StartResult::Started;
    } catch (const RuleFailure&) {
        // Once the old game's cells were hidden, a failed set-up leaves no line open and no
        // answer showing: typing, Esc and the tokens then find nothing to act on.
        if (boardCleared) board_.hideAll(geometry().lastCell);
        messages_.show(msg::ErrorLoadingWord);
        return StartResult::Failed;
    }
}

void LineGame::setUpAnswer() {
    std::optional<std::string> given = std::move(givenAnswer_);
    givenAnswer_.reset();
    const bool drawn = !options_.options().own;
    if (given && drawn) {
        state_.answer = *given;
    } else {
        drawAnswer();
    }
    if (options_.options().plus) {
        state_.increment = 1;
        hint_.offered = true;
    }
    if (options_.options().superPlus) {
        state_.increment = drawSuperPlusStep(random_);
        hint_.offered = true;
    }
    if (options_.options().own) ownAnswer();
}

void LineGame::drawAnswer() {
    // Each set kind runs in this order; the panel keeps exactly one of them set.
    if (options_.options().words) {
        const GameOptions& o = options_.options();
        state_.answer = drawWordAnswer(words_, o.minLength, o.maxLength, o.reverse,
                                       geometry().answerRoom(), random_, messages_);
    }
    if (options_.options().alphabet)
        state_.answer = drawAlphabetAnswer(options_.options().maxLength, random_);
    if (options_.options().numbers)
        state_.answer = drawNumberAnswer(options_.options().maxLength, random_);
    if (options_.options().extreme)
        state_.answer = drawExtremeAnswer(options_.options().maxLength, random_);
}

void LineGame::ownAnswer() {
    std::string answer = trimBlanks(options_.options().ownWord);
    const int limit = geometry().ownLimit(options_.maxLimit(), options_.options().ufo);
    if (limit >= 0 && static_cast<int>(answer.size()) > limit) answer.resize(limit);
    state_.answer = answer;
    // The panel's length controls follow the own word; each write runs the panel's reaction.
    options_.setMaxLengthMax(limit);
    options_.setMinLength(3);
    options_.setMaxLength(static_cast<int>(answer.size()));
    options_.showMinLabel();
    options_.showMaxLabel();
}

void LineGame::setUpBoard() {
    const BoardGeometry g = geometry();
    const int n = answerLength();
    for (int i = 1; i <= g.lastCell; ++i) {
        Cell& c = board_.at(i);
        c.letter.clear();
        c.mark = Mark::Unchecked;
        c.visible = i <= n;
    }
    for (int i = 1; i <= n; ++i) {
        Cell& c = board_.at(g.answerCell(i));
        c.letter = state_.answer.substr(static_cast<std::size_t>(i - 1), 1);
        if (g.answerPreMarked) c.mark = Mark::Correct;
    }
}

void LineGame::placeClueLetters() {
    const int n = answerLength();
    const int k = drawCluePattern(random_);
    for (int p : clueTable(n, k))
        board_.at(p).letter = state_.answer.substr(static_cast<std::size_t>(p - 1), 1);
}

void LineGame::markClueLetters() {
    state_.typedCount = 0;
    for (int i = 1; i <= geometry().stride; ++i) {
        Cell& c = board_.at(i);
        if (c.visible && !c.letter.empty()) {
            c.mark = Mark::Correct;
            state_.typedCount = add16(state_.typedCount, 1);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Keys and typing

void LineGame::pressSpace() {
    state_.lastKey = KeySpace;
}

void LineGame::pressEsc() {
    state_.lastKey = KeyEsc;
    const BoardGeometry g = geometry();
    if (options_.options().own) {
        // An own word is somebody's secret: it is shown only when the game ends.
        if (!board_.at(g.answerCell(1)).visible) messages_.show(msg::OwnAnswerHidden);
    } else if (board_.at(1).visible) {
        revealAnswer();
        state_.scorePending = false;
        if (started_ && end_.ending == Ending::None)
            end_ = {Ending::AnswerShown, linesChecked_, false};
    }
}

void LineGame::switchStatusLine() {
    showStatusLine();
    status_.visible = !status_.visible;
}

void LineGame::typeKey(char key) {
    if (typesKey(key)) typeCharacter(key);
}

bool LineGame::typesKey(int character) const {
    const GameOptions& o = options_.options();
    const bool letters = o.words || o.alphabet || o.extreme || o.own;
    const bool digits = o.numbers || o.extreme || o.own;
    return (letters && isUpperLetter(character)) || (digits && isDigitCharacter(character));
}

LineGame::LineCount LineGame::lineCount() const {
    const int total = geometry().trialLines + linesBought_;
    // A full line the gate refused is still the line being typed: the player edits it next.
    const bool held = answerLength() > 0 && state_.typedCount == answerLength();
    const int line = lineOpen() || held ? linesChecked_ + 1 : linesChecked_;
    return {std::clamp(line, 1, total), total};
}

bool LineGame::freePlace(int cell, const BoardGeometry& g) const {
    const Cell& c = board_.at(cell);
    return c.visible && c.letter.empty() && g.positionOf(cell) < answerLength();
}

bool LineGame::lineOpen() const {
    const BoardGeometry g = geometry();
    for (int i = 1; i <= g.trialEnd; ++i)
        if (freePlace(i, g)) return true;
    return false;
}

void LineGame::typeCharacter(char ch) {
    // A character goes into the first free place of a shown line, left to right (top to bottom
    // on the vertical board); clue letters are skipped and an erased place is refilled first.
    // With no line open (before a game, after its end) a key types nothing and counts nothing.
    const BoardGeometry g = geometry();
    for (int i = 1; i <= g.trialEnd; ++i) {
        if (!freePlace(i, g)) continue;
        board_.at(i).letter = std::string(1, ch);
        lastTyped_ = i;
        state_.typedCount = add16(state_.typedCount, 1);
        if (state_.typedCount == answerLength() && gateAdmits(i)) completeLine();
        return;
    }
}

void LineGame::completeLine() {
    state_.typedCount = 0;
    if (state_.firstLineDone == 0) {
        // Line 1 is always checked against the answer as drawn.
        state_.firstLineDone = 1;
        checkLine();
        return;
    }
    // The record is read live; the moves only change the answer, never an option.
    const GameOptions& o = options_.options();
    if (o.moveRight) moveAnswerRight();
    if (o.moveLeft) moveAnswerLeft();
    if (o.plus || o.superPlus) incrementAnswer();
    checkLine();
}

void LineGame::mouseDown(int cell, int button) {
    if (button != 2) return;
    Cell& c = board_.at(cell);
    if (!c.visible) return;
    // Only a typed, unchecked letter can be taken back.
    if (!c.letter.empty() && c.mark == Mark::Unchecked) {
        c.letter.clear();
        state_.typedCount = add16(state_.typedCount, -1);
    }
}

void LineGame::eraseLastTyped() {
    if (!started_) return;
    const BoardGeometry g = geometry();
    // The open line is the last one shown, as for a check.
    int s = 0;
    for (int line = 0; line < g.trialLines; ++line)
        if (board_.at(g.lineStart(line)).visible) s = g.lineStart(line);
    if (s == 0) return;
    const int n = std::min(answerLength(), g.stride);
    const auto takeBack = [&](int c) {
        const Cell& cell = board_.at(c);
        if (!cell.visible || cell.letter.empty() || cell.mark != Mark::Unchecked) return false;
        mouseDown(c, 2);
        return true;
    };
    // A refilled hole makes the letter typed last not the right-most one.
    if (lastTyped_ >= s && lastTyped_ < s + n && takeBack(lastTyped_)) return;
    for (int c = s + n - 1; c >= s; --c)
        if (takeBack(c)) return;
}

// ---------------------------------------------------------------------------------------------
// Moves and increments

void LineGame::moveAnswerRight() {
    state_.answer = movedRight(state_.answer);
}

void LineGame::moveAnswerLeft() {
    state_.answer = movedLeft(state_.answer);
}

void LineGame::incrementAnswer() {
    state_.answer = incremented(state_.answer, state_.increment);
}

// ---------------------------------------------------------------------------------------------
// Tokens, hint, status line, Home

bool LineGame::tokensActive() const {
    if (!started_) return false;
    if (!isVertical() && options_.beingEdited()) return false;
    return !board_.at(geometry().answerCell(1)).visible;
}

void LineGame::clickToken(int token) {
    if (token < 0 || token >= TokenCount) return;
    // A used token is gone; a token does nothing once the answer shows (won, lost, given up).
    if (!tokens_[static_cast<std::size_t>(token)] || !tokensActive()) return;
    tokens_[static_cast<std::size_t>(token)] = false;
    const int shifts = linesBoughtBy(token);
    linesBought_ = add16(linesBought_, shifts);
    for (int i = 0; i < shifts; ++i)
        shiftLinesUp();
}

void LineGame::shiftLinesUp() {
    // Every line moves one place up (left on the vertical board) with its marks; the oldest
    // line is dropped and the open line gains room for one more line before the end.
    const BoardGeometry g = geometry();
    const int n = std::min(answerLength(), g.stride);
    const int E = g.trialEnd;
    // The letter typed last moves up with its line.
    lastTyped_ = lastTyped_ > g.stride ? lastTyped_ - g.stride : 0;
    for (int i = 1; i <= E - g.stride; ++i) {
        if (!board_.at(i).visible) continue;
        const Cell& below = board_.at(i + g.stride);
        const std::string letter = below.letter;
        const Mark mark = below.mark;
        Cell& c = board_.at(i);
        c.letter = letter;
        c.mark = mark;
    }
    for (int i = E - g.stride + 1; i <= E; ++i) {
        Cell& c = board_.at(i);
        c.letter.clear();
        c.mark = Mark::Unchecked;
    }
    // Everything after the open line is cleared and hidden. A line is open while one of its
    // places is free, also a place the player erased in the middle of it.
    for (int t = 1; t <= E - g.stride; t += g.stride) {
        bool open = false;
        for (int i = t; i < t + n && !open; ++i)
            open = board_.at(i).letter.empty();
        if (!open && n > 0) continue;
        for (int i = t + g.stride; i <= E; ++i) {
            Cell& c = board_.at(i);
            c.letter.clear();
            c.mark = Mark::Unchecked;
            c.visible = false;
        }
        break;
    }
    if (board_.at(1).letter.empty()) state_.typedCount = 0;
}

void LineGame::clickHint() {
    if (!hint_.offered) return;
    hint_.asked = true;
    hint_.says = HintSays::Step;
    hint_.step = state_.increment;
}

void LineGame::showStatusLine() {
    status_.facts = StatusFacts::of(options_.options(), state_.score);
}

void LineGame::home() {
    state_.score = 0;
    status_.visible = false;
    board_.hideAll(geometry().lastCell);
    hint_.offered = false;
    tokens_.fill(true);
    started_ = false;
    end_ = {};
}

bool LineGame::swallowHomeClick() {
    if (state_.lastKey != KeySpace) return false;
    state_.lastKey = 0;
    return true;
}

void LineGame::resetForStartUp() {
    end_ = {};
    state_.score = 0;
    board_.hideAll(geometry().lastCell);
}

} // namespace lexora
