#pragma once

#include "board.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace lexora {

// What a key of the letter row shows: the best its character has earned in the game so far.
// Ordered from least to best; a UFO game only tells whether a character was tried, since its
// checks do not say where a letter stands.
enum class KeyMark : std::uint8_t { Untried, Tried, Absent, Elsewhere, Correct };

// "not tried", "tried", "absent", "elsewhere", "correct".
std::string_view keyMarkWord(KeyMark mark);

// The best mark of every character over one game. Lines that a bought line shifts off the
// board keep what they earned, so the marks are gathered as the game goes, not read once.
class KeyMarks {
  public:
    KeyMark of(char c) const;
    // Takes in the checked characters of cells 1..trialEnd (the player's lines; the answer is
    // kept after them). In a UFO game only the line's letters count, as tried; the counts
    // beside them are no characters the player typed.
    void take(const Board& board, int trialEnd, bool ufo);
    // One checked cell, wherever it is kept.
    void take(const Cell& cell, bool ufo);
    void clear() { marks_.fill(KeyMark::Untried); }

  private:
    std::array<KeyMark, 128> marks_{};
};

} // namespace lexora
