#pragma once

#include "game/family.h"
#include "rules/board.h"
#include "screens/widgets/colours.h"

#include <QRect>
#include <QString>

#include <array>
#include <string_view>
#include <vector>

namespace lexora {

// The five help pages as data: their titles, example boards, notes and the lines that join
// notes to cells. HelpPageWindow draws any of them; nothing here knows about widgets.

// The example boards' cells are drawn as the game's boards draw marks, on the light grey only.
inline constexpr Colour ColourHelpPage = 0xC0C0C0;
inline constexpr Colour ColourHelpTitle = 0x8080FF; // behind the white title text

// Geometry shared by every example board, in twips.
namespace helpgeom {
inline constexpr int CellWidth = 735;
inline constexpr int CellHeight = 615;
inline constexpr int ColumnPitch = 960;
inline constexpr int LinePitch = 840;
inline constexpr int FirstLineTop = 3240;
inline constexpr int LeftBoard = 1080;  // first column of a left (or only) board
inline constexpr int RightBoard = 8520; // first column of a right board
// The frame stands 120 twips out from the cells all round and is as wide and tall as its
// columns and lines at their pitch, plus one grid line.
inline constexpr int FrameMargin = 120;
inline constexpr int GridLine = 15;
} // namespace helpgeom

// A point on a rectangle's edge: the middle of a side, a corner, or Auto for the side that
// faces the other end of the line.
enum class Anchor { Auto, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

// Something on a board a line points at: a cell (line and column from 1), a whole line
// (column 0) or the whole board (line 0). Boards are numbered from 0 in the page's order.
struct BoardSpot {
    int board = 0;
    int line = 0;
    int column = 0;
    Anchor anchor = Anchor::Auto;
};

struct HelpTitle {
    QString text;
    qreal points = 21.75;
};

// An example board. Each line is written as its cells, "A g, B g, C g": the character and its
// colour letter (g grey, R red, G green, t teal).
struct HelpBoard {
    int left = helpgeom::LeftBoard;
    std::vector<std::string_view> lines;
    QString caption; // under the board; empty for none
};

// One line from a note to a spot; `from` picks where it leaves the note (Auto: the nearest
// point of the note's frame).
struct NoteJoin {
    BoardSpot to;
    Anchor from = Anchor::Auto;
};

struct HelpNote {
    QRect twips; // the rounded frame; the text wraps inside it
    QString text;
    qreal points = 12;
    std::vector<NoteJoin> joins;
};

// An arrow from one cell to another, head at `to`.
struct HelpArrow {
    BoardSpot from;
    BoardSpot to;
};

struct HelpPage {
    int number = 0; // 5 to 9, the page's window
    std::array<HelpTitle, 4> titles;
    int titleWidth = 10935;
    std::vector<HelpBoard> boards;
    std::vector<HelpNote> notes;
    std::vector<HelpArrow> arrows;
    std::vector<BoardSpot> arrowheads; // a lone head pointing down onto the spot's top
    int next = 0;                      // the page Next leads to; 0 when the page has no Next
    int back = 0;                      // the page Back leads to; 0 when the page has no Back
};

// The pages by number: 5, 6, 7 and 9 for the Normal family (read in that order), 8 for UFO.
// Any other number is a std::out_of_range.
const HelpPage& helpPage(int number);
inline constexpr std::array<int, 5> HelpPageNumbers = {5, 6, 7, 8, 9};
// The first page How to Play opens for a family (1 Normal, 2 UFO); 0 for none.
int firstHelpPage(Family family);

// One parsed cell of a board line.
struct HelpCell {
    QString text;
    Mark mark = Mark::Absent;
};
// "A g, B R" -> its cells; std::invalid_argument when a cell is not a character, a blank and
// one of the colour letters: g grey (absent), R red (elsewhere), G green (correct), t teal (a
// UFO line's letter).
std::vector<HelpCell> parseHelpLine(std::string_view line);

// Where things lie on a page, in twips.
QRect helpCellRect(const HelpBoard& board, int line, int column);
QRect helpFrameRect(const HelpBoard& board);
// The rectangle a spot stands for: a cell, the cells of a line, or the board's frame.
QRect helpSpotRect(const HelpPage& page, const BoardSpot& spot);

} // namespace lexora
