/*
 * Keeps, for each character, the best key mark a game has earned. take reads checked cells, turns
 * each cell's mark into a KeyMark and keeps the higher of it and the stored one; of reads the
 * result back.
 */
#include "lettermarks.h"

#include <algorithm>

namespace lexora {

std::string_view keyMarkWord(KeyMark mark) {
    switch (mark) {
    case KeyMark::Untried:
        return "not tried";
    case KeyMark::Tried:
        return "tried";
    case KeyMark::Absent:
        return "absent";
    case KeyMark::Elsewhere:
        return "elsewhere";
    case KeyMark::Correct:
        return "correct";
    }
    return {};
}

KeyMark KeyMarks::of(char c) const {
    const auto i = static_cast<unsigned char>(c);
    // Bytes above 127 read as Untried.
    return i < marks_.size() ? marks_[i] : KeyMark::Untried;
}

namespace {

// What one checked cell says of its character; Untried for a cell that says nothing.
KeyMark markOf(const Cell& cell, bool ufo) {
    // In UFO games only line letters, marked UfoLetter, count as Tried; the count cells carry
    // other marks and stay Untried.
    if (ufo) return cell.mark == Mark::UfoLetter ? KeyMark::Tried : KeyMark::Untried;
    switch (cell.mark) {
    case Mark::Correct:
        return KeyMark::Correct;
    case Mark::Elsewhere:
        return KeyMark::Elsewhere;
    case Mark::Absent:
        return KeyMark::Absent;
    case Mark::Unchecked:
    case Mark::UfoLetter:
        break;
    }
    return KeyMark::Untried;
}

} // namespace

void KeyMarks::take(const Board& board, int trialEnd, bool ufo) {
    const int last = std::min(trialEnd, board.lastIndex());
    for (int i = 1; i <= last; ++i)
        take(board.at(i), ufo);
}

void KeyMarks::take(const Cell& cell, bool ufo) {
    if (!cell.visible || cell.letter.size() != 1) return;
    const auto c = static_cast<unsigned char>(cell.letter[0]);
    if (c >= marks_.size()) return;
    // KeyMark's order lets max keep the best: Absent then Correct stays Correct.
    marks_[c] = std::max(marks_[c], markOf(cell, ufo));
}

} // namespace lexora
