#pragma once

#include "rules/text.h"

#include <string_view>

namespace lexora {

// The point sizes of the board windows' labels. The status line takes the smaller size once
// its trimmed caption is 65 characters or more, so that it stays on one line; the hint is
// larger once it shows the step.
constexpr int statusPointSize(std::string_view caption) {
    return trimmed(caption).size() < 65 ? 12 : 10;
}
constexpr int hintPointSize(bool revealed) {
    return revealed ? 18 : 12;
}

} // namespace lexora
