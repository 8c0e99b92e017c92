#include "history/historycommands.h"

namespace lexora {

namespace {

QString figuresLine(const QString& title, const Figures& f) {
    QString line = QStringLiteral("%1: played %2, won %3 (%4 %), streak %5, best streak %6")
                       .arg(title)
                       .arg(f.played)
                       .arg(f.won)
                       .arg(f.winPercent, 0, 'f', 0)
                       .arg(f.currentStreak)
                       .arg(f.bestStreak);
    if (f.won > 0) line += QStringLiteral(", %1 lines a win").arg(f.averageLines, 0, 'f', 2);
    line += QLatin1Char('\n');
    if (!f.winsByLines.empty()) {
        line += QStringLiteral("  lines to a win:");
        for (std::size_t i = 0; i < f.winsByLines.size(); ++i)
            line += QStringLiteral(" %1:%2").arg(i + 1).arg(f.winsByLines[i]);
        line += QLatin1Char('\n');
    }
    return line;
}

} // namespace

QString statisticsText(const std::vector<GameSummary>& games, const QString& today) {
    const std::string day = today.toStdString();
    QString out = figuresLine(QStringLiteral("Overall"), computeFigures(games, {}, day));
    Selection daily;
    daily.dailyOnly = true;
    const Figures d = computeFigures(games, daily, day);
    if (d.played > 0) {
        out += figuresLine(QStringLiteral("Daily"), d);
        out += QStringLiteral("  days in a row: %1, best %2\n")
                   .arg(d.currentDailyStreak)
                   .arg(d.bestDailyStreak);
    }
    for (const TitledSelection& t : selectionsOf(games))
        out +=
            figuresLine(QString::fromStdString(t.title), computeFigures(games, t.selection, day));
    return out;
}

} // namespace lexora
