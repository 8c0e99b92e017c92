/*
 * Paints the options panel's widgets: a hand-drawn check box with a rounded tick box and green
 * tick, a rounded border frame that lets mouse events through, and a label that signals left
 * clicks. The check box derives its tick box and caption rectangle from its height and a font.
 * paintedTexts gives that same caption geometry for an assumed font, so captions can be measured
 * at a size other than the current one.
 */
#include "panelwidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lexora {

PanelCheckBox::PanelCheckBox(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus); // the typing target keeps the focus
    setCursor(Qt::PointingHandCursor);
}

QSize PanelCheckBox::sizeHint() const {
    const QFontMetrics fm(font());
    // The width is one line height for the tick box, plus the caption, plus half a line of gap;
    // the height adds 4 px. A 16 px line and a 100 px caption give 124 by 20.
    return {fm.height() + fm.horizontalAdvance(text()) + fm.height() / 2, fm.height() + 4};
}

QRectF PanelCheckBox::tickBox(const QFont& font) const {
    const QFontMetricsF fm(font);
    // The side is the smaller of 70% of the height and 95% of the ascent. At height 20 and ascent
    // 12 that is min(14, 11.4) = 11.4 px, centred vertically 1.5 px from the left.
    const qreal side = std::min<qreal>(height() * 0.7, fm.ascent() * 0.95);
    return QRectF(1.5, (height() - side) / 2.0, side, side);
}

PaintedText PanelCheckBox::caption(const QFont& font) const {
    const QRectF box = tickBox(font);
    const qreal side = box.width();
    const QRectF textRect(box.right() + side * 0.3, 0, width() - box.right() - side * 0.3,
                          height());
    // The window sets the captions' one type size so that the longest of them fits.
    return {text(), font, textRect};
}

std::vector<PaintedText> PanelCheckBox::paintedTexts(const QFont* assumed) const {
    return {caption(assumed ? *assumed : font())};
}

void PanelCheckBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = tickBox(font());
    const qreal side = box.width();
    const qreal pen = std::max<qreal>(1.0, side / 12.0);

    p.setPen(QPen(QColor(0x20, 0x20, 0x20), pen));
    p.setBrush(underMouse() ? QColor(0xFF, 0xFF, 0xF0) : QColor(0xF4, 0xF4, 0xF4));
    p.drawRoundedRect(box, side / 6.0, side / 6.0);
    if (isChecked()) {
        QPainterPath tick;
        tick.moveTo(box.left() + side * 0.22, box.top() + side * 0.52);
        tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.74);
        tick.lineTo(box.left() + side * 0.80, box.top() + side * 0.26);
        p.setPen(
            QPen(QColor(0x00, 0x80, 0x00), side / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    p.setPen(text_);
    const PaintedText c = caption(font());
    p.setFont(c.font);
    p.drawText(c.box, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, c.text);
}

RoundedFrame::RoundedFrame(const QColor& border, QWidget* parent)
    : QWidget(parent), border_(border) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen stays 1 px up to 160 px wide and then grows with the width. The one-pen inset keeps
    // the stroke inside the widget.
    const qreal pen = std::max<qreal>(1.0, width() / 160.0);
    p.setPen(QPen(border_, pen));
    p.setBrush(Qt::NoBrush);
    const qreal radius = std::min(width(), height()) / 10.0;
    p.drawRoundedRect(QRectF(rect()).adjusted(pen, pen, -pen, -pen), radius, radius);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

} // namespace lexora
