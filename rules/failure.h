#pragma once

#include <limits>
#include <stdexcept>
#include <string>

namespace lexora {

// A run-time failure of the game: a cell index outside the board, a value outside a scroll
// bar's range, a 16-bit counter overflowing. The handlers that can fail catch exactly this and
// show their one fixed message; anything else is a programming error and is not swallowed.
class RuleFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The game's counters are 16-bit signed; passing their range is a failure, never wrap-around.
inline int add16(int a, int b) {
    const long sum = static_cast<long>(a) + b;
    if (sum > std::numeric_limits<short>::max() || sum < std::numeric_limits<short>::min())
        throw RuleFailure("overflow");
    return static_cast<int>(sum);
}

} // namespace lexora
