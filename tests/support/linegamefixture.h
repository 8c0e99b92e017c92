#pragma once

#include "rules/linegame.h"
#include "tests/support/recordingsink.h"

#include <string>

namespace lexora::testing {

// One board's game with everything it needs, the options written straight into their record
// (no panel), the draws scripted and every message kept. All Blank is set, so no clue letters
// are placed unless a test asks for them.
struct LineGameFixture {
    explicit LineGameFixture(LineGame::Kind kind = LineGame::Kind::Horizontal, int maxLimit = 26)
        : options(maxLimit), game(kind, options, sink, random, words) {
        o().allBlank = true;
    }
    GameOptions& o() { return options.record(); }
    // The next start plays `word` as its own answer.
    void own(const std::string& word) {
        o().words = false;
        o().own = true;
        o().ownWord = word;
    }
    // Keys as the keyboard sends them: a lower-case letter is its letter key.
    void type(const std::string& keys) {
        for (char c : keys)
            game.typeKey(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    // The letters of line `line` (from 0), n places.
    std::string line(int line, int n) const {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += game.board()[game.geometry().lineStart(line) + i].letter;
        return s;
    }
    // The mark of each place of a line, by the colour it is drawn in: G correct, R elsewhere,
    // g absent (grey), U UFO letter, ? unchecked.
    std::string colours(int line, int n) const {
        std::string out;
        for (int i = 0; i < n; ++i) {
            switch (game.board()[game.geometry().lineStart(line) + i].mark) {
            case Mark::Correct:
                out += 'G';
                break;
            case Mark::Elsewhere:
                out += 'R';
                break;
            case Mark::Absent:
                out += 'g';
                break;
            case Mark::UfoLetter:
                out += 'U';
                break;
            case Mark::Unchecked:
                out += '?';
            }
        }
        return out;
    }
    const Cell& cell(int i) const { return game.board()[i]; }

    RecordingSink sink;
    ScriptedRandom random;
    WordList words;
    RecordOptions options;
    LineGame game;
};

} // namespace lexora::testing
