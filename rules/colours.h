#pragma once

#include <cstdint>

namespace lexora {

// Colours are stored as 0xBBGGRR (blue in the high byte), exactly as the game compares them:
// a letter's colour is its check state, so these values are tested for equality.
using Colour = std::uint32_t;

inline constexpr Colour ColourUnchecked = 0x000000;  // typed, not yet checked
inline constexpr Colour ColourCorrect = 0x008000;    // right place; clue letters; revealed answer
inline constexpr Colour ColourWrongPlace = 0x0000C0; // in the answer, elsewhere
inline constexpr Colour ColourGreyDark = 0xC0C0C0;   // back of even cells; grey letter on odd cells
inline constexpr Colour ColourGreyLight = 0xE0E0E0;  // back of odd cells; grey letter on even cells
inline constexpr Colour ColourUfoLetter = 0x404000;  // every letter of a checked UFO line

inline constexpr Colour ColourWindow = 0x404040; // window and panel background
inline constexpr Colour ColourWhite = 0xFFFFFF;

// Back colour of a cell by index: odd cells light, even cells dark.
constexpr Colour backColourOf(int index) {
    return index % 2 != 0 ? ColourGreyLight : ColourGreyDark;
}

// The grey an unnecessary letter takes: always the other grey than the cell's back.
constexpr Colour greyLetterOf(int index) {
    return index % 2 != 0 ? ColourGreyDark : ColourGreyLight;
}

constexpr bool isGrey(Colour c) {
    return c == ColourGreyDark || c == ColourGreyLight;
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
