#pragma once

#include "game/move.h"

#include <cstdint>
#include <optional>

namespace lexora {

// A key of the keyboard as a board hears it, named for what it is rather than by any
// platform's key codes: a window says once which of these a key event is, and the game decides
// what it does.
enum class BoardKey : std::uint8_t {
    None,      // a key the game does not read: Shift, the arrows, the keypad's digits...
    Character, // a letter key (its upper-case letter whatever the shift state) or a digit key
               // of the main keyboard (its digit, also while Shift turns it into a sign)
    Space,
    Esc,
    F5,
    Backspace,
};

// Which edge of a key stroke: the game reads Space, Esc and Backspace as they go down, the
// letters, the digits and F5 as they come up.
enum class KeyEdge : std::uint8_t { Down, Up };

// The move one edge of a key stroke makes on a board, or none. `character` is the letter or
// digit of a BoardKey::Character and is ignored otherwise.
constexpr std::optional<Move> moveOfKey(BoardKey key, char character, KeyEdge edge) {
    const bool down = edge == KeyEdge::Down;
    switch (key) {
    case BoardKey::Character:
        if (down || !isTypingKey(character)) return std::nullopt;
        return Move::type(character);
    case BoardKey::Space:
        return down ? std::optional(Move::space()) : std::nullopt;
    case BoardKey::Esc:
        return down ? std::optional(Move::esc()) : std::nullopt;
    case BoardKey::Backspace:
        return down ? std::optional(Move::backspace()) : std::nullopt;
    case BoardKey::F5:
        return down ? std::nullopt : std::optional(Move::f5());
    case BoardKey::None:
        break;
    }
    return std::nullopt;
}

} // namespace lexora
