#pragma once

#include <QDialog>

class QTreeWidget;

namespace lexora {

// Every key of every screen, grouped by screen, read from the key table (shell/keytable.h) that
// the program-wide keys are taken from. Opened with Ctrl+? on every screen and from the help
// pages; Esc or Close ends it.
class ShortcutsWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ShortcutsWindow(QWidget* parent = nullptr);
    QTreeWidget* list() const { return list_; }

  private:
    QTreeWidget* list_ = nullptr;
};

// The About box: the version, the licence, the credits and where the word list comes from,
// from the same metadata as the AppStream file.
class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);
    // The box's text (rich text), for tests and the screen reader.
    static QString text();
};

} // namespace lexora
