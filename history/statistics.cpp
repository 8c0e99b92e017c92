/*
 * Computes play figures from game summaries. FiguresTally takes games one at a time in the order
 * they ended: it counts played and won games, game streaks and wins per line, keeps a ring of the
 * last eight keys, and records the daily dates. Its finish derives the percentage, the average and
 * the date-based daily streaks. computeFigures runs one tally over a single Selection.
 * SheetBuilder feeds each game, in one pass, into the all-games tally, the daily tally and the
 * tallies of its family, kind, length, board and modes, and lists each group that has a counted
 * game. selectionsOf lists the same groups without figures.
 */
#include "history/statistics.h"

#include "game/daily.h"
#include "game/kindname.h"

#include <algorithm>
#include <array>
#include <set>

namespace lexora {

GameSummary summaryOf(const GameIdentity& identity) {
    GameSummary g;
    g.family = identity.family;
    g.kind = identity.kind;
    g.board = identity.board;
    g.length = static_cast<int>(identity.answer.size());
    g.modes = identity.modes;
    return g;
}

bool countsInStatistics(const GameSummary& g) {
    if (g.practice) return false;
    // Leaving after at least one checked line counts as a loss. Leaving before the first line does
    // not count at all.
    return !(g.result == GameResult::Abandoned && g.linesUsed == 0);
}

bool Selection::matches(const GameSummary& g) const {
    // An unset optional matches any value, and a flag restricts only when it is true, so a default
    // Selection matches every game.
    return (!family || *family == g.family) && (!kind || *kind == g.kind) &&
           (!length || *length == g.length) && (!board || *board == g.board) &&
           (!dailyOnly || !g.dailyDate.empty()) && (!hardOnly || g.modes.hard) &&
           (!strictOnly || g.modes.strict);
}

void FiguresTally::add(GameResult result, int linesUsed, long dailyDay, bool counts, bool today,
                       std::int64_t key) {
    // Every game enters the ring, counted or not: slot added_ % 8, so the ninth game overwrites
    // slot 0.
    recent_[added_++ % RecentKept] = key;
    if (!counts) return;
    ++f_.played;
    if (result == GameResult::Won) {
        ++f_.won;
        // The run grows on each counted win and resets on any counted loss, and the best streak is
        // the highest run seen.
        f_.bestStreak = std::max(f_.bestStreak, ++run_);
        // A win with no line used still adds to won, and so to the divisor of averageLines, but
        // adds nothing to the bars or the line sum.
        if (linesUsed >= 1) {
            if (static_cast<std::size_t>(linesUsed) > f_.winsByLines.size())
                f_.winsByLines.resize(static_cast<std::size_t>(linesUsed), 0);
            ++f_.winsByLines[static_cast<std::size_t>(linesUsed - 1)];
            lineSum_ += linesUsed;
            if (today) f_.todayLines = linesUsed;
        }
    } else {
        run_ = 0;
    }
    // Only counted games get this far, so practice replays and games left empty never enter the
    // daily streaks; -1 marks a game with no daily day.
    if (dailyDay >= 0)
        days_.push_back({static_cast<std::int32_t>(dailyDay), result == GameResult::Won});
}

std::vector<std::int64_t> FiguresTally::recentKeys() const {
    std::vector<std::int64_t> keys;
    // Reads backwards from the newest entry, so the latest comes first. After 10 adds it keeps 8
    // and reads slots 1, 0, 7, 6 … 2.
    const std::size_t kept = std::min(added_, RecentKept);
    for (std::size_t i = 1; i <= kept; ++i)
        keys.push_back(recent_[(added_ - i) % RecentKept]);
    return keys;
}

Figures FiguresTally::finish(std::optional<long> today) const {
    Figures f = f_;
    f.currentStreak = run_;
    // Example: 3 won of 4 played gives 75.0.
    if (f.played > 0) f.winPercent = 100.0 * f.won / f.played;
    if (f.won > 0) f.averageLines = static_cast<double>(lineSum_) / f.won;

    // Daily streaks go by dates, never by the order the games were played in: a date counts
    // once, as won if its game was won.
    std::vector<Day> days = days_;
    // Sorting places the games of one date next to each other, so the merge below only has to look
    // one ahead.
    std::sort(days.begin(), days.end(), [](const Day& a, const Day& b) { return a.day < b.day; });
    long lastWon = 0;
    int dayRun = 0;
    bool any = false;
    for (std::size_t i = 0; i < days.size(); ++i) {
        // A repeated date passes its won flag forward, so only the last entry for that date is
        // judged, as won if any of its games was.
        if (i + 1 < days.size() && days[i + 1].day == days[i].day) {
            days[i + 1].won = days[i + 1].won || days[i].won;
            continue;
        }
        if (!days[i].won) {
            dayRun = 0;
            continue;
        }
        // The run grows only when the previous date handled was won and this one is the next day.
        // Won dates 10, 11 and 13 give runs 1, 2, 1, and a lost date resets the run to 0.
        dayRun = any && dayRun > 0 && days[i].day == lastWon + 1 ? dayRun + 1 : 1;
        lastWon = days[i].day;
        any = true;
        f.bestDailyStreak = std::max(f.bestDailyStreak, dayRun);
    }
    // A run only stands when the last date handled was won.
    if (dayRun > 0) {
        const long reference = today.value_or(lastWon);
        // Today's game may still be ahead; a day missed before it ends the streak.
        if (reference - lastWon <= 1) f.currentDailyStreak = dayRun;
    }
    // In the daily tally the game streaks are replaced by the daily streaks.
    if (dailyOnly_) {
        f.currentStreak = f.currentDailyStreak;
        f.bestStreak = f.bestDailyStreak;
    }
    return f;
}

namespace {

std::optional<long> dayOf(std::string_view date) {
    // An empty or unparseable date gives no day, which callers turn into -1.
    if (date.empty()) return std::nullopt;
    if (const auto parsed = parseCalendarDate(date)) return dayNumber(*parsed);
    return std::nullopt;
}

} // namespace

Figures computeFigures(const std::vector<GameSummary>& games, const Selection& selection,
                       std::string_view today) {
    FiguresTally tally(selection.dailyOnly);
    for (const GameSummary& g : games) {
        if (!selection.matches(g)) continue;
        // Key 0 for every game, since the keys of recent games are never read here. The game is
        // "today" only when it is not practice and its date text equals `today`.
        tally.add(g.result, g.linesUsed, dayOf(g.dailyDate).value_or(-1), countsInStatistics(g),
                  !g.practice && !today.empty() && g.dailyDate == today, 0);
    }
    return tally.finish(dayOf(today));
}

// The daily tally is built in daily-only mode. `today` is kept as a day number, or as nothing when
// it does not parse.
SheetBuilder::SheetBuilder(std::string_view today) : today_(dayOf(today)), daily_(true) {}

void SheetBuilder::add(const GameSummary& g, std::int64_t key) {
    const long day = dayOf(g.dailyDate).value_or(-1);
    const bool counts = countsInStatistics(g);
    // Today is compared by day number, so a date that does not parse never counts as today.
    const bool today = !g.practice && day >= 0 && today_ && day == *today_;
    // Creates a group's tally on its first game. The group becomes listable only once one of its
    // games counts, so a group holding only uncounted games keeps a tally but is not shown.
    const auto into = [&](std::optional<FiguresTally>& tally, bool& counted) {
        if (!tally) tally.emplace();
        tally->add(g.result, g.linesUsed, day, counts, today, key);
        counted = counted || counts;
    };
    all_.add(g.result, g.linesUsed, day, counts, today, key);
    // Every game with a daily date enters the daily tally, practice included. add then keeps
    // uncounted games out of the figures.
    if (!g.dailyDate.empty()) daily_.add(g.result, g.linesUsed, day, counts, today, key);
    const auto family = static_cast<std::size_t>(g.family);
    const auto kind = static_cast<std::size_t>(g.kind);
    const auto board = static_cast<std::size_t>(g.board);
    // Clamped so it can index the 128 length slots: an answer length of 200 lands in slot 127.
    const auto length = static_cast<std::size_t>(std::clamp(g.length, 0, 127));
    // A family, kind or board outside its array is skipped rather than indexed.
    if (family < families_.size()) into(families_[family], familyCounted_[family]);
    if (kind < kinds_.size()) into(kinds_[kind], kindCounted_[kind]);
    into(lengths_[length], lengthCounted_[length]);
    if (board < boards_.size()) into(boards_[board], boardCounted_[board]);
    if (g.modes.hard) into(modes_[0], modeCounted_[0]);
    if (g.modes.strict) into(modes_[1], modeCounted_[1]);
}

StatisticsSheet SheetBuilder::finish() const {
    StatisticsSheet sheet;
    const auto entry = [&](std::string title, const Selection& selection,
                           const FiguresTally& tally) {
        sheet.entries.push_back(
            {std::move(title), selection, tally.finish(today_), tally.recentKeys()});
    };
    // The all-games and daily entries are always listed, even with no games.
    entry("All games", {}, all_);
    Selection daily;
    daily.dailyOnly = true;
    entry("Daily games", daily, daily_);
    // In the order selectionsOf() gives them.
    for (const Family f : {Family::Unchosen, Family::Normal, Family::Ufo}) {
        const auto i = static_cast<std::size_t>(f);
        // A counted flag is set only inside `into`, after emplace, so the tally being read exists.
        if (!familyCounted_[i]) continue;
        Selection s;
        s.family = f;
        entry(familyTitle(f), s, *families_[i]);
    }
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        if (!kindCounted_[i]) continue;
        Selection s;
        s.kind = static_cast<AnswerKind>(i);
        entry(kindName(*s.kind), s, *kinds_[i]);
    }
    for (std::size_t i = 0; i < lengths_.size(); ++i) {
        if (!lengthCounted_[i]) continue;
        Selection s;
        s.length = static_cast<int>(i);
        entry("Length " + std::to_string(i), s, *lengths_[i]);
    }
    for (std::size_t i = 0; i < boards_.size(); ++i) {
        if (!boardCounted_[i]) continue;
        Selection s;
        s.board = static_cast<BoardKind>(i);
        entry(boardTitle(*s.board), s, *boards_[i]);
    }
    for (std::size_t i = 0; i < modes_.size(); ++i) {
        if (!modeCounted_[i]) continue;
        Selection s;
        (i == 0 ? s.hardOnly : s.strictOnly) = true;
        entry(modeTitle(i == 1), s, *modes_[i]);
    }
    return sheet;
}

StatisticsSheet sheetOf(const std::vector<GameSummary>& games, std::string_view today) {
    SheetBuilder builder(today);
    for (std::size_t i = 0; i < games.size(); ++i)
        builder.add(games[i], static_cast<std::int64_t>(i));
    return builder.finish();
}

namespace {

constexpr std::array<std::pair<GameResult, const char*>, 4> ResultKeys{
    {{GameResult::Won, "won"},
     {GameResult::OutOfLines, "out_of_lines"},
     {GameResult::AnswerShown, "answer_shown"},
     {GameResult::Abandoned, "abandoned"}}};

} // namespace

std::string resultKey(GameResult r) {
    for (const auto& [v, key] : ResultKeys)
        if (v == r) return key;
    // A value not in the table gives an empty string.
    return {};
}

std::optional<GameResult> resultFromKey(std::string_view key) {
    for (const auto& [v, k] : ResultKeys)
        if (key == k) return v;
    // A key not in the table gives nothing.
    return std::nullopt;
}

std::vector<TitledSelection> selectionsOf(const std::vector<GameSummary>& games) {
    // Sets remove duplicates and sort, so each group is listed in ascending enum or numeric order,
    // with Hard before Strict.
    std::set<Family> families;
    std::set<AnswerKind> kinds;
    std::set<int> lengths;
    std::set<BoardKind> boards;
    bool hard = false, strict = false;
    for (const GameSummary& g : games) {
        if (!countsInStatistics(g)) continue;
        hard = hard || g.modes.hard;
        strict = strict || g.modes.strict;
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
    for (const bool isStrict : {false, true}) {
        if (!(isStrict ? strict : hard)) continue;
        Selection s;
        (isStrict ? s.strictOnly : s.hardOnly) = true;
        out.push_back({modeTitle(isStrict), s});
    }
    return out;
}

} // namespace lexora
