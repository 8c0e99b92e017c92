/*
 * Turns the text of an owntype line into OwnKey pairs of a key code and the typed character, as a
 * US keyboard would give them. parseOwnKeys reads the text once. A brace group names a special
 * key. Anything else is decoded by nextCharacter as one UTF-8 character and given its key code by
 * keyCodeOf. A character that no key types still becomes a key, with code 0 and the character
 * itself.
 */
#include "scriptkeys.h"

namespace lexora::script {

namespace {

// The key code a character's key carries on a US keyboard; 0 where no key types it.
int keyCodeOf(int ch) {
    // Either case of a letter gives the upper-case code, so 'q' gives 81, the same as 'Q'.
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
    if (isUpperLetter(ch) || isDigitCharacter(ch) || ch == ' ') return ch;
    constexpr std::string_view shiftedDigits = ")!@#$%^&*(";
    // Shifted digits share their digit's key: '!' is found at 1 and gives '1', and ')' at 0 gives
    // '0'. The ch < 0x80 test stops a larger code point, narrowed to char, from matching one of
    // these.
    if (const auto at = shiftedDigits.find(static_cast<char>(ch));
        ch < 0x80 && at != std::string_view::npos)
        return '0' + static_cast<int>(at);
    switch (ch) {
    case ';':
    case ':':
        return 186;
    case '=':
    case '+':
        return 187;
    case ',':
    case '<':
        return 188;
    case '-':
    case '_':
        return 189;
    case '.':
    case '>':
        return 190;
    case '/':
    case '?':
        return 191;
    case '`':
    case '~':
        return 192;
    case '[':
    case '{':
        return 219;
    case '\\':
    case '|':
        return 220;
    case ']':
    case '}':
        return 221;
    case '\'':
    case '"':
        return 222;
    default:
        return 0;
    }
}

// One UTF-8 character from text at i (advancing i); a stray byte stands for itself.
int nextCharacter(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The lead byte gives the count of continuation bytes. For é, C3 A9, extra is 1 and cp starts
    // at C3 & 1F = 3, then becomes (3 << 6) | 29 = E9.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // A sequence cut short by the end of the text gives the lead byte alone.
    if (extra == 0 || i + static_cast<std::size_t>(extra) > text.size()) return lead;
    int cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        // A byte that is not 10xxxxxx ends the decoding with the lead byte alone. Since i has only
        // passed the lead, the following bytes are read again as characters of their own.
        if ((b & 0xC0) != 0x80) return lead;
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra);
    return cp;
}

} // namespace

std::optional<std::vector<OwnKey>> parseOwnKeys(std::string_view text) {
    std::vector<OwnKey> keys;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            const auto close = text.find('}', i);
            if (close == std::string_view::npos) return std::nullopt;
            const std::string_view name = text.substr(i + 1, close - i - 1);
            // An unclosed brace, or an empty or unknown name such as {} or {Tab}, rejects the
            // whole text.
            if (name == "Enter")
                keys.push_back({KeyEnter, KeyEnter});
            else if (name == "Esc")
                keys.push_back({KeyEsc, KeyEsc});
            else if (name == "Backspace")
                keys.push_back({KeyBackspace, KeyBackspace});
            else if (name == "Delete")
                keys.push_back({KeyDelete, 0}); // types no character
            else
                return std::nullopt;
            i = close + 1;
            continue;
        }
        const int ch = nextCharacter(text, i);
        keys.push_back({keyCodeOf(ch), ch});
    }
    return keys;
}

} // namespace lexora::script
