#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace lexora {

// The yellow focus ring: a bright band inside a dark one, `width` wide, drawn just inside
// `r`. Every screen draws the keyboard focus with it.
inline void paintFocusRing(QPainter& p, const QRectF& r, qreal width) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = r.adjusted(width, width, -width, -width);
    const qreal radius = std::min(ring.height(), ring.width()) * 0.28;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), width * 2));
    p.drawRoundedRect(ring, radius, radius);
    p.setPen(QPen(QColor(0xFF, 0xD4, 0x00), width));
    p.drawRoundedRect(ring, radius, radius);
}

// The base of the game's painted buttons: a button that knows whether the mouse is over it,
// so its face can light up. A button hidden by its own click never sees the mouse leave; it
// forgets the hover when hidden so that it does not come back lit.
//
// On the screens walked with the keyboard (home, levels, help) the button with the keyboard
// focus wears a ring: a bright band inside a dark one, plain to see on any face and background.
class HoverButton : public QAbstractButton {
    Q_OBJECT
  public:
    using QAbstractButton::QAbstractButton;

    bool hovered() const { return hovered_; }

    // Whether the keyboard focus is drawn as a ring (off by default: on the boards the focus
    // only says where the typing goes, and is not the player's business).
    void setFocusRing(bool on) {
        focusRing_ = on;
        update();
    }
    bool focusRing() const { return focusRing_; }

  protected:
    // The ring goes over whatever the button's own paintEvent drew.
    bool event(QEvent* event) override {
        const bool handled = QAbstractButton::event(event);
        if (event->type() == QEvent::Paint && focusRing_ && hasFocus()) {
            QPainter p(this);
            paintFocusRing(p, rect(), std::max<qreal>(2.5, height() / 11.0));
        }
        return handled;
    }

    void enterEvent(QEnterEvent* event) override {
        setHovered(true);
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        setHovered(false);
        QAbstractButton::leaveEvent(event);
    }
    void hideEvent(QHideEvent* event) override {
        hovered_ = false;
        QAbstractButton::hideEvent(event);
    }

  private:
    void setHovered(bool on) {
        if (hovered_ == on) return;
        hovered_ = on;
        update();
    }

    bool hovered_ = false;
    bool focusRing_ = false;
};

} // namespace lexora
