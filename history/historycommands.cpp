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

const QStringList& exportColumns() {
    static const QStringList columns{QStringLiteral("id"),
                                     QStringLiteral("game_id"),
                                     QStringLiteral("family"),
                                     QStringLiteral("kind"),
                                     QStringLiteral("board"),
                                     QStringLiteral("length"),
                                     QStringLiteral("result"),
                                     QStringLiteral("lines_used"),
                                     QStringLiteral("lines_available"),
                                     QStringLiteral("tokens_bought"),
                                     QStringLiteral("score"),
                                     QStringLiteral("started"),
                                     QStringLiteral("ended"),
                                     QStringLiteral("daily_date"),
                                     QStringLiteral("practice"),
                                     QStringLiteral("record")};
    return columns;
}

QVariantList exportValues(const StoredGame& g) {
    const GameSummary& s = g.summary;
    return {g.rowId,
            g.gameId,
            QString::fromStdString(familyKey(s.family)),
            QString::fromStdString(kindKey(s.kind)),
            QString::fromStdString(boardKey(s.board)),
            s.length,
            QString::fromStdString(resultKey(s.result)),
            s.linesUsed,
            g.linesAvailable,
            g.tokensBought,
            g.score,
            localText(g.started),
            localText(g.ended),
            QString::fromStdString(s.dailyDate),
            s.practice,
            g.record};
}

void print(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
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
        const std::vector<GameSummary>& games = history.summaries();
        if (games.empty())
            print(stdout, QStringLiteral("No games in the history yet.\n"));
        else
            print(stdout, statisticsText(games, QDate::currentDate().toString(Qt::ISODate)));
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
