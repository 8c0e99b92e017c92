#pragma once

#include "game/family.h"
#include "rules/constraints.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexora {

// The kind of answer a game hides (exactly one is chosen on the options panel).
enum class AnswerKind : std::uint8_t { Words, Reverse, Numbers, Alphabet, Extreme, Own };
enum class BoardKind : std::uint8_t { Horizontal, Vertical };
// Move Left (Move Up on the vertical board) and Move Right (Move Down).
enum class AnswerMove : std::uint8_t { None, Left, Right };
enum class AnswerStep : std::uint8_t { None, Plus, SuperPlus };

// Everything that makes one game the game it is, and nothing that depends on the word list:
// a game started from it is the same game whatever list the player has. It is the one
// description of a game: the record, the id, the history's columns, the share, the kind names
// and the lines on offer are all read from it.
struct GameIdentity {
    Family family = Family::Unchosen; // the home screen's family; Unchosen for the panel's own
    AnswerKind kind = AnswerKind::Words;
    BoardKind board = BoardKind::Horizontal;
    int minLength = 3; // the panel's lengths (3..26), which Auto and the next game go on from
    int maxLength = 3;
    AnswerMove move = AnswerMove::None;
    AnswerStep step = AnswerStep::None;
    int increment = 0; // Super Plus's hidden step (2..4); 1 for Plus, 0 without a step
    bool ufo = false;
    bool autoIncrement = false;
    int clueDraw = 0;   // the clue pattern drawn for line 1 (1..5); 0 for All Blank
    std::string answer; // as drawn, before any move or step (1..40 characters)
    // The vertical board's column limit (26 or 20), which decides how many lines it offers
    // (21 or 16): one id is one game on every screen. 0 on the horizontal board, whose lines
    // do not depend on it, and for an id written before the limit was carried (it plays on
    // the layout of the screen in front of the player).
    int columns = 0;
    // Hard and Strict as the game is counted: on from its start and never switched off. An id
    // carries them, so a game shared in Hard is played in Hard.
    GameModes modes;
    // The level pressed to start it (from 1), 0 for none: how the player came to the game, which
    // the record keeps and the offer of an unfinished game names. An id does not carry it (the
    // same game reached by its id is played from no level).
    int level = 0;

    bool operator==(const GameIdentity&) const = default;
};

// Why an identity has no id, or empty when it has one.
std::string gameIdProblem(const GameIdentity& identity);

// Why the rules could never play or win this game, as a player reads it ("a Numbers answer
// holds digits only"), or empty when they can: its answer fits the board and can be typed
// with the keys its kind types, and its lengths are in order. Checked on every id read, so a
// forged id is refused before any board is touched.
std::string unplayableReason(const GameIdentity& identity);

// The lines the board of this game offers before any is bought.
int linesOffered(const GameIdentity& identity);

// The id inside a text a player pasted: the id itself, or a shared result's first line
// ("Lexora daily 2026-12-13 1-K7QM-2XD9 3/11"), of which the id is the word that begins
// with its version digit and a dash. Anything else is given back as it is.
std::string_view gameIdIn(std::string_view text);

// The id of a game: a version digit, then groups of four characters of Crockford's base 32
// ("1-K7QM-2XD9-FH"). Version 1 is a game without modes whose board needs no column limit,
// version 2 one that names its column limit, version 3 a game played in Hard or Strict (with or
// without a limit), so every id written before the modes existed is still the id of its game. The
// answer is scrambled with a key drawn from a checksum of the whole, so one changed letter changes
// the whole id, and reading an id tells nothing of the answer. Empty when gameIdProblem() is not.
std::string encodeGameId(const GameIdentity& identity);

struct DecodedGameId {
    std::optional<GameIdentity> identity;
    std::string problem; // one sentence for the player when there is no identity
};

// Reads an id as a player may type it: any case, with or without the dashes and blanks, O for
// 0 and I or L for 1, or a shared result's first line that holds it. A mistyped, truncated
// or foreign id, or one whose game cannot be played, gets a reason, never a game.
DecodedGameId decodeGameId(std::string_view text);

} // namespace lexora
