/*
 * Turns design twips into pixels: fit() chooses one uniform scale and an offset that centre a
 * design area in a pixel area, and the conversions apply that pair to points, rectangles and font
 * sizes.
 */
#include "twips.h"

#include <algorithm>
#include <cmath>

namespace lexora {

TwipTransform TwipTransform::fit(QSizeF designTwips, QSizeF pixels) {
    return fit(QRectF(QPointF(0, 0), designTwips), pixels);
}

TwipTransform TwipTransform::fit(const QRectF& designTwips, QSizeF pixels) {
    if (designTwips.width() <= 0 || designTwips.height() <= 0 || pixels.isEmpty())
        return TwipTransform(0, QPointF());
    // The smaller ratio wins so the whole design fits; e.g. 9000 x 6750 twips in 1200 x 600 pixels
    // gives min(0.133, 0.0889) = 0.0889, a 800-pixel-wide design with 200-pixel bars left and
    // right.
    const qreal scale =
        std::min(pixels.width() / designTwips.width(), pixels.height() / designTwips.height());
    // Centre the scaled design, then move the design's own top-left corner onto that spot.
    const QPointF spare((pixels.width() - designTwips.width() * scale) / 2,
                        (pixels.height() - designTwips.height() * scale) / 2);
    return TwipTransform(scale, spare - designTwips.topLeft() * scale);
}

QRect TwipTransform::toPixels(const QRect& twips) const {
    const QRectF r = toPixelsF(QRectF(twips));
    const int left = static_cast<int>(std::lround(r.left()));
    const int top = static_cast<int>(std::lround(r.top()));
    const int right = static_cast<int>(std::lround(r.right()));
    const int bottom = static_cast<int>(std::lround(r.bottom()));
    // Width and height come from the rounded edges, not from rounding the size, so a rectangle
    // whose left edge is another's right edge lands on the same pixel column.
    return QRect(left, top, right - left, bottom - top);
}

QRectF TwipTransform::toPixelsF(const QRectF& twips) const {
    return QRectF(toPixels(twips.topLeft()), twips.size() * scale_);
}

int TwipTransform::fontPixelSize(qreal points) const {
    // E.g. 9 points at the design scale of 1/15 pixel per twip: 9 * 20 / 15 = 12 pixels.
    return std::max(1, static_cast<int>(std::lround(pointsToPixels(points))));
}

} // namespace lexora
