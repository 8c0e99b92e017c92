// The history on real SQLite files: what is stored comes back, and every fault a file can have
// leaves the game playing, the player told once and no file lost.
#include "history/history.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariant>

#include <sys/mount.h>
#include <unistd.h>

#include <random>

using namespace lexora;

namespace {

StoredGame storedGame(int n, GameResult result = GameResult::Won) {
    StoredGame g;
    g.record = QStringLiteral("record %1, with \"quotes\", commas\nand lines").arg(n);
    g.gameId = QStringLiteral("1-ABCD-%1").arg(n);
    g.summary.family = n % 2 ? Family::Ufo : Family::Normal;
    g.summary.kind = AnswerKind::Numbers;
    g.summary.board = BoardKind::Vertical;
    g.summary.length = 7;
    g.summary.result = result;
    g.summary.linesUsed = 1 + n % 11;
    g.started = QDateTime(QDate(2026, 3, 29), QTime(1, 59, 30), QTimeZone("Europe/Berlin"));
    g.ended = g.started.addSecs(120); // across the change to summer time
    g.linesAvailable = 12;
    g.tokensBought = 1;
    g.score = n;
    return g;
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The one file next to `path` whose name starts like it and says it was moved aside.
QString movedAside(const QString& path) {
    const QFileInfo info(path);
    const QStringList moved =
        QDir(info.absolutePath())
            .entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
    QStringList main;
    for (const QString& m : moved)
        if (!m.endsWith(QLatin1String("-wal")) && !m.endsWith(QLatin1String("-shm"))) main << m;
    return main.size() == 1 ? info.absoluteDir().filePath(main.first()) : QString();
}

// A real history with `games` games, closed.
void makeHistory(const QString& path, int games) {
    History h(path);
    ASSERT_EQ(h.open(), History::State::Writable);
    for (int i = 0; i < games; ++i)
        ASSERT_TRUE(h.recordGame(storedGame(i)));
}

// Runs statements on a file through a connection of its own, as another program would.
struct OtherProgram {
    QSqlDatabase db;
    explicit OtherProgram(const QString& path) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
    }
    bool run(const QString& sql) { return QSqlQuery(db).exec(sql); }
    ~OtherProgram() {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }
};

class HistoryFile : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("history.sqlite"));
};

TEST_F(HistoryFile, GamesAndTheGameInProgressComeBackAfterReopening) {
    {
        History h(path);
        ASSERT_EQ(h.open(), History::State::Writable);
        GameInProgress p;
        p.record = QStringLiteral("moves so far");
        p.gameId = QStringLiteral("1-ZZZZ");
        p.started = QDateTime(QDate(2026, 12, 13), QTime(23, 30), QTimeZone("America/New_York"));
        p.dailyDate = QStringLiteral("2026-12-13");
        ASSERT_TRUE(h.saveProgress(p));
        p.record = QStringLiteral("moves so far, and a line more");
        ASSERT_TRUE(h.saveProgress(p));
    }
    History h(path);
    ASSERT_EQ(h.open(), History::State::Writable);
    const auto p = h.progress();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->record, QStringLiteral("moves so far, and a line more"));
    EXPECT_EQ(p->dailyDate, QStringLiteral("2026-12-13"));
    EXPECT_EQ(localText(p->started), QStringLiteral("2026-12-13T23:30:00.000-05:00"));

    // Storing the finished game ends the game in progress in the same transaction.
    StoredGame g = storedGame(3, GameResult::OutOfLines);
    g.summary.dailyDate = "2026-12-13";
    ASSERT_TRUE(h.recordGame(g));
    EXPECT_FALSE(h.progress());
    ASSERT_TRUE(h.recordGame(storedGame(4)));
    EXPECT_TRUE(h.dailyPlayed(QStringLiteral("2026-12-13")));
    EXPECT_FALSE(h.dailyPlayed(QStringLiteral("2026-12-14")));

    const std::vector<StoredGame> games = h.games();
    ASSERT_EQ(games.size(), 2u);
    const StoredGame& back = games[0];
    EXPECT_EQ(back.record, g.record);
    EXPECT_EQ(back.gameId, g.gameId);
    EXPECT_EQ(back.summary.family, Family::Ufo);
    EXPECT_EQ(back.summary.kind, AnswerKind::Numbers);
    EXPECT_EQ(back.summary.board, BoardKind::Vertical);
    EXPECT_EQ(back.summary.result, GameResult::OutOfLines);
    EXPECT_EQ(back.summary.linesUsed, 4);
    EXPECT_EQ(back.summary.dailyDate, "2026-12-13");
    EXPECT_EQ(back.linesAvailable, 12);
    EXPECT_EQ(back.tokensBought, 1);
    EXPECT_EQ(back.score, 3);
    EXPECT_EQ(back.started, g.started);
    EXPECT_EQ(localText(back.ended), QStringLiteral("2026-03-29T03:01:30.000+02:00"));
    // The figures' read of the same rows, kept up to date as games are recorded and read
    // fresh from the file.
    ASSERT_EQ(h.summaries().size(), 2u);
    StoredGame practice = storedGame(5, GameResult::Abandoned);
    practice.summary.practice = true;
    practice.summary.length = 26;
    practice.summary.kind = AnswerKind::Own;
    ASSERT_TRUE(h.recordGame(practice));
    const std::vector<GameSummary> expected{g.summary, storedGame(4).summary, practice.summary};
    EXPECT_EQ(h.summaries(), expected);
    EXPECT_EQ(History(path).open(), History::State::Writable);
    History again(path);
    again.open();
    EXPECT_EQ(again.summaries(), expected);
    EXPECT_TRUE(h.notices().isEmpty());

    OtherProgram other(path);
    QSqlQuery q(other.db);
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("wal"));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT started_utc, started_local FROM games")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("2026-03-29T00:59:30.000Z"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("2026-03-29T01:59:30.000+01:00"));
}

// At the usual place (the game's own folder) a file that is not a history this program can use
// is moved aside, kept byte for byte, said in one line, and a new history begins in its place.
// Named by the player, only a damaged file that carries our mark is; anything else is left
// exactly as it is and the game plays on without a record.
TEST_F(HistoryFile, ADamagedOrForeignFileIsMovedAsideAndANewOneBegun) {
    std::mt19937 rng(11);
    QByteArray noise(8192, '\0');
    for (char& c : noise)
        c = static_cast<char>(rng());
    QByteArray realHistory;
    {
        QTemporaryDir other;
        const QString p = other.filePath(QStringLiteral("h.sqlite"));
        makeHistory(p, 300);
        OtherProgram checkpoint(p); // the games into the main file, as a clean close leaves it
        checkpoint.run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        realHistory = contents(p);
        ASSERT_GT(realHistory.size(), 16384);
    }
    QByteArray overwrittenPages = realHistory;
    for (int i = 4096; i < 12288; ++i)
        overwrittenPages[i] = static_cast<char>(rng());

    struct Case {
        const char* name;
        QByteArray bytes;
        bool foreign = false;
        bool marked = false; // carries our mark: moved aside wherever it is
    };
    const std::vector<Case> cases{
        {"random bytes", noise},
        {"text", QByteArray("this is a shopping list\n")},
        {"cut to half", realHistory.left(realHistory.size() / 2), false, true},
        {"cut inside its header", realHistory.left(60)},
        {"pages overwritten", overwrittenPages, false, true},
        {"another program's database", {}, true},
    };
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    for (const Case& c : cases)
        for (const bool usualPlace : {true, false}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(usualPlace ? "at the usual place" : "named by the player");
            QTemporaryDir d;
            qputenv("XDG_DATA_HOME", d.path().toUtf8());
            const QString file =
                usualPlace ? History::defaultPath() : d.filePath(QStringLiteral("history.sqlite"));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
            if (c.foreign) {
                OtherProgram other(file);
                ASSERT_TRUE(other.run(QStringLiteral("CREATE TABLE recipes (name TEXT)")));
                ASSERT_TRUE(other.run(QStringLiteral("INSERT INTO recipes VALUES ('soup')")));
            } else {
                write(file, c.bytes);
                write(file + QStringLiteral("-wal"), QByteArray("stale journal"));
            }
            const QByteArray before = contents(file);

            History h(usualPlace ? QString() : file);
            if (!usualPlace && !c.marked) {
                EXPECT_EQ(h.open(), History::State::Unavailable);
                ASSERT_EQ(h.notices().size(), 1);
                EXPECT_TRUE(h.notices().first().contains(QStringLiteral("left as it is")));
                EXPECT_TRUE(movedAside(file).isEmpty());
                EXPECT_EQ(contents(file), before);
                EXPECT_EQ(QDir(d.path()).entryList(QDir::Files).size(), c.foreign ? 1 : 2);
                continue;
            }
            EXPECT_EQ(h.open(), History::State::Writable);
            ASSERT_EQ(h.notices().size(), 1) << h.notices().join('\n').toStdString();
            EXPECT_FALSE(h.notices().first().contains(QLatin1Char('\n')));
            EXPECT_TRUE(h.notices().first().contains(QStringLiteral("moved to")));
            const QString moved = movedAside(file);
            ASSERT_FALSE(moved.isEmpty());
            EXPECT_EQ(contents(moved), before);
            if (!c.foreign) {
                EXPECT_EQ(contents(moved + QStringLiteral("-wal")), "stale journal");
            }
            EXPECT_TRUE(h.summaries().empty());
            EXPECT_TRUE(h.recordGame(storedGame(1)));
            EXPECT_EQ(h.summaries().size(), 1u);
        }
    qputenv("XDG_DATA_HOME", savedDataHome);
}

// A history of the first schema is brought up to date in place: its games and its game in
// progress stay, and the game in progress gains its counts of checked lines and bought tokens.
TEST_F(HistoryFile, AFirstVersionsFileIsMigrated) {
    {
        History h(path);
        ASSERT_EQ(h.open(), History::State::Writable);
        ASSERT_TRUE(h.recordGame(storedGame(1)));
        GameInProgress p;
        p.record = QStringLiteral("moves so far");
        p.gameId = QStringLiteral("1-ZZZZ");
        p.started = QDateTime::currentDateTime();
        ASSERT_TRUE(h.saveProgress(p));
    }
    {
        OtherProgram older(path); // as the first version left it
        for (const char* added : {"lines_checked", "tokens_bought", "lines_bought"})
            ASSERT_TRUE(older.run(QStringLiteral("ALTER TABLE game_in_progress DROP COLUMN ") +
                                  QLatin1String(added)));
        ASSERT_TRUE(older.run(QStringLiteral("DROP INDEX games_for_statistics")));
        ASSERT_TRUE(older.run(QStringLiteral("ALTER TABLE games DROP COLUMN modes")));
        ASSERT_TRUE(older.run(QStringLiteral(
            "CREATE INDEX games_for_statistics ON games (id, family, kind, board, result,"
            " practice, length, lines_used, daily_date)")));
        ASSERT_TRUE(older.run(QStringLiteral("PRAGMA user_version = 1")));
    }
    History h(path);
    ASSERT_EQ(h.open(), History::State::Writable);
    EXPECT_TRUE(h.notices().isEmpty());
    EXPECT_EQ(h.games().size(), 1u);
    auto progress = h.progress();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->record, QStringLiteral("moves so far"));
    EXPECT_EQ(progress->linesChecked, 0);
    EXPECT_EQ(progress->tokensBought, 0);
    progress->linesChecked = 4;
    progress->tokensBought = 2;
    progress->linesBought = 6;
    ASSERT_TRUE(h.saveProgress(*progress));
    EXPECT_EQ(h.progress()->linesChecked, 4);
    EXPECT_EQ(h.progress()->tokensBought, 2);
    EXPECT_EQ(h.progress()->linesBought, 6);
    OtherProgram check(path);
    QSqlQuery q(check.db);
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), History::SchemaVersion);
}

// A history as the program wrote it before the games kept their modes (schema 3, made by the
// statements that version ran): read as it is by the read-only commands, and migrated with its
// games kept by the game.
TEST_F(HistoryFile, AThirdVersionsFileReadsAndIsMigratedWithItsGames) {
    {
        OtherProgram older(path);
        for (const char* sql :
             {"CREATE TABLE games (id INTEGER PRIMARY KEY, game_id TEXT NOT NULL,"
              " family TEXT NOT NULL, kind TEXT NOT NULL, board TEXT NOT NULL,"
              " length INTEGER NOT NULL, result TEXT NOT NULL CHECK (result IN ('won',"
              " 'out_of_lines', 'answer_shown', 'abandoned')), lines_used INTEGER NOT NULL,"
              " lines_available INTEGER NOT NULL, tokens_bought INTEGER NOT NULL,"
              " score INTEGER NOT NULL, started_utc TEXT NOT NULL, started_local TEXT NOT NULL,"
              " ended_utc TEXT NOT NULL, ended_local TEXT NOT NULL, daily_date TEXT,"
              " practice INTEGER NOT NULL DEFAULT 0, record TEXT NOT NULL)",
              "CREATE INDEX games_for_statistics ON games (id, family, kind, board, result,"
              " practice, length, lines_used, daily_date)",
              "CREATE INDEX games_by_daily_date ON games (daily_date)"
              " WHERE daily_date IS NOT NULL",
              "CREATE TABLE game_in_progress (id INTEGER PRIMARY KEY CHECK (id = 1),"
              " game_id TEXT NOT NULL, record TEXT NOT NULL, started_utc TEXT NOT NULL,"
              " started_local TEXT NOT NULL, daily_date TEXT,"
              " practice INTEGER NOT NULL DEFAULT 0, saved_utc TEXT NOT NULL,"
              " lines_checked INTEGER NOT NULL DEFAULT 0,"
              " tokens_bought INTEGER NOT NULL DEFAULT 0,"
              " lines_bought INTEGER NOT NULL DEFAULT 0)",
              "INSERT INTO games VALUES (1, '1-ABCD', 'normal', 'words', 'horizontal', 5,"
              " 'won', 3, 11, 0, 40, '2026-12-01T10:00:00.000Z',"
              " '2026-12-01T11:00:00.000+01:00', '2026-12-01T10:05:00.000Z',"
              " '2026-12-01T11:05:00.000+01:00', NULL, 0, 'the record')",
              "PRAGMA application_id = 1280856641", "PRAGMA user_version = 3"})
            ASSERT_TRUE(older.run(QLatin1String(sql))) << sql;
    }
    const QByteArray before = contents(path);
    const auto checkOldGame = [](const History& h) {
        const std::vector<StoredGame> games = h.games();
        ASSERT_FALSE(games.empty());
        EXPECT_EQ(games[0].record, QStringLiteral("the record"));
        EXPECT_EQ(games[0].summary.linesUsed, 3);
        EXPECT_EQ(games[0].summary.modes, GameModes{});
        EXPECT_EQ(h.summaries().at(0).modes, GameModes{});
    };
    {
        History read(path, History::Access::ReadOnly);
        ASSERT_EQ(read.open(), History::State::ReadOnly);
        checkOldGame(read);
        EXPECT_EQ(read.recentGames(1).size(), 1u);
        EXPECT_EQ(read.statistics(QStringLiteral("2026-12-13")).sheet.entries.at(0).figures.won, 1);
        std::vector<QVariantList> rows;
        ASSERT_TRUE(read.forEachExportRow([&rows](const QVariantList& row) {
            rows.push_back(row);
            return true;
        }));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(History::exportColumns().last(), QStringLiteral("modes"));
        EXPECT_EQ(rows[0].last().toString(), QString());
    }
    EXPECT_EQ(contents(path), before) << "read, never written";

    History h(path);
    ASSERT_EQ(h.open(), History::State::Writable);
    EXPECT_TRUE(h.notices().isEmpty());
    checkOldGame(h);
    StoredGame hard = storedGame(2);
    hard.summary.modes = {true, false};
    ASSERT_TRUE(h.recordGame(hard));
    EXPECT_EQ(h.games().back().summary.modes, (GameModes{true, false}));
    const Statistics figures = History::statisticsOf(path, QStringLiteral("2026-12-13"));
    EXPECT_EQ(figures.sheet.entries.back().title, "Hard mode");
    EXPECT_EQ(figures.sheet.entries.back().figures.played, 1);
    OtherProgram check(path);
    QSqlQuery q(check.db);
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), History::SchemaVersion);
    // The statistics still read their index alone, modes included.
    ASSERT_TRUE(q.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT id, family, kind, board, result,"
                                      " practice, length, lines_used, daily_date, modes FROM games"
                                      " INDEXED BY games_for_statistics ORDER BY id")) &&
                q.next());
    EXPECT_TRUE(q.value(3).toString().contains(QLatin1String("COVERING INDEX")))
        << q.value(3).toString().toStdString();
}

// At the usual place an empty file is one this program began and left before writing to it.
// (Named by the player, it is anybody's: refused, as the program's own tests show.)
TEST_F(HistoryFile, AnEmptyFileIsANewHistory) {
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    const QString usual = History::defaultPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(usual).absolutePath()));
    write(usual, {});
    History h;
    EXPECT_EQ(h.open(), History::State::Writable);
    EXPECT_TRUE(h.notices().isEmpty());
    EXPECT_TRUE(movedAside(usual).isEmpty());
    qputenv("XDG_DATA_HOME", savedDataHome);
}

TEST_F(HistoryFile, ANewerVersionsFileIsReadButNeverWritten) {
    makeHistory(path, 3);
    {
        OtherProgram newer(path);
        ASSERT_TRUE(newer.run(QStringLiteral("PRAGMA user_version = 7")));
        ASSERT_TRUE(newer.run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    }
    const QByteArray before = contents(path);
    History h(path);
    EXPECT_EQ(h.open(), History::State::ReadOnly);
    ASSERT_EQ(h.notices().size(), 1);
    EXPECT_TRUE(h.notices().first().contains(QStringLiteral("newer version")));
    EXPECT_EQ(h.summaries().size(), 3u);
    EXPECT_FALSE(h.recordGame(storedGame(9)));
    GameInProgress p;
    p.record = QStringLiteral("x");
    EXPECT_FALSE(h.saveProgress(p));
    EXPECT_EQ(h.notices().size(), 1) << "said once";
    EXPECT_EQ(contents(path), before);
}

// Each way of having nowhere to write: the game plays on without a record, told once.
void expectPlaysWithoutRecord(History& h, const char* reasonHas) {
    EXPECT_EQ(h.state(), History::State::Unavailable);
    ASSERT_EQ(h.notices().size(), 1) << h.notices().join('\n').toStdString();
    EXPECT_TRUE(h.notices().first().contains(QLatin1String(reasonHas)))
        << h.notices().first().toStdString();
    EXPECT_TRUE(h.notices().first().contains(QStringLiteral("without keeping a history")));
    EXPECT_FALSE(h.recordGame(storedGame(1)));
    EXPECT_FALSE(h.saveProgress({}));
    EXPECT_EQ(h.notices().size(), 1) << "said once";
}

TEST_F(HistoryFile, AFolderThatCannotBeMade) {
    write(dir.filePath(QStringLiteral("a file")), "x");
    History h(dir.filePath(QStringLiteral("a file/Lexora/history.sqlite")));
    h.open();
    expectPlaysWithoutRecord(h, "cannot be made");
}

TEST_F(HistoryFile, AReadOnlyFolder) {
    const QString folder = dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(folder));
    bool mounted = false;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly)) {
        // Permissions do not stop the super-user: a read-only file system does.
        QFile::remove(folder + QStringLiteral("/probe"));
        mounted =
            ::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", MS_RDONLY, "size=64k") == 0;
        if (!mounted) GTEST_SKIP() << "no way to make a read-only folder here";
    }
    {
        History h(folder + QStringLiteral("/history.sqlite"));
        h.open();
        expectPlaysWithoutRecord(h, "cannot");
    }
    if (mounted) ::umount(folder.toLocal8Bit().constData());
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(HistoryFile, AFullDisk) {
    const QString folder = dir.filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(folder));
    if (::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "mounting a small file system needs the super-user";
    const QString file = folder + QStringLiteral("/history.sqlite");
    const QString filler = folder + QStringLiteral("/filler");
    {
        History h(file);
        ASSERT_EQ(h.open(), History::State::Writable);
        write(filler, QByteArray(96 * 1024, 'f')); // the disk is shared with other files
        StoredGame big = storedGame(1);
        big.record = QString(4000, QLatin1Char('m'));
        int stored = 0;
        while (h.recordGame(big) && stored < 1000)
            ++stored;
        EXPECT_GT(stored, 0);
        EXPECT_LT(stored, 1000);
        expectPlaysWithoutRecord(h, "disk is full");
        // What was stored before the disk filled is all there.
        EXPECT_EQ(h.summaries().size(), static_cast<std::size_t>(stored));
        // Room again: the journal no longer holds the disk, although the run records nothing.
        ASSERT_TRUE(QFile::remove(filler));
        EXPECT_FALSE(h.saveProgress({}));
        EXPECT_EQ(QFileInfo(file + QStringLiteral("-wal")).size(), 0);
    }
    EXPECT_EQ(QFileInfo(file + QStringLiteral("-wal")).size(), 0);
    ::umount(folder.toLocal8Bit().constData());
}

// Another program holding the file's write lock is waited on briefly, then taken for a file
// that cannot be written: at opening, and in the middle of a game.
TEST_F(HistoryFile, ALockHeldByAnotherProgram) {
    makeHistory(path, 1);
    {
        OtherProgram other(path);
        ASSERT_TRUE(other.run(QStringLiteral("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(other.run(QStringLiteral("UPDATE games SET score = score + 1")));
        History h(path);
        QElapsedTimer waited;
        waited.start();
        h.open();
        // Opening a history that is already made and current writes nothing: it opens.
        ASSERT_EQ(h.state(), History::State::Writable);
        EXPECT_FALSE(h.recordGame(storedGame(2)));
        EXPECT_GE(waited.elapsed(), History::BusyTimeoutMs);
        expectPlaysWithoutRecord(h, "locked by another program");
        other.run(QStringLiteral("ROLLBACK"));
    }
    // A new file whose making is held up: empty for now, so taken as ours only at the usual
    // place (named by the player, an empty file is anybody's).
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    const QString usual = History::defaultPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(usual).absolutePath()));
    OtherProgram other(usual);
    ASSERT_TRUE(other.run(QStringLiteral("BEGIN EXCLUSIVE")));
    ASSERT_TRUE(other.run(QStringLiteral("CREATE TABLE t (x)")));
    History h;
    h.open();
    qputenv("XDG_DATA_HOME", savedDataHome);
    expectPlaysWithoutRecord(h, "locked by another program");
    other.run(QStringLiteral("ROLLBACK"));
}

// The figures read inside SQLite, on the history's connection or on one of its own, are the
// figures of the stored games, and each selection's last games are its own.
TEST_F(HistoryFile, TheFiguresReadInOnePassAreThoseOfTheStoredGames) {
    History h(path);
    ASSERT_EQ(h.open(), History::State::Writable);
    std::mt19937 rng(3);
    int hard = 0, strict = 0;
    for (int i = 0; i < 400; ++i) {
        StoredGame g = storedGame(i, static_cast<GameResult>(rng() % 4));
        g.summary.kind = static_cast<AnswerKind>(rng() % 6);
        g.summary.length = 3 + static_cast<int>(rng() % 5);
        if (rng() % 3 == 0) g.summary.dailyDate = "2026-12-1" + std::to_string(rng() % 4);
        g.summary.modes = {rng() % 3 == 0, rng() % 4 == 0};
        ASSERT_TRUE(h.recordGame(g));
        if (countsInStatistics(g.summary)) {
            hard += g.summary.modes.hard ? 1 : 0;
            strict += g.summary.modes.strict ? 1 : 0;
        }
    }
    const std::vector<GameSummary> summaries = h.summaries();
    const StatisticsSheet expected = sheetOf(summaries, "2026-12-13");
    // The modes came back from the file: each is a selection of its own games.
    const auto played = [&expected](const std::string& title) {
        for (const SelectionFigures& e : expected.entries)
            if (e.title == title) return e.figures.played;
        return -1;
    };
    EXPECT_EQ(played("Hard mode"), hard);
    EXPECT_EQ(played("Strict mode"), strict);
    const std::vector<StoredGame> all = h.games();
    for (const Statistics& read : {h.statistics(QStringLiteral("2026-12-13")),
                                   History::statisticsOf(path, QStringLiteral("2026-12-13"))}) {
        ASSERT_EQ(read.sheet.entries.size(), expected.entries.size());
        ASSERT_EQ(read.recent.size(), expected.entries.size());
        for (std::size_t i = 0; i < expected.entries.size(); ++i) {
            const SelectionFigures& e = expected.entries[i];
            EXPECT_EQ(read.sheet.entries[i].title, e.title);
            EXPECT_EQ(read.sheet.entries[i].figures, e.figures) << e.title;
            ASSERT_EQ(read.recent[i].size(), e.recent.size()) << e.title;
            for (std::size_t k = 0; k < e.recent.size(); ++k) {
                const StoredGame& want = all[static_cast<std::size_t>(e.recent[k])];
                EXPECT_EQ(read.recent[i][k].rowId, want.rowId);
                EXPECT_EQ(read.recent[i][k].summary, want.summary);
                EXPECT_EQ(read.recent[i][k].gameId, want.gameId);
                EXPECT_EQ(read.recent[i][k].ended, want.ended);
            }
        }
    }
    EXPECT_TRUE(History::statisticsOf(dir.filePath(QStringLiteral("none.sqlite")),
                                      QStringLiteral("2026-12-13"))
                    .empty());
}

TEST(LocalDate, TheCalendarDateWhereThePlayerIs) {
    struct Case {
        const char* utc;
        const char* zone;
        const char* date;
    };
    const std::vector<Case> cases{
        {"2026-03-28T23:30:00Z", "Europe/Berlin", "2026-03-29"},
        {"2026-03-29T00:59:00Z", "Europe/Berlin", "2026-03-29"}, // 01:59, then summer time
        {"2026-03-29T21:59:00Z", "Europe/Berlin", "2026-03-29"}, // 23:59 summer time
        {"2026-03-29T22:00:00Z", "Europe/Berlin", "2026-03-30"},
        {"2026-10-25T22:59:00Z", "Europe/Berlin", "2026-10-25"}, // the 25-hour day's last minute
        {"2026-03-08T06:59:00Z", "America/New_York", "2026-03-08"},
        {"2026-03-08T07:00:00Z", "America/New_York", "2026-03-08"},
        {"2026-12-13T10:30:00Z", "Pacific/Kiritimati", "2026-12-14"},
        {"2026-12-13T10:30:00Z", "Pacific/Pago_Pago", "2026-12-12"},
    };
    for (const Case& c : cases) {
        const QDateTime utc = QDateTime::fromString(QLatin1String(c.utc), Qt::ISODate);
        EXPECT_EQ(localDate(utc, QTimeZone(c.zone)), QLatin1String(c.date)) << c.utc << c.zone;
    }
}

} // namespace
