#pragma once

#include "game/gameid.h"

#include <optional>
#include <string>
#include <string_view>

namespace lexora {

class WordList;

// A day of the proleptic Gregorian calendar, as the player's own calendar names it.
struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const CalendarDate&) const = default;
};

// Reads exactly "YYYY-MM-DD" naming a real date (years 1000..9999); anything else is nullopt.
std::optional<CalendarDate> parseCalendarDate(std::string_view text);
std::string formatCalendarDate(CalendarDate date);
// Days since 1970-01-01: consecutive dates differ by exactly 1, whatever the clocks did.
long dayNumber(CalendarDate date);
CalendarDate dateOfDayNumber(long days);

// The daily game's options: a five-letter word on the horizontal board, in the Normal family,
// without clue letters, moves or steps.
inline constexpr int DailyLength = 5;

struct DailyChoice {
    std::optional<GameIdentity> identity;
    std::string problem; // why there is no daily game for this date and list
};

// The game of a date, the same for every player on that date with the same word list. The
// answer is the candidate word (five letters A-Z) whose hash with the date string is the
// highest, so neither the list's order nor its duplicates matter, and a list that gains or
// loses words changes only the dates that the added word wins or the removed word held.
DailyChoice dailyGame(std::string_view date, const WordList& words);

} // namespace lexora
