#pragma once

#include <QKeyEvent>

namespace lexora {

// The key code a released key carries for the game: letters 65..90 whatever the shift state,
// main-keyboard digits 48..57 (also when Shift turned them into symbols), F5 116; 0 for every
// other key, keypad digits included.
int gameKeyCode(const QKeyEvent& event);

// The character code a pressed key carries for the game: Space 32, Esc 27, 0 otherwise.
int gameCharCode(const QKeyEvent& event);

// Whether a pressed key types a character (letters, digits, signs, Space, Enter, Esc,
// Backspace, control characters) as opposed to Shift, the function keys, the arrows and the
// like, which type nothing.
bool typesCharacter(const QKeyEvent& event);

} // namespace lexora
