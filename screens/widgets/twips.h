#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace lexora {

// Every window is laid out in twips, 1/1440 inch, exactly as its layout table gives the
// numbers. At the 96 dots per inch the design was drawn for, 15 twips make one pixel and a
// point is 20 twips. Screens never convert twips by hand: they go through TwipTransform, so a
// design scales as a whole and every edge rounds the same way.
inline constexpr int TwipsPerDesignPixel = 15;
inline constexpr int TwipsPerPoint = 20;

// Maps design twips to device-independent pixels: a uniform scale and an offset. One value of
// this type is the single place where twips become pixels for a window or a painted widget.
class TwipTransform {
  public:
    TwipTransform() = default;
    TwipTransform(qreal pixelsPerTwip, QPointF origin) : scale_(pixelsPerTwip), origin_(origin) {}

    // The design area (twips) fitted into an area of pixels with the aspect ratio kept and the
    // design centred, so whatever is left over becomes equal bars on two sides.
    static TwipTransform fit(QSizeF designTwips, QSizeF pixels);
    // As fit(), for a design area that does not start at 0, 0 (a board's cells, say).
    static TwipTransform fit(const QRectF& designTwips, QSizeF pixels);

    qreal pixelsPerTwip() const { return scale_; }
    QPointF origin() const { return origin_; }

    // Both edges of a rectangle are rounded on their own, so rectangles that share an edge in
    // the design still share it on the screen, whatever the scale.
    QRect toPixels(const QRect& twips) const;
    QRectF toPixelsF(const QRectF& twips) const;
    QPointF toPixels(QPointF twips) const { return origin_ + twips * scale_; }
    QPointF toTwips(QPointF pixels) const {
        return scale_ > 0 ? (pixels - origin_) / scale_ : QPointF();
    }

    // A type size given in points, as the pixel size it has at this scale.
    qreal pointsToPixels(qreal points) const { return points * TwipsPerPoint * scale_; }
    // The same, rounded for QFont::setPixelSize; never below one pixel.
    int fontPixelSize(qreal points) const;

    bool operator==(const TwipTransform&) const = default;

  private:
    qreal scale_ = 1.0 / TwipsPerDesignPixel;
    QPointF origin_;
};

} // namespace lexora
