#pragma once

#include <string>
#include <vector>

namespace lexora {

// What the game knows of a cell's character: the state a check gave it. The rules read marks
// back and compare them (the win, the second pass, the UFO counts, erasing); how a mark looks
// is the screens' business.
enum class Mark {
    Unchecked, // typed, not yet checked: the only character a player may take back
    Correct,   // right place; clue letters; the revealed answer; a UFO line's green count
    Elsewhere, // in the answer, in another place; a UFO line's red count
    Absent,    // not in the answer, or more often in the line than in it; the grey count
    UfoLetter, // every letter of a checked UFO line, whatever its check said
};

// One square of a board, holding exactly what the rules read back.
struct Cell {
    std::string letter; // empty when the place is free; a UFO count may be two digits
    Mark mark = Mark::Unchecked;
    bool visible = false;

    bool operator==(const Cell&) const = default;
};

// The cells of a board, indexed as the game indexes them: 0 is the board's extra label
// (the legend on the horizontal board), 1..lastIndex the grid.
class Board {
  public:
    explicit Board(int lastIndex, const std::string& initialLetter = {});

    // Checked access: an index outside the board is a RuleFailure. Inline, with the failure
    // out of line: typing scans the board cell by cell for the free place, and a call per cell
    // was a third of a whole game's time.
    Cell& at(int index) {
        if (!contains(index)) outside(index);
        ++revision_;
        return cells_[static_cast<std::size_t>(index)];
    }
    const Cell& at(int index) const {
        if (!contains(index)) outside(index);
        return cells_[static_cast<std::size_t>(index)];
    }
    Cell& operator[](int index) { return at(index); }
    const Cell& operator[](int index) const { return at(index); }

    int lastIndex() const { return static_cast<int>(cells_.size()) - 1; }
    bool contains(int index) const { return index >= 0 && index <= lastIndex(); }

    // Hide every cell from 1 to last; letters and marks stay.
    void hideAll(int last);

    // Bumped by every non-const access, so a view can tell cheaply that something may have
    // changed without the rules having to report each write.
    unsigned revision() const { return revision_; }

  private:
    [[noreturn]] static void outside(int index);

    std::vector<Cell> cells_;
    unsigned revision_ = 0;
};

} // namespace lexora
