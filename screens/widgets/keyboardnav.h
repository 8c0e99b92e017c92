#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace lexora {

// Walking a screen of picture buttons with the keyboard: Tab and the Right and Down arrows
// move the focus to the next shown button, Shift+Tab and the Left and Up arrows to the one
// before (both ways round the end), Enter and Space press the focused one, and Esc runs the
// screen's way back. Buttons are taken in the order given, which is their visual order; a
// hidden or disabled one is skipped.
class KeyboardNavigator : public QObject {
    Q_OBJECT
  public:
    // `buttons`: every button of the screen in visual order, shown or not, asked afresh at
    // each key. `escape` may be empty.
    KeyboardNavigator(QWidget* window, std::function<std::vector<QAbstractButton*>()> buttons,
                      std::function<void()> escape = {});

    // The first shown button takes the focus (as a stage appears).
    void focusFirst();
    // The shown buttons in order.
    std::vector<QAbstractButton*> shown() const;
    // Starts watching a button added after construction.
    void watch(QWidget* widget);
    // A button of the order that Tab and Shift+Tab reach but the arrows pass over: one beside
    // the screen's own column of pictures, which the arrows keep to.
    void setTabOnly(QWidget* widget);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void move(int step, bool tab);

    QWidget* window_;
    std::function<std::vector<QAbstractButton*>()> buttons_;
    std::function<void()> escape_;
    std::vector<const QWidget*> tabOnly_;
};

} // namespace lexora
