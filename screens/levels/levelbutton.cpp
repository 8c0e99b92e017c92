/*
 * Draws a level button entirely in code, taking every measure from the widget's current height so
 * the button looks the same at any size. The constructor sets the caption and the hand cursor and
 * keeps the button out of keyboard focus. paintEvent draws, in order, a drop shadow, the gradient
 * plate, a gloss over its upper half, a gold badge with the level number, and the word "Level" in
 * the space left of the badge. Hover and press only change the colours and the plate's offset.
 */
#include "levelbutton.h"

#include "screens/widgets/fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace lexora {

LevelButton::LevelButton(int level, QWidget* parent) : HoverButton(parent), level_(level) {
    setText(QStringLiteral("Level %1").arg(level));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void LevelButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = height();
    // Stroke width grows with height but never falls below one pixel: at 35 pixels high it is
    // 35/30 ≈ 1.17.
    const qreal line = std::max<qreal>(1.0, h / 30.0);
    const bool down = isDown();
    // Pressed, the whole plate sinks by a pixel or two, as a real key would.
    const qreal sink = down ? std::max<qreal>(1.0, h / 25.0) : 0;
    // Pressing moves the plate's top edge down and its right edge in by sink, so the plate appears
    // to drop toward its shadow. At 35 pixels high, sink is max(1, 1.4) = 1.4.
    const QRectF plate = QRectF(rect()).adjusted(line, line + sink, -line - sink, -line);
    // At 35 pixels high the corner radius is 7.7.
    const qreal radius = h * 0.22;

    // The shadow under the plate, then the plate.
    if (!down) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        // The shadow is the plate moved one stroke width down and right. It is skipped while
        // pressed so the sunken plate sits flat.
        p.drawRoundedRect(plate.translated(line, line), radius, radius);
    }
    QColor top(0x5E, 0x95, 0xD8), bottom(0x1B, 0x47, 0x86);
    // Hovering lightens both gradient stops. Pressing darkens them instead, and the hover tint is
    // left out while pressed.
    if (hovered() && !down) {
        top = top.lighter(112);
        bottom = bottom.lighter(115);
    }
    if (down) {
        top = top.darker(115);
        bottom = bottom.darker(115);
    }
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(QColor(0x0E, 0x26, 0x4D), line));
    p.setBrush(fill);
    p.drawRoundedRect(plate, radius, radius);

    // A soft gloss over the upper half.
    QPainterPath gloss;
    // Inset two stroke widths on three sides, with the bottom pulled up by 52% of the plate, so
    // the gloss covers a little under the upper half.
    const QRectF upper = plate.adjusted(line * 2, line * 2, -line * 2, -plate.height() * 0.52);
    gloss.addRoundedRect(upper, radius * 0.8, radius * 0.8);
    QLinearGradient shine(upper.topLeft(), upper.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 95));
    shine.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawPath(gloss);

    // The number on a gold badge at the right end.
    const qreal d = plate.height() * 0.78;
    // The badge is 78% of the plate's height across, set 14% of that height in from the right and
    // centred vertically. For a 32.7-pixel plate, d ≈ 25.5 and the gap ≈ 4.6.
    const QRectF badge(plate.right() - d - plate.height() * 0.14, plate.center().y() - d / 2, d, d);
    QRadialGradient gold(badge.center() - QPointF(d * 0.18, d * 0.2), d * 0.7);
    gold.setColorAt(0, QColor(0xFF, 0xEB, 0x8A));
    gold.setColorAt(1, QColor(0xD9, 0x9A, 0x1E));
    p.setPen(QPen(QColor(0x7A, 0x52, 0x08), line));
    p.setBrush(gold);
    p.drawEllipse(badge);

    QFont numberFont = Fonts::font(QStringLiteral("Arial"), 0, true);
    // Two-digit numbers use 52% of the badge diameter instead of 60% so both digits fit (about 13
    // pixels instead of 15 when d ≈ 25.5). The max keeps the pixel size at least 1.
    numberFont.setPixelSize(std::max(1, static_cast<int>(d * (level_ >= 10 ? 0.52 : 0.6))));
    p.setFont(numberFont);
    p.setPen(QColor(0x3A, 0x22, 0x00));
    p.drawText(badge, Qt::AlignCenter, QString::number(level_));

    // "Level" centred in the room left of the badge.
    QFont wordFont = Fonts::font(QStringLiteral("Arial"), 0, true);
    wordFont.setPixelSize(std::max(1, static_cast<int>(plate.height() * 0.5)));
    p.setFont(wordFont);
    const QRectF words(plate.left(), plate.top(), badge.left() - plate.left(), plate.height());
    p.setPen(QColor(0, 0, 0, 90));
    // A translucent copy offset by one stroke width is drawn first, and the white text goes on top
    // to give it a shadow.
    p.drawText(words.translated(line, line), Qt::AlignCenter, QStringLiteral("Level"));
    p.setPen(Qt::white);
    p.drawText(words, Qt::AlignCenter, QStringLiteral("Level"));
}

} // namespace lexora
