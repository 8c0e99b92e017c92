#pragma once

#include "options.h"

#include <string>

namespace lexora {

// The status line: the score with the active options put in front of it, last-tested first.
// verticalBoard names the moves as the vertical board does ("Move Down", "Move Up").
std::string buildStatusLine(const GameOptions& options, int score, bool verticalBoard);

} // namespace lexora
