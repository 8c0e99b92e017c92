#include "history/statistics.h"

#include "game/daily.h"
#include "game/kindname.h"

#include <algorithm>
#include <array>
#include <set>

namespace lexora {

bool countsInStatistics(const GameSummary& g) {
    if (g.practice) return false;
    return !(g.result == GameResult::Abandoned && g.linesUsed == 0);
}

bool Selection::matches(const GameSummary& g) const {
    return (!family || *family == g.family) && (!kind || *kind == g.kind) &&
           (!length || *length == g.length) && (!board || *board == g.board) &&
           (!dailyOnly || !g.dailyDate.empty());
}

Figures computeFigures(const std::vector<GameSummary>& games, const Selection& selection,
                       std::string_view today) {
    Figures f;
    long lineSum = 0;
    int run = 0;
    std::vector<std::pair<long, bool>> days; // a daily game's date and whether it was won
    for (const GameSummary& g : games) {
        if (!countsInStatistics(g) || !selection.matches(g)) continue;
        ++f.played;
        if (g.result == GameResult::Won) {
            ++f.won;
            f.bestStreak = std::max(f.bestStreak, ++run);
            if (g.linesUsed >= 1) {
                if (static_cast<std::size_t>(g.linesUsed) > f.winsByLines.size())
                    f.winsByLines.resize(static_cast<std::size_t>(g.linesUsed), 0);
                ++f.winsByLines[static_cast<std::size_t>(g.linesUsed - 1)];
                lineSum += g.linesUsed;
            }
        } else {
            run = 0;
        }
        if (!g.dailyDate.empty())
            if (const auto date = parseCalendarDate(g.dailyDate))
                days.emplace_back(dayNumber(*date), g.result == GameResult::Won);
    }
    f.currentStreak = run;
    if (f.played > 0) f.winPercent = 100.0 * f.won / f.played;
    if (f.won > 0) f.averageLines = static_cast<double>(lineSum) / f.won;

    // Daily streaks go by dates, never by the order the games were played in: a date counts
    // once, as won if its game was won.
    std::sort(days.begin(), days.end());
    long lastWon = 0;
    int dayRun = 0;
    bool any = false;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (i + 1 < days.size() && days[i + 1].first == days[i].first) {
            days[i + 1].second = days[i + 1].second || days[i].second;
            continue;
        }
        if (!days[i].second) {
            dayRun = 0;
            continue;
        }
        dayRun = any && dayRun > 0 && days[i].first == lastWon + 1 ? dayRun + 1 : 1;
        lastWon = days[i].first;
        any = true;
        f.bestDailyStreak = std::max(f.bestDailyStreak, dayRun);
    }
    if (dayRun > 0) {
        long reference = lastWon;
        if (const auto date = parseCalendarDate(today)) reference = dayNumber(*date);
        // Today's game may still be ahead; a day missed before it ends the streak.
        if (reference - lastWon <= 1) f.currentDailyStreak = dayRun;
    }
    return f;
}

namespace {

constexpr std::array<std::pair<Family, const char*>, 3> FamilyKeys{
    {{Family::Normal, "normal"}, {Family::Ufo, "ufo"}, {Family::Unchosen, "custom"}}};
constexpr std::array<std::pair<AnswerKind, const char*>, 6> KindKeys{
    {{AnswerKind::Words, "words"},
     {AnswerKind::Reverse, "reverse"},
     {AnswerKind::Numbers, "numbers"},
     {AnswerKind::Alphabet, "alphabet"},
     {AnswerKind::Extreme, "extreme"},
     {AnswerKind::Own, "own"}}};
constexpr std::array<std::pair<BoardKind, const char*>, 2> BoardKeys{
    {{BoardKind::Horizontal, "horizontal"}, {BoardKind::Vertical, "vertical"}}};
constexpr std::array<std::pair<GameResult, const char*>, 4> ResultKeys{
    {{GameResult::Won, "won"},
     {GameResult::OutOfLines, "out_of_lines"},
     {GameResult::AnswerShown, "answer_shown"},
     {GameResult::Abandoned, "abandoned"}}};

template <typename E, std::size_t N>
std::string keyOf(const std::array<std::pair<E, const char*>, N>& table, E value) {
    for (const auto& [v, key] : table)
        if (v == value) return key;
    return {};
}

template <typename E, std::size_t N>
std::optional<E> valueOf(const std::array<std::pair<E, const char*>, N>& table,
                         std::string_view key) {
    for (const auto& [v, k] : table)
        if (key == k) return v;
    return std::nullopt;
}

} // namespace

std::string familyKey(Family f) {
    return keyOf(FamilyKeys, f);
}
std::string kindKey(AnswerKind k) {
    return keyOf(KindKeys, k);
}
std::string boardKey(BoardKind b) {
    return keyOf(BoardKeys, b);
}
std::string resultKey(GameResult r) {
    return keyOf(ResultKeys, r);
}
std::optional<Family> familyFromKey(std::string_view key) {
    return valueOf(FamilyKeys, key);
}
std::optional<AnswerKind> kindFromKey(std::string_view key) {
    return valueOf(KindKeys, key);
}
std::optional<BoardKind> boardFromKey(std::string_view key) {
    return valueOf(BoardKeys, key);
}
std::optional<GameResult> resultFromKey(std::string_view key) {
    return valueOf(ResultKeys, key);
}

std::string familyTitle(Family f) {
    switch (f) {
    case Family::Normal:
        return "Normal Nuvo";
    case Family::Ufo:
        return "UFO Nuvo";
    case Family::Unchosen:
        break;
    }
    return "Custom";
}

std::string boardTitle(BoardKind b) {
    return b == BoardKind::Vertical ? "Vertical board" : "Horizontal board";
}

std::vector<TitledSelection> selectionsOf(const std::vector<GameSummary>& games) {
    std::set<Family> families;
    std::set<AnswerKind> kinds;
    std::set<int> lengths;
    std::set<BoardKind> boards;
    for (const GameSummary& g : games) {
        if (!countsInStatistics(g)) continue;
        families.insert(g.family);
        kinds.insert(g.kind);
        lengths.insert(g.length);
        boards.insert(g.board);
    }
    std::vector<TitledSelection> out;
    for (const Family f : families) {
        Selection s;
        s.family = f;
        out.push_back({familyTitle(f), s});
    }
    for (const AnswerKind k : kinds) {
        Selection s;
        s.kind = k;
        out.push_back({kindName(k), s});
    }
    for (const int n : lengths) {
        Selection s;
        s.length = n;
        out.push_back({"Length " + std::to_string(n), s});
    }
    for (const BoardKind b : boards) {
        Selection s;
        s.board = b;
        out.push_back({boardTitle(b), s});
    }
    return out;
}

} // namespace lexora
