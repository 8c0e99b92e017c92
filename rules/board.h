#pragma once

#include "colours.h"

#include <string>
#include <vector>

namespace lexora {

// One square of a board, holding exactly what the rules read back.
struct Cell {
    std::string letter; // empty when the place is free; a UFO count may be two digits
    Colour letterColour = ColourUnchecked;
    Colour backColour = ColourGreyDark;
    bool visible = false;
    int fontSize = 36;
    std::string tooltip;
};

// The cells of a board, indexed as the game indexes them: 0 is the board's extra label
// (the legend on the horizontal board), 1..lastIndex the grid.
class Board {
  public:
    explicit Board(int lastIndex, const std::string& initialLetter = {}, int fontSize = 36);

    // Checked access: an index outside the board is a RuleFailure.
    Cell& at(int index);
    const Cell& at(int index) const;
    Cell& operator[](int index) { return at(index); }
    const Cell& operator[](int index) const { return at(index); }

    int lastIndex() const { return static_cast<int>(cells_.size()) - 1; }
    bool contains(int index) const { return index >= 0 && index <= lastIndex(); }

    // Hide every cell from 1 to last and clear its tooltip; letters and colours stay.
    void hideAll(int last);

    // Bumped by every non-const access, so a view can tell cheaply that something may have
    // changed without the rules having to report each write.
    unsigned revision() const { return revision_; }

  private:
    std::vector<Cell> cells_;
    unsigned revision_ = 0;
};

} // namespace lexora
