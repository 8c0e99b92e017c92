/*
 * Works out, in twips, where the help pages' lines touch their rectangles. anchorPoint names
 * points on a rectangle; spotEnd finds where a join meets its spot and noteStart where it leaves
 * its note, aiming at that end, so the spot's end is computed first.
 */
#include "helpgeometry.h"

#include <algorithm>
#include <cmath>

namespace lexora {

// Built from position and size, since QRect's right and bottom lie one unit inside its width and
// height.
QRectF toRectF(const QRect& r) {
    return QRectF(r.x(), r.y(), r.width(), r.height());
}

QPointF anchorPoint(const QRectF& r, Anchor a) {
    switch (a) {
    case Anchor::Top:
        return {r.center().x(), r.top()};
    case Anchor::Bottom:
        return {r.center().x(), r.bottom()};
    case Anchor::Left:
        return {r.left(), r.center().y()};
    case Anchor::Right:
        return {r.right(), r.center().y()};
    case Anchor::TopLeft:
        return r.topLeft();
    case Anchor::TopRight:
        return r.topRight();
    case Anchor::BottomLeft:
        return r.bottomLeft();
    case Anchor::BottomRight:
        return r.bottomRight();
    case Anchor::Auto:
        break;
    }
    // Auto, and any value not listed, gives the centre.
    return r.center();
}

QPointF spotEnd(const QRectF& spot, bool wholeBoard, Anchor anchor, const QRectF& note) {
    // An anchor asked for wins over facing.
    if (anchor != Anchor::Auto) return anchorPoint(spot, anchor);
    const auto across = [&](qreal noteMiddle, qreal low, qreal high, qreal middle) {
        // Example: a whole board from y 3120 to 4800 with the note's middle at 5000 is met at
        // 4800; a cell or line is met at its side's middle.
        return wholeBoard ? std::clamp(noteMiddle, low, high) : middle;
    };
    // The note wholly right, then wholly left, then above; any other placing, overlap included,
    // uses the bottom.
    if (note.left() >= spot.right())
        return {spot.right(),
                across(note.center().y(), spot.top(), spot.bottom(), spot.center().y())};
    if (note.right() <= spot.left())
        return {spot.left(),
                across(note.center().y(), spot.top(), spot.bottom(), spot.center().y())};
    const qreal x = across(note.center().x(), spot.left(), spot.right(), spot.center().x());
    return note.bottom() <= spot.top() ? QPointF(x, spot.top()) : QPointF(x, spot.bottom());
}

QPointF noteStart(const QRectF& note, Anchor anchor, QPointF end) {
    const qreal r = HelpNoteRadius;
    // For r = 120 this is about 35 twips along each axis, the arc's 45-degree point.
    const qreal cut = r * (1 - std::sqrt(0.5)); // from the box corner in to the arc
    switch (anchor) {
    case Anchor::TopLeft:
        return note.topLeft() + QPointF(cut, cut);
    case Anchor::TopRight:
        return note.topRight() + QPointF(-cut, cut);
    case Anchor::BottomLeft:
        return note.bottomLeft() + QPointF(cut, -cut);
    case Anchor::BottomRight:
        return note.bottomRight() + QPointF(-cut, -cut);
    case Anchor::Auto:
        break;
    default:
        return anchorPoint(note, anchor);
    }
    // dx and dy are the gaps from the note to the end outside it; the larger gap picks the side
    // the line leaves from.
    const qreal dx = end.x() < note.left()    ? note.left() - end.x()
                     : end.x() > note.right() ? end.x() - note.right()
                                              : 0;
    const qreal dy = end.y() < note.top()      ? note.top() - end.y()
                     : end.y() > note.bottom() ? end.y() - note.bottom()
                                               : 0;
    // An end inside the note starts the line at its centre.
    if (dx == 0 && dy == 0) return note.center();
    if (dx >= dy)
        return {end.x() < note.left() ? note.left() : note.right(),
                std::clamp(end.y(), note.top() + r, note.bottom() - r)};
    return {std::clamp(end.x(), note.left() + r, note.right() - r),
            end.y() < note.top() ? note.top() : note.bottom()};
}

} // namespace lexora
