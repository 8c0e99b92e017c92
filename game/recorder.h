#pragma once

#include "game/observer.h"
#include "game/playerhistory.h"
#include "game/record.h"

#include <optional>
#include <string>

namespace lexora {

// Keeps the player's games in a PlayerHistory as the session plays them: the game in progress
// is saved after each checked line, and each game that ends or is left is kept whole. A game
// left before its first checked line is never kept: it was not played, and a daily puzzle left
// so stays to be played.
//
// A game left by New is kept as abandoned at once. A game left by Home or Quit is kept so too
// unless left games are kept (setKeepsLeftGames, the window's choice, since the window offers
// them again): it then stays the game in progress, saved as it stood, until the player
// continues it (resumed) or declines it (setAside, or starting another game).
class GameRecorder : public GameObserver {
  public:
    explicit GameRecorder(PlayerHistory& history) : history_(history) {}

    PlayerHistory& history() { return history_; }
    const PlayerHistory& history() const { return history_; }

    void setKeepsLeftGames(bool keep) { keepsLeftGames_ = keep; }
    bool keepsLeftGames() const { return keepsLeftGames_; }

    // The next game started is `date`'s daily game ("YYYY-MM-DD"), counted, or a practice
    // replay of it.
    void expectDaily(const std::string& date, bool practice) {
        pendingDaily_ = date;
        pendingPractice_ = practice;
    }
    // The session resumed the game in progress (which it tells no observer of), with
    // `linesChecked` lines checked on it so far.
    void resumed(const SavedGame& saved, int linesChecked);
    // The game in progress, if there is one, is declined: kept as abandoned when a line was
    // checked on it, dropped when none was. A record that can no longer be read is kept by
    // its id alone, or dropped when neither can be read. False when there was nothing to set
    // aside or it could not be written.
    bool setAside();

    void gameStarted(const GameRecord& record) override;
    void moveApplied(const GameRecord& record, bool lineChecked) override;
    void tokenBought(const GameRecord& record) override;
    void gameEnded(const GameRecord& record, const GameOutcome& outcome) override;
    void gameLeft(const GameRecord& record, LeftBy by) override;

    // A game this recorder keeps is being played (started or continued, not ended or left).
    bool playing() const { return playing_; }
    // The game being played, or the one last played until the next starts (its daily date
    // and practice mark included).
    const SavedGame& current() const { return current_; }

  private:
    void keep(const GameRecord& record, KeptResult result, int lines, int tokens, int score);

    PlayerHistory& history_;
    SavedGame current_;
    std::string pendingDaily_;
    bool pendingPractice_ = false;
    bool keepsLeftGames_ = false;
    // A game this recorder heard start (or resume) is being played: a recorder attached in the
    // middle of a game leaves that game alone.
    bool playing_ = false;
};

// The game record a stored text holds, or nothing when it no longer reads (another version's
// form, a damaged row).
std::optional<GameRecord> readRecord(const std::string& text);

// What the player reads of an unfinished game: "Unfinished game: Words, 5 letters, 3 lines
// checked"; a daily game says its date ("daily puzzle 2026-12-13", and "practice" for a
// replay).
std::string unfinishedText(const GameRecord& record, int linesChecked,
                           const std::string& dailyDate = {}, bool practice = false);
// What Set aside does to such a game, said beside the offer.
std::string setAsideText(int linesChecked);

} // namespace lexora
