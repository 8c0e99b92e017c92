#pragma once

#include "game/move.h"
#include "game/session.h"
#include "rules/lettermarks.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

class QFont;
class QKeyEvent;
class QLabel;
class QWidget;

namespace lexora {

class LetterKey;
class TwipCanvas;

// How wide a text is in a design font, in twips (a font of P points is 20 P twips to the em).
int textTwips(const QFont& designFont, const QString& text);

// The strip under a board, clear of every cell and control: the line counter with the level's
// caption (or a note about the game in hand) beside it; under them the game's id with its
// caption, leaving the rest of that row to the end of a game; and the letter row, the keys the
// player can type with the mouse, each marked as the board has marked its character.
class BoardStrip : public QObject {
    Q_OBJECT
  public:
    // `owner` is the board window: the keys' events go through its filter, and what shows is
    // judged against it. `boardHeight` is where the board's design ends, in twips.
    BoardStrip(TwipCanvas& canvas, const GameSession& session, const LineGame& game,
               int boardHeight, QWidget& owner);

    // The strip's height in twips; the letter row's share only while the settings show it.
    static int height();

    QLabel* counter() const { return counter_; }
    QLabel* levelCaption() const { return levelCaption_; }
    QLabel* gameIdCaption() const { return gameIdCaption_; }
    QLabel* gameId() const { return gameId_; }
    const std::vector<LetterKey*>& keys() const { return keys_; }
    LetterKey* key(char character) const;

    // A note about the game in hand, until the next game starts on the board.
    void setNote(const QString& text);
    const QString& note() const { return note_; }
    // Counter, caption, id and the letter row from the game as it stands. The canvas's texts
    // are fitted by the caller once the end of a game has its place too.
    void refresh();
    // Where the end of a game goes, in twips: the id's row right of the id.
    QRect endRoom() const { return endRoom_; }

    // The letter-row key Tab reaches: the one last walked to (the row is one stop, its keys
    // walked with the arrows), or none while the row is hidden.
    QWidget* rowStop() const;
    // The arrows along the row and Space or Enter on a key; true when the key was the row's.
    bool rowKey(QObject* target, QKeyEvent* event);

  signals:
    // A key of the letter row was clicked.
    void typed(lexora::Move move);
    // The letter row was built (its keys lie above what was built before them).
    void rowBuilt();

  private:
    void refreshGameId();
    void placeTexts();
    void buildLetterRow();
    void placeLetterRow(const std::string& alphabet);
    std::vector<LetterKey*> shownKeys() const;

    TwipCanvas& canvas_;
    const GameSession& session_;
    const LineGame& game_;
    QWidget& owner_;
    int boardHeight_;
    QLabel* counter_ = nullptr;
    QLabel* levelCaption_ = nullptr;
    QLabel* gameIdCaption_ = nullptr; // "Game id"
    QLabel* gameId_ = nullptr;
    int gameIdGame_ = -1; // the board's starts as of the id shown
    QString note_;
    int noteGame_ = -1; // the board's starts when the note was given
    QRect endRoom_;
    std::vector<LetterKey*> keys_;
    std::string rowAlphabet_;
    int rowFocus_ = 0;
    KeyMarks marks_;
    int marksGame_ = -1; // the board's starts as of the marks gathered
    int rowWidth_ = 0;

    // The strip's rows, in twips: the counter's, the row of the id and the end of a game, the
    // letter row; and the margin kept from the window's bottom edge.
    static constexpr int Gap = 45, CounterHeight = 300, EndRowHeight = 390, KeyHeight = 480,
                         KeyPitch = 600, KeyGap = 45, BottomMargin = 180;
    // The width of the game id's caption.
    static constexpr int GameIdCaptionWidth = 1050;
};

} // namespace lexora
