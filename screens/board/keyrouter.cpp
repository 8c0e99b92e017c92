#include "keyrouter.h"

#include "screens/board/boardwindow.h"
#include "screens/board/keys.h"
#include "screens/board/panelwidgets.h"
#include "screens/widgets/guarded.h"
#include "screens/widgets/picturebutton.h"
#include "screens/widgets/twipcanvas.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace lexora {

void KeyRouter::finishBuilding() {
    ring_ = new FocusRing(window_.canvas_);
    for (QWidget* w : window_.findChildren<QWidget*>())
        w->installEventFilter(&window_);
    window_.installEventFilter(&window_);
    window_.startButton_->setFocus();
}

void KeyRouter::shown() {
    walking_ = false;
    window_.focusStart();
    updateRing();
}

void KeyRouter::walk(int step) {
    std::vector<QWidget*> shown;
    for (QWidget* w : window_.tabOrder())
        if (w && w->isVisibleTo(&window_) && w->isEnabled()) shown.push_back(w);
    if (shown.empty()) return;
    // Start holds the focus as the typing target, not because the player walked there: where
    // it is not first in the order (the options panel, Exit at the top), the walk begins at
    // the top of the screen rather than after Start's place at the bottom.
    const bool fromTypingTarget = !walking_ && window_.focusWidget() == window_.startButton_ &&
                                  shown.front() != window_.startButton_;
    walking_ = true;
    const auto at = std::find(shown.begin(), shown.end(), window_.focusWidget());
    const int count = static_cast<int>(shown.size());
    int next = step > 0 ? 0 : count - 1;
    if (at != shown.end() && !fromTypingTarget)
        next = (static_cast<int>(at - shown.begin()) + step + count) % count;
    shown[static_cast<std::size_t>(next)]->setFocus(step > 0 ? Qt::TabFocusReason
                                                             : Qt::BacktabFocusReason);
    updateRing();
}

void KeyRouter::updateRing() {
    if (!ring_) return;
    QWidget* focused = window_.focusWidget();
    const std::vector<QWidget*> order = window_.tabOrder();
    const bool member = std::find(order.begin(), order.end(), focused) != order.end();
    ring_->follow(walking_ && member && window_.isVisible() ? focused : nullptr);
}

bool KeyRouter::route(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && walking_) {
        // The mouse again: the ring goes until the next Tab.
        walking_ = false;
        updateRing();
    }
    if (type == QEvent::FocusIn ||
        (ring_ && watched == ring_->target() &&
         (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Hide)))
        updateRing();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int k = key->key();
    const bool modifier =
        k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt || k == Qt::Key_Meta;
    if (type == QEvent::KeyRelease && modifier && tabChord_) {
        // Letting go of Shift after Shift+Tab has reached Home or Exit is part of the walk,
        // not a key released on that button (which hands the focus back to Start).
        tabChord_ = false;
        return true;
    }
    if (type == QEvent::KeyPress && !modifier)
        tabChord_ =
            (k == Qt::Key_Tab || k == Qt::Key_Backtab) && key->modifiers() != Qt::NoModifier;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Tab walks the controls; only its press moves, and its release, which lands on the
        // control just reached, is no key typed there.
        const bool back = key->key() == Qt::Key_Backtab || key->modifiers() & Qt::ShiftModifier;
        if (type == QEvent::KeyPress &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            walk(back ? -1 : 1);
        return true;
    }
    if ((watched == window_.hint_ || watched == window_.end_->shareButton() ||
         watched == window_.end_->statisticsButton() ||
         watched == window_.end_->analysisButton()) &&
        (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
         key->key() == Qt::Key_Enter)) {
        // The focused hint or Share is pressed like any button; the key is not the game's.
        if (type == QEvent::KeyPress && !key->isAutoRepeat())
            static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
    if (key->key() == BoardWindow::ShareKey && !(key->modifiers() & ~Qt::KeypadModifier)) {
        // A key the game never reads: it shares the ended game, and does nothing otherwise.
        if (type == QEvent::KeyPress && !key->isAutoRepeat()) guarded([this] { window_.share(); });
        return true;
    }
    if (window_.strip_->rowKey(watched, key)) {
        updateRing();
        return true;
    }
    if (type == QEvent::KeyPress && buttonKey(watched, key)) return true;
    bool consumed = true;
    guarded([&] {
        if (type == QEvent::KeyPress) {
            if (!window_.subclassKeyPress(watched, key, consumed))
                keyPressed(watched, key, consumed);
        } else {
            if (!window_.subclassKeyRelease(watched, key, consumed))
                keyReleased(watched, key, consumed);
        }
    });
    return consumed;
}

bool KeyRouter::buttonKey(QObject* target, QKeyEvent* event) {
    // A text box keeps its own editing keys.
    if (qobject_cast<QLineEdit*>(target)) return false;
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if ((!enter || target != window_.startButton_) && key != Qt::Key_Home) return false;
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    if (event->isAutoRepeat()) return true;
    // Pressed on purpose, these are not the Space the game keeps for itself: an earlier Space
    // does not swallow them.
    window_.session_.play(window_.board(), Move::clearSpace());
    if (enter)
        window_.startClick();
    else if (window_.homeButton_->isVisible())
        window_.homeClick();
    return true;
}

void KeyRouter::keyPressed(QObject* target, QKeyEvent* event, bool& consumed) {
    if (target == window_.homeButton_) {
        // A character typed on Home: its next click is the key's, and the typing goes back to
        // Start. Other keys (Shift, F5, the arrows) type nothing and leave Home as it is.
        if (typesCharacter(*event)) {
            window_.session_.play(window_.board(),
                                  Move::space()); // the key's click is its own, as after Space
            window_.focusStart();
        }
        return;
    }
    const KeyStroke stroke = boardKeyOf(*event);
    const std::optional<Move> move = moveOfKey(stroke.key, stroke.character, KeyEdge::Down);
    if (!move) return;
    window_.session_.play(window_.board(), *move);
    // Space also clicks the focused Start button when released; Start swallows that click.
    if (move->kind == Move::Kind::Space && target == window_.startButton_) consumed = false;
    window_.refresh();
}

void KeyRouter::keyReleased(QObject* target, QKeyEvent* event, bool& consumed) {
    if (target == window_.homeButton_) {
        window_.focusStart();
        return;
    }
    if (event->key() == Qt::Key_Space && target == window_.startButton_) {
        consumed = false;
        return;
    }
    const KeyStroke stroke = boardKeyOf(*event);
    if (const std::optional<Move> move = moveOfKey(stroke.key, stroke.character, KeyEdge::Up))
        window_.playMove(*move);
}

} // namespace lexora
