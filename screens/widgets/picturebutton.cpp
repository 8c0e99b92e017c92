#include "picturebutton.h"

#include "fonts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace lexora {

namespace {

// The button was drawn 33 pixels high (495 twips); bevels and gaps are measured against that.
constexpr qreal DesignHeight = 33.0;

const QColor Highlight(0xFF, 0xFF, 0xFF);
const QColor Shadow(0x80, 0x80, 0x80);
const QColor DarkShadow(0x00, 0x00, 0x00);
const QColor Outline(0x2B, 0x22, 0x1C);

// Lines of the bevel: one pixel at design size, growing in whole pixels with the button.
int bevelWidth(int height) {
    return std::max(1, static_cast<int>(std::lround(height / DesignHeight)));
}

// Draws one raised (or sunken) frame of thickness t inside r.
void drawBevel(QPainter& p, const QRect& r, int t, const QColor& topLeft,
               const QColor& bottomRight) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), t), topLeft);
    p.fillRect(QRect(r.left(), r.top(), t, r.height()), topLeft);
    p.fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), bottomRight);
    p.fillRect(QRect(r.right() - t + 1, r.top(), t, r.height()), bottomRight);
}

QPen outlinePen(const QColor& c, qreal width) {
    QPen pen(c, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QLinearGradient verticalGradient(qreal top, qreal bottom, const QColor& light, const QColor& dark) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    return g;
}

// The pictures are drawn in a unit square (0..1 both ways), scaled to the box by the caller.
void paintPlay(QPainter& p) {
    QPainterPath tri;
    tri.moveTo(0.24, 0.12);
    tri.lineTo(0.90, 0.50);
    tri.lineTo(0.24, 0.88);
    tri.closeSubpath();
    p.setBrush(verticalGradient(0.12, 0.88, QColor(0x4C, 0xC2, 0x5A), QColor(0x17, 0x7A, 0x2A)));
    p.setPen(outlinePen(QColor(0x0E, 0x4A, 0x18), 0.06));
    p.drawPath(tri);
}

void paintHome(QPainter& p) {
    const QPen pen = outlinePen(Outline, 0.055);
    p.setPen(pen);
    // Chimney first, so the roof covers its foot.
    p.setBrush(QColor(0x8E, 0x3B, 0x2E));
    p.drawRect(QRectF(0.67, 0.14, 0.11, 0.22));
    // Walls.
    p.setBrush(verticalGradient(0.45, 0.92, QColor(0xFB, 0xF1, 0xD6), QColor(0xE3, 0xCF, 0x9E)));
    p.drawRect(QRectF(0.19, 0.46, 0.62, 0.46));
    // Roof.
    QPainterPath roof;
    roof.moveTo(0.05, 0.52);
    roof.lineTo(0.50, 0.08);
    roof.lineTo(0.95, 0.52);
    roof.closeSubpath();
    p.setBrush(verticalGradient(0.08, 0.52, QColor(0xE0, 0x4B, 0x3A), QColor(0xA8, 0x24, 0x1C)));
    p.drawPath(roof);
    // Door.
    p.setBrush(QColor(0x7A, 0x4A, 0x21));
    p.drawRect(QRectF(0.42, 0.64, 0.16, 0.28));
}

void paintExit(QPainter& p) {
    const QPen pen = outlinePen(Outline, 0.055);
    p.setPen(pen);
    // The doorway, dark, with the door swung open towards us on its hinge side.
    p.setBrush(QColor(0x3A, 0x3A, 0x44));
    p.drawRect(QRectF(0.08, 0.06, 0.46, 0.88));
    QPolygonF leaf;
    leaf << QPointF(0.08, 0.06) << QPointF(0.30, 0.14) << QPointF(0.30, 0.99)
         << QPointF(0.08, 0.94);
    p.setBrush(verticalGradient(0.06, 0.99, QColor(0xC8, 0x8A, 0x4E), QColor(0x8A, 0x55, 0x26)));
    p.drawPolygon(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xD0, 0x5A));
    p.drawEllipse(QPointF(0.255, 0.55), 0.035, 0.035);
    // The arrow on its way out.
    QPainterPath arrow;
    arrow.moveTo(0.36, 0.42);
    arrow.lineTo(0.66, 0.42);
    arrow.lineTo(0.66, 0.28);
    arrow.lineTo(0.96, 0.50);
    arrow.lineTo(0.66, 0.72);
    arrow.lineTo(0.66, 0.58);
    arrow.lineTo(0.36, 0.58);
    arrow.closeSubpath();
    p.setPen(outlinePen(QColor(0x6B, 0x0F, 0x0F), 0.05));
    p.setBrush(verticalGradient(0.28, 0.72, QColor(0xF0, 0x5A, 0x4A), QColor(0xB7, 0x1C, 0x1C)));
    p.drawPath(arrow);
}

} // namespace

PictureButton::PictureButton(Picture picture, const QString& caption, QWidget* parent)
    : HoverButton(parent), picture_(picture), face_(0xC0, 0xC0, 0xC0) {
    setText(caption);
    setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 12, true));
    setAttribute(Qt::WA_Hover);
}

void PictureButton::setPicture(Picture picture) {
    if (picture == picture_) return;
    picture_ = picture;
    update();
}

void PictureButton::setFaceColour(const QColor& colour) {
    if (colour == face_) return;
    face_ = colour;
    update();
}

QSize PictureButton::sizeHint() const {
    return QSize(89, 33);
} // 1335 x 495 twips

void PictureButton::paintPicture(QPainter& painter, Picture picture, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    painter.scale(box.width(), box.height());
    switch (picture) {
    case Picture::Exit:
        paintExit(painter);
        break;
    case Picture::Play:
        paintPlay(painter);
        break;
    case Picture::Home:
        paintHome(painter);
        break;
    }
    painter.restore();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const int t = bevelWidth(height());
    const bool sunken = isDown() || isChecked();

    // A slight lift under the mouse tells the player the button is live, without leaving the
    // layout's face colour behind when the mouse is elsewhere.
    p.fillRect(r, hovered() && isEnabled() && !sunken ? face_.lighter(106) : face_);
    if (sunken) {
        drawBevel(p, r, t, DarkShadow, DarkShadow);
        drawBevel(p, r.adjusted(t, t, -t, -t), t, Shadow, face_);
    } else {
        drawBevel(p, r, t, Highlight, DarkShadow);
        drawBevel(p, r.adjusted(t, t, -t, -t), t, face_, Shadow);
    }

    // The picture and caption as one group, centred; pressed, the group moves down and right
    // like the classic button's contents.
    const QRectF inner = QRectF(r.adjusted(2 * t, 2 * t, -2 * t, -2 * t));
    const qreal side = std::round(height() * 0.58);
    const qreal gap = std::round(side * 0.28);
    const QFontMetricsF fm(font());
    const qreal textWidth = text().isEmpty() ? 0 : fm.horizontalAdvance(text());
    const qreal groupWidth = side + (textWidth > 0 ? gap + textWidth : 0);
    const qreal shift = sunken ? t : 0;
    QPointF start(inner.center().x() - groupWidth / 2 + shift, inner.center().y() + shift);
    start.setX(std::max(start.x(), inner.left()));

    const QRectF pictureBox(start.x(), start.y() - side / 2, side, side);
    if (!isEnabled()) p.setOpacity(0.45);
    paintPicture(p, picture_, pictureBox);
    p.setOpacity(1);

    if (textWidth > 0) {
        // Centre on the capital height so the caption sits level with the picture.
        const QPointF baseline(pictureBox.right() + gap, start.y() + fm.capHeight() / 2);
        p.setFont(font());
        if (!isEnabled()) {
            p.setPen(Highlight);
            p.drawText(baseline + QPointF(t, t), text());
            p.setPen(Shadow);
        } else {
            p.setPen(Qt::black);
        }
        p.drawText(baseline, text());
    }

    if (hasFocus()) {
        // A quiet dotted frame: the Start button keeps the focus through a whole game, so a
        // loud one would sit on the screen all the time.
        QPen pen(QColor(0x6A, 0x6A, 0x6A), 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const int inset = 2 * t + std::max(1, static_cast<int>(std::lround(height() * 0.05)));
        p.drawRect(QRectF(r.adjusted(inset, inset, -inset - 1, -inset - 1)));
    }
}

} // namespace lexora
