/*
 * Builds the table of cell rectangles for the two board shapes, grows it on demand as rectangles
 * are set, and answers lookups and the overall bounds from it.
 */
#include "celllayout.h"

namespace lexora {

CellLayout CellLayout::horizontal(bool withLegend) {
    CellLayout layout;
    if (withLegend) layout.setRect(0, QRect(7080, 120, 3615, 1455));
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 26; ++column)
            layout.setRect(26 * row + column + 1,
                           QRect(240 + 720 * column, 120 + 840 * row, 735, 735));
    return layout;
}

CellLayout CellLayout::vertical() {
    CellLayout layout;
    for (int column = 0; column < 22; ++column)
        for (int row = 0; row < 16; ++row)
            layout.setRect(16 * column + row + 1,
                           QRect(240 + 840 * column, 120 + 600 * row, 735, 615));
    return layout;
}

void CellLayout::setRect(int index, const QRect& twips) {
    if (index < 0) return;
    // Growing fills any skipped indices with empty rectangles, which has() then reports as absent.
    if (index > lastIndex()) rects_.resize(static_cast<std::size_t>(index) + 1);
    rects_[static_cast<std::size_t>(index)] = twips;
}

QRect CellLayout::rect(int index) const {
    if (index < 0 || index > lastIndex()) return QRect();
    return rects_[static_cast<std::size_t>(index)];
}

QRect CellLayout::bounds() const {
    QRect r;
    for (const QRect& cell : rects_)
        r |= cell; // QRect's union skips empty rectangles
    return r;
}

} // namespace lexora
