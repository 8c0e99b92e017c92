#pragma once

#include "helppages.h"

#include <QPointF>
#include <QRectF>

namespace lexora {

// Where the lines of a help page meet their notes and spots, in twips. A note's frame is a
// rounded rectangle of this corner radius.
inline constexpr qreal HelpNoteRadius = 120;

QRectF toRectF(const QRect& r);
// A point on a rectangle's edge: the middle of a side, a corner, or (Auto) the centre.
QPointF anchorPoint(const QRectF& r, Anchor a);
// Where a join meets its spot: the anchor asked for, or the side that faces the note. A cell
// or a line is met in the middle of that side; a whole board level with (or straight across
// from) the note.
QPointF spotEnd(const QRectF& spot, bool wholeBoard, Anchor anchor, const QRectF& note);
// Where a join leaves its note: the anchor asked for (corners on the rounded outline), or the
// point of the outline nearest to the far end.
QPointF noteStart(const QRectF& note, Anchor anchor, QPointF end);

} // namespace lexora
