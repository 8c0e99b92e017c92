#pragma once

#include <QObject>

namespace lexora {

// The help key (F1) on every window of the program: installed on the application, it takes
// the key before any window's own key handling (the boards send every key to the game) and
// asks for How to Play, once per press, never while a dialog is open.
class HelpShortcut : public QObject {
    Q_OBJECT
  public:
    static constexpr Qt::Key Key = Qt::Key_F1;
    using QObject::QObject;

  signals:
    void triggered();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace lexora
