#include "history/historycommands.h"

#include "history/history.h"

#include <QDate>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>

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

QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The history's own table of its columns gives the export's.
const QStringList& exportColumns() {
    static const QStringList columns = exportColumnNames();
    return columns;
}

QVariantList exportValues(const StoredGame& g) {
    return exportValuesOf(g);
}

void print(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
}

} // namespace

QString statisticsText(const StatisticsSheet& sheet) {
    QString out;
    for (std::size_t i = 0; i < sheet.entries.size(); ++i) {
        const SelectionFigures& e = sheet.entries[i];
        // The daily games' line, only once one is played; its streak is the days in a row.
        if (e.selection.dailyOnly && e.figures.played == 0) continue;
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

QString exportHistory(const History& history, const QString& file) {
    const std::vector<StoredGame> games = history.games();
    QByteArray bytes;
    if (file.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)) {
        QJsonArray rows;
        for (const StoredGame& g : games) {
            QJsonObject row;
            const QVariantList values = exportValues(g);
            for (int i = 0; i < exportColumns().size(); ++i)
                row.insert(exportColumns()[i], QJsonValue::fromVariant(values[i]));
            if (g.summary.dailyDate.empty()) row.insert(QStringLiteral("daily_date"), QJsonValue());
            rows.append(row);
        }
        bytes = QJsonDocument(rows).toJson(QJsonDocument::Indented);
    } else {
        QString text = exportColumns().join(QLatin1Char(',')) + QStringLiteral("\r\n");
        for (const StoredGame& g : games) {
            QStringList fields;
            for (const QVariant& v : exportValues(g))
                fields << csvField(v.typeId() == QMetaType::Bool ? QString::number(v.toInt())
                                                                 : v.toString());
            text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        }
        bytes = text.toUtf8();
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return out.errorString();
    return {};
}

int runHistoryCommands(bool stats, const QString& exportFile, const QString& database) {
    History history(database);
    // Asking for figures never makes a history where there was none.
    if (!QFileInfo::exists(history.path())) {
        if (stats) print(stdout, QStringLiteral("No games in the history yet.\n"));
        if (!exportFile.isEmpty()) {
            print(stderr, QStringLiteral("lexora: there is no history at %1 to export\n")
                              .arg(history.path()));
            return 1;
        }
        return 0;
    }
    history.setNoticeHandler([](const QString& notice) { print(stderr, notice + '\n'); });
    if (history.open() == History::State::Unavailable) return 1;
    if (stats) {
        // One pass over the stored games, read inside SQLite.
        const Statistics figures = history.statistics(QDate::currentDate().toString(Qt::ISODate));
        if (figures.empty())
            print(stdout, QStringLiteral("No games in the history yet.\n"));
        else
            print(stdout, statisticsText(figures.sheet));
    }
    if (!exportFile.isEmpty()) {
        if (const QString problem = exportHistory(history, exportFile); !problem.isEmpty()) {
            print(stderr, QStringLiteral("lexora: cannot write %1: %2\n").arg(exportFile, problem));
            return 1;
        }
    }
    return 0;
}

} // namespace lexora
