// Figures computed from the stored games: what counts, streaks by games and by dates, the
// distribution of lines to a win, and the selections.
#include "history/statistics.h"

#include <gtest/gtest.h>

#include <random>

#include <string>
#include <vector>

using namespace lexora;

namespace {

GameSummary game(GameResult result, int lines = 4) {
    GameSummary g;
    g.family = Family::Normal;
    g.length = 5;
    g.result = result;
    g.linesUsed = lines;
    return g;
}

constexpr auto W = GameResult::Won, L = GameResult::OutOfLines, S = GameResult::AnswerShown,
               Q = GameResult::Abandoned;

GameSummary daily(const char* date, GameResult result) {
    GameSummary g = game(result);
    g.dailyDate = date;
    return g;
}

TEST(Statistics, WhatCountsAndTheStreaks) {
    std::vector<GameSummary> games{game(W, 3),
                                   game(W, 5),
                                   game(L, 11),
                                   game(W, 2),
                                   game(S, 1),
                                   game(W, 3),
                                   game(Q, 0) /* New on a fresh board */,
                                   game(W, 4),
                                   game(W, 3)};
    GameSummary practice = game(L);
    practice.practice = true;
    games.insert(games.begin() + 7, practice);
    const Figures f = computeFigures(games, {}, "");
    EXPECT_EQ(f.played, 8);
    EXPECT_EQ(f.won, 6);
    EXPECT_DOUBLE_EQ(f.winPercent, 75.0);
    EXPECT_EQ(f.currentStreak, 3) << "neither a practice game nor New on a fresh board breaks it";
    EXPECT_EQ(f.bestStreak, 3);
    EXPECT_EQ(f.winsByLines, (std::vector<int>{0, 1, 3, 1, 1}));
    EXPECT_DOUBLE_EQ(f.averageLines, 20.0 / 6);

    games.push_back(game(Q, 2)); // left after two checked lines: a game lost
    const Figures after = computeFigures(games, {}, "");
    EXPECT_EQ(after.played, 9);
    EXPECT_EQ(after.currentStreak, 0);
    EXPECT_EQ(after.bestStreak, 3);
}

TEST(Statistics, NothingPlayed) {
    const Figures f = computeFigures({game(Q, 0)}, {}, "2026-12-13");
    EXPECT_EQ(f.played, 0);
    EXPECT_EQ(f.winPercent, 0);
    EXPECT_EQ(f.averageLines, 0);
    EXPECT_TRUE(f.winsByLines.empty());
}

TEST(Statistics, SelectionsAreCombined) {
    GameSummary ufo = game(W, 6);
    ufo.family = Family::Ufo;
    ufo.board = BoardKind::Vertical;
    ufo.modes.strict = true;
    GameSummary numbers = game(L);
    numbers.kind = AnswerKind::Numbers;
    numbers.length = 7;
    numbers.modes = {true, true};
    GameSummary hard = game(W);
    hard.modes.hard = true;
    const std::vector<GameSummary> games{game(W), ufo, numbers, game(L), hard};
    struct Case {
        Selection selection;
        int played, won;
    };
    Selection s;
    std::vector<Case> cases{{s, 5, 3}};
    s.family = Family::Ufo;
    cases.push_back({s, 1, 1});
    s = {};
    s.hardOnly = true;
    cases.push_back({s, 2, 1});
    s.strictOnly = true; // held to both
    cases.push_back({s, 1, 0});
    s.hardOnly = false;
    cases.push_back({s, 2, 1});
    s.length = 5;
    cases.push_back({s, 1, 1});
    s = {};
    s.kind = AnswerKind::Numbers;
    cases.push_back({s, 1, 0});
    s = {};
    s.length = 5;
    cases.push_back({s, 4, 3});
    s.board = BoardKind::Horizontal;
    cases.push_back({s, 3, 2});
    s.family = Family::Ufo;
    cases.push_back({s, 0, 0});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Figures f = computeFigures(games, cases[i].selection, "");
        EXPECT_EQ(f.played, cases[i].played) << "case " << i;
        EXPECT_EQ(f.won, cases[i].won) << "case " << i;
    }
    // Games without modes list no mode at all; those with one list it after the boards.
    EXPECT_EQ(selectionsOf({game(W), ufo}).back().title, "Strict mode");
    EXPECT_EQ(selectionsOf({game(W)}).back().title, "Horizontal board");
}

// Daily streaks count calendar dates, in date order, across summer time, month and year ends.
TEST(Statistics, DailyStreaksCountDates) {
    struct Case {
        std::vector<GameSummary> games;
        const char* today;
        int current, best;
    };
    const std::vector<Case> cases{
        {{daily("2026-03-28", W), daily("2026-03-29", W), daily("2026-03-30", W)},
         "2026-03-30",
         3,
         3},
        // today's game not played yet: the streak still stands; a day missed ends it
        {{daily("2026-10-24", W), daily("2026-10-25", W)}, "2026-10-26", 2, 2},
        {{daily("2026-10-24", W), daily("2026-10-25", W)}, "2026-10-27", 0, 2},
        // played out of order (a late finish) counts by date
        {{daily("2027-01-01", W), daily("2026-12-31", W), daily("2026-12-30", W)},
         "2027-01-01",
         3,
         3},
        {{daily("2024-02-28", W), daily("2024-02-29", W), daily("2024-03-01", L)},
         "2024-03-01",
         0,
         2},
        // a gap of a date breaks it even though the games follow each other
        {{daily("2026-05-01", W), daily("2026-05-03", W), daily("2026-05-04", W)},
         "2026-05-04",
         2,
         2},
        {{}, "2026-05-04", 0, 0},
    };
    for (const Case& c : cases) {
        const Figures f = computeFigures(c.games, {}, c.today);
        EXPECT_EQ(f.currentDailyStreak, c.current) << c.today;
        EXPECT_EQ(f.bestDailyStreak, c.best) << c.today;
    }
    // A replay of a date's game is practice: its loss neither counts nor breaks the streak.
    GameSummary replay = daily("2026-03-29", L);
    replay.practice = true;
    const Figures f =
        computeFigures({daily("2026-03-28", W), daily("2026-03-29", W), replay}, {}, "2026-03-29");
    EXPECT_EQ(f.currentDailyStreak, 2);
    EXPECT_EQ(f.played, 2);
}

// The daily games have one streak, of calendar days: a date missed ends it even though the
// games played follow each other.
TEST(Statistics, TheDailyGamesHaveOneStreakOfDays) {
    const std::vector<GameSummary> games{daily("2026-12-10", W), daily("2026-12-12", W),
                                         daily("2026-12-13", W)};
    Selection dailyGames;
    dailyGames.dailyOnly = true;
    const Figures f = computeFigures(games, dailyGames, "2026-12-13");
    EXPECT_EQ(f.currentStreak, 2);
    EXPECT_EQ(f.bestStreak, 2);
    EXPECT_EQ(f.currentStreak, f.currentDailyStreak);
    // Over all games the streak still counts games won in a row.
    EXPECT_EQ(computeFigures(games, {}, "2026-12-13").currentStreak, 3);
}

// The sheet read in one pass gives every selection exactly the figures computed for it alone,
// lists the selections as selectionsOf() does, and keeps each one's last games.
TEST(Statistics, TheSheetOfOnePassAgreesWithEachSelection) {
    std::mt19937 rng(11);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<GameSummary> games;
    for (int i = 0; i < 3000; ++i) {
        GameSummary g;
        g.family = static_cast<Family>(pick(3));
        g.kind = static_cast<AnswerKind>(pick(6));
        g.board = static_cast<BoardKind>(pick(2));
        g.length = 3 + pick(8);
        g.result = static_cast<GameResult>(pick(4));
        g.linesUsed = pick(12);
        if (pick(3) == 0) g.dailyDate = "2026-12-" + std::to_string(10 + pick(4));
        g.practice = !g.dailyDate.empty() && pick(5) == 0;
        g.modes = {pick(4) == 0, pick(5) == 0};
        games.push_back(g);
    }
    games.push_back(daily("2026-12-13", W)); // today's daily, won on line 4
    const StatisticsSheet sheet = sheetOf(games, "2026-12-13");
    const std::vector<TitledSelection> listed = selectionsOf(games);
    ASSERT_EQ(sheet.entries.size(), listed.size() + 2);
    EXPECT_EQ(sheet.entries[0].title, "All games");
    EXPECT_EQ(sheet.entries[1].title, "Daily games");
    for (std::size_t i = 0; i < sheet.entries.size(); ++i) {
        const SelectionFigures& e = sheet.entries[i];
        if (i >= 2) {
            EXPECT_EQ(e.title, listed[i - 2].title);
        }
        EXPECT_EQ(e.figures, computeFigures(games, e.selection, "2026-12-13")) << e.title;
        std::vector<std::int64_t> last;
        for (std::size_t k = games.size(); k-- > 0 && last.size() < 8;)
            if (e.selection.matches(games[k])) last.push_back(static_cast<std::int64_t>(k));
        EXPECT_EQ(e.recent, last) << e.title;
    }
    EXPECT_EQ(sheet.entries[0].figures.todayLines, 4);
    EXPECT_EQ(sheet.entries[sheet.entries.size() - 2].title, "Hard mode");
    EXPECT_EQ(sheet.entries.back().title, "Strict mode");
}

} // namespace
