#pragma once

#include <QAbstractButton>

namespace lexora {

// The base of the game's painted buttons: a button that knows whether the mouse is over it,
// so its face can light up. A button hidden by its own click never sees the mouse leave; it
// forgets the hover when hidden so that it does not come back lit.
class HoverButton : public QAbstractButton {
    Q_OBJECT
  public:
    using QAbstractButton::QAbstractButton;

    bool hovered() const { return hovered_; }

  protected:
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
};

} // namespace lexora
