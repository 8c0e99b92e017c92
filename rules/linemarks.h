#pragma once

#include "board.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace lexora {

// The longest line the marks below are worked out for: a board row holds 26 characters.
inline constexpr int MarkedLineLimit = 32;

// The marks a check gives a line of single characters against an answer of the same length,
// both passes exactly as a board's check makes them: every exact match correct; a letter found
// elsewhere decided from the line as it stands at that moment of the first pass (so the
// elsewhere marks of a repeated letter do not always fall on its left-most places); then the
// surplus elsewhere marks of a repeated letter taken back from the left. `givenCorrect` has bit
// p set for each place that already held a correct clue letter before the check (only line 1
// of a game with clues); those count as found from the start of the first pass.
// `out` receives line.size() marks, each Correct, Elsewhere or Absent.
void markLine(std::string_view answer, std::string_view line, std::uint32_t givenCorrect,
              Mark* out);
std::vector<Mark> markLine(std::string_view answer, std::string_view line,
                           std::uint32_t givenCorrect = 0);

// What a UFO line shows instead of its marks.
struct UfoCounts {
    int grey = 0;
    int red = 0;
    int green = 0;
    bool operator==(const UfoCounts&) const = default;
};
UfoCounts countsOf(const std::vector<Mark>& marks);

// One number for a line's marks: base 3, the first place the least significant digit
// (Absent 0, Elsewhere 1, Correct 2). Lines up to 20 characters fit.
std::uint32_t markCode(const Mark* marks, int n);
inline std::uint32_t markCode(const std::vector<Mark>& marks) {
    return markCode(marks.data(), static_cast<int>(marks.size()));
}
// One number for a UFO line's counts, red and green of a line of n: all a UFO game tells.
inline std::uint32_t countsCode(const UfoCounts& c, int n) {
    return static_cast<std::uint32_t>(c.green * (n + 1) + c.red);
}

} // namespace lexora
