#pragma once

#include "keytable.h"

#include <QObject>

class QKeyEvent;

namespace lexora {

// A key that means the same on every window of the program (F1 for How to Play, F2 for the
// settings): installed on the application, it takes the key before any window's own key
// handling (the boards send every key to the game) and says so once per press, never while a
// dialog is open.
class ProgramKey : public QObject {
    Q_OBJECT
  public:
    explicit ProgramKey(Qt::Key key, QObject* parent = nullptr) : QObject(parent), key_(key) {}
    // The key the key table gives the action (keytable.h).
    explicit ProgramKey(ProgramAction action, QObject* parent = nullptr);
    Qt::Key key() const { return key_; }

  signals:
    void triggered();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool matches(const QKeyEvent& event) const;

    Qt::Key key_;
    Qt::Key alsoKey_ = Qt::Key_unknown;
    bool control_ = false;
};

} // namespace lexora
