#pragma once

#include "game/gameid.h"
#include "game/record.h"
#include "game/share.h"
#include "rules/linegame.h"

#include <vector>

namespace lexora {

// The identity of a recorded game: its options, its answer as drawn and the draws that shaped
// it (the Super Plus step, the clue pattern), its level and the modes it still counts as, read
// from the record alone.
GameIdentity identityOf(const GameRecord& record);

// The options a game of this identity starts with (the lengths, kind and variants it names).
GameOptions optionsOf(const GameIdentity& identity, const GameOptions& from);

// The draws a start of this identity consumes once its answer is given: the Super Plus step's
// and the clue pattern's, in the order the start makes them.
std::vector<float> drawsOf(const GameIdentity& identity);

// One line of a game as it stood when it was checked, kept for the whole game: a line that a
// bought line later pushes off the board still belongs to it (the share and the letter row
// read every one). A row for a token bought holds no cells.
struct PlayedLine {
    std::vector<Cell> cells; // the line's characters with their marks, as checked
    int correct = 0;         // what the line says in counts (a UFO board's own words)
    int elsewhere = 0;
    int absent = 0;
    int bought = 0; // lines a token bought at this point instead of a check
    bool operator==(const PlayedLine&) const = default;
};

// Line `line` (from 0) of a board just after it was checked. A UFO line gives the counts it
// shows; a matched line, whose counts the board never writes, gives its length as correct.
PlayedLine checkedLineOf(const LineGame& game, int line);

// The rows a share shows for a game's checked lines and bought tokens, in order: each line's
// marks, or on a UFO board its three counts.
std::vector<SharedLine> sharedLinesOf(const std::vector<PlayedLine>& lines, bool ufo);

} // namespace lexora
