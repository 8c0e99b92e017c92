#pragma once

#include <QObject>

namespace lexora {

// A key that means the same on every window of the program (F1 for How to Play, F2 for the
// settings): installed on the application, it takes the key before any window's own key
// handling (the boards send every key to the game) and says so once per press, never while a
// dialog is open.
class ProgramKey : public QObject {
    Q_OBJECT
  public:
    explicit ProgramKey(Qt::Key key, QObject* parent = nullptr) : QObject(parent), key_(key) {}
    Qt::Key key() const { return key_; }

  signals:
    void triggered();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Qt::Key key_;
};

} // namespace lexora
