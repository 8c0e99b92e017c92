#pragma once

#include "game/gameid.h"

#include <optional>
#include <string>
#include <string_view>

namespace lexora {

// The names of what describes a game (game/gameid.h), each written in one place: the keys the
// history's rows and its export store, and the names a player reads.

// How a player reads the kind of a game, the same wherever a game is named: the offer of an
// unfinished game, the statistics' selections and last games, the shared result and the
// figures printed by --stats. The kind alone ("Words Reverse", "Own word"), then a UFO game's
// kind ("UFO Numbers").
std::string kindName(AnswerKind kind);
std::string gameKindName(AnswerKind kind, bool ufo);

// Keys as the stored rows and the export write them ("normal", "words", "vertical"), and back.
std::string familyKey(Family family);
std::string kindKey(AnswerKind kind);
std::string boardKey(BoardKind board);
std::optional<Family> familyFromKey(std::string_view key);
std::optional<AnswerKind> kindFromKey(std::string_view key);
std::optional<BoardKind> boardFromKey(std::string_view key);
// The modes as the record, the rows and the export write them: "hard", "strict",
// "hard strict", or empty for none. Back: nothing for a text that names anything else.
std::string modesKey(GameModes modes);
std::optional<GameModes> modesFromKey(std::string_view key);

// The titles of the statistics' selections: "UFO Nuvo", "Vertical board", "Hard mode".
std::string familyTitle(Family family);
std::string boardTitle(BoardKind board);
std::string modeTitle(bool strict);
// The modes a game was held to as a player reads them beside its kind: "Hard", "Strict",
// "Hard, Strict", or empty for none (the share's marker and the last games write them so).
std::string modesName(GameModes modes);

// An answer's length in what its kind is made of: "5 letters", "6 digits", "7 characters".
std::string answerLengthName(AnswerKind kind, int length);

} // namespace lexora
