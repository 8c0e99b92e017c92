#pragma once

#include "game/gameid.h"
#include "rules/constraints.h"

#include <string>
#include <vector>

namespace lexora {

// What a checked character said, and nothing of which character it was.
enum class CheckMark { Correct, Elsewhere, Absent };

// One row of a shared game: a checked line's marks, or on a UFO board its three counts; or,
// where a life token was bought, the lines it bought (no marks then).
struct SharedLine {
    std::vector<CheckMark> marks;
    int correct = 0; // UFO counts
    int elsewhere = 0;
    int absent = 0;
    int bought = 0; // lines a token bought at this point of the game; 0 for a checked line
};

// The glyphs a shared result is drawn with, following the board's palette.
enum class ShareGlyphs {
    Classic,      // green, red and white squares, as the board's colours
    HighContrast, // blue, orange and black squares
    ColourBlind,  // blue, orange and white squares
    Plain,        // '#', 'o' and '.', for anywhere emoji do not show
};

struct SharedGame {
    GameIdentity identity; // gives the id and the variant marker; the answer is never shown
    std::string dailyDate; // "YYYY-MM-DD" for a daily game, else empty
    bool won = false;
    int linesUsed = 0;
    int linesAvailable = 0; // the lines there were, bought ones included
    std::vector<SharedLine> lines;
};

// "Lexora 1-ABCD-EFGH 4/11 Plus", then one row per checked line, lines pushed off the board by
// bought lines included, and a "+1 line" / "+5 lines" row where a token was bought. Spoiler-free by
// construction: nothing in a SharedGame holds a guessed character, and the answer appears
// only inside the obfuscated id.
std::string shareText(const SharedGame& game, ShareGlyphs glyphs);

// The variants a game was played with, as the share text names them ("UFO, Move Left,
// Super Plus"), the modes it held to the end last ("Hard, Strict"), or empty for a plain game.
std::string variantMarker(const GameIdentity& identity);

} // namespace lexora
