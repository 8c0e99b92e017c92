#include "programkey.h"

#include <QApplication>
#include <QKeyEvent>

namespace lexora {

bool ProgramKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != key_ || !watched->isWidgetType()) return false;
    // A dialog already open keeps its own keys.
    if (QApplication::activeModalWidget()) return false;
    // Taken here, the key goes no further: no window sees it, and it acts once.
    event->accept();
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) emit triggered();
    return true;
}

} // namespace lexora
