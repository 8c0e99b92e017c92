#pragma once

#include "rules/board.h"
#include "rules/linegame.h"

#include <string>
#include <string_view>
#include <vector>

namespace lexora {

// The board in words, for players who listen to it rather than look: each shown line with
// its cells' characters and what the check made of them, and one sentence for a line just
// checked. Everything is read off the cells as the rules left them.

// What a cell tells, by its letter and its mark.
enum class CellState { Empty, Typed, Correct, Elsewhere, Absent, UfoLetter };
CellState cellState(const Cell& cell);
// "empty", "typed", "correct", "elsewhere", "absent", "UFO letter".
std::string_view stateWord(CellState state);

// How a board is cut into lines: `stride` cells a line, cells 1..lastCell, the first
// `trialLines` lines typed by the player (any line after them holds the answer), and the
// running answer's length, which says where a checked UFO line keeps its counts.
struct LineShape {
    int stride = 26;
    int lastCell = HorizontalLastCell;
    int trialLines = 11;
    int answerLength = 0;
};
LineShape lineShape(const LineGame& game);

struct SpokenCell {
    int index = 0;    // the board's cell index
    std::string name; // "S correct", "empty", "3 absent" for a UFO count
};
struct SpokenLine {
    int line = 0;     // from 0
    std::string name; // "Line 3: S correct, U elsewhere, N absent" or "Answer: S correct, …"
    std::vector<SpokenCell> cells;
};

// Every line with a shown cell, top to bottom (left to right on the vertical board). The
// board's extra label (cell 0) belongs to no line. In a checked UFO line the letters are
// named without their marks and the three counts follow as cells of their own.
std::vector<SpokenLine> spokenLines(const Board& board, const LineShape& shape);

// One sentence for the line the game checked last: its number, its characters with their
// states (in UFO games the letters and the three counts), then "solved", or "out of lines,
// the answer was …" when it was the last line, or nothing more. Empty before any check.
std::string checkSentence(const LineGame& game);

} // namespace lexora
