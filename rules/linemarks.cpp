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
    // Every letter of the line is known by its first place, so that its counts sit in small
    // arrays: this runs millions of times for a solver's table.
    std::array<int, MarkedLineLimit> first{}, inAnswer{}, inLine{}, marked{};
    for (int p = 0; p < n; ++p) {
        const char c = line[static_cast<std::size_t>(p)];
        int f = p;
        for (int q = 0; q < p; ++q)
            if (line[static_cast<std::size_t>(q)] == c) {
                f = q;
                break;
            }
        first[p] = f;
        ++inLine[f];
        if (f == p)
            for (const char a : answer)
                inAnswer[p] += a == c ? 1 : 0;
        // Before the check a clue letter is already correct; every other place unchecked.
        out[p] = (givenCorrect >> p) & 1u ? Mark::Correct : Mark::Unchecked;
        if (found(out[p])) ++marked[f];
    }
    // First pass: each place from what the line says at that moment (places before it carry
    // their new mark, places after it their mark from before the check).
    for (int p = 0; p < n; ++p) {
        const int f = first[p];
        if (found(out[p])) --marked[f];
        out[p] = Mark::Absent;
        if (answer[static_cast<std::size_t>(p)] == line[static_cast<std::size_t>(p)]) {
            out[p] = Mark::Correct;
        } else if (inAnswer[f] > 0) {
            if (inLine[f] == 1 || inLine[f] == inAnswer[f] || marked[f] < inAnswer[f])
                out[p] = Mark::Elsewhere;
        }
        if (found(out[p])) ++marked[f];
    }
    // Second pass (a matched line has nothing to take back): no letter keeps more found marks
    // than the answer holds it; the surplus elsewhere marks go, walking from the letter's
    // place to the end.
    for (int p = 0; p < n; ++p) {
        const int f = first[p];
        for (int d = p, surplus = marked[f] - inAnswer[f]; d < n && surplus > 0; ++d) {
            if (out[d] == Mark::Elsewhere && first[d] == f) {
                out[d] = Mark::Absent;
                --surplus;
                --marked[f];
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
