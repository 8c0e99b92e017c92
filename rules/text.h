#pragma once

#include <string>
#include <string_view>

namespace lexora {

// The game trims the texts it reads of spaces at both ends; the files and scripts it reads
// also count the tab as a blank.
inline constexpr std::string_view Spaces = " ";
inline constexpr std::string_view SpacesAndTabs = " \t";

// A blank of the set: the sets are one or two characters, so a plain loop beats a search
// (the word-list reader trims every field of a file with this).
constexpr bool isBlankOf(char c, std::string_view blanks) {
    for (const char b : blanks)
        if (c == b) return true;
    return false;
}

constexpr std::string_view trimmed(std::string_view s, std::string_view blanks = Spaces) {
    std::size_t first = 0;
    std::size_t last = s.size();
    while (first < last && isBlankOf(s[first], blanks))
        ++first;
    while (last > first && isBlankOf(s[last - 1], blanks))
        --last;
    return s.substr(first, last - first);
}

constexpr std::string_view trimmedEnd(std::string_view s, std::string_view blanks = Spaces) {
    std::size_t last = s.size();
    while (last > 0 && isBlankOf(s[last - 1], blanks))
        --last;
    return s.substr(0, last);
}

// Trims blanks at both ends, as the game trims every text it reads.
inline std::string trimBlanks(std::string_view text) {
    return std::string(trimmed(text));
}

} // namespace lexora
