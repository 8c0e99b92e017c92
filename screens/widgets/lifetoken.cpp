/*
 * Draws a life token as a shaded heart carrying its digit, and turns mouse input into its two
 * signals. A left press darkens the heart, a release inside emits clicked(), and any move emits
 * hovered(). heartBox() gives the square that every drawing step is scaled to. mark() builds the
 * digit with its font and box for both paintEvent() and paintedTexts(), so a layout check measures
 * the digit that is drawn.
 */
#include "lifetoken.h"

#include "fonts.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace lexora {

namespace {

struct Palette {
    // The body gradient's stops from highlight to shadow, then the outline's pen colour and the
    // digit's colour.
    QColor light, mid, dark, outline, mark;
};

Palette paletteOf(LifeToken::Kind kind) {
    // Any kind other than FiveLines gets the red set.
    if (kind == LifeToken::Kind::FiveLines)
        return {QColor(0xFF, 0xE8, 0x8A), QColor(0xF2, 0xB2, 0x1E), QColor(0xB0, 0x6A, 0x08),
                QColor(0x5E, 0x36, 0x04), QColor(0x4A, 0x22, 0x00)};
    return {QColor(0xFF, 0x8A, 0x8A), QColor(0xE0, 0x26, 0x2E), QColor(0x9A, 0x0A, 0x14),
            QColor(0x4E, 0x04, 0x0A), QColor(0xFF, 0xFF, 0xFF)};
}

// A heart in a unit square, point at the bottom.
QPainterPath heartPath() {
    QPainterPath path;
    // Both lobes start and end at the notch (0.5, 0.25), and the point sits at (0.5, 0.96),
    // leaving a thin margin below.
    path.moveTo(0.50, 0.25);
    path.cubicTo(0.44, 0.08, 0.28, 0.02, 0.15, 0.07);
    path.cubicTo(0.02, 0.12, -0.01, 0.32, 0.07, 0.48);
    path.cubicTo(0.16, 0.66, 0.38, 0.80, 0.50, 0.96);
    path.cubicTo(0.62, 0.80, 0.84, 0.66, 0.93, 0.48);
    path.cubicTo(1.01, 0.32, 0.98, 0.12, 0.85, 0.07);
    path.cubicTo(0.72, 0.02, 0.56, 0.08, 0.50, 0.25);
    path.closeSubpath();
    return path;
}

} // namespace

LifeToken::LifeToken(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    // Tracking delivers mouseMoveEvent with no button held, which is what makes hovered() fire on
    // a plain pass of the mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void LifeToken::setKind(Kind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    update();
}

QSize LifeToken::sizeHint() const {
    return QSize(25, 23);
}

// The heart fills the widget with a small margin, kept as wide as it is high.
QRectF LifeToken::heartBox() const {
    // At the hinted 25 x 23 pixels, side = 23 x 0.96 = 22.08, placed at (1.46, 0.46).
    const qreal side = std::min(width(), height()) * 0.96;
    return QRectF((width() - side) / 2, (height() - side) / 2, side, side);
}

// The number of lines the token buys, in the body of the heart.
PaintedText LifeToken::mark() const {
    const QRectF box = heartBox();
    const qreal side = box.width();
    QFont f = Fonts::font(QStringLiteral("Arial"), 0, true);
    // The point size of 0 is replaced by a pixel size of 60 % of the side, at least 6: a side of
    // 22.08 gives lround(13.25) = 13 pixels.
    f.setPixelSize(std::max(6, static_cast<int>(std::lround(side * 0.6))));
    return {kind_ == Kind::FiveLines ? QStringLiteral("5") : QStringLiteral("1"), f, box};
}

std::vector<PaintedText> LifeToken::paintedTexts(const QFont*) const {
    return {mark()};
}

void LifeToken::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Palette pal = paletteOf(kind_);

    const QRectF box = heartBox();
    const qreal side = box.width();
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    toBox.scale(box.width(), box.height());
    // A path point (x, y) lands at box.topLeft + side x (x, y).
    const QPainterPath heart = toBox.map(heartPath());

    QRadialGradient body(box.left() + side * 0.38, box.top() + side * 0.32, side * 0.75);
    // While the token is pressed, each stop takes the next darker colour and the gloss is left
    // out, so the heart looks pushed in.
    body.setColorAt(0, pressed_ ? pal.mid : pal.light);
    body.setColorAt(0.45, pressed_ ? pal.dark : pal.mid);
    body.setColorAt(1, pal.dark);
    p.setBrush(body);
    p.setPen(
        QPen(pal.outline, std::max(1.0, side / 24), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(heart);

    // Gloss on the left lobe.
    if (!pressed_) {
        QRadialGradient gloss(box.left() + side * 0.27, box.top() + side * 0.22, side * 0.2);
        gloss.setColorAt(0, QColor(255, 255, 255, 200));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawEllipse(QPointF(box.left() + side * 0.27, box.top() + side * 0.22), side * 0.2,
                      side * 0.14);
    }

    // The number of lines the token buys, in the body of the heart. Plain hinted type, not an
    // outlined path: at the size of a token an outline only blurs the digit.
    const PaintedText number = mark();
    const QFontMetricsF fm(number.font);
    const QRectF ink = fm.tightBoundingRect(number.text);
    const QPointF centre(box.left() + side * 0.5, box.top() + side * 0.45);
    p.setFont(number.font);
    p.setPen(pal.mark);
    // tightBoundingRect measures the digit's ink from its baseline origin, so subtracting its
    // centre puts the ink itself at the centre point, 45 % down the box.
    p.drawText(centre - ink.center(), number.text);
}

void LifeToken::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // Presses of other buttons go on to the parent widget.
        event->ignore();
        return;
    }
    pressed_ = true;
    update();
}

void LifeToken::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        event->ignore();
        return;
    }
    pressed_ = false;
    update();
    // Releasing away from the token cancels the click but still clears the pressed look. The test
    // uses the whole widget rectangle, not the heart's outline.
    if (rect().contains(event->position().toPoint())) emit clicked();
}

void LifeToken::mouseMoveEvent(QMouseEvent* event) {
    emit hovered();
    // Accepting keeps the move from reaching the parent.
    event->accept();
}

} // namespace lexora
