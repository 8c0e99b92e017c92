#pragma once

#include <cstdint>

namespace lexora {

// One thing a player does to the board in front of them. A window, the keyboard, the script
// driver and a saved game all speak these same values, and the session applies every one of
// them through one entry point, so that a game is exactly its start and its moves.
struct Move {
    enum class Kind : std::uint8_t {
        Type,       // a letter or digit key (value: its key code, 'A'..'Z' or '0'..'9')
        Space,      // the Space key, or a character key pressed on a button: the next click
                    // of Start or Home is the key's own and is swallowed
        Esc,        // the Esc key: shows the answer (an own word stays hidden)
        F5,         // the F5 key: the status line on or off
        Backspace,  // takes back the letter typed last
        Erase,      // the right mouse button on a cell (value: the cell)
        Token,      // a click on a life token (value: 0..9)
        Hint,       // a click on the hint label
        Start,      // the board's Start / New button
        ClearSpace, // a button pressed on purpose from the keyboard (Enter, Home): a pending
                    // Space no longer swallows its click
    };

    Kind kind = Kind::Type;
    int value = 0;

    static constexpr Move type(int keyCode) { return {Kind::Type, keyCode}; }
    static constexpr Move space() { return {Kind::Space, 0}; }
    static constexpr Move esc() { return {Kind::Esc, 0}; }
    static constexpr Move f5() { return {Kind::F5, 0}; }
    static constexpr Move backspace() { return {Kind::Backspace, 0}; }
    static constexpr Move erase(int cell) { return {Kind::Erase, cell}; }
    static constexpr Move token(int token) { return {Kind::Token, token}; }
    static constexpr Move hint() { return {Kind::Hint, 0}; }
    static constexpr Move start() { return {Kind::Start, 0}; }
    static constexpr Move clearSpace() { return {Kind::ClearSpace, 0}; }

    bool operator==(const Move&) const = default;
};

// Keys that type into a line: the key codes of the letters and of the main-keyboard digits.
constexpr bool isTypingKey(int keyCode) {
    return (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9');
}

} // namespace lexora
