/*
 * Paints the help pages' page-turning buttons entirely by hand: a grey face with a two-layer bevel
 * whose thickness grows with the height, then, for Forward and Backward, a gradient-filled arrow
 * followed by the caption, centred together as one group. Pressing swaps the bevel colours to look
 * sunken and moves the contents down and right by one bevel. paintedTexts reports the caption's
 * box through the PaintsText interface using the same bevel, arrow side and gap as paintEvent, so
 * both must change together.
 */
#include "pagebutton.h"

#include "screens/widgets/fonts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lexora {

PageButton::PageButton(Direction direction, const QString& caption, QWidget* parent)
    : HoverButton(parent), direction_(direction) {
    setText(caption);
    setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 12, true));
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
}

// Scales with height and never drops below one pixel: a height of 33 gives 1, 66 gives 2, and 10
// rounds to 0 and is raised to 1.
int PageButton::bevel() const {
    // The bevel of the other buttons: one pixel at the 33-pixel design height.
    return std::max(1, static_cast<int>(std::lround(height() / 33.0)));
}

qreal PageButton::arrowSide() const {
    // Half the height, rounded: at 33 pixels the arrow is 17 square and its gap is round(5.95) =
    // 6.
    return direction_ == Direction::None ? 0 : std::round(height() * 0.5);
}

std::vector<PaintedText> PageButton::paintedTexts(const QFont* assumed) const {
    const int t = bevel();
    const qreal side = arrowSide();
    const qreal gap = std::round(side * 0.35);
    // Inside both bevels, and past the arrow.
    QRectF room = QRectF(rect()).adjusted(2 * t, 0, -2 * t, 0);
    // With Direction::None the side and gap are both 0, so the room is just the inside of the
    // bevels.
    room.setLeft(room.left() + side + gap);
    return {{text(), assumed ? *assumed : font(), room}};
}

void PageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const int t = bevel();
    const bool down = isDown();
    const QColor face(0xC0, 0xC0, 0xC0);
    // Hover lightens the face only while the button is up.
    p.fillRect(r, hovered() && !down ? face.lighter(106) : face);
    // Strips t thick: top and left in one colour, bottom and right in the other; QRect's bottom()
    // and right() are inclusive, hence the +1.
    const auto bevel = [&p, t](const QRect& b, const QColor& topLeft, const QColor& bottomRight) {
        p.fillRect(QRect(b.left(), b.top(), b.width(), t), topLeft);
        p.fillRect(QRect(b.left(), b.top(), t, b.height()), topLeft);
        p.fillRect(QRect(b.left(), b.bottom() - t + 1, b.width(), t), bottomRight);
        p.fillRect(QRect(b.right() - t + 1, b.top(), t, b.height()), bottomRight);
    };
    // Down: black all round, then dark grey top-left inside it, which reads as sunken; up is white
    // top-left over black bottom-right.
    if (down) {
        bevel(r, Qt::black, Qt::black);
        bevel(r.adjusted(t, t, -t, -t), QColor(0x80, 0x80, 0x80), face);
    } else {
        bevel(r, Qt::white, Qt::black);
        bevel(r.adjusted(t, t, -t, -t), face, QColor(0x80, 0x80, 0x80));
    }

    // Arrow and caption as one centred group, the arrow first on both buttons: pointing right
    // on Next, left on Back.
    p.setRenderHint(QPainter::Antialiasing);
    const qreal shift = down ? t : 0;
    const qreal side = arrowSide();
    const qreal gap = std::round(side * 0.35);
    const QFontMetricsF fm(font());
    const qreal textWidth = fm.horizontalAdvance(text());
    const qreal group = side + gap + textWidth;
    // Centred, but never nearer the left edge than both bevels: width 89 with a group of 17 + 6 +
    // 40 = 63 starts at (89 - 63) / 2 = 13.
    const qreal left = std::max<qreal>(2 * t, (width() - group) / 2) + shift;
    const qreal middle = height() / 2.0 + shift;
    const QRectF box(left, middle - side / 2, side, side);

    if (direction_ == Direction::None) {
        p.setFont(font());
        p.setPen(Qt::black);
        // The caption alone, centred in the room paintedTexts gives and moved with the press.
        p.drawText(paintedTexts().front().box.translated(shift, shift), Qt::AlignCenter, text());
        return;
    }
    QPainterPath arrow;
    const bool forward = direction_ == Direction::Forward;
    // For Backward, u is measured from the right edge, so the same points draw a mirrored arrow.
    const auto x = [&box, forward](qreal u) {
        return forward ? box.left() + u * box.width() : box.right() - u * box.width();
    };
    const auto y = [&box](qreal v) { return box.top() + v * box.height(); };
    // A shaft between 36% and 64% of the height, a head from 8% to 92%, and the tip at 97% across
    // on the middle line.
    arrow.moveTo(x(0.05), y(0.36));
    arrow.lineTo(x(0.52), y(0.36));
    arrow.lineTo(x(0.52), y(0.08));
    arrow.lineTo(x(0.97), y(0.50));
    arrow.lineTo(x(0.52), y(0.92));
    arrow.lineTo(x(0.52), y(0.64));
    arrow.lineTo(x(0.05), y(0.64));
    arrow.closeSubpath();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(0x5E, 0x95, 0xD8));
    fill.setColorAt(1, QColor(0x1B, 0x47, 0x86));
    p.setPen(QPen(QColor(0x0E, 0x26, 0x4D), std::max<qreal>(1.0, side / 14.0)));
    p.setBrush(fill);
    p.drawPath(arrow);

    p.setFont(font());
    p.setPen(Qt::black);
    // The baseline sits half a cap height below the middle, so capitals are centred vertically
    // beside the arrow.
    p.drawText(QPointF(box.right() + gap, middle + fm.capHeight() / 2), text());
}

} // namespace lexora
