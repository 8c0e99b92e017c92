#pragma once

#include "random.h"
#include "wordlist.h"

#include <span>
#include <string>

namespace lexora {

class MessageSink;

// Letter number 1..26 to "A".."Z"; any other number leaves `current` as it is.
std::string letterFromIndex(int index, const std::string& current = {});
// "A".."Z" to 1..26; anything else 0.
int indexFromLetter(char c);

// A word of length minLength..maxLength from the list, reversed when asked. Entries that hold
// anything but A-Z cannot be typed, and entries longer than `longest` (the board's answer row)
// cannot be shown: both count as rejected draws. A draw costs the same whatever the entry's
// size: nothing is copied until a word is taken. After 10000 rejected draws the player is told
// to change the length settings and the last candidate is kept as it is, if it can be an
// answer at all; if it cannot, that is a RuleFailure. An empty list is a RuleFailure.
std::string drawWordAnswer(const WordList& list, int minLength, int maxLength, bool reverse,
                           int longest, RandomSource& random, MessageSink& messages);
// maxLength random letters.
std::string drawAlphabetAnswer(int maxLength, RandomSource& random);
// maxLength random letters and digits 1..9.
std::string drawExtremeAnswer(int maxLength, RandomSource& random);
// exactly maxLength random digits (3..26), the first never 0.
std::string drawNumberAnswer(int maxLength, RandomSource& random);
// The hidden step of Super Plus: 2 with probability 1/2, 3 and 4 with 1/4 each.
int drawSuperPlusStep(RandomSource& random);

// The answer's changes between lines.
std::string movedRight(const std::string& answer); // ABCDE -> EABCD
std::string movedLeft(const std::string& answer);  // ABCDE -> BCDEA
// Every letter steps forward by `step` round A..Z; every digit round 1..9 (0 behaves as 9).
// Any other character stays as it is.
std::string incremented(const std::string& answer, int step);

// Positions (from 1) of line 1 that show the answer's character at the start, by answer
// length n and draw k = 1..5. Lengths outside 3..9 have none.
std::span<const int> clueTable(int n, int k);
// The clue pattern draw: 1..5.
int drawCluePattern(RandomSource& random);

} // namespace lexora
