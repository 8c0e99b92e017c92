/*
 * Holds a new line to what earlier checked lines told. checkedLine keeps a line's marks and counts
 * from checking it against the answer, and agreesWith marks the same letters again with a
 * candidate as the answer and compares the results. refusal applies the hard rules and then the
 * strict test to the earlier lines, and returns the first reason it finds. brokenRule words a
 * broken rule with ordinal, timesOf and numberWord.
 */
#include "constraints.h"

#include <algorithm>
#include <array>

namespace lexora {

namespace {

bool found(Mark m) {
    return m == Mark::Elsewhere || m == Mark::Correct;
}

std::string numberWord(int n) {
    static constexpr std::array<const char*, 11> words{
        "no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    // Numbers above ten, or below zero, fall back to digits: 12 gives "12".
    return n >= 0 && n < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(n)]
                                                        : std::to_string(n);
}

// "E", "two Es": how often a letter is to be used.
std::string timesOf(char letter, int n) {
    // One use names just the letter; 3 with 'E' gives "three Es".
    return n == 1 ? std::string(1, letter) : numberWord(n) + " " + letter + "s";
}

int countIn(std::string_view s, char c) {
    return static_cast<int>(std::count(s.begin(), s.end(), c));
}

std::string countsText(const UfoCounts& c) {
    return std::to_string(c.green) + " green, " + std::to_string(c.red) + " red and " +
           std::to_string(c.grey) + " grey";
}

// What one line's marks say of the answer, first the places, then how often each letter is
// used, then where a letter cannot be: the first rule `next` breaks.
std::optional<std::string> brokenRule(const CheckedLine& line, std::string_view next,
                                      bool exactCounts, bool excludedPlaces) {
    const std::string& w = line.letters;
    const auto n = w.size();
    // A correct mark pins its letter to that place in every later line.
    for (std::size_t p = 0; p < n; ++p)
        if (line.marks[p] == Mark::Correct && next[p] != w[p])
            return "The " + ordinal(static_cast<int>(p) + 1) + " letter must be " + w[p];
    for (std::size_t p = 0; p < n; ++p) {
        const char c = w[p];
        if (w.find(c) != p) continue; // each letter once
        int foundCount = 0;
        bool absentToo = false;
        for (std::size_t q = 0; q < n; ++q) {
            if (w[q] != c) continue;
            if (found(line.marks[q]))
                ++foundCount;
            else
                absentToo = true;
        }
        const int used = countIn(next, c);
        if (used < foundCount) return "The line must contain " + timesOf(c, foundCount);
        // Only strict asks for exact counts: a copy not found beside found ones means the answer
        // holds exactly foundCount, so with two Es marked Elsewhere and Absent, a line with two Es
        // is refused.
        if (exactCounts && absentToo && used > foundCount) {
            if (foundCount == 0) return std::string("The line cannot contain ") + c;
            return "The line can contain only " + numberWord(foundCount) + " " + c +
                   (foundCount == 1 ? "" : "s");
        }
    }
    // A letter not marked correct in a place cannot stand there again, or the check would have
    // marked it correct.
    if (excludedPlaces)
        for (std::size_t p = 0; p < n; ++p)
            if (line.marks[p] != Mark::Correct && next[p] == w[p])
                return std::string(1, w[p]) + " cannot be " + ordinal(static_cast<int>(p) + 1);
    return std::nullopt;
}

} // namespace

std::string ordinal(int n) {
    const int tens = n % 100;
    const char* suffix = "th";
    // 11, 12 and 13 (also 111..113) take "th": 112 gives "112th", 21 gives "21st".
    if (tens < 11 || tens > 13) {
        if (n % 10 == 1) suffix = "st";
        if (n % 10 == 2) suffix = "nd";
        if (n % 10 == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

CheckedLine checkedLine(std::string_view answer, std::string_view letters,
                        std::uint32_t givenCorrect, bool ufo) {
    CheckedLine line;
    line.letters = std::string(letters);
    line.givenCorrect = givenCorrect;
    line.marks = markLine(answer, letters, givenCorrect);
    line.counts = countsOf(line.marks);
    line.ufo = ufo;
    return line;
}

bool agreesWith(const CheckedLine& line, std::string_view candidate) {
    // A candidate of another length cannot agree, and marks fit in a fixed array, so a longer line
    // agrees with nothing.
    if (candidate.size() != line.letters.size() ||
        line.letters.size() > static_cast<std::size_t>(MarkedLineLimit))
        return false;
    std::array<Mark, MarkedLineLimit> marks{};
    markLine(candidate, line.letters, line.givenCorrect, marks.data());
    const auto n = line.letters.size();
    // Shown marks must match place by place; a UFO line showed only its counts, so only those are
    // compared.
    if (!line.ufo) return std::equal(line.marks.begin(), line.marks.end(), marks.begin());
    return countsOf(std::vector<Mark>(marks.begin(), marks.begin() + static_cast<long>(n))) ==
           line.counts;
}

std::optional<std::string> refusal(const std::vector<CheckedLine>& earlier, std::string_view next,
                                   GameModes modes) {
    // An earlier line of another length belongs to another game, and then nothing is refused.
    for (const CheckedLine& line : earlier)
        if (line.letters.size() != next.size()) return std::nullopt; // another game's lines
    // Hard checks only the correct places and the minimum counts, and it skips UFO lines, whose
    // marks were never shown.
    if (modes.hard)
        for (const CheckedLine& line : earlier)
            if (!line.ufo)
                if (auto why = brokenRule(line, next, false, false)) return why;
    // Strict stops at the first earlier line that the new one disagrees with; lines it agrees with
    // are passed over.
    if (modes.strict)
        for (const CheckedLine& line : earlier) {
            if (agreesWith(line, next)) continue;
            if (line.ufo) {
                const CheckedLine would = checkedLine(next, line.letters, line.givenCorrect, true);
                return "The line contradicts the counts of " + line.letters + ": it would give " +
                       countsText(would.counts) + ", not " + countsText(line.counts);
            }
            if (auto why = brokenRule(line, next, true, true)) return why;
            // The plain rules hold and still the marks differ: a repeated letter's elsewhere
            // marks would fall on other places.
            return "The line would not give " + line.letters + " the marks it got";
        }
    return std::nullopt;
}

} // namespace lexora
