#pragma once

#include "game/family.h"
#include "game/move.h"
#include "rules/constraints.h"
#include "rules/linegame.h"
#include "rules/options.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lexora {

// What a board keeps from one game to the next, as the start found it: the score adds up over
// the games on a board, a used token stays used until Home, the hint label stays up and the
// step stays as they were when the next game has no increment, and the Space mark and the
// number of the line checked last survive.
struct CarriedState {
    int score = 0;
    std::array<bool, TokenCount> tokens{true, true, true, true, true, true, true, true, true, true};
    bool hintVisible = false;
    int increment = 0;
    int lastKey = 0;
    int checkedLine = 0;
    bool operator==(const CarriedState&) const = default;
};

// One game as a value: how it was started, what it drew and every move made on it since.
// Replaying it through the rules (GameSession::resume) rebuilds its board exactly.
struct GameRecord {
    LineGame::Kind board = LineGame::Kind::Horizontal;
    int maxLimit = 26; // the columns a non-word answer may use (26, or 20 on a narrow screen)
    Family family = Family::Unchosen;
    int level = 0;            // the level pressed to start it, from 1; 0 for none
    GameOptions options;      // as the board's start found them, after Start's routing
    CarriedState carried;     // the board as this game found it
    std::string answer;       // as drawn (moves and increments change it afterwards)
    bool answerGiven = false; // the answer came from a game id; the draws hold no answer draws
    std::vector<float> draws; // every random draw the start consumed, in order
    std::vector<Move> moves;  // in the order they were made
    // Hard / Strict as the game started, and after how many moves the player switched either
    // off (-1: it held to the end); a game counts as a mode only while it never went off.
    GameModes modes;
    int hardOffAt = -1;
    int strictOffAt = -1;
    GameModes countedModes() const {
        return {modes.hard && hardOffAt < 0, modes.strict && strictOffAt < 0};
    }
    // The modes in force before move `index` (from 0) is made.
    GameModes modesBefore(std::size_t index) const {
        const auto holds = [index](bool on, int offAt) {
            return on && (offAt < 0 || index < static_cast<std::size_t>(offAt));
        };
        return {holds(modes.hard, hardOffAt), holds(modes.strict, strictOffAt)};
    }
    bool operator==(const GameRecord&) const = default;
};

// The record's text form: a first line naming the format and its version, then one line per
// field. Stable: a text written by this version parses in later ones.
std::string toText(const GameRecord& record);

// The longest text parse() looks at; anything longer is refused unread.
inline constexpr std::size_t RecordTextLimit = 1u << 20;

struct RecordError {
    std::string reason;
};
// The record a text holds, or why it holds none. Never throws on any input.
std::variant<GameRecord, RecordError> parseRecord(std::string_view text);

} // namespace lexora
