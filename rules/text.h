#pragma once

#include <string>
#include <string_view>

namespace lexora {

// The game trims the texts it reads of spaces at both ends; the files and scripts it reads
// also count the tab as a blank.
inline constexpr std::string_view Spaces = " ";
inline constexpr std::string_view SpacesAndTabs = " \t";

constexpr std::string_view trimmed(std::string_view s, std::string_view blanks = Spaces) {
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

constexpr std::string_view trimmedEnd(std::string_view s, std::string_view blanks = Spaces) {
    const auto last = s.find_last_not_of(blanks);
    return last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1);
}

// Trims blanks at both ends, as the game trims every text it reads.
inline std::string trimBlanks(std::string_view text) {
    return std::string(trimmed(text));
}

} // namespace lexora
