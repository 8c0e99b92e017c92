#pragma once

#include "game/family.h"
#include "game/gameid.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexora {

// How a stored game ended. Abandoned: left by New, Home or Quit before it ended.
enum class GameResult { Won, OutOfLines, AnswerShown, Abandoned };

// One stored game as the statistics read it.
struct GameSummary {
    Family family = Family::Unchosen;
    AnswerKind kind = AnswerKind::Words;
    BoardKind board = BoardKind::Horizontal;
    int length = 0; // of the answer
    GameResult result = GameResult::Abandoned;
    int linesUsed = 0;
    std::string dailyDate; // "YYYY-MM-DD" for a daily game, else empty
    bool practice = false; // a replay of a daily game already played: never counted

    bool operator==(const GameSummary&) const = default;
};

// A game counts when it was played for real: not a practice replay, and not one left before
// its first checked line (pressing New on a fresh board is choosing another game, not losing).
bool countsInStatistics(const GameSummary& game);

// Which games a set of figures covers; an empty field means any.
struct Selection {
    std::optional<Family> family;
    std::optional<AnswerKind> kind;
    std::optional<int> length;
    std::optional<BoardKind> board;
    bool dailyOnly = false;

    bool matches(const GameSummary& game) const;
};

struct Figures {
    int played = 0;
    int won = 0;
    double winPercent = 0; // 0 when nothing was played
    int currentStreak = 0; // wins in a row up to the latest game
    int bestStreak = 0;
    // Daily games: calendar dates in a row whose daily game was won. The current streak
    // still stands on a date whose game is not played yet, if the date before was won.
    int currentDailyStreak = 0;
    int bestDailyStreak = 0;
    std::vector<int> winsByLines; // [n - 1]: games won on line n; as long as the longest win
    double averageLines = 0;      // lines used per win; 0 without a win
};

// The figures of the selected games. `games` in the order they ended; `today` the player's
// local date ("YYYY-MM-DD"), which only the current daily streak reads (empty: the last
// daily game's date).
Figures computeFigures(const std::vector<GameSummary>& games, const Selection& selection,
                       std::string_view today);

// One selection of the stored games with the title a player reads ("Words", "Length 5").
struct TitledSelection {
    std::string title;
    Selection selection;
};
// The selections the counted games give, in the order they are shown: each family, kind,
// length and board that has a counted game.
std::vector<TitledSelection> selectionsOf(const std::vector<GameSummary>& games);

// Names as the statistics and the stored rows write them ("words", "ufo", "out_of_lines"...),
// and back. The titles are what a player reads ("UFO Nuvo", "Vertical board"); a kind is
// named by kindName().
std::string familyKey(Family family);
std::string kindKey(AnswerKind kind);
std::string boardKey(BoardKind board);
std::string resultKey(GameResult result);
std::optional<Family> familyFromKey(std::string_view key);
std::optional<AnswerKind> kindFromKey(std::string_view key);
std::optional<BoardKind> boardFromKey(std::string_view key);
std::optional<GameResult> resultFromKey(std::string_view key);
std::string familyTitle(Family family);
std::string boardTitle(BoardKind board);

} // namespace lexora
