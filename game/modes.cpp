/*
 * Holds a game to Hard and Strict: admits refuses a breaking line or remembers it with its clue
 * places, which checkedGiven returns only for that same line.
 */
#include "modes.h"

namespace lexora {

bool modesApply(const GameOptions& o) {
    return !o.moveRight && !o.moveLeft && !o.plus && !o.superPlus;
}

void ModeKeeper::gameStarted(const GameOptions& options, GameModes modes) {
    applies_ = modesApply(options);
    inForce_ = applies_ ? modes : GameModes{};
    pending_.clear();
}

std::uint32_t ModeKeeper::checkedGiven(std::string_view letters) {
    // Any other line gives 0, and the remembered line is forgotten either way.
    const std::uint32_t given = pending_ == letters ? pendingGiven_ : 0;
    pending_.clear();
    return given;
}

bool ModeKeeper::admits(std::string_view line, std::uint32_t givenCorrect) {
    if (auto why = lexora::refusal(lines_, line, inForce_)) {
        refusal_ = std::move(*why);
        ++refusals_;
        return false;
    }
    pending_ = std::string(line);
    pendingGiven_ = givenCorrect;
    return true;
}

} // namespace lexora
