/*
 * Catches F1 before any window's key handling and swallows both its press and release, unless a
 * modal widget is open.
 */
#include "helpkey.h"

#include <QApplication>
#include <QKeyEvent>

namespace lexora {

bool HelpShortcut::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Key || !watched->isWidgetType()) return false;
    if (QApplication::activeModalWidget()) return false;
    event->accept();
    // Held-down repeats are swallowed without a signal, so one press asks for help once.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) emit triggered();
    return true;
}

} // namespace lexora
