/*
 * Picks the daily game from a date and the word list. The date is read and written back as
 * YYYY-MM-DD, every five-letter A–Z word is hashed with it, and the word with the highest hash
 * becomes the answer of a fixed Words game on the horizontal board. The calendar helpers convert
 * between dates and a running day count in both directions.
 */
#include "game/daily.h"

#include "rules/wordlist.h"

#include <cstdint>
#include <cstdio>

namespace lexora {

namespace {

// The Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool leapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The caller must pass a month of 1 to 12, or days[m - 1] leaves the array.
    return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

std::uint64_t hashDateWord(std::string_view date, std::string_view word) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    const auto add = [&](std::string_view s) {
        for (const char c : s) {
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001B3ULL;
        }
    };
    add("lexora daily ");
    add(date);
    h ^= 0xFF; // a separator no date or word holds
    h *= 0x100000001B3ULL;
    add(word);
    // FNV alone mixes its last bytes poorly; the finaliser spreads them over the whole value.
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
    return h ^ (h >> 31);
}

bool dailyCandidate(std::string_view word) {
    // Words with lowercase letters, digits or another length are never drawn.
    if (word.size() != DailyLength) return false;
    for (const char c : word)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

} // namespace

std::optional<CalendarDate> parseCalendarDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // Returns -1 for a field with a non-digit, which the range checks below then reject; the month
    // is checked before daysInMonth is called, so its table index stays in range.
    const auto number = [&](std::size_t from, std::size_t count) {
        int v = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    const CalendarDate d{number(0, 4), number(5, 2), number(8, 2)};
    if (d.year < 1000 || d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > daysInMonth(d.year, d.month))
        return std::nullopt;
    return d;
}

std::string formatCalendarDate(CalendarDate d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// Howard Hinnant's days-from-civil and its inverse.
long dayNumber(CalendarDate d) {
    // January and February count as months of the previous year, so a leap day falls at the end of
    // the counted year; tracing 1970-01-01 gives y 1969, doy 306, doe 135080 and a result of 0.
    const int y = d.month <= 2 ? d.year - 1 : d.year;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153L * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CalendarDate dateOfDayNumber(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

DailyChoice dailyGame(std::string_view date, const WordList& words) {
    const auto parsed = parseCalendarDate(date);
    if (!parsed) return {std::nullopt, "A daily game needs a date written YYYY-MM-DD."};
    const std::string canonical = formatCalendarDate(*parsed);
    std::string_view best;
    std::uint64_t bestHash = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (!dailyCandidate(word)) continue;
        const std::uint64_t h = hashDateWord(canonical, word);
        // Ties (never seen in practice) go to the word first in alphabetical order, so that
        // even then the list's order does not matter.
        if (best.empty() || h > bestHash || (h == bestHash && word < best)) {
            best = word;
            bestHash = h;
        }
    }
    // best stays empty only when no word passed dailyCandidate, since every candidate has five
    // characters.
    if (best.empty()) return {std::nullopt, "The word list has no five-letter words."};
    GameIdentity g;
    g.family = Family::Normal;
    g.kind = AnswerKind::Words;
    g.board = BoardKind::Horizontal;
    g.minLength = DailyLength;
    g.maxLength = DailyLength;
    g.answer = std::string(best);
    return {std::move(g), {}};
}

} // namespace lexora
