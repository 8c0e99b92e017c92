#include "solver.h"

#include "linemarks.h"
#include "text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace lexora {

namespace {

// Lines looked at one line further at each turn.
constexpr int LookedAhead = 10;
// Sets this small are played out to the end, trying their own words and a few more lines.
constexpr std::size_t SmallSet = 4;
constexpr std::size_t SmallExtraLines = 3;
// Sets at least this large look their shortlist ahead on several threads.
constexpr std::size_t ParallelSet = 400;

bool onlyLetters(std::string_view w) {
    return std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Lines a set of k answers is expected to need once it is reached: measured on the shipped
// lists for the most telling line, and only used to weigh sets two lines ahead.
double linesFor(int k) {
    if (k <= 1) return k == 1 ? 1.0 : 0.0;
    if (k == 2) return 1.5;
    return 1.75 + 0.45 * std::log2(static_cast<double>(k) / 3.0);
}

// Runs body(from, to) over [0, count), in slices at once, one per core (at most four), when
// `parallel`, and returns when all are done.
template <typename Body> void inParallel(std::size_t count, bool parallel, Body body) {
    const std::size_t cores = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    const std::size_t slices = parallel ? std::min(cores, count) : 1;
    if (slices <= 1) {
        body(std::size_t{0}, count);
        return;
    }
    std::vector<std::thread> helpers;
    const std::size_t step = (count + slices - 1) / slices;
    for (std::size_t from = step; from < count; from += step)
        helpers.emplace_back(body, from, std::min(count, from + step));
    body(std::size_t{0}, std::min(count, step));
    for (std::thread& t : helpers)
        t.join();
}

} // namespace

std::vector<std::string> answerWords(const WordList& list, int n, bool reverse) {
    std::vector<std::string> words;
    std::unordered_set<std::string_view> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string_view w = list[i];
        if (static_cast<int>(w.size()) != n || !onlyLetters(w) || !seen.insert(w).second) continue;
        std::string word(w);
        if (reverse) std::reverse(word.begin(), word.end());
        words.push_back(std::move(word));
    }
    return words;
}

Solver::Solver(std::vector<std::string> words, bool ufo) : words_(std::move(words)), ufo_(ufo) {
    const std::size_t w = words_.size();
    if (w > WordLimit) throw std::length_error("too many words for a solver's table");
    table_.resize(w * w);
    win_.resize(w);
    outcomes_.resize(w);
    xlogx_.resize(w + 1);
    for (std::size_t k = 1; k <= w; ++k)
        xlogx_[k] = static_cast<double>(k) * std::log2(static_cast<double>(k));
    linesTimes_.resize(w + 1);
    for (std::size_t k = 0; k <= w; ++k)
        linesTimes_[k] = static_cast<double>(k) * linesFor(static_cast<int>(k));
    const int n = w == 0 ? 0 : static_cast<int>(words_[0].size());
    // Each guess's row is its own: the rows are shared out between the cores.
    inParallel(w, w >= 64, [&](std::size_t from, std::size_t to) { fillRows(from, to, n); });
    for (std::size_t g = 0; g < w; ++g)
        mostOutcomes_ = std::max(mostOutcomes_, outcomes_[g]);
}

void Solver::fillRows(std::size_t from, std::size_t to, int n) {
    const std::size_t w = words_.size();
    // Outcome codes are numbered per guess in the order they first appear.
    const bool small = ufo_ || n <= 10;
    std::vector<int> dense(small ? (ufo_ ? 32 * 33 : static_cast<std::size_t>(std::pow(3, n))) : 0,
                           -1);
    std::unordered_map<std::uint32_t, int> denseMap;
    std::vector<std::uint32_t> touched;
    std::array<Mark, MarkedLineLimit> marks{};
    for (std::size_t g = from; g < to; ++g) {
        int next = 0;
        touched.clear();
        denseMap.clear();
        for (std::size_t a = 0; a < w; ++a) {
            markLine(words_[a], words_[g], 0, marks.data());
            std::uint32_t code = 0;
            if (ufo_) {
                int green = 0, red = 0;
                for (int p = 0; p < n; ++p) {
                    green += marks[static_cast<std::size_t>(p)] == Mark::Correct ? 1 : 0;
                    red += marks[static_cast<std::size_t>(p)] == Mark::Elsewhere ? 1 : 0;
                }
                code = countsCode(UfoCounts{n - green - red, red, green}, n);
            } else {
                code = markCode(marks.data(), n);
            }
            int id = 0;
            if (small) {
                int& slot = dense[code];
                if (slot < 0) {
                    slot = next++;
                    touched.push_back(code);
                }
                id = slot;
            } else {
                auto [it, added] = denseMap.emplace(code, next);
                if (added) ++next;
                id = it->second;
            }
            table_[g * w + a] = static_cast<std::uint16_t>(id);
        }
        for (const std::uint32_t code : touched)
            dense[code] = -1;
        win_[g] = table_[g * w + g];
        outcomes_[g] = next;
    }
}

int Solver::indexOf(const std::string& word) const {
    const auto it = std::find(words_.begin(), words_.end(), word);
    return it == words_.end() ? -1 : static_cast<int>(it - words_.begin());
}

double Solver::sumBySize(int guess, std::span<const int> candidates, std::vector<int>& counts,
                         const std::vector<double>& perSize) const {
    // Only the outcomes the candidates reach are touched, so a small set costs little however
    // many outcomes the guess has: count, then read and clear each count once.
    const std::uint16_t* row = &table_[static_cast<std::size_t>(guess) * words_.size()];
    for (const int a : candidates)
        ++counts[row[a]];
    counts[winOutcome(guess)] = 0;
    double sum = 0;
    for (const int a : candidates) {
        int& k = counts[row[a]];
        if (k == 0) continue;
        sum += perSize[static_cast<std::size_t>(k)];
        k = 0;
    }
    return sum;
}

double Solver::spread(int guess, std::span<const int> candidates, std::vector<int>& counts) const {
    return sumBySize(guess, candidates, counts, xlogx_);
}

double Solver::linesAfter(int guess, std::span<const int> candidates,
                          std::vector<int>& counts) const {
    return sumBySize(guess, candidates, counts, linesTimes_);
}

std::vector<int> Solver::counter() const {
    return std::vector<int>(static_cast<std::size_t>(mostOutcomes_), 0);
}

int Solver::mostTelling(std::span<const int> candidates, std::vector<int>& histogram) const {
    // A candidate first: with everything else equal it may be the answer.
    int best = candidates.front();
    double bestSpread = spread(best, candidates, histogram);
    for (int g = 0; g < static_cast<int>(words_.size()); ++g) {
        const double s = spread(g, candidates, histogram);
        if (s < bestSpread - 1e-9) {
            best = g;
            bestSpread = s;
        }
    }
    return best;
}

double Solver::smallTotal(std::span<const int> candidates, int* best) const {
    // The total of lines over the answers of a small set, played at best: each of its own
    // words and the few lines that tell most are tried, each to the end.
    const auto n = candidates.size();
    if (best) *best = n == 0 ? -1 : candidates.front();
    if (n <= 1) return static_cast<double>(n);
    if (n == 2) return 3.0;
    // No line does better than one of the set that tells every other apart: one line for its
    // own answer, two for each of the others.
    const double floor = static_cast<double>(2 * n - 1);
    double bestTotal = 1e18;
    std::vector<std::pair<std::uint16_t, int>> split(n);
    std::vector<int> part;
    const auto tryLine = [&](int g) {
        for (std::size_t i = 0; i < n; ++i)
            split[i] = {outcome(g, candidates[i]), candidates[i]};
        std::sort(split.begin(), split.end());
        // A line that splits nothing leads nowhere.
        if (split.front().first == split.back().first) return;
        const std::uint16_t win = winOutcome(g);
        double total = static_cast<double>(n);
        for (std::size_t i = 0; i < n && total < bestTotal;) {
            std::size_t j = i;
            part.clear();
            while (j < n && split[j].first == split[i].first)
                part.push_back(split[j++].second);
            if (split[i].first != win) total += smallTotal(part, nullptr);
            i = j;
        }
        if (total < bestTotal - 1e-9) {
            bestTotal = total;
            if (best) *best = g;
        }
    };
    for (const int g : candidates) {
        tryLine(g);
        if (bestTotal <= floor + 1e-9) return bestTotal;
    }
    std::vector<int> counts = counter();
    std::vector<std::pair<double, int>> others;
    others.reserve(words_.size());
    for (int g = 0; g < static_cast<int>(words_.size()); ++g)
        others.emplace_back(spread(g, candidates, counts), g);
    const auto extra = std::min<std::size_t>(SmallExtraLines, others.size());
    std::partial_sort(others.begin(), others.begin() + static_cast<long>(extra), others.end());
    for (std::size_t i = 0; i < extra; ++i)
        if (std::find(candidates.begin(), candidates.end(), others[i].second) == candidates.end())
            tryLine(others[i].second);
    return bestTotal;
}

double Solver::expectedLines(int guess, std::span<const int> candidates,
                             std::vector<int>& histogram) const {
    // The candidates this line leaves, by outcome.
    std::vector<std::vector<int>> parts(
        static_cast<std::size_t>(outcomes_[static_cast<std::size_t>(guess)]));
    for (const int a : candidates)
        parts[outcome(guess, a)].push_back(a);
    double total = static_cast<double>(candidates.size()); // this line, for every answer
    const std::uint16_t win = winOutcome(guess);
    for (std::size_t o = 0; o < parts.size(); ++o) {
        const std::vector<int>& part = parts[o];
        if (o == win || part.empty()) continue;
        if (part.size() <= SmallSet) {
            total += smallTotal(part, nullptr);
            continue;
        }
        // One line further: the most telling line for this part, and what it leaves.
        const int next = mostTelling(part, histogram);
        total += static_cast<double>(part.size()) + linesAfter(next, part, histogram);
    }
    return total / static_cast<double>(candidates.size());
}

int Solver::opening() const {
    std::call_once(openingOnce_, [this] {
        std::vector<int> all(words_.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<int>(i);
        opening_ = bestLine(all, false);
    });
    return opening_;
}

int Solver::bestLine(std::span<const int> candidates) const {
    return bestLine(candidates, true);
}

int Solver::bestLine(std::span<const int> candidates, bool useOpening) const {
    if (candidates.empty()) return -1;
    if (useOpening && candidates.size() == words_.size()) return opening();
    if (candidates.size() <= 2) return candidates.front();
    if (candidates.size() <= SmallSet) {
        int best = -1;
        smallTotal(candidates, &best);
        return best;
    }
    std::vector<int> histogram = counter();
    std::vector<std::pair<double, int>> ranked;
    ranked.reserve(words_.size());
    for (int g = 0; g < static_cast<int>(words_.size()); ++g)
        ranked.emplace_back(spread(g, candidates, histogram), g);
    // Ties go to a candidate, then to the earlier word.
    std::vector<char> isCandidate(words_.size(), 0);
    for (const int a : candidates)
        isCandidate[static_cast<std::size_t>(a)] = 1;
    const auto keyLess = [&](const std::pair<double, int>& x, const std::pair<double, int>& y) {
        if (std::abs(x.first - y.first) > 1e-9) return x.first < y.first;
        if (isCandidate[static_cast<std::size_t>(x.second)] !=
            isCandidate[static_cast<std::size_t>(y.second)])
            return isCandidate[static_cast<std::size_t>(x.second)] != 0;
        return x.second < y.second;
    };
    const auto shortlist = std::min<std::size_t>(LookedAhead, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<long>(shortlist), ranked.end(),
                      keyLess);
    // Each line of the shortlist looked at one line further; a large set shares them out
    // between the cores, and the best is taken in the shortlist's order as before.
    std::vector<double> lines(shortlist);
    const auto lookAhead = [&](std::size_t from, std::size_t to) {
        std::vector<int> counts = counter();
        for (std::size_t i = from; i < to; ++i)
            lines[i] = expectedLines(ranked[i].second, candidates, counts);
    };
    inParallel(shortlist, candidates.size() >= ParallelSet, lookAhead);
    int best = ranked.front().second;
    double bestLines = lines[0];
    for (std::size_t i = 1; i < shortlist; ++i)
        if (lines[i] < bestLines - 1e-9) {
            best = ranked[i].second;
            bestLines = lines[i];
        }
    return best;
}

double Solver::expectedLeft(int guess, std::span<const int> candidates) const {
    if (candidates.empty()) return 0;
    std::vector<int> histogram(static_cast<std::size_t>(outcomes_[static_cast<std::size_t>(guess)]),
                               0);
    for (const int a : candidates)
        ++histogram[outcome(guess, a)];
    double sum = 0;
    for (const int k : histogram)
        sum += static_cast<double>(k) * k;
    return sum / static_cast<double>(candidates.size());
}

void Solver::play(std::span<const int> candidates, int depth, Figures& figures) const {
    const int guess = bestLine(candidates);
    std::vector<std::vector<int>> parts(
        static_cast<std::size_t>(outcomes_[static_cast<std::size_t>(guess)]));
    for (const int a : candidates)
        parts[outcome(guess, a)].push_back(a);
    const std::uint16_t win = winOutcome(guess);
    for (std::size_t o = 0; o < parts.size(); ++o) {
        if (parts[o].empty()) continue;
        if (o == win) {
            if (static_cast<int>(figures.counts.size()) < depth)
                figures.counts.resize(static_cast<std::size_t>(depth), 0);
            ++figures.counts[static_cast<std::size_t>(depth - 1)];
            continue;
        }
        play(parts[o], depth + 1, figures);
    }
}

Solver::Figures Solver::playEveryAnswer() const {
    Figures figures;
    std::vector<int> all(words_.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    if (all.empty()) return figures;
    play(all, 1, figures);
    double sum = 0;
    int answers = 0;
    for (std::size_t k = 0; k < figures.counts.size(); ++k) {
        sum += static_cast<double>(figures.counts[k]) * static_cast<double>(k + 1);
        answers += figures.counts[k];
        if (figures.counts[k] > 0) figures.worst = static_cast<int>(k) + 1;
    }
    figures.average = sum / answers;
    return figures;
}

} // namespace lexora
