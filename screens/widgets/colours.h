#pragma once

#include "rules/board.h"

#include <cstdint>

namespace lexora {

// Colours are written as 0xBBGGRR (blue in the high byte), as the game's design gives them.
using Colour = std::uint32_t;

// The colours of the marks and of the cells' backs, as the Classic palette draws them.
inline constexpr Colour ColourUnchecked = 0x000000;  // typed, not yet checked
inline constexpr Colour ColourCorrect = 0x008000;    // right place; clue letters; revealed answer
inline constexpr Colour ColourWrongPlace = 0x0000C0; // in the answer, elsewhere
inline constexpr Colour ColourGreyDark = 0xC0C0C0;   // back of even cells; grey letter on odd cells
inline constexpr Colour ColourGreyLight = 0xE0E0E0;  // back of odd cells; grey letter on even cells
inline constexpr Colour ColourUfoLetter = 0x404000;  // every letter of a checked UFO line

inline constexpr Colour ColourWindow = 0x404040; // window and panel background
inline constexpr Colour ColourWhite = 0xFFFFFF;

// The two shades of a cell's back. A board alternates them by index, odd cells light and even
// cells dark, so that neighbours stay apart.
enum class Shade { Light, Dark };

constexpr Shade shadeOf(int index) {
    return index % 2 != 0 ? Shade::Light : Shade::Dark;
}

constexpr Colour backColourOf(Shade back) {
    return back == Shade::Light ? ColourGreyLight : ColourGreyDark;
}

// The colour a mark is drawn in on a back of the given shade. An absent letter takes the other
// grey than its back, so it stays readable but recedes.
constexpr Colour letterColourOf(Mark mark, Shade back) {
    switch (mark) {
    case Mark::Unchecked:
        break;
    case Mark::Correct:
        return ColourCorrect;
    case Mark::Elsewhere:
        return ColourWrongPlace;
    case Mark::Absent:
        return back == Shade::Light ? ColourGreyDark : ColourGreyLight;
    case Mark::UfoLetter:
        return ColourUfoLetter;
    }
    return ColourUnchecked;
}

// 0xBBGGRR to the usual red, green, blue components.
constexpr int redOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

} // namespace lexora
