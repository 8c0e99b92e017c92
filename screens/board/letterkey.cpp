/*
 * Paints an on-screen key for one character, or for Backspace, whose face and letter follow its
 * KeyMark in the palette and scheme in force. setMark keeps the accessible name (the letter and
 * its mark word) in step and repaints. paintEvent draws the rounded face, darker while pressed and
 * lighter under the mouse, then the letter or a Backspace shape drawn as a path.
 */
#include "letterkey.h"

#include "screens/widgets/accessible.h"
#include "screens/widgets/palette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lexora {

namespace {

// The key's face and letter for a mark, in the palette and scheme in force (palette.h).
using KeyLook = KeyPaint;

KeyLook keyLook(KeyMark mark) {
    return keyPaint(currentPalette(), mark, currentScheme());
}

} // namespace

LetterKey::LetterKey(char character, QWidget* parent) : HoverButton(parent), character_(character) {
    // A click types and leaves the keyboard focus where the typing goes; Tab reaches the row.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleRole(this, QAccessible::Button);
    // Backspace has no text, so only its path is drawn and setMark names it.
    setText(isBackspace() ? QString() : QString(QChar::fromLatin1(character)));
    setMark(KeyMark::Untried);
}

void LetterKey::setMark(KeyMark mark) {
    const QString name =
        isBackspace()
            ? QStringLiteral("Backspace")
            : QStringLiteral("%1, %2").arg(
                  text(), QString::fromUtf8(keyMarkWord(mark).data(),
                                            static_cast<qsizetype>(keyMarkWord(mark).size())));
    // Returns early only when both mark and name are unchanged; at construction the accessible
    // name is still empty, so the first setMark always sets it.
    if (mark == mark_ && accessibleName() == name) return;
    mark_ = mark;
    setAccessibleName(name);
    update();
}

std::vector<PaintedText> LetterKey::paintedTexts(const QFont* assumed) const {
    // Backspace draws no text, so it reports none; a letter reports its text, its rectangle and
    // the given font or the widget's own.
    if (isBackspace()) return {};
    return {{text(), assumed ? *assumed : font(), QRectF(rect())}};
}

void LetterKey::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen grows with the key: 48 pixels high gives a 2-pixel pen, and below 24 pixels it stays
    // at 1.
    const qreal pen = std::max<qreal>(1.0, height() / 24.0);
    // Inset by half a pen so the stroke stays inside the widget.
    const QRectF f = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    const KeyLook look =
        isBackspace() ? KeyLook{QColor(0x4A, 0x4A, 0x4A), Qt::white, false} : keyLook(mark_);
    QColor face = look.face;
    // Pressed wins over hovered.
    if (isDown())
        face = face.darker(130);
    else if (hovered())
        face = face.lighter(115);
    p.setPen(QPen(hovered() ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xB0, 0xB0, 0xB0), pen));
    p.setBrush(face);
    const qreal radius = std::min(f.height(), f.width()) * 0.22;
    p.drawRoundedRect(f, radius, radius);

    if (isBackspace()) {
        // A left-pointing key cap with a cross, drawn so that it needs no glyph from the font.
        const qreal h = f.height() * 0.36, w = std::min(f.width() * 0.6, h * 2.4);
        const QPointF c = f.center();
        QPainterPath shape;
        shape.moveTo(c.x() - w / 2, c.y());
        shape.lineTo(c.x() - w / 2 + h / 2, c.y() - h / 2);
        shape.lineTo(c.x() + w / 2, c.y() - h / 2);
        shape.lineTo(c.x() + w / 2, c.y() + h / 2);
        shape.lineTo(c.x() - w / 2 + h / 2, c.y() + h / 2);
        shape.closeSubpath();
        p.setPen(QPen(look.letter, pen * 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        // The cross sits right of centre, 0.35 h along, in the body of the shape.
        const qreal x = c.x() + h * 0.35, s = h * 0.22;
        p.drawLine(QPointF(x - s, c.y() - s), QPointF(x + s, c.y() + s));
        p.drawLine(QPointF(x - s, c.y() + s), QPointF(x + s, c.y() - s));
        return;
    }
    QFont font = this->font();
    font.setUnderline(look.underline);
    p.setPen(look.letter);
    p.setFont(font);
    p.drawText(f, Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace lexora
