// The daily game: one per calendar date, from the date's text alone, the same for any order of
// the same words, and moved by a change of the list only where the change touches it.
#include "game/daily.h"

#include "rules/wordlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace lexora;

namespace {

// Adds the words in the order given, so a repeated word is added once for each time it appears.
WordList listOf(const std::vector<std::string>& words) {
    WordList list;
    for (const std::string& w : words)
        list.addField(w);
    return list;
}

// Loaded once for all tests. EXPECT_EQ records a failed load but still returns the list.
const WordList& dictionary() {
    static const WordList list = [] {
        WordList l;
        EXPECT_EQ(loadWordFile(LEXORA_WORDS_DIC, l), WordFileStatus::Ok);
        return l;
    }();
    return list;
}

// Returns the day's answer, or the problem in parentheses. One string then covers both outcomes,
// and a problem can never equal a word.
std::string answerOn(const std::string& date, const WordList& words) {
    const DailyChoice c = dailyGame(date, words);
    if (c.identity) return c.identity->answer;
    std::string why = "(";
    why += c.problem;
    why += ')';
    return why;
}

// Covers every date from January 1 up to, but not including, the next January 1: 365 dates for
// 2026 and 2027.
std::vector<std::string> yearOfDates(int year) {
    std::vector<std::string> dates;
    for (long d = dayNumber({year, 1, 1}); d < dayNumber({year + 1, 1, 1}); ++d)
        dates.push_back(formatCalendarDate(dateOfDayNumber(d)));
    return dates;
}

TEST(CalendarDate, ReadsOnlyRealDatesInOneForm) {
    EXPECT_EQ(parseCalendarDate("2024-02-29"), (CalendarDate{2024, 2, 29}));
    EXPECT_EQ(parseCalendarDate("2000-02-29"), (CalendarDate{2000, 2, 29}));
    for (const char* bad :
         {"2026-02-29", "1900-02-29", "2026-13-01", "2026-04-31", "2026-00-10", "2026-1-01",
          "2026-01-01T00:00", " 2026-01-01", "26-01-01", "", "2026/01/01", "0999-12-31"})
        EXPECT_FALSE(parseCalendarDate(bad)) << bad;
}

// Consecutive dates are one day apart whatever the clocks did on them: the nights summer time
// begins and ends are 23 and 25 hours long, and a year may end on a leap day's year.
TEST(CalendarDate, ConsecutiveDatesAreOneDayApart) {
    for (const auto& [a, b] : std::vector<std::pair<const char*, const char*>>{
             {"2026-03-28", "2026-03-29"}, // Europe springs forward on the 29th
             {"2026-10-24", "2026-10-25"}, // and falls back on the 25th
             {"2026-03-07", "2026-03-08"}, // North America on the 8th
             {"2024-02-28", "2024-02-29"},
             {"2024-02-29", "2024-03-01"},
             {"2026-12-31", "2027-01-01"}})
        EXPECT_EQ(dayNumber(*parseCalendarDate(b)) - dayNumber(*parseCalendarDate(a)), 1) << a;
    EXPECT_EQ(dayNumber({1970, 1, 1}), 0);
    // Checks the round trip from day number to date and back over about 1.6 million days on each
    // side of day 0, in steps of a week.
    for (long d = -800000; d < 800000; d += 7)
        ASSERT_EQ(dayNumber(dateOfDayNumber(d)), d);
}

TEST(Daily, OneFiveLetterWordGamePerDate) {
    std::set<std::string> answers;
    for (const std::string& date : yearOfDates(2026)) {
        const DailyChoice c = dailyGame(date, dictionary());
        ASSERT_TRUE(c.identity) << date << c.problem;
        EXPECT_EQ(c.identity->answer.size(), 5u);
        EXPECT_EQ(c.identity->kind, AnswerKind::Words);
        EXPECT_EQ(c.identity->board, BoardKind::Horizontal);
        EXPECT_EQ(answerOn(date, dictionary()), c.identity->answer) << "same date, same game";
        answers.insert(c.identity->answer);
    }
    // Counts distinct answers: a year of 365 games with more than 300 different words.
    EXPECT_GT(answers.size(), 300u) << "a year should rarely repeat an answer";
}

TEST(Daily, TheListsOrderAndDuplicatesDoNotMatter) {
    std::vector<std::string> words = dictionary().entries();
    std::mt19937 rng(3);
    // The fixed seed keeps the shuffle the same on every run. The first 500 shuffled words are
    // then appended again as duplicates.
    std::shuffle(words.begin(), words.end(), rng);
    words.insert(words.end(), words.begin(), words.begin() + 500);
    const WordList shuffled = listOf(words);
    for (const char* date : {"2026-01-01", "2026-03-29", "2026-12-13", "2031-07-04"})
        EXPECT_EQ(answerOn(date, shuffled), answerOn(date, dictionary())) << date;
}

TEST(Daily, AChangedListMovesOnlyTheDatesItTouches) {
    const std::vector<std::string> dates = yearOfDates(2027);
    std::vector<std::string> before;
    for (const std::string& d : dates)
        before.push_back(answerOn(d, dictionary()));

    std::vector<std::string> words = dictionary().entries();
    // Adding QZQZQ may only change a date's answer to QZQZQ itself. No other word may take a
    // date's place.
    words.push_back("QZQZQ");
    const WordList added = listOf(words);
    // The answer of the 101st date of 2027 is removed, so that date must move. This makes moved at
    // least 1.
    const std::string removedWord = before[100];
    std::erase(words, removedWord);
    const WordList changed = listOf(words);
    int moved = 0;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        const std::string withAdded = answerOn(dates[i], added);
        if (withAdded != before[i]) {
            EXPECT_EQ(withAdded, "QZQZQ") << dates[i];
        }
        const std::string after = answerOn(dates[i], changed);
        if (after != before[i]) {
            ++moved;
            // With the word removed and QZQZQ added, a date may move only if it had the removed
            // word or now gets QZQZQ.
            EXPECT_TRUE(before[i] == removedWord || after == "QZQZQ") << dates[i];
        }
    }
    EXPECT_GE(moved, 1);
    EXPECT_LT(moved, 10);
}

TEST(Daily, SaysWhyThereIsNoGame) {
    // No word in this list has exactly five letters: CAT has three, HORSES six, and ABC12 is five
    // characters but contains digits.
    EXPECT_EQ(answerOn("2026-12-13", listOf({"CAT", "HORSES", "ABC12"})),
              "(The word list has no five-letter words.)");
    // The date is read only in YYYY-MM-DD form, so a day-first date with slashes gives this
    // problem.
    EXPECT_EQ(answerOn("13/12/2026", dictionary()),
              "(A daily game needs a date written YYYY-MM-DD.)");
}

} // namespace
