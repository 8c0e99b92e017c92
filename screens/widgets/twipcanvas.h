#pragma once

#include "twips.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace lexora {

// A window's fixed design, written in twips, scaled as a whole to whatever size the window
// has: the aspect ratio is kept, the design is centred, and the bars left over are painted in
// the window's background colour. Children are placed by their design rectangles and their
// fonts are scaled by the same factor, so a screen fills a 4K monitor and still fits 800 x 600
// without anyone touching the display mode.
class TwipCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit TwipCanvas(QSize designTwips, QWidget* parent = nullptr);
    TwipCanvas(int designWidthTwips, int designHeightTwips, QWidget* parent = nullptr)
        : TwipCanvas(QSize(designWidthTwips, designHeightTwips), parent) {}

    QSize designSize() const { return design_; }
    // A screen whose used area changes (the vertical board's narrow layout) fits that area.
    void setDesignSize(QSize designTwips);

    // Puts a child at a design rectangle (twips) and keeps it there through every resize. A
    // widget not yet ours is adopted; it shows with the canvas unless it had been hidden on
    // purpose. If the child has a font of its own at this moment, that font is taken as its
    // design font (its point size is the size at design scale) and scaled from then on.
    void place(QWidget* child, const QRect& twips);
    void place(QWidget* child, int left, int top, int width, int height) {
        place(child, QRect(left, top, width, height));
    }
    // The design rectangle a child was placed at; an empty rectangle if it was never placed.
    QRect placement(const QWidget* child) const;

    // Declares (or changes) the font a placed child has at design scale; the canvas gives it the
    // scaled size now and after every resize. The point size of the font is the design size.
    void setDesignFont(QWidget* child, const QFont& designFont);
    // Changes only the design size of a child's declared font, as the status line and the hint
    // do during a game.
    void setDesignPointSize(QWidget* child, qreal points);

    // A placed child whose text must stay whole: its design font is used where the text fits
    // its box, and a size just small enough to fit where it does not. Children given the same
    // group number (above 0) share one size, the smallest any of them needs, so that a set of
    // captions reads as one. Labels (wrapped or not), plain-text lists (every line) and widgets
    // that paint their own text (PaintsText) are measured.
    void setFitsText(QWidget* child, int group = 0);
    // Measures the fitted texts again, after their words changed.
    void fitTexts();

    // The design's smallest type, in points at design scale: the canvas asks for no less room
    // than makes that type 9 pixels high, and keeps the design's proportions above it.
    void setSmallestTextPoints(qreal points);
    // For a design whose size follows the window: the smallest design the minimum is worked
    // out from (by default the design as it stands).
    void setLeastDesignSize(QSize designTwips);
    QSize minimumSizeHint() const override;
    static constexpr int SmallestTextPixels = 9;

    // The window's background, also used for the bars around the design.
    void setBackground(const QColor& colour);
    QColor background() const { return background_; }

    // Design twips to this widget's pixels at its current size.
    const TwipTransform& transform() const { return transform_; }
    QRect toPixels(const QRect& twips) const { return transform_.toPixels(twips); }

    QSize sizeHint() const override;

  signals:
    // After a resize moved the children: the new number of pixels per twip.
    void scaleChanged(qreal pixelsPerTwip);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    struct FitKey {
        QSize box;
        int designPixels = 0;
        QString words;
        bool operator==(const FitKey&) const = default;
    };
    struct Placed {
        QPointer<QWidget> widget;
        QRect twips;
        std::optional<QFont> designFont;
        bool fits = false;
        int group = 0;
        FitKey fitKey;
        int fittedPixels = 0;
    };

    Placed* find(const QWidget* child);
    const Placed* find(const QWidget* child) const;
    void apply(Placed& p) const;
    void relayout();

    QSize design_;
    QColor background_;
    TwipTransform transform_;
    std::vector<Placed> placed_;
    qreal smallestPoints_ = 0;
    QSize leastDesign_;
};

} // namespace lexora
