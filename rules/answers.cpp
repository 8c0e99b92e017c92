/*
 * Draws answers of several kinds and transforms an answer once drawn. Every random pick takes the
 * same step: a single-precision draw from RandomSource is multiplied by a count in double
 * precision and floored, so a letter is floor(26 × r). Word answers are drawn from a WordList by
 * rejection, up to a fixed number of tries. Letter, mixed and number answers are built from a
 * fixed number of draws and then cut to length. RuleFailure reports input from which no answer can
 * be made.
 */
#include "answers.h"

#include "failure.h"
#include "messages.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace lexora {

namespace {

// Int(x) of a non-negative product formed in double precision from a single-precision draw.
std::int64_t intOf(double x) {
    return static_cast<std::int64_t>(std::floor(x));
}

double product(double n, float r) {
    return n * static_cast<double>(r);
}

bool allLetters(std::string_view s) {
    for (char c : s)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

char randomLetter(RandomSource& random) {
    // For example, a draw of 0.5 gives floor(13.0) = 13, so 'A' + 13 = 'N'.
    return static_cast<char>('A' + intOf(product(26, random.next())));
}

std::string numberPart(double n, RandomSource& random) {
    // The part can come out shorter than n's digit count: with n = 999 and a draw of 0.05,
    // floor(50.95) gives "50", two digits.
    return std::to_string(intOf(product(n, random.next()) + 1.0));
}

constexpr int Rejections = 10000;

} // namespace

std::string letterFromIndex(int index, const std::string& current) {
    // An index outside 1 to 26 returns `current` unchanged.
    if (index < 1 || index > 26) return current;
    return std::string(1, static_cast<char>('A' + index - 1));
}

int indexFromLetter(char c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 1 : 0;
}

std::string drawWordAnswer(const WordList& list, int minLength, int maxLength, bool reverse,
                           int longest, RandomSource& random, MessageSink& messages) {
    if (list.empty()) throw RuleFailure("the word list is empty");
    const auto canBeAnswer = [longest](std::string_view word) {
        return static_cast<int>(word.size()) <= longest && allLetters(word);
    };
    std::string_view candidate;
    for (int draw = 0; draw < Rejections; ++draw) {
        // The draw is clamped to the last entry, so a product that reaches the list's size still
        // indexes inside it.
        const auto index = static_cast<std::size_t>(
            intOf(product(static_cast<double>(list.size()), random.next())));
        // The entry is looked at where it lies: its length first, its letters only when the
        // length fits, so a huge entry costs no more than a short one.
        candidate = list[std::min(index, list.size() - 1)];
        const int length = static_cast<int>(std::min<std::size_t>(candidate.size(), INT_MAX));
        // A minimum above the maximum lifts the length rule: with min 5 and max 3, any length
        // fits.
        const bool fits = minLength > maxLength || (length >= minLength && length <= maxLength);
        if (fits && canBeAnswer(candidate)) {
            std::string word(candidate);
            if (reverse) std::reverse(word.begin(), word.end());
            return word;
        }
    }
    // After 10000 rejections the last entry drawn is used whatever its length, once the message
    // has been shown.
    messages.show(msg::ChangeWordLength);
    // A word of the wrong length still makes a game; one that does not fit the answer row or
    // cannot be typed does not.
    if (!canBeAnswer(candidate)) throw RuleFailure("no entry of the word list can be an answer");
    return std::string(candidate);
}

std::string drawAlphabetAnswer(int maxLength, RandomSource& random) {
    if (maxLength < 0) throw RuleFailure("negative length");
    std::string letters;
    for (int i = 0; i < 30; ++i)
        letters += randomLetter(random);
    // All 30 letters are always drawn, so each call takes the same number of draws; a maxLength
    // above 30 still yields 30 letters.
    return letters.substr(0, static_cast<std::size_t>(maxLength));
}

std::string drawExtremeAnswer(int maxLength, RandomSource& random) {
    if (maxLength < 0) throw RuleFailure("negative length");
    std::string mix;
    for (int i = 0; i < 30; ++i) {
        const char letter = randomLetter(random);
        // The letter is drawn even when the coin picks a digit, so a position takes two or three
        // draws; digits run from 1 to 9, never 0.
        const auto coin = intOf(product(2, random.next())) + 1;
        if (coin == 1)
            mix += letter;
        else
            mix += static_cast<char>('0' + intOf(product(9, random.next())) + 1);
    }
    return mix.substr(0, static_cast<std::size_t>(maxLength));
}

std::string drawNumberAnswer(int maxLength, RandomSource& random) {
    const int length = maxLength;
    if (length < 3 || length > 26) throw RuleFailure("no number of that length");
    const auto nines = [](int digits) { return std::pow(10.0, digits) - 1.0; };
    // A short draw is drawn again; the chance of that is below 1/10 per try, so this bound is
    // only a guard against a broken random source.
    for (int attempt = 0; attempt < 100000; ++attempt) {
        std::string answer;
        // Up to 14 digits come from one part; longer answers join a 15-digit part with more parts
        // and cut the result, so length 17 takes 15 plus up to 9 digits and keeps the first 17.
        if (length <= 14) {
            answer = numberPart(nines(length), random);
        } else {
            answer = numberPart(nines(15), random);
            if (length <= 18)
                answer += numberPart(nines(9), random);
            else if (length == 19)
                answer += numberPart(nines(11), random);
            else if (length == 20)
                answer += numberPart(nines(13), random);
            else {
                answer += numberPart(nines(13), random);
                answer += numberPart(nines(13), random);
            }
            if (answer.size() > static_cast<std::size_t>(length)) answer.resize(length);
        }
        // A joined or single result shorter than `length` is thrown away and drawn again.
        if (answer.size() == static_cast<std::size_t>(length)) return answer;
    }
    throw RuleFailure("no number drawn");
}

int drawSuperPlusStep(RandomSource& random) {
    const auto step = static_cast<int>(intOf(product(4, random.next()))) + 1;
    // A step of 1 is turned into 2, so the result is 2, 3 or 4.
    return step == 1 ? 2 : step;
}

std::string movedRight(const std::string& answer) {
    if (answer.empty()) return answer;
    // Rotation to the right: "ABC" becomes "CAB".
    return answer.back() + answer.substr(0, answer.size() - 1);
}

std::string movedLeft(const std::string& answer) {
    if (answer.empty()) return answer;
    // Rotation to the left: "ABC" becomes "BCA".
    return answer.substr(1) + answer.front();
}

std::string incremented(const std::string& answer, int step) {
    std::string next;
    next.reserve(answer.size());
    for (char c : answer) {
        if (const int letter = indexFromLetter(c); letter != 0) {
            int sum = letter + step;
            // Letters wrap over 1 to 26: 'Z' with step 2 gives 28 − 26 = 2, 'B'.
            if (sum > 26) sum -= 26;
            next += letterFromIndex(sum, std::string(1, c));
        } else if (c >= '0' && c <= '9') {
            int sum = (c - '0') + step;
            // Digits wrap over 1 to 9, never back to 0: '8' with step 3 gives 11 − 9 = 2, '2'.
            if (sum > 9) sum -= 9;
            next += static_cast<char>('0' + sum);
        } else {
            next += c;
        }
    }
    return next;
}

namespace {
// Only the first `count` entries of `positions` are used.
struct ClueRow {
    std::array<int, 3> positions;
    int count;
};
// [n - 3][k - 1]
constexpr std::array<std::array<ClueRow, 5>, 7> Clues{{
    {{{{1}, 1}, {{3}, 1}, {{2}, 1}, {{1}, 1}, {{2}, 1}}},
    {{{{1}, 1}, {{2}, 1}, {{1}, 1}, {{3}, 1}, {{4}, 1}}},
    {{{{1, 4}, 2}, {{1, 3}, 2}, {{2, 5}, 2}, {{2, 4}, 2}, {{1, 5}, 2}}},
    {{{{1, 3, 6}, 3}, {{2, 3, 5}, 3}, {{2, 5, 6}, 3}, {{2, 4, 6}, 3}, {{1, 3, 5}, 3}}},
    {{{{1, 3, 6}, 3}, {{2, 3, 5}, 3}, {{1, 2, 7}, 3}, {{2, 4, 7}, 3}, {{1, 3, 5}, 3}}},
    {{{{1, 3, 6}, 3}, {{1, 6, 7}, 3}, {{2, 4, 7}, 3}, {{2, 4, 5}, 3}, {{3, 5, 8}, 3}}},
    {{{{1, 2, 5}, 3}, {{1, 3, 9}, 3}, {{2, 3, 8}, 3}, {{2, 4, 6}, 3}, {{1, 2, 8}, 3}}},
}};
} // namespace

std::span<const int> clueTable(int n, int k) {
    if (n < 3 || n > 9 || k < 1 || k > 5) return {};
    const ClueRow& row = Clues[static_cast<std::size_t>(n - 3)][static_cast<std::size_t>(k - 1)];
    // The span covers `count` entries only: n = 5, k = 1 gives {1, 4}.
    return {row.positions.data(), static_cast<std::size_t>(row.count)};
}

int drawCluePattern(RandomSource& random) {
    // A draw of 0.9 gives floor(5.5) = 5.
    return static_cast<int>(intOf(product(5, random.next()) + 1.0));
}

} // namespace lexora
