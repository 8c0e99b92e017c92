#pragma once

#include "rules/constraints.h"
#include "rules/linegame.h"
#include "rules/options.h"

#include <string>
#include <vector>

namespace lexora {

// Whether Hard and Strict can apply to a game of these options: only where the answer stays
// as drawn from line to line (no moves, no steps), so that what a line told still holds.
bool modesApply(const GameOptions& options);

// Keeps one game to its modes: the lines checked so far (kept as they were checked, since
// bought lines push lines off the board), and the refusal of a full line that breaks a mode.
// It is the gate of the board the game is played on.
class ModeKeeper : public LineGate {
  public:
    // The player's choice, for the games to come.
    GameModes chosen() const { return chosen_; }
    void setChosen(GameModes modes) { chosen_ = modes; }

    // A game starts with these modes (dropped where they cannot apply); its lines are cleared.
    void gameStarted(const GameOptions& options, GameModes modes);
    // The modes the game on the board is held to now.
    GameModes inForce() const { return inForce_; }
    void setInForce(GameModes modes) { inForce_ = modes; }
    bool applies() const { return applies_; }

    // The board checked the line it last admitted, against `answer`.
    void lineChecked(const std::string& answer, bool ufo);
    const std::vector<CheckedLine>& lines() const { return lines_; }

    // The latest refusal's sentence, and how many lines have been refused so far (a screen
    // can tell that a new one came).
    const std::string& refusal() const { return refusal_; }
    int refusals() const { return refusals_; }

    bool admits(std::string_view line, std::uint32_t givenCorrect) override;

  private:
    GameModes chosen_;
    GameModes inForce_;
    bool applies_ = false;
    std::vector<CheckedLine> lines_;
    std::string pending_; // the line admitted last, until its check
    std::uint32_t pendingGiven_ = 0;
    std::string refusal_;
    int refusals_ = 0;
};

} // namespace lexora
