/*
 * Turns Qt key events into what a board reads: boardKeyOf gives a BoardKey, plus the character for
 * letters and digits, and typesCharacter tells keys that type something from keys that type
 * nothing.
 */
#include "keys.h"

namespace lexora {

KeyStroke boardKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
    case Qt::Key_Space:
        return {BoardKey::Space};
    case Qt::Key_Escape:
        return {BoardKey::Esc};
    case Qt::Key_F5:
        return {BoardKey::F5};
    case Qt::Key_Backspace:
        return {BoardKey::Backspace};
    default:
        break;
    }
    // Letters come before the keypad test, so they map under any modifier; Key_A to Key_Z run in
    // order, so Key_C gives 'A' + 2 = 'C'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return {BoardKey::Character, static_cast<char>('A' + (key - Qt::Key_A))};
    // Keypad digits and anything else from the keypad stop here as BoardKey::None.
    if (event.modifiers() & Qt::KeypadModifier) return {};
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return {BoardKey::Character, static_cast<char>('0' + (key - Qt::Key_0))};
    // Shift on the digit row gives signs; the game ignores Shift, so these are digits.
    if (event.modifiers() & Qt::ShiftModifier) {
        // Indexed by digit: entry 0 is ')' for 0, entry 1 is '!' for 1, and so on.
        static constexpr int shifted[] = {Qt::Key_ParenRight,  Qt::Key_Exclam,    Qt::Key_At,
                                          Qt::Key_NumberSign,  Qt::Key_Dollar,    Qt::Key_Percent,
                                          Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,
                                          Qt::Key_ParenLeft};
        for (int digit = 0; digit < 10; ++digit)
            if (key == shifted[digit]) return {BoardKey::Character, static_cast<char>('0' + digit)};
    }
    return {};
}

bool typesCharacter(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Space:
        return true;
    default:
        break;
    }
    const QString text = event.text();
    // Any text counts as typing, control characters from Ctrl included, except text that starts
    // with DEL (0x7F).
    return !text.isEmpty() && text.at(0) != QChar(0x7F);
}

} // namespace lexora
