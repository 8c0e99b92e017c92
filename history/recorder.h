#pragma once

#include "game/observer.h"
#include "history/history.h"

#include <QDateTime>
#include <QString>

namespace lexora {

// Keeps the player's games in a History as the session plays them: the game in progress is
// saved after each checked line, and each game that ends or is left is stored whole. A fault
// of the database never reaches the game: the History says it once and the play goes on.
class HistoryRecorder : public GameObserver {
  public:
    explicit HistoryRecorder(History& history) : history_(history) {}

    // The next game started is `date`'s daily game ("YYYY-MM-DD"): counted the first time,
    // a practice replay once that date's game is stored.
    void expectDaily(const QString& date) { pendingDaily_ = date; }
    // The session resumed the stored game in progress (which it tells no observer of), with
    // `linesChecked` lines checked on it so far.
    void resumed(const GameInProgress& progress, int linesChecked) {
        current_ = progress;
        linesChecked_ = linesChecked;
        tokensBought_ = 0;
    }

    void gameStarted(const GameRecord& record) override;
    void moveApplied(const GameRecord& record, bool lineChecked) override;
    void gameEnded(const GameRecord& record, const GameOutcome& outcome) override;
    void gameLeft(const GameRecord& record, LeftBy by) override;

    // The id of the game being played (or last played), empty before any.
    const QString& currentId() const { return current_.gameId; }
    // The game being played, or the one last played until the next starts (its daily date
    // and practice mark included).
    const GameInProgress& current() const { return current_; }

  private:
    void store(const GameRecord& record, GameResult result, int lines, int tokens, int score);

    History& history_;
    GameInProgress current_;
    QString pendingDaily_;
    int linesChecked_ = 0;
    int tokensBought_ = 0;
};

// The number of lines a board offers a game before any is bought.
int linesOffered(const GameRecord& record);

} // namespace lexora
