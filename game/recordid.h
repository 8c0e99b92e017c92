#pragma once

#include "game/gameid.h"
#include "game/record.h"
#include "game/share.h"
#include "rules/constraints.h"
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

// A token bought during a game: how many lines were checked before it, and the lines it
// bought (one or five).
struct TokenBought {
    std::size_t afterLines = 0;
    int lines = 0;
    bool operator==(const TokenBought&) const = default;
};

// Everything a game's checks told, kept for the whole game: a line that a bought line later
// pushes off the board still belongs to it. It is the one list the modes judge a new line by,
// and the share, the letter row and the analysis read.
struct PlayedLines {
    std::vector<CheckedLine> lines; // in the order they were checked
    std::vector<TokenBought> tokens;
    bool operator==(const PlayedLines&) const = default;
    void clear() {
        lines.clear();
        tokens.clear();
    }
};

// Line `line` (from 0) of a board just after it was checked, read off the board: its letters,
// the marks it shows and its counts. A UFO line gives the counts it shows; a matched line,
// whose counts the board never writes, gives its length as correct. The clue places come from
// before the check (after it they are plain correct letters), and whether the player saw only
// counts from the options the check ran with.
CheckedLine checkedLineOf(const LineGame& game, int line, std::uint32_t givenCorrect, bool ufo);

// The rows a share shows for a game's checked lines and bought tokens, in order: each line's
// marks, or on a UFO board its three counts.
std::vector<SharedLine> sharedLinesOf(const PlayedLines& played, bool ufo);

} // namespace lexora
