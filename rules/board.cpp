#include "board.h"

#include "failure.h"

namespace lexora {

Board::Board(int lastIndex, const std::string& initialLetter, int fontSize)
    : cells_(static_cast<std::size_t>(lastIndex) + 1) {
    for (int i = 0; i <= lastIndex; ++i) {
        Cell& c = cells_[static_cast<std::size_t>(i)];
        c.letter = initialLetter;
        c.backColour = backColourOf(i);
        c.fontSize = fontSize;
    }
}

Cell& Board::at(int index) {
    if (!contains(index))
        throw RuleFailure("cell index " + std::to_string(index) + " outside the board");
    ++revision_;
    return cells_[static_cast<std::size_t>(index)];
}

const Cell& Board::at(int index) const {
    if (!contains(index))
        throw RuleFailure("cell index " + std::to_string(index) + " outside the board");
    return cells_[static_cast<std::size_t>(index)];
}

void Board::hideAll(int last) {
    for (int i = 1; i <= last; ++i) {
        Cell& c = at(i);
        c.visible = false;
        c.tooltip.clear();
    }
}

} // namespace lexora
