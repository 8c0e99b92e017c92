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

// Keeps one game to its modes: it judges a full line by the game's checked lines (kept by
// whoever owns the game, as the checks left them) and keeps the refusal of a line that breaks
// a mode. It is the gate of the board the game is played on.
class ModeKeeper : public LineGate {
  public:
    // `lines` is the game's list of checked lines, which outlives the keeper.
    explicit ModeKeeper(const std::vector<CheckedLine>& lines) : lines_(lines) {}

    // The player's choice, for the games to come.
    GameModes chosen() const { return chosen_; }
    void setChosen(GameModes modes) { chosen_ = modes; }

    // A game starts with these modes (dropped where they cannot apply).
    void gameStarted(const GameOptions& options, GameModes modes);
    // The modes the game on the board is held to now.
    GameModes inForce() const { return inForce_; }
    void setInForce(GameModes modes) { inForce_ = modes; }
    bool applies() const { return applies_; }

    // The clue places of the line just checked, as they stood when the line was admitted: the
    // board no longer tells them apart from correct letters. 0 when another line was admitted.
    // Forgets the admitted line.
    std::uint32_t checkedGiven(std::string_view letters);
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
    const std::vector<CheckedLine>& lines_;
    std::string pending_; // the line admitted last, until its check
    std::uint32_t pendingGiven_ = 0;
    std::string refusal_;
    int refusals_ = 0;
};

} // namespace lexora
