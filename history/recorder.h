#pragma once

#include "game/observer.h"
#include "history/history.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace lexora {

// Keeps the player's games in a History as the session plays them: the game in progress is
// saved after each checked line, and each game that ends or is left is stored whole. A fault
// of the database never reaches the game: the History says it once and the play goes on.
//
// A game left by New is stored as abandoned at once. A game left by Home or Quit is stored so
// too unless left games are kept (setKeepsLeftGames, the window's choice, since the window can
// offer them again): it then stays the game in progress, saved as it stood, until the player
// continues it (resumed) or declines it (setAside, or starting another game).
class HistoryRecorder : public GameObserver {
  public:
    explicit HistoryRecorder(History& history) : history_(history) {}

    void setKeepsLeftGames(bool keep) { keepsLeftGames_ = keep; }
    bool keepsLeftGames() const { return keepsLeftGames_; }

    // The next game started is `date`'s daily game ("YYYY-MM-DD"): counted the first time,
    // a practice replay once that date's game is stored.
    void expectDaily(const QString& date) { pendingDaily_ = date; }
    // The session resumed the stored game in progress (which it tells no observer of), with
    // `linesChecked` lines checked on it so far.
    void resumed(const GameInProgress& progress, int linesChecked) {
        current_ = progress;
        current_.linesChecked = linesChecked;
        // A start time that did not read back must not make the next save fail.
        if (!current_.started.isValid()) current_.started = QDateTime::currentDateTime();
        playing_ = true;
    }
    // The stored game in progress, if there is one, is stored as abandoned: the player does
    // not want it back. A record that can no longer be read is stored by its id alone, or
    // dropped when neither can be read. False when there was nothing to set aside or it
    // could not be written.
    bool setAside();

    void gameStarted(const GameRecord& record) override;
    void moveApplied(const GameRecord& record, bool lineChecked) override;
    void tokenBought(const GameRecord& record) override;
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
    bool keepsLeftGames_ = false;
    // A game this recorder heard start (or resume) is being played: a recorder attached in the
    // middle of a game leaves that game alone.
    bool playing_ = false;
};

// The game record a stored text holds, or nothing when it no longer reads (another version's
// form, a damaged row).
std::optional<GameRecord> recordOf(const QString& text);

// The number of lines a board offers a game before any is bought.
int linesOffered(const GameRecord& record);

// What the player reads of an unfinished game: "Unfinished game: Words, 5 letters, 3 lines
// checked"; a daily game says its date ("daily puzzle 2026-12-13", and "practice" for a
// replay).
QString describeUnfinished(const GameRecord& record, int linesChecked,
                           const QString& dailyDate = {}, bool practice = false);

} // namespace lexora
