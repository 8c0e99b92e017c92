#pragma once

#include "game/session.h"
#include "game/share.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace lexora {

class BoardView;
class TwipCanvas;

// The end of a game on a board: how it ended, Share and Statistics, in the room the strip under
// the board leaves for them (never over a cell), and the Answer caption beside the shown
// answer. Share copies the result without the answer or any guess and says "Copied".
class EndOfGame : public QObject {
    Q_OBJECT
  public:
    EndOfGame(TwipCanvas& canvas, const BoardView& board, const GameSession& session,
              const LineGame& game, QObject* parent);

    QLabel* banner() const { return banner_; }
    QLabel* answerCaption() const { return answerCaption_; }
    QPushButton* shareButton() const { return share_; }
    QPushButton* statisticsButton() const { return statistics_; }
    // Analysis, beside Share: only once a game the analysis applies to has ended.
    QPushButton* analysisButton() const { return analysis_; }
    // The status item that says the result was copied.
    QWidget* spokenShare() const { return spokenShare_; }

    // What the share copies of the game that ended, in the glyphs given: the game layer's
    // share of it (whether it was a date's daily game, or practice, is the game's to say).
    void setShareSource(std::function<std::string(ShareGlyphs)> source) {
        shareSource_ = std::move(source);
    }
    // The result of the game that ended on this board as the share copies it, in the glyphs
    // of the palette in force; empty while there is none to share.
    QString shareResult() const;
    // Copies shareResult() to the clipboard and says so; false when there was nothing to copy.
    bool share();

    // The banner, the buttons and the caption from the game as it stands.
    void refresh();
    // Lays the banner, Share and Statistics out in `room` (twips, one row): the buttons at its
    // right end, the banner in what is left.
    void place(const QRect& room);

  signals:
    void shareClicked();
    void statisticsClicked();
    void analysisClicked();

  private:
    QRect answerCaptionPlace() const;

    TwipCanvas& canvas_;
    const BoardView& board_;
    const GameSession& session_;
    const LineGame& game_;
    QLabel* banner_ = nullptr;
    QLabel* answerCaption_ = nullptr;
    QPushButton* share_ = nullptr;
    QPushButton* statistics_ = nullptr;
    QPushButton* analysis_ = nullptr;
    QWidget* spokenShare_ = nullptr;
    QTimer* copiedTimer_ = nullptr;
    std::function<std::string(ShareGlyphs)> shareSource_;
    // The buttons' widths, in twips, from their captions (set once, in the constructor).
    int shareWidth_ = 0;
    int statisticsWidth_ = 0;
    int analysisWidth_ = 0;
    static constexpr int ButtonMargin = 150; // twips either side of a caption
    static constexpr int ButtonGap = 90;     // twips between the buttons
};

} // namespace lexora
