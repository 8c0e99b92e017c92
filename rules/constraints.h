#pragma once

#include "board.h"
#include "linemarks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexora {

// The two ways a game can hold the player to what its checked lines told. Hard: a letter
// marked correct stays in its place and every letter found is used at least as often as one
// line found it. Strict: every new line must itself be a possible answer, one that would have
// given every earlier line exactly the marks (or, in a UFO game, the counts) it got.
struct GameModes {
    bool hard = false;
    bool strict = false;
    bool any() const { return hard || strict; }
    bool operator==(const GameModes&) const = default;
};

// A line as its check left it, kept as the game goes: a bought line pushes lines off the
// board, but what they told still holds.
struct CheckedLine {
    std::string letters;
    std::uint32_t givenCorrect = 0; // clue places, correct before the check (line 1 only)
    // Each place's mark as the board shows it: Correct, Elsewhere or Absent; on a UFO board
    // the letter colour, since only the counts were shown.
    std::vector<Mark> marks;
    UfoCounts counts; // the line's counts (the ones a UFO board shows beside it)
    bool ufo = false; // the player saw only the counts
    bool operator==(const CheckedLine&) const = default;
};

// Checks `answer` against the line and keeps what the check gave it, every mark included.
CheckedLine checkedLine(std::string_view answer, std::string_view letters,
                        std::uint32_t givenCorrect, bool ufo);

// Whether `candidate` could be the answer after `line`: checked as the answer, it gives the
// line exactly the marks it got (in a UFO game, the same three counts).
bool agreesWith(const CheckedLine& line, std::string_view candidate);

// Why the modes refuse `next` after the earlier lines: one sentence, or nothing when the line
// may be checked. Hard does not apply to UFO lines (their marks are never shown).
std::optional<std::string> refusal(const std::vector<CheckedLine>& earlier, std::string_view next,
                                   GameModes modes);

// "1st", "2nd", "3rd", "4th", ... "11th", "21st".
std::string ordinal(int n);

} // namespace lexora
