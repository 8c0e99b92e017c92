#pragma once

#include "game/family.h"
#include "game/gameid.h"
#include "game/kindname.h"

#include <array>
#include <cstdint>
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
    GameModes modes;       // Hard / Strict held from its start to its end

    bool operator==(const GameSummary&) const = default;
};

// The summary of a game of this description, before its ending is known: its family, kind,
// board, answer length and modes, the columns the statistics select by.
GameSummary summaryOf(const GameIdentity& identity);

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
    // Only the games held to Hard (or Strict) to their end.
    bool hardOnly = false;
    bool strictOnly = false;

    bool matches(const GameSummary& game) const;
};

struct Figures {
    int played = 0;
    int won = 0;
    double winPercent = 0; // 0 when nothing was played
    // Wins in a row up to the latest game. Of the daily games, the daily streak itself: one
    // streak of days, never a second count of games beside it.
    int currentStreak = 0;
    int bestStreak = 0;
    // Daily games: calendar dates in a row whose daily game was won. The current streak
    // still stands on a date whose game is not played yet, if the date before was won.
    int currentDailyStreak = 0;
    int bestDailyStreak = 0;
    std::vector<int> winsByLines; // [n - 1]: games won on line n; as long as the longest win
    double averageLines = 0;      // lines used per win; 0 without a win
    int todayLines = 0; // lines today's daily game was won in (its bar is today's); 0 for none

    bool operator==(const Figures&) const = default;
};

// The figures of one selection, taken in game by game in the order the games ended.
class FiguresTally {
  public:
    // dailyOnly: the daily games' tally, whose streaks are the daily streak.
    explicit FiguresTally(bool dailyOnly = false) : dailyOnly_(dailyOnly) {}
    // A game of the selection. Only a counted game (countsInStatistics) makes figures; every
    // one is among the last games. dailyDay: its daily date's day number, or -1; today: that
    // date is the player's today.
    void add(GameResult result, int linesUsed, long dailyDay, bool counts, bool today,
             std::int64_t key);
    // `today` the player's day number; nullopt: the last daily game's day.
    Figures finish(std::optional<long> today) const;
    // The keys of the last games added, the latest last (at most RecentKept).
    std::vector<std::int64_t> recentKeys() const;
    static constexpr std::size_t RecentKept = 8;

  private:
    struct Day {
        std::int32_t day;
        bool won;
    };
    Figures f_;
    long lineSum_ = 0;
    int run_ = 0;
    std::vector<Day> days_;
    std::array<std::int64_t, RecentKept> recent_{};
    std::size_t added_ = 0;
    bool dailyOnly_ = false;
};

// The figures of the selected games. `games` in the order they ended; `today` the player's
// local date ("YYYY-MM-DD"), which only the current daily streak reads (empty: the last
// daily game's date).
Figures computeFigures(const std::vector<GameSummary>& games, const Selection& selection,
                       std::string_view today);

// The figures of every selection a player can choose, in the order they are listed: all
// games, the daily games, then each family, kind, length, board and mode that has a counted
// game.
// `recent` holds the keys of each selection's last games, the latest first.
struct SelectionFigures {
    std::string title;
    Selection selection;
    Figures figures;
    std::vector<std::int64_t> recent;
};
struct StatisticsSheet {
    std::vector<SelectionFigures> entries;
};

// Builds a sheet in one pass over the games in the order they ended: each game is added to
// the few selections it belongs to, so a long history is read once, whatever is shown.
class SheetBuilder {
  public:
    explicit SheetBuilder(std::string_view today);
    // A game; `key` names it (the stored row) for the lists of last games.
    void add(const GameSummary& game, std::int64_t key);
    StatisticsSheet finish() const;

  private:
    std::optional<long> today_;
    FiguresTally all_, daily_;
    std::array<std::optional<FiguresTally>, 3> families_;
    std::array<std::optional<FiguresTally>, 6> kinds_;
    std::array<std::optional<FiguresTally>, 128> lengths_;
    std::array<std::optional<FiguresTally>, 2> boards_;
    std::array<std::optional<FiguresTally>, 2> modes_; // Hard, Strict
    // A family, kind, length or board is listed once one of its games counts.
    std::array<bool, 3> familyCounted_{};
    std::array<bool, 6> kindCounted_{};
    std::array<bool, 128> lengthCounted_{};
    std::array<bool, 2> boardCounted_{};
    std::array<bool, 2> modeCounted_{};
};

// The sheet of games held in memory, keyed by their place in `games`.
StatisticsSheet sheetOf(const std::vector<GameSummary>& games, std::string_view today);

// One selection of the stored games with the title a player reads ("Words", "Length 5").
struct TitledSelection {
    std::string title;
    Selection selection;
};
// The selections the counted games give, in the order they are shown: each family, kind,
// length, board and mode that has a counted game.
std::vector<TitledSelection> selectionsOf(const std::vector<GameSummary>& games);

// A result as the stored rows write it ("won", "out_of_lines"...), and back. What describes
// the game itself is named in game/kindname.h.
std::string resultKey(GameResult result);
std::optional<GameResult> resultFromKey(std::string_view key);

} // namespace lexora
