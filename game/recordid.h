#pragma once

#include "game/gameid.h"
#include "game/record.h"
#include "game/share.h"
#include "rules/linegame.h"

#include <vector>

namespace lexora {

// The identity of a recorded game: its options, its answer as drawn and the draws that shaped
// it (the Super Plus step, the clue pattern), read from the record alone.
GameIdentity identityOf(const GameRecord& record);

// The options a game of this identity starts with (the lengths, kind and variants it names).
GameOptions optionsOf(const GameIdentity& identity, const GameOptions& from);

// The draws a start of this identity consumes once its answer is given: the Super Plus step's
// and the clue pattern's, in the order the start makes them.
std::vector<float> drawsOf(const GameIdentity& identity);

// The checked lines of a board as a share shows them: each line's marks, or on a UFO board
// its three counts. The answer row and unchecked lines are not read.
std::vector<SharedLine> sharedLinesOf(const LineGame& game, bool ufo);

} // namespace lexora
