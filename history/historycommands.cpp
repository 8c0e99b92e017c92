/*
 * Turns a statistics sheet into plain text with one paragraph per entry. statisticsText walks the
 * sheet's entries, picks each title, and hands it to figuresLine, which formats the counts,
 * streaks, average and the wins per line. The overload taking raw summaries first builds the sheet
 * with sheetOf, passing today's date on for the daily streak.
 */
#include "history/historycommands.h"

namespace lexora {

namespace {

QString figuresLine(const QString& title, const Figures& f) {
    // The percentage is rounded to a whole number: 3 won of 4 played prints "(75 %)".
    QString line = QStringLiteral("%1: played %2, won %3 (%4 %), streak %5, best streak %6")
                       .arg(title)
                       .arg(f.played)
                       .arg(f.won)
                       .arg(f.winPercent, 0, 'f', 0)
                       .arg(f.currentStreak)
                       .arg(f.bestStreak);
    // The average is printed only when there is a win, since averageLines stays 0 without one.
    if (f.won > 0) line += QStringLiteral(", %1 lines a win").arg(f.averageLines, 0, 'f', 2);
    line += QLatin1Char('\n');
    if (!f.winsByLines.empty()) {
        line += QStringLiteral("  lines to a win:");
        // Slot i holds the wins on line i + 1, so the labels start at 1: winsByLines [0, 2, 1]
        // prints " 1:0 2:2 3:1".
        for (std::size_t i = 0; i < f.winsByLines.size(); ++i)
            line += QStringLiteral(" %1:%2").arg(i + 1).arg(f.winsByLines[i]);
        line += QLatin1Char('\n');
    }
    return line;
}

} // namespace

QString statisticsText(const StatisticsSheet& sheet) {
    QString out;
    for (std::size_t i = 0; i < sheet.entries.size(); ++i) {
        const SelectionFigures& e = sheet.entries[i];
        // The daily games' line, only once one is played; its streak is the days in a row.
        if (e.selection.dailyOnly && e.figures.played == 0) continue;
        // Entry 0 is shown as "Overall" and a daily-only entry as "Daily", whatever their stored
        // titles; every other entry keeps its own title.
        const QString title = i == 0                  ? QStringLiteral("Overall")
                              : e.selection.dailyOnly ? QStringLiteral("Daily")
                                                      : QString::fromStdString(e.title);
        out += figuresLine(title, e.figures);
    }
    return out;
}

QString statisticsText(const std::vector<GameSummary>& games, const QString& today) {
    return statisticsText(sheetOf(games, today.toStdString()));
}

} // namespace lexora
