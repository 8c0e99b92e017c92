#include "panelwidgets.h"

#include "screens/widgets/accessible.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lexora {

PanelCheckBox::PanelCheckBox(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus); // the typing target keeps the focus
    setCursor(Qt::PointingHandCursor);
    setOwnerChecked(this);
}

QSize PanelCheckBox::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.height() + fm.horizontalAdvance(text()) + fm.height() / 2, fm.height() + 4};
}

QRectF PanelCheckBox::tickBox(const QFont& font) const {
    const QFontMetricsF fm(font);
    const qreal side = std::min<qreal>(height() * 0.7, fm.ascent() * 0.95);
    return QRectF(1.5, (height() - side) / 2.0, side, side);
}

PaintedText PanelCheckBox::caption(const QFont& font) const {
    const QRectF box = tickBox(font);
    const qreal side = box.width();
    // The box reaches to the inner edge of the frame around its group; the caption keeps a few
    // pixels clear of it, which only tells on small windows, where it sets the captions a size
    // smaller rather than letting them touch the frame's line.
    const qreal left = box.right() + side * 0.3;
    const QRectF textRect(left, 0, std::max<qreal>(0, width() - left - CaptionClearance), height());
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

namespace {

qreal framePen(const QWidget& frame) {
    return std::max<qreal>(1.0, frame.width() / 160.0);
}

qreal frameRadius(const QWidget& frame) {
    return std::min(frame.width(), frame.height()) / 10.0;
}

} // namespace

QPainterPath RoundedFrame::inside() const {
    // The line is drawn centred on the rectangle inset by its width: half of it lies inward.
    const qreal pen = framePen(*this);
    const qreal in = pen * 1.5;
    const qreal radius = std::max<qreal>(0, frameRadius(*this) - pen / 2);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(in, in, -in, -in), radius, radius);
    return path;
}

void RoundedFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal pen = framePen(*this);
    p.setPen(QPen(border_, pen));
    p.setBrush(Qt::NoBrush);
    const qreal radius = frameRadius(*this);
    p.drawRoundedRect(QRectF(rect()).adjusted(pen, pen, -pen, -pen), radius, radius);
}

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FocusRing::follow(QWidget* target) {
    target_ = target;
    if (!target || !target->isVisible()) {
        hide();
        return;
    }
    // The ring's bands lie just outside the control, as wide as a button's ring of its height.
    width_ = std::clamp<qreal>(target->height() / 11.0, 2.5, 5.0);
    const int m = static_cast<int>(std::ceil(width_ * 2));
    setGeometry(target->geometry().adjusted(-m, -m, m, m));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintFocusRing(p, rect(), width_);
}

HintButton::HintButton(QWidget* parent) : HoverButton(parent) {
    // The typing target keeps the focus after a click; Tab reaches the button.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize HintButton::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()) + fm.height(), fm.height() + 6};
}

QRectF HintButton::face() const {
    const qreal pen = std::max<qreal>(1.0, height() / 24.0);
    return QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
}

std::vector<PaintedText> HintButton::paintedTexts(const QFont* assumed) const {
    const QRectF f = face();
    // The caption keeps clear of the rounded edge at both ends.
    const qreal inset = std::min(f.height() * 0.2, f.width() * 0.06);
    return {{text(), assumed ? *assumed : font(), f.adjusted(inset, 0, -inset, 0)}};
}

void HintButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF f = face();
    const qreal pen = std::max<qreal>(1.0, height() / 24.0);
    const bool down = isDown();
    const QColor back = down        ? QColor(0x30, 0x30, 0x30)
                        : hovered() ? QColor(0x5A, 0x5A, 0x5A)
                                    : QColor(0x4A, 0x4A, 0x4A);
    p.setPen(QPen(hovered() ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xB0, 0xB0, 0xB0), pen));
    p.setBrush(back);
    const qreal radius = f.height() * 0.3;
    p.drawRoundedRect(f, radius, radius);
    const PaintedText t = paintedTexts().front();
    p.setPen(Qt::white);
    p.setFont(t.font);
    p.drawText(t.box, Qt::AlignCenter | Qt::TextSingleLine, t.text);
}

} // namespace lexora
