#pragma once

#include <QFrame>

#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace lexora {

// The home screen's offer of an unfinished game: what the game is, in one sentence, with
// Continue and Set aside. It sits in the free band above the column of pictures and is no
// dialog: the player may as well ignore it and choose another game. Its text shrinks, if it
// must, to fit its box at any size of the window.
class ResumeOffer : public QFrame {
    Q_OBJECT
  public:
    explicit ResumeOffer(QWidget* parent = nullptr);

    // Shows the offer of the game described ("Unfinished game: Words, 5 letters, ...").
    void offer(const QString& description);
    // Hides it.
    void withdraw();
    QString description() const;

    QLabel* text() const { return text_; }
    QPushButton* continueButton() const { return continue_; }
    QPushButton* setAsideButton() const { return setAside_; }
    // The buttons' least size, asked at every arrangement: the screen's own corner buttons.
    void setLeastButtonSize(std::function<QSize()> least);

    static constexpr int MinimumTextPixels = 9;

  signals:
    void continueRequested();
    void setAsideRequested();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void arrange();
    void followScheme();

    QLabel* text_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* setAside_ = nullptr;
    std::function<QSize()> leastButton_;
};

} // namespace lexora
