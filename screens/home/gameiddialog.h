#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lexora {

// "Play a game id": a line for the id a friend gave (or one copied from a board or the
// statistics) and Play. Play hands the text to the starter, which starts the game and returns
// nothing, or returns why it cannot: the dialog then says so under the line and stays open,
// and nothing else happens.
class GameIdDialog : public QDialog {
    Q_OBJECT
  public:
    using Starter = std::function<QString(const QString& text)>;
    GameIdDialog(Starter starter, QWidget* parent = nullptr);

    QLineEdit* idBox() const { return box_; }
    QPushButton* playButton() const { return play_; }
    // What the dialog says about the last id tried; hidden while there is nothing to say.
    QLabel* problem() const { return problem_; }

    // What the dialog is for: shown by F1 and the Help button.
    static QString helpText();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void tryToPlay();

    Starter starter_;
    QLineEdit* box_ = nullptr;
    QPushButton* play_ = nullptr;
    QLabel* problem_ = nullptr;
};

} // namespace lexora
