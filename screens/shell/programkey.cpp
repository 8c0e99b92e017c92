#include "programkey.h"

#include <QApplication>
#include <QKeyEvent>

namespace lexora {

ProgramKey::ProgramKey(ProgramAction action, QObject* parent)
    : QObject(parent), key_(programKeyRow(action).key), alsoKey_(programKeyRow(action).alsoKey),
      control_(programKeyRow(action).control) {}

bool ProgramKey::matches(const QKeyEvent& event) const {
    const int key = event.key();
    if (key != key_ && (alsoKey_ == Qt::Key_unknown || key != alsoKey_)) return false;
    return !control_ || event.modifiers().testFlag(Qt::ControlModifier);
}

bool ProgramKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!matches(*key) || !watched->isWidgetType()) return false;
    // A dialog already open keeps its own keys.
    if (QApplication::activeModalWidget()) return false;
    // Taken here, the key goes no further: no window sees it, and it acts once.
    event->accept();
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) emit triggered();
    return true;
}

} // namespace lexora
