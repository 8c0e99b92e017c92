/*
 * Filters key events on a window and its watched buttons to walk the buttons with the keyboard.
 * The callback's list is asked afresh at every key, so a button hidden or disabled since
 * construction drops out by itself. shown() filters that list, move() steps through it round the
 * ends, and eventFilter() turns each key into a move, a click of the focused button or the escape
 * callback.
 */
#include "keyboardnav.h"

#include "hoverbutton.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace lexora {

KeyboardNavigator::KeyboardNavigator(QWidget* window,
                                     std::function<std::vector<QAbstractButton*>()> buttons,
                                     std::function<void()> escape)
    : QObject(window), window_(window), buttons_(std::move(buttons)), escape_(std::move(escape)) {
    // Parented to the window, the navigator is deleted with it. Buttons the callback returns only
    // later are not filtered until watch() is called for them.
    window_->installEventFilter(this);
    for (QAbstractButton* button : buttons_())
        watch(button);
}

void KeyboardNavigator::watch(QWidget* widget) {
    widget->installEventFilter(this);
    // A NoFocus button could never take setFocus from move(). TabFocus lets it take the focus
    // without letting a mouse click pull the focus away from the typing.
    if (widget->focusPolicy() == Qt::NoFocus) widget->setFocusPolicy(Qt::TabFocus);
    if (auto* hover = qobject_cast<HoverButton*>(widget)) hover->setFocusRing(true);
}

std::vector<QAbstractButton*> KeyboardNavigator::shown() const {
    std::vector<QAbstractButton*> out;
    for (QAbstractButton* button : buttons_())
        if (button && button->isVisibleTo(window_) && button->isEnabled()) out.push_back(button);
    return out;
}

void KeyboardNavigator::focusFirst() {
    const std::vector<QAbstractButton*> buttons = shown();
    if (!buttons.empty()) buttons.front()->setFocus(Qt::TabFocusReason);
}

void KeyboardNavigator::setTabOnly(QWidget* widget) {
    watch(widget);
    tabOnly_.push_back(widget);
}

void KeyboardNavigator::move(int step, bool tab) {
    std::vector<QAbstractButton*> buttons = shown();
    if (!tab)
        std::erase_if(buttons, [this](const QAbstractButton* b) {
            return std::find(tabOnly_.begin(), tabOnly_.end(), b) != tabOnly_.end();
        });
    if (buttons.empty()) return;
    // When the focus is on none of these buttons, a forward step starts at the first and a
    // backward step at the last.
    const auto at = std::find(buttons.begin(), buttons.end(), window_->focusWidget());
    const int count = static_cast<int>(buttons.size());
    int next = 0;
    if (at == buttons.end())
        next = step > 0 ? 0 : count - 1;
    else
        next = (static_cast<int>(at - buttons.begin()) + step + count) % count;
    buttons[static_cast<std::size_t>(next)]->setFocus(step > 0 ? Qt::TabFocusReason
                                                               : Qt::BacktabFocusReason);
}

bool KeyboardNavigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift and keypad are masked out so Shift+Tab and keypad Enter still count; any other
    // modifier, such as Ctrl or Alt, lets the key pass on untouched.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier) return false;
    const int k = key->key();
    const bool press = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    if (event->type() == QEvent::KeyRelease) {
        // The press did the click; the button must not see a release it could act on.
        return press;
    }
    switch (k) {
    case Qt::Key_Tab:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Only Tab reads Shift, as a step back. Shift+Right or Shift+Down still steps forward
        // through the arrow order.
        move(key->modifiers() & Qt::ShiftModifier && k == Qt::Key_Tab ? -1 : 1, k == Qt::Key_Tab);
        return true;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
        move(-1, k == Qt::Key_Backtab);
        return true;
    case Qt::Key_Escape:
        // Escape is swallowed even with no callback, and a held key runs the callback once.
        if (escape_ && !key->isAutoRepeat()) escape_();
        return true;
    default:
        break;
    }
    if (!press) return false;
    // Swallowing repeats makes a held Enter or Space click only once. A press while the focus is
    // off the shown buttons is also swallowed, with no click.
    if (key->isAutoRepeat()) return true;
    const std::vector<QAbstractButton*> buttons = shown();
    auto* focused = qobject_cast<QAbstractButton*>(window_->focusWidget());
    if (focused && std::find(buttons.begin(), buttons.end(), focused) != buttons.end())
        focused->click();
    return true;
}

} // namespace lexora
