#include "linemarks.h"

#include "failure.h"

#include <array>

namespace lexora {

namespace {

bool found(Mark m) {
    return m == Mark::Elsewhere || m == Mark::Correct;
}

} // namespace

void markLine(std::string_view answer, std::string_view line, std::uint32_t givenCorrect,
              Mark* out) {
    const int n = static_cast<int>(line.size());
    if (n > MarkedLineLimit || answer.size() != line.size())
        throw RuleFailure("a line is marked against an answer of its own length");
    std::array<int, 256> inAnswer{}, inLine{}, marked{};
    for (const char c : answer)
        ++inAnswer[static_cast<unsigned char>(c)];
    for (int p = 0; p < n; ++p) {
        const auto c = static_cast<unsigned char>(line[static_cast<std::size_t>(p)]);
        ++inLine[c];
        // Before the check a clue letter is already correct; every other place unchecked.
        out[p] = (givenCorrect >> p) & 1u ? Mark::Correct : Mark::Unchecked;
        if (found(out[p])) ++marked[c];
    }
    // First pass: each place from what the line says at that moment (places before it carry
    // their new mark, places after it their mark from before the check).
    for (int p = 0; p < n; ++p) {
        const auto c = static_cast<unsigned char>(line[static_cast<std::size_t>(p)]);
        if (found(out[p])) --marked[c];
        out[p] = Mark::Absent;
        if (answer[static_cast<std::size_t>(p)] == line[static_cast<std::size_t>(p)]) {
            out[p] = Mark::Correct;
        } else if (inAnswer[c] > 0) {
            if (inLine[c] == 1 || inLine[c] == inAnswer[c] || marked[c] < inAnswer[c])
                out[p] = Mark::Elsewhere;
        }
        if (found(out[p])) ++marked[c];
    }
    // A matched line keeps its marks: the second pass does not run for a win, and every mark
    // is correct anyway.
    // Second pass: no letter keeps more found marks than the answer holds it; the surplus
    // elsewhere marks go, walking from the letter's first place to the end.
    for (int p = 0; p < n; ++p) {
        const char letter = line[static_cast<std::size_t>(p)];
        const auto c = static_cast<unsigned char>(letter);
        for (int d = p, surplus = marked[c] - inAnswer[c]; d < n && surplus > 0; ++d) {
            if (out[d] == Mark::Elsewhere && line[static_cast<std::size_t>(d)] == letter) {
                out[d] = Mark::Absent;
                --surplus;
                --marked[c];
            }
        }
    }
}

std::vector<Mark> markLine(std::string_view answer, std::string_view line,
                           std::uint32_t givenCorrect) {
    std::vector<Mark> marks(line.size());
    markLine(answer, line, givenCorrect, marks.data());
    return marks;
}

UfoCounts countsOf(const std::vector<Mark>& marks) {
    UfoCounts c;
    for (const Mark m : marks) {
        if (m == Mark::Correct)
            ++c.green;
        else if (m == Mark::Elsewhere)
            ++c.red;
        else
            ++c.grey;
    }
    return c;
}

std::uint32_t markCode(const Mark* marks, int n) {
    std::uint32_t code = 0;
    for (int p = n - 1; p >= 0; --p)
        code = code * 3 + (marks[p] == Mark::Correct ? 2u : marks[p] == Mark::Elsewhere ? 1u : 0u);
    return code;
}

} // namespace lexora
