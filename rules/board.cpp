/*
 * Out-of-line parts of Board: construction, the failure the checked accessors raise, and hiding
 * cells.
 */
#include "board.h"

#include "failure.h"

namespace lexora {

Board::Board(int lastIndex, const std::string& initialLetter)
    : cells_(static_cast<std::size_t>(lastIndex) + 1) {
    for (Cell& c : cells_)
        c.letter = initialLetter;
}

void Board::outside(int index) {
    throw RuleFailure("cell index " + std::to_string(index) + " outside the board");
}

void Board::hideAll(int last) {
    for (int i = 1; i <= last; ++i)
        at(i).visible = false;
}

} // namespace lexora
