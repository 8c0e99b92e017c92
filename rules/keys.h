#pragma once

namespace lexora {

// The key and character codes the game listens to, as the platform's keyboard events carry
// them: key-press events carry the character (Space, Esc, Enter, Backspace), key-down and
// key-up events the key (letters 65..90 whatever the shift state, main-keyboard digits 48..57,
// Delete, F5).
inline constexpr int KeyBackspace = 8;
inline constexpr int KeyEnter = 13;
inline constexpr int KeyEsc = 27;
inline constexpr int KeySpace = 32;
inline constexpr int KeyDelete = 46;
inline constexpr int KeyF5 = 116;

// The characters an answer is made of, by their codes: the letter keys' codes are their
// upper-case letters, the main-keyboard digits' codes their digits.
constexpr bool isUpperLetter(int c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool isDigitCharacter(int c) {
    return c >= '0' && c <= '9';
}

} // namespace lexora
