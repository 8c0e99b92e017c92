#pragma once

#include "game/record.h"

namespace lexora {

// How a game that came to an end ended, with what the player spent on it.
struct GameOutcome {
    Ending ending = Ending::None; // Won, OutOfLines or AnswerShown
    int lines = 0;                // lines checked, lines bought with tokens included
    int tokensBought = 0;         // tokens clicked that took effect
    int score = 0;                // the board's score once the game ended
};

// Why a game that was still open stopped being played.
enum class LeftBy { New, Home, Quit };

// Told by the session what happens to the game being played; each call gets the game's record
// as it stands. The history keeps games from these calls; the defaults ignore them.
class GameObserver {
  public:
    virtual ~GameObserver() = default;
    // A start set up a new game.
    virtual void gameStarted(const GameRecord&) {}
    // A move was made on it; lineChecked: the move completed and checked a line.
    virtual void moveApplied(const GameRecord&, bool /*lineChecked*/) {}
    // A life token was bought on it (a click that took effect).
    virtual void tokenBought(const GameRecord&) {}
    // It ended: won, out of lines, or the answer shown (once per game).
    virtual void gameEnded(const GameRecord&, const GameOutcome&) {}
    // It was left while still open, by New, Home or Quit.
    virtual void gameLeft(const GameRecord&, LeftBy) {}
};

} // namespace lexora
