#include "modes.h"

namespace lexora {

bool modesApply(const GameOptions& o) {
    return !o.moveRight && !o.moveLeft && !o.plus && !o.superPlus;
}

void ModeKeeper::gameStarted(const GameOptions& options, GameModes modes) {
    applies_ = modesApply(options);
    inForce_ = applies_ ? modes : GameModes{};
    lines_.clear();
    pending_.clear();
}

void ModeKeeper::lineChecked(const std::string& answer, bool ufo) {
    if (pending_.size() != answer.size()) return;
    lines_.push_back(checkedLine(answer, pending_, pendingGiven_, ufo));
    pending_.clear();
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
