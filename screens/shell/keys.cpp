/*
 * Turns Qt key events into the game's key codes: letters, main-row digits, F5, Space and Escape. A
 * key the game ignores gets 0.
 */
#include "keys.h"

#include "rules/linegame.h"

namespace lexora {

int gameKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_F5) return KeyF5;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    // Keypad digits return 0, so only the main row types digits; letters pass above whatever the
    // modifiers are.
    if (event.modifiers() & Qt::KeypadModifier) return 0;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    // Shift on the digit row gives symbols; the game ignores Shift, so these are digits.
    if (event.modifiers() & Qt::ShiftModifier) {
        // The table is indexed by digit. Shift+1 reports Key_Exclam at index 1 and returns '1'.
        // Key_ParenRight sits at index 0 because Shift+0 gives ')'.
        static constexpr int shifted[] = {Qt::Key_ParenRight,  Qt::Key_Exclam,    Qt::Key_At,
                                          Qt::Key_NumberSign,  Qt::Key_Dollar,    Qt::Key_Percent,
                                          Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,
                                          Qt::Key_ParenLeft};
        for (int digit = 0; digit < 10; ++digit)
            if (key == shifted[digit]) return '0' + digit;
    }
    return 0;
}

int gameCharCode(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Space) return KeySpace;
    if (event.key() == Qt::Key_Escape) return KeyEsc;
    return 0;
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
    // Any other key counts only when it yields text whose first character is not DEL.
    return !text.isEmpty() && text.at(0) != QChar(0x7F);
}

} // namespace lexora
