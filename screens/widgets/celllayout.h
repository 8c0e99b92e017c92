#pragma once

#include <QRect>

#include <vector>

namespace lexora {

// Where each cell of a board lies, in design twips of its window, by cell index. A cell with
// no rectangle is not part of the view (not drawn, never hit). Cells are drawn in index order,
// so where neighbours overlap (the horizontal board's cells overlap by 15 twips) the higher
// index is on top, and a view sends a click there to it.
class CellLayout {
  public:
    CellLayout() = default;

    // The horizontal board: 12 rows of 26, index = 26 x row + column + 1, cell at
    // (240 + 720 x column, 120 + 840 x row), 735 x 735. With the legend, index 0 is the legend
    // label at (7080, 120), 3615 x 1455.
    static CellLayout horizontal(bool withLegend = false);
    // The vertical board: 22 columns of 16, index = 16 x column + row + 1, cell at
    // (240 + 840 x column, 120 + 600 x row), 735 x 615.
    static CellLayout vertical();

    void setRect(int index, const QRect& twips);
    // The design rectangle of a cell; empty for an index the layout does not have.
    QRect rect(int index) const;
    bool has(int index) const { return !rect(index).isEmpty(); }

    // The highest index the layout can hold a rectangle for (the size of the table less one).
    int lastIndex() const { return static_cast<int>(rects_.size()) - 1; }
    // The smallest rectangle holding every cell: where a view of this layout is placed.
    QRect bounds() const;

  private:
    std::vector<QRect> rects_;
};

} // namespace lexora
