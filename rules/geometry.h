#pragma once

namespace lexora {

// The horizontal board's cells are 1..312: eleven trial rows and the answer row of 26.
inline constexpr int HorizontalLastCell = 312;
// A checked UFO line shows its counts in the five places after its letters (two free, then the
// grey, red and green counts), so a UFO answer is that much shorter than the line's room.
inline constexpr int UfoCountColumns = 5;
// A vertical column holds 16 characters; with UFO, 11, which keeps room for the counts.
inline constexpr int VerticalColumnCap = 16;
inline constexpr int VerticalUfoColumnCap = VerticalColumnCap - UfoCountColumns;

// What differs between the horizontal board and the two layouts of the vertical board.
// The line game is written once over these numbers: a "line" is a row of the horizontal board
// and a column of the vertical one.
struct BoardGeometry {
    bool vertical = false;
    int stride = 26;                   // cells from one line's start to the next
    int trialLines = 11;               // lines the player can type
    int trialEnd = 286;                // the last cell of the trial area (E)
    int answerBase = 286;              // answer character i (from 1) is kept in cell answerBase + i
    int lastCell = HorizontalLastCell; // the board's cells are 1..lastCell
    // Checking the last trial line ends the game. In the narrow vertical layout the answer
    // column directly follows the last trial column instead, and simply opens after it.
    bool lastLineEndsGame = true;
    // The narrow layout marks its answer column correct at the start (it opens like a line).
    bool answerPreMarked = false;

    static constexpr BoardGeometry horizontal() { return {}; }
    static constexpr BoardGeometry verticalWide() {
        return {true, 16, 21, 336, 336, 352, true, false};
    }
    static constexpr BoardGeometry verticalNarrow() {
        return {true, 16, 16, 256, 256, 352, false, true};
    }
    // The vertical layout follows the display's column limit: Wide for 26, Narrow otherwise.
    static constexpr BoardGeometry verticalFor(int maxLimit) {
        return maxLimit == 26 ? verticalWide() : verticalNarrow();
    }

    // The vertical board's narrow layout: 16 trial columns, the answer in column 16.
    constexpr bool narrow() const { return vertical && !lastLineEndsGame; }

    constexpr int lineStart(int line) const { return stride * line + 1; } // line from 0
    constexpr int lineOf(int cell) const { return (cell - 1) / stride; }
    constexpr int positionOf(int cell) const { return (cell - 1) % stride; } // from 0
    constexpr int answerCell(int i) const { return answerBase + i; }         // i from 1
    // The characters the answer row (column) holds: one line's worth.
    constexpr int answerRoom() const { return stride; }
    // The last cell the first pass of a check may reach from line start s.
    constexpr int passLimit(int s) const { return vertical ? s + stride - 1 : trialEnd; }
    // The longest own answer this board takes.
    constexpr int ownLimit(int maxLimit, bool ufo) const {
        if (vertical) return ufo ? VerticalUfoColumnCap : VerticalColumnCap;
        return ufo ? maxLimit - UfoCountColumns : maxLimit;
    }
};

// The lines a board offers a game before any is bought: 11 on the horizontal board, and on the
// vertical one what its layout for the column limit holds (21 wide, 16 narrow). Every count of
// lines available starts from here, so the board, the share and the history agree.
constexpr int linesOnOffer(bool vertical, int maxLimit) {
    return vertical ? BoardGeometry::verticalFor(maxLimit).trialLines
                    : BoardGeometry::horizontal().trialLines;
}

// The lines a life token buys: one for each of the first five, five for each of the others.
constexpr int linesBoughtBy(int token) {
    return token < 5 ? 1 : 5;
}

} // namespace lexora
