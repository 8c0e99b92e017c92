#pragma once

#include "game/gameid.h"

#include <string>

namespace lexora {

// How a player reads the kind of a game, the same wherever a game is named: the offer of an
// unfinished game, the statistics' selections and last games, the shared result and the
// figures printed by --stats. The kind alone ("Words Reverse", "Own word"), then a UFO game's
// kind ("UFO Numbers").
std::string kindName(AnswerKind kind);
std::string gameKindName(AnswerKind kind, bool ufo);

// An answer's length in what its kind is made of: "5 letters", "6 digits", "7 characters".
std::string answerLengthName(AnswerKind kind, int length);

} // namespace lexora
