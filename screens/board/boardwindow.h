#pragma once

#include "game/session.h"
#include "screens/board/boardstrip.h"
#include "screens/board/endofgame.h"
#include "screens/board/keyrouter.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace lexora {

class BoardView;
class CellLayout;
class FocusRing;
class HintButton;
class LetterKey;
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
    FocusRing* focusRing() const { return keys_.ring(); }
    // The end-of-game banner and the caption beside the shown answer.
    QLabel* endBanner() const { return end_->banner(); }
    QLabel* answerCaption() const { return end_->answerCaption(); }
    // The hint (Label2), drawn as a button.
    HintButton* hintLabel() const { return hint_; }
    TwipCanvas* canvas() const { return canvas_; }
    // "Line 3 of 11" under the board, a status item a screen reader hears change; and the
    // level's caption beside it while a level is played.
    QLabel* lineCounter() const { return strip_->counter(); }
    QLabel* levelCaption() const { return strip_->levelCaption(); }
    // The letter row's keys, the alphabet's characters then Backspace; empty until the first
    // game shows the row.
    const std::vector<LetterKey*>& letterKeys() const { return strip_->keys(); }
    LetterKey* letterKey(char character) const;

    // The room under the board for the counter and the letter row, in twips; the row's share
    // only while the settings show it.
    static int stripHeight();
    // The window's design: its board area with the strip under it.
    static QSize withStrip(QSize board) { return {board.width(), board.height() + stripHeight()}; }
    // The status item through which each checked line is said to a screen reader: its
    // accessible name is the latest sentence.
    QWidget* spokenCheck() const { return spokenCheck_; }

    // The id of the game on this board, under it at the right (selectable, for copying and
    // playing again); empty and hidden before a game starts.
    QLabel* gameIdLabel() const { return strip_->gameId(); }
    // Share (also the share key, F6), beside the end of a game: copies the result without
    // the answer or any guess to the clipboard and says "Copied".
    QPushButton* shareButton() const { return end_->shareButton(); }
    // Statistics (F3 as well), beside Share.
    QPushButton* statisticsButton() const { return end_->statisticsButton(); }
    QPushButton* analysisButton() const { return end_->analysisButton(); }
    static constexpr Qt::Key ShareKey = Qt::Key_F6;
    // The result of the game that ended on this board as the share copies it, in the glyphs
    // of the palette in force; empty while there is none to share.
    QString shareResult() const { return end_->shareResult(); }
    // Copies shareResult() to the clipboard and says so; false when there was nothing to copy.
    bool share();
    // The status item that says the result was copied.
    QWidget* spokenShare() const { return end_->spokenShare(); }
    // A line about the game in hand ("Today's puzzle..."), shown under the board until the
    // next game starts on it.
    void setGameNote(const QString& text);
    // What the share copies of the game that ended, in the glyphs given: the game layer's
    // share of it (whether it was a date's daily game, or practice, is the game's to say).
    void setShareSource(std::function<std::string(ShareGlyphs)> source) {
        end_->setShareSource(std::move(source));
    }

  signals:
    // One of the session's routes left this board (Home, Exit, a Start that went to the other
    // board, the window closed through its frame): the program brings that screen forward.
    void routeTo(lexora::Screen to);
    // The statistics button beside Share.
    void statisticsRequested();
    // The analysis button beside Share, once a game it applies to has ended.
    void analysisRequested();

  protected:
    // Call at the end of the subclass's constructor: routes the keys of every child.
    void finishBuilding();
    // The controls Tab and Shift+Tab walk through, in the order they stand on screen (left to
    // right, top to bottom); hidden ones are passed over.
    virtual std::vector<QWidget*> tabOrder() const;
    // Whether the player is walking the controls with Tab (the ring shows) rather than using
    // the mouse.
    bool walking() const { return keys_.walking(); }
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
    int checksSaid_ = 0;   // the game's checks already said through spokenCheck_
    int refusalsSaid_ = 0; // the lines Hard or Strict refused, already shown and said
    int gamesSeen_ = 0;    // the board's starts as of the last refresh

  private:
    // The keyboard's way through the window reaches its controls and the game.
    friend class KeyRouter;
    // A move of the player's, from the keyboard or the letter row, and the board redrawn.
    void playMove(Move move);
    // The strip's texts and row from the game, with the end of a game in its room.
    void refreshStrip();

    BoardStrip* strip_ = nullptr;
    EndOfGame* end_ = nullptr;
    KeyRouter keys_{*this};
    int boardHeight_ = 0;
};

} // namespace lexora
