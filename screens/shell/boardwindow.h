#pragma once

#include "game/session.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;

namespace lexora {

class BoardView;
class CellLayout;
class FocusRing;
class HintButton;
class LifeToken;
class PictureButton;
class TwipCanvas;

// What a screen reader says for the hint once it shows the step (1 to 4).
QString hintSentence(int step);

// What the two board windows share: a scaled design with the painted board, the Start / New
// and Home buttons, the status line, the hint label and the ten life tokens, and the keyboard
// rules that send the player's typing to the game wherever Qt's focus happens to be.
class BoardWindow : public QWidget {
    Q_OBJECT
  public:
    // Where the shared controls sit, in twips.
    struct Layout {
        QSize design;
        QRect start, home, status, hint; // cmdNew, cmdBack, Label3, Label2
        int tokensTop = 0;
        int fiveTokensLeft = 0; // token 9; tokens 8..5 follow to the right
        int oneTokensLeft = 0;  // token 0; tokens 1..4 follow to the right
        int letterPoints = 36;  // the board's letters
    };

    BoardWindow(GameSession& session, LineGame& game, const CellLayout& cells, const Layout& layout,
                QWidget* parent = nullptr);

    // The Start / New button and the Home button.
    virtual void startClick() = 0;
    virtual void homeClick() = 0;

    // Redraws every control from the models.
    virtual void refresh();
    // Keyboard focus to the Start button, while this window is on screen.
    void focusStart();
    // Home as the Home key presses it: an earlier Space does not swallow it.
    void pressHome();
    // The letters' face on the board ("Times New Roman" or one of the slanted faces).
    void setCellFace(const QString& faceName);

    const LineGame& game() const { return game_; }
    // The board this window's moves go to.
    LineGame::Kind board() const {
        return game_.isVertical() ? LineGame::Kind::Vertical : LineGame::Kind::Horizontal;
    }
    BoardView* boardView() const { return board_; }
    PictureButton* startButton() const { return startButton_; }
    PictureButton* homeButton() const { return homeButton_; }
    LifeToken* lifeToken(int i) const { return tokens_.at(static_cast<std::size_t>(i)); }
    QLabel* statusLabel() const { return status_; }
    // The yellow ring around the control the keyboard walk has reached.
    FocusRing* focusRing() const { return ring_; }
    // The end-of-game banner and the caption beside the shown answer.
    QLabel* endBanner() const { return banner_; }
    QLabel* answerCaption() const { return answerCaption_; }
    // The hint (Label2), drawn as a button.
    HintButton* hintLabel() const { return hint_; }
    TwipCanvas* canvas() const { return canvas_; }
    // The status item through which each checked line is said to a screen reader: its
    // accessible name is the latest sentence.
    QWidget* spokenCheck() const { return spokenCheck_; }

  signals:
    // One of the session's routes left this board (Home, Exit, a Start that went to the other
    // board, the window closed through its frame): the program brings that screen forward.
    void routeTo(lexora::Screen to);

  protected:
    // Call at the end of the subclass's constructor: routes the keys of every child.
    void finishBuilding();
    // The controls Tab and Shift+Tab walk through, in the order they stand on screen (left to
    // right, top to bottom); hidden ones are passed over.
    virtual std::vector<QWidget*> tabOrder() const;
    // Whether the player is walking the controls with Tab (the ring shows) rather than using
    // the mouse.
    bool walking() const { return walking_; }
    // A key pressed or released on `target`: return true when the subclass took it (its own
    // controls, such as a text box); `consumed` says whether Qt may still act on it.
    virtual bool subclassKeyPress(QObject* target, QKeyEvent* event, bool& consumed);
    virtual bool subclassKeyRelease(QObject* target, QKeyEvent* event, bool& consumed);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    GameSession& session_;
    LineGame& game_;
    TwipCanvas* canvas_ = nullptr;
    BoardView* board_ = nullptr;
    PictureButton* startButton_ = nullptr;
    PictureButton* homeButton_ = nullptr;
    QLabel* status_ = nullptr;
    HintButton* hint_ = nullptr;
    std::array<LifeToken*, TokenCount> tokens_{};
    QWidget* spokenCheck_ = nullptr;
    int checksSaid_ = 0; // the game's checks already said through spokenCheck_
    int gamesSeen_ = 0;  // the board's starts as of the last refresh

  private:
    void walk(int step);
    void updateRing();
    FocusRing* ring_ = nullptr;
    bool walking_ = false;
    bool tabChord_ = false; // Tab was pressed with Shift (or another modifier) still held

    // The keys that press the board's buttons for a player without a mouse: Enter on Start,
    // the Home key for Home. True when the key was one of them.
    bool buttonKey(QObject* target, QKeyEvent* event);
    QLabel* banner_ = nullptr;
    QLabel* answerCaption_ = nullptr;

    void refreshEnding();
    QRect bannerPlace() const;
    QRect answerCaptionPlace() const;
    void keyPressed(QObject* target, QKeyEvent* event, bool& consumed);
    void keyReleased(QObject* target, QKeyEvent* event, bool& consumed);
};

} // namespace lexora
