#pragma once

#include "wordlist.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lexora {

// The answers a Words game of length n can have: the list's entries of exactly n letters, each
// once, in list order, reversed for a Reverse game.
std::vector<std::string> answerWords(const WordList& list, int n, bool reverse);

// Plays a game of words against a set of possible answers, every one of them allowed as a line.
// What each line would tell of each answer is worked out once, as the game's own check gives it
// (or, for a UFO game, as the three counts), and kept as a guess x answer table of small
// numbers, one per distinct outcome of that guess.
class Solver {
  public:
    // The most words a table is made for (64 M outcomes, 128 MB).
    static constexpr std::size_t WordLimit = 8000;

    // `words` all of one length, each once; more than WordLimit is a std::length_error.
    Solver(std::vector<std::string> words, bool ufo);

    std::size_t size() const { return words_.size(); }
    const std::string& word(int i) const { return words_[static_cast<std::size_t>(i)]; }
    // The index of a word, or -1.
    int indexOf(const std::string& word) const;
    bool ufo() const { return ufo_; }

    // The outcome of playing `guess` when `answer` is the answer, numbered within the guess.
    std::uint16_t outcome(int guess, int answer) const {
        return table_[static_cast<std::size_t>(guess) * words_.size() +
                      static_cast<std::size_t>(answer)];
    }
    // The outcome of a line that matches the answer.
    std::uint16_t winOutcome(int guess) const { return win_[static_cast<std::size_t>(guess)]; }

    // The line to play when `candidates` are the answers still possible: the ten lines that
    // tell most on average, each looked at one line further, the best of them by the lines it
    // is expected to need to the end.
    int bestLine(std::span<const int> candidates) const;
    // bestLine() of every answer, kept once worked out.
    int opening() const;
    // How many answers a line leaves on average (the answer's own share of the candidates,
    // itself counted when the line is the answer).
    double expectedLeft(int guess, std::span<const int> candidates) const;

    struct Figures {
        double average = 0;      // lines per game, over every answer
        int worst = 0;           // the most lines any answer needed
        std::vector<int> counts; // counts[k]: answers found with line k + 1
    };
    // Every answer played from the first line to the match.
    Figures playEveryAnswer() const;

  private:
    // Sum over the non-matching outcomes of size x log2(size): smaller tells more. `counts` is
    // a counter() table, all zeros on entry and again on return.
    double spread(int guess, std::span<const int> candidates, std::vector<int>& counts) const;
    // Lines the non-matching outcomes of `guess` are expected to need, by their sizes alone.
    double linesAfter(int guess, std::span<const int> candidates, std::vector<int>& counts) const;
    // Sum over the non-matching outcomes of `guess` of perSize[outcome's size]; `counts` as
    // for spread().
    double sumBySize(int guess, std::span<const int> candidates, std::vector<int>& counts,
                     const std::vector<double>& perSize) const;
    // A zeroed count for every outcome any guess can have.
    std::vector<int> counter() const;
    int mostTelling(std::span<const int> candidates, std::vector<int>& histogram) const;
    int bestLine(std::span<const int> candidates, bool useOpening) const;
    double smallTotal(std::span<const int> candidates, int* best) const;
    double expectedLines(int guess, std::span<const int> candidates,
                         std::vector<int>& histogram) const;
    void play(std::span<const int> candidates, int depth, Figures& figures) const;
    // The table's rows of guesses from..to-1.
    void fillRows(std::size_t from, std::size_t to, int n);

    std::vector<std::string> words_;
    bool ufo_;
    std::vector<std::uint16_t> table_;
    std::vector<std::uint16_t> win_;
    std::vector<int> outcomes_;      // distinct outcomes of each guess
    std::vector<double> xlogx_;      // k log2 k for k = 0..size
    std::vector<double> linesTimes_; // k linesFor(k) for k = 0..size
    int mostOutcomes_ = 1;
    // The first line, the same for every game: worked out once.
    mutable std::once_flag openingOnce_;
    mutable int opening_ = -1;
};

} // namespace lexora
