#pragma once

#include "game/gameid.h"

#include <optional>
#include <string>

namespace lexora {

// How a kept game came to be kept. Abandoned: left by New, Home, Quit or Set aside before it
// ended, after at least one checked line.
enum class KeptResult { Won, OutOfLines, AnswerShown, Abandoned };

// The game being played, as it is kept after each checked line so that it can be continued.
struct SavedGame {
    std::string record;    // the record's text form
    std::string gameId;    // encodeGameId() of the game
    std::string started;   // when it started, as the history's clock wrote it (see now())
    std::string dailyDate; // "YYYY-MM-DD" for a date's daily game, else empty
    bool practice = false; // a replay of a daily game already counted
    int linesChecked = 0;
    int tokensBought = 0;
    int linesBought = 0; // the lines those tokens bought (one or five each)
};

// A game that ended or was left, as it is kept for good.
struct KeptGame {
    GameIdentity identity; // what the game was (its kind, board, answer)
    std::string record;
    std::string gameId;
    std::string started;
    std::string dailyDate;
    bool practice = false;
    KeptResult result = KeptResult::Abandoned;
    int linesUsed = 0;
    int linesAvailable = 0; // the lines there were, bought ones included
    int tokensBought = 0;
    int score = 0;
};

// What the game layer needs of the player's history, and nothing more: the program keeps it
// in an SQLite file (history/), a test or a script may keep it anywhere. Every write says
// whether it was done; none of them may stop a game.
class PlayerHistory {
  public:
    virtual ~PlayerHistory() = default;

    // Games are kept this run (false: a history that could not be opened, or one of a newer
    // version, which is only read).
    virtual bool recording() const = 0;
    // The kept games can be read (false: no history could be opened this run).
    virtual bool readable() const = 0;
    // This copy of the program alone writes the game in progress. A copy that cannot be sure
    // of it neither offers nor writes one (two copies would store one game twice), and keeps
    // only the games it ends.
    virtual bool ownsGameInProgress() const = 0;
    // The clock the start of a game is written with.
    virtual std::string now() const = 0;

    // A counted (not practice) game of this date's daily puzzle is kept.
    virtual bool dailyPlayed(const std::string& date) const = 0;
    // That counted game's record, to show its board again; none when there is none.
    virtual std::optional<std::string> dailyRecord(const std::string& date) const = 0;

    virtual std::optional<SavedGame> gameInProgress() const = 0;
    virtual bool saveGameInProgress(const SavedGame& game) = 0;
    virtual bool clearGameInProgress() = 0;
    // Kept for good, and the game in progress cleared with it (by a copy that owns it).
    virtual bool keepGame(const KeptGame& game) = 0;

    // The record of a kept game, `latest` places back (1: the game kept last), or none.
    virtual std::optional<std::string> keptRecord(int latest) const {
        (void)latest;
        return std::nullopt;
    }

    // The figures of every kept game as `lexora --stats` prints them; `today` "YYYY-MM-DD"
    // for the current daily streak.
    virtual std::string figuresText(const std::string& today) const = 0;
    // Why nothing is kept or shown this run, in one line, when that is so; else empty.
    virtual std::string problem() const = 0;
};

} // namespace lexora
