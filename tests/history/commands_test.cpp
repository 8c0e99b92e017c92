// lexora --stats and --export, run as a player runs them: the built program, no display.
#include "history/history.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace lexora;

namespace {

struct Ran {
    int status = -1;
    QString out, err;
};

Ran lexora(const QStringList& arguments, const QTemporaryDir& home) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(display));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(LEXORA_EXE), arguments);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

StoredGame game(GameResult result, int lines, Family family) {
    StoredGame g;
    g.record = QStringLiteral("moves, \"quoted\"");
    g.gameId = QStringLiteral("1-TEST");
    g.summary.family = family;
    g.summary.length = 5;
    g.summary.result = result;
    g.summary.linesUsed = lines;
    g.started = QDateTime(QDate(2026, 12, 13), QTime(10, 0), QTimeZone::utc());
    g.ended = g.started.addSecs(60);
    g.linesAvailable = 11;
    return g;
}

TEST(Commands, StatsAndExportWithoutADisplay) {
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("mine.sqlite"));
    {
        History h(file);
        ASSERT_EQ(h.open(), History::State::Writable);
        h.recordGame(game(GameResult::Won, 3, Family::Normal));
        h.recordGame(game(GameResult::Won, 5, Family::Normal));
        h.recordGame(game(GameResult::AnswerShown, 2, Family::Ufo));
    }
    const Ran stats = lexora({QStringLiteral("--stats"), QStringLiteral("--database"), file}, home);
    EXPECT_EQ(stats.status, 0) << stats.err.toStdString();
    EXPECT_TRUE(stats.out.contains(QStringLiteral(
        "Overall: played 3, won 2 (67 %), streak 0, best streak 2, 4.00 lines a win\n"
        "  lines to a win: 1:0 2:0 3:1 4:0 5:1\n")))
        << stats.out.toStdString();
    EXPECT_TRUE(stats.out.contains(QStringLiteral("UFO Nuvo: played 1, won 0 (0 %)")));

    const QString csv = home.filePath(QStringLiteral("games.csv"));
    const QString json = home.filePath(QStringLiteral("games.JSON"));
    for (const QString& out : {csv, json}) {
        const Ran r =
            lexora({QStringLiteral("--database"), file, QStringLiteral("--export"), out}, home);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
    }
    QFile c(csv);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(c.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), 5); // a header, three games, the empty rest after the last break
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("id,game_id,family,kind,board,length,result")));
    EXPECT_TRUE(rows[3].contains(QStringLiteral(",ufo,words,horizontal,5,answer_shown,2,11,")));
    EXPECT_TRUE(rows[3].endsWith(QStringLiteral(",\"moves, \"\"quoted\"\"\"")));
    QFile j(json);
    ASSERT_TRUE(j.open(QIODevice::ReadOnly));
    const QJsonArray games = QJsonDocument::fromJson(j.readAll()).array();
    ASSERT_EQ(games.size(), 3);
    EXPECT_EQ(games[1].toObject()[QStringLiteral("lines_used")].toInt(), 5);
    EXPECT_EQ(games[1].toObject()[QStringLiteral("result")].toString(), QStringLiteral("won"));
    EXPECT_TRUE(games[1].toObject()[QStringLiteral("daily_date")].isNull());
    EXPECT_EQ(games[1].toObject()[QStringLiteral("record")].toString(),
              QStringLiteral("moves, \"quoted\""));
}

TEST(Commands, NoHistoryYetAndAnExportThatCannotBeWritten) {
    QTemporaryDir home;
    const Ran stats = lexora({QStringLiteral("--stats")}, home);
    EXPECT_EQ(stats.status, 0);
    EXPECT_EQ(stats.out, QStringLiteral("No games in the history yet.\n"));
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("data/Lexora/history.sqlite"))))
        << "asking for figures makes no history";

    const QString file = home.filePath(QStringLiteral("h.sqlite"));
    {
        History h(file);
        ASSERT_EQ(h.open(), History::State::Writable);
    }
    const Ran r = lexora({QStringLiteral("--database"), file, QStringLiteral("--export"),
                          home.filePath(QStringLiteral("no/such/folder/out.csv"))},
                         home);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("lexora: cannot write "))) << r.err.toStdString();
}

} // namespace
