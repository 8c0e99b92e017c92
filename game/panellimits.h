#pragma once

#include "game/controls.h"
#include "rules/geometry.h"

// The numbers and texts the options panel's reactions share; not part of its interface.
namespace lexora::panel {

// The length range the vertical board allows: a whole column, 14 for words, less beside UFO
// counts.
inline constexpr int VerticalLimit = VerticalColumnCap;
inline constexpr int VerticalWordsLimit = 14;
inline constexpr int VerticalUfoLimit = VerticalUfoColumnCap;
inline constexpr int WordsLimit = 14;
inline constexpr int WordsUfoLimit = 9;
inline constexpr int LongestMinLength = MinLengthTop;
inline constexpr int ClueLimit =
    9; // clue letters exist up to this length; beyond it All Blank is forced

// The move boxes' tooltips once Vertical has been clicked: rows move left and right, columns
// up and down.
inline constexpr const char* MoveLeftTip =
    "  Each Letter of the answer  moves one step LEFT - 2nd  to 1st,   3rd to 2nd, ... first "
    "becomes last.   FOR EVERY ROW.   ";
inline constexpr const char* MoveRightTip =
    "   Each Letter of the answer  moves one step RIGHT - 1st  to 2nd,   2nd to 3rd, ... last "
    "becomes first.   FOR EVERY ROW.   ";
inline constexpr const char* MoveUpTip =
    "  Each Letter of the answer  moves one step UP - 2nd  to 1st,   3rd to 2nd, ... first "
    "becomes last.   FOR EVERY COLUMN.   ";
inline constexpr const char* MoveDownTip =
    "   Each Letter of the answer  moves one step DOWN - 1st  to 2nd,   2nd to 3rd, ... last "
    "becomes first.   FOR EVERY COLUMN.   ";

} // namespace lexora::panel
