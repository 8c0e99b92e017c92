#pragma once

#include "game/keymap.h"

#include <QKeyEvent>

namespace lexora {

// What a Qt key event is to a board: the one place the windows translate a Qt key; the game
// layer (moveOfKey) decides what it does.
struct KeyStroke {
    BoardKey key = BoardKey::None;
    char character = 0; // the letter ('A'..'Z') or digit of a BoardKey::Character
};

// Letters whatever the shift state; main-keyboard digits, also when Shift turned them into
// signs; Space, Esc, F5 and Backspace; every other key, the keypad's digits included, is
// BoardKey::None.
KeyStroke boardKeyOf(const QKeyEvent& event);

// Whether a pressed key types a character (letters, digits, signs, Space, Enter, Esc,
// Backspace, control characters) as opposed to Shift, the function keys, the arrows and the
// like, which type nothing.
bool typesCharacter(const QKeyEvent& event);

} // namespace lexora
