// lexora --stats and --export, run as a player runs them: the built program, no display. And
// every way of naming a history that is not one (--stats, --export, the window, the driver),
// which must leave the file exactly as it was.
#include "history/history.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <map>

using namespace lexora;

namespace {

// The outcome of one child process as run reports it: exit status, standard output and standard
// error decoded as UTF-8, and whether it ended before its timeout.
struct Ran {
    // Stays -1 only until run overwrites it with QProcess::exitCode.
    int status = -1;
    QString out, err;
    // False when waitForFinished timed out and the process had to be killed, which lets a test
    // tell a program that hung on a file from one that refused it.
    bool finished = false;
};

// Runs a program to its end (killed after `timeoutMs`, which fails the check on `finished`).
Ran run(const QString& program, const QStringList& arguments, const QTemporaryDir& home,
        const std::function<void(QProcessEnvironment&)>& adjust = {}, int timeoutMs = 30000,
        const QByteArray& input = {}) {
    // The process object is local, so run always waits for the child to end, or kills it, before
    // returning.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display variables the program cannot reach a screen; a caller that wants the window
    // puts QT_QPA_PLATFORM back through adjust, which runs after this removal.
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(display));
    // HOME and the XDG folders all point into the temporary home, so the default history
    // (data/Lexora/history.sqlite) and the settings file (config/Lexora/Lexora.ini) that the tests
    // make or look for are the program's own defaults.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    // The runtime folder is made owner-only because Qt warns on standard error about a runtime
    // folder with other permissions, and several tests require exactly one line there.
    QDir().mkpath(home.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    // The disabled bus address stops the child from connecting to any session D-Bus of the machine
    // running the tests.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    // Applied last, so an adjustment can re-add a variable removed above.
    if (adjust) adjust(env);
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    // QProcess buffers this write until the process is running; closing the write channel then
    // gives the child end of input after the text, so a program that reads commands does not wait
    // for more.
    p.write(input);
    p.closeWriteChannel();
    Ran r;
    // On a timeout the process is killed and waited for again, so exitCode and the output are read
    // only from a process that has ended.
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished) {
        p.kill();
        p.waitForFinished();
    }
    r.status = p.exitCode();
    // Standard output and error stay separate channels, each buffered whole until read here.
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Runs the built game (LEXORA_EXE comes from the build) with the default 30-second limit and
// nothing on standard input.
Ran lexora(const QStringList& arguments, const QTemporaryDir& home) {
    return run(QStringLiteral(LEXORA_EXE), arguments, home);
}

// Everything in a folder as it stands: each entry's type, size, times and bytes (lstat, so a
// link is a link and a device a device).
std::map<QString, QByteArray> snapshot(const QString& folder) {
    // Keyed by the path relative to the folder, so two snapshots of the same folder compare with
    // == and any added, removed or altered entry makes them differ.
    std::map<QString, QByteArray> all;
    // Hidden, System and Subdirectories make dot files, named pipes, devices and dangling links in
    // every subfolder appear too.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        // Stands for an entry that lstat could not describe.
        QByteArray state = "?";
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
            // Mode (type and permissions), size, modification time to the nanosecond and device
            // number: a file rewritten with the same bytes still differs by its time, and two
            // device nodes differ by their number.
            state = QByteArray::number(st.st_mode) + ' ' + QByteArray::number(qint64(st.st_size)) +
                    ' ' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
                    QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ' ' +
                    QByteArray::number(qulonglong(st.st_rdev)) + ' ';
            // Only regular files are opened, since opening a named pipe to read blocks until a
            // writer comes.
            if (S_ISREG(st.st_mode)) {
                QFile f(path);
                if (f.open(QIODevice::ReadOnly)) state += f.readAll();
            } else if (S_ISLNK(st.st_mode)) {
                state += QFile::encodeName(QFileInfo(path).symLinkTarget());
            }
        }
        all[QDir(folder).relativeFilePath(path)] = state;
    }
    return all;
}

// Keeps only standard-error lines starting with "lexora" (case-sensitive), so the program's own
// messages can be counted apart from any other output there.
QStringList ourLines(const QString& err) {
    QStringList ours;
    for (const QString& line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.startsWith(QLatin1String("lexora"))) ours << line;
    return ours;
}

// Runs statements on a file through a connection of its own, as another program would.
void otherProgram(const QString& path, const QStringList& statements) {
    {
        // A named connection keeps these statements apart from any other; the enclosing block ends
        // the connection before removeDatabase, which Qt expects. A failed ASSERT here returns
        // from this function only.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        for (const QString& sql : statements)
            ASSERT_TRUE(QSqlQuery(db).exec(sql)) << sql.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

// WriteOnly creates the file or truncates it; the bytes are flushed when f is destroyed, and empty
// bytes leave an empty file.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The record holds a comma and quotes so the CSV export must quote it; each game starts and ends
// one minute apart with 11 lines available.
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

// Two wins in 3 and 5 lines then a shown answer: played 3, won 2 is 66.7 %, printed 67 %; (3 + 5)
// / 2 gives 4.00 lines a win; the last game not being won makes the streak 0 and the best streak
// 2.
TEST(Commands, StatsAndExportWithoutADisplay) {
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("mine.sqlite"));
    {
        // The History lives in its own block so it is closed before the child process opens the
        // same file.
        History h(file);
        ASSERT_EQ(h.open(), History::State::Writable);
        h.recordGame(game(GameResult::Won, 3, Family::Normal));
        h.recordGame(game(GameResult::Won, 5, Family::Normal));
        h.recordGame(game(GameResult::AnswerShown, 2, Family::Ufo));
    }
    // The options come in either order across these calls: --stats before --database here,
    // --database first below.
    const Ran stats = lexora({QStringLiteral("--stats"), QStringLiteral("--database"), file}, home);
    EXPECT_EQ(stats.status, 0) << stats.err.toStdString();
    EXPECT_TRUE(stats.out.contains(QStringLiteral(
        "Overall: played 3, won 2 (67 %), streak 0, best streak 2, 4.00 lines a win\n"
        "  lines to a win: 1:0 2:0 3:1 4:0 5:1\n")))
        << stats.out.toStdString();
    EXPECT_TRUE(stats.out.contains(QStringLiteral("UFO Nuvo: played 1, won 0 (0 %)")));

    const QString csv = home.filePath(QStringLiteral("games.csv"));
    const QString json = home.filePath(QStringLiteral("games.JSON"));
    // The export format follows the extension, read without regard to case: games.JSON comes back
    // as a JSON array below.
    for (const QString& out : {csv, json}) {
        const Ran r =
            lexora({QStringLiteral("--database"), file, QStringLiteral("--export"), out}, home);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
    }
    QFile c(csv);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    // Rows end with CRLF, so the break after the last row leaves one empty element: header, three
    // games and that empty rest make 5.
    const QStringList rows = QString::fromUtf8(c.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), 5); // a header, three games, the empty rest after the last break
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("id,game_id,family,kind,board,length,result")));
    // Row 3 is the third game: family ufo, kind words, board horizontal, length 5, result
    // answer_shown, 2 lines used of 11.
    EXPECT_TRUE(rows[3].contains(QStringLiteral(",ufo,words,horizontal,5,answer_shown,2,11,")));
    // The modes, added after the record, come last: the columns before keep their places.
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral(",record,modes")));
    // The record's inner quotes come out doubled inside a quoted field, followed by an empty modes
    // field.
    EXPECT_TRUE(rows[3].endsWith(QStringLiteral(",\"moves, \"\"quoted\"\"\",")));
    QFile j(json);
    ASSERT_TRUE(j.open(QIODevice::ReadOnly));
    const QJsonArray games = QJsonDocument::fromJson(j.readAll()).array();
    ASSERT_EQ(games.size(), 3);
    // The second game in the array is the win in 5 lines; no daily date was set, so the field is
    // null rather than missing or empty.
    EXPECT_EQ(games[1].toObject()[QStringLiteral("lines_used")].toInt(), 5);
    EXPECT_EQ(games[1].toObject()[QStringLiteral("result")].toString(), QStringLiteral("won"));
    EXPECT_TRUE(games[1].toObject()[QStringLiteral("daily_date")].isNull());
    EXPECT_EQ(games[1].toObject()[QStringLiteral("record")].toString(),
              QStringLiteral("moves, \"quoted\""));
}

// Without --database the program looks at the default history under the temporary home's data
// folder.
TEST(Commands, NoHistoryYetAndAnExportThatCannotBeWritten) {
    QTemporaryDir home;
    const Ran stats = lexora({QStringLiteral("--stats")}, home);
    EXPECT_EQ(stats.status, 0);
    EXPECT_EQ(stats.out, QStringLiteral("No games in the history yet.\n"));
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("data/Lexora/history.sqlite"))))
        << "asking for figures makes no history";

    // Opening makes a valid history with no games, so the only thing that can fail below is the
    // target path.
    const QString file = home.filePath(QStringLiteral("h.sqlite"));
    {
        History h(file);
        ASSERT_EQ(h.open(), History::State::Writable);
    }
    const Ran r = lexora({QStringLiteral("--database"), file, QStringLiteral("--export"),
                          home.filePath(QStringLiteral("no/such/folder/out.csv"))},
                         home);
    // A target in folders that do not exist ends with status 1, unlike the status 2 of a refused
    // target or file.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("lexora: cannot write "))) << r.err.toStdString();
}

// A file is a history only when it says so. Anything else named with --database, by any of the
// four ways in, is refused with one line and status 2, and left exactly as it was: its bytes,
// its times, and nothing beside it (no -wal, -shm or moved-aside copy).
TEST(Commands, AFileThatIsNotAHistoryIsRefusedAndLeftAsItIs) {
    // Every case file lives in files/, and the whole folder is compared, so a -wal, -shm or
    // moved-aside copy created beside a file counts as a change.
    QTemporaryDir home;
    const QString files = home.filePath(QStringLiteral("files"));
    ASSERT_TRUE(QDir().mkpath(files));
    const auto at = [&](const char* name) { return QDir(files).filePath(QLatin1String(name)); };
    // The length is given because the literal holds zero bytes that would otherwise end it; the
    // padding makes a file of several hundred bytes.
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    png += QByteArray(600, '\x42');
    // name is also the file's name; said is text expected in the single standard-error line;
    // needsRoot marks a case only the super-user can set up.
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        const char* said;
        bool needsRoot = false;
    };
    const std::vector<Case> cases{
        {"empty", [](const QString& f) { writeFile(f, {}); }, "empty"},
        {"one byte", [](const QString& f) { writeFile(f, "x"); }, "not a Lexora history"},
        {"two bytes", [](const QString& f) { writeFile(f, "ab"); }, "not a Lexora history"},
        {"notes", [](const QString& f) { writeFile(f, QByteArray("my notes\n").repeated(500)); },
         "not an SQLite database"},
        {"image", [&](const QString& f) { writeFile(f, png); }, "not an SQLite database"},
        {"another program's database",
         [](const QString& f) {
             // A real SQLite database, but with none of the history's tables.
             otherProgram(f, {QStringLiteral("CREATE TABLE recipes (name TEXT)"),
                              QStringLiteral("INSERT INTO recipes VALUES ('soup')")});
         },
         "not a Lexora history"},
        {"marked by another program",
         [](const QString& f) {
             // Marked with an application id other than the one StatsAndExportOnlyRead gives a
             // history of ours, so the message names another program.
             otherProgram(f, {QStringLiteral("PRAGMA application_id = 305419896"),
                              QStringLiteral("CREATE TABLE t (x)")});
         },
         "another program's SQLite database"},
        // No mark and a high version: not ours, and not "a newer version" either.
        {"plain SQLite, versioned",
         [](const QString& f) { otherProgram(f, {QStringLiteral("PRAGMA user_version = 9")}); },
         "not a Lexora history"},
        {"folder", [](const QString& f) { ASSERT_TRUE(QDir().mkdir(f)); }, "folder"},
        {"FIFO",
         [](const QString& f) { ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0); },
         "named pipe"},
        {"device",
         [](const QString& f) {
             // Making a character device needs the super-user, hence the needsRoot flag on this
             // case.
             ASSERT_EQ(::mknod(QFile::encodeName(f).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
         },
         "device", true},
        {"dangling link",
         [&](const QString& f) { ASSERT_TRUE(QFile::link(at("gone/nowhere.sqlite"), f)); },
         "does not exist"},
        {"link to notes",
         [&](const QString& f) {
             // The link leads to a text file, so the message is about that file's content, and
             // both the link and the text file must stay unchanged.
             writeFile(f + QStringLiteral(".txt"), "a shopping list\n");
             ASSERT_TRUE(QFile::link(f + QStringLiteral(".txt"), f));
         },
         "not a Lexora history"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Skipped cases leave nothing behind, so the rest run as usual.
        if (c.needsRoot && ::geteuid() != 0) continue; // only the super-user makes a device
        const QString file = at(c.name);
        c.make(file);
        // Taken after the case is made, including the files of earlier cases, which must stay
        // unchanged too.
        const auto before = snapshot(files);
        const QString out = home.filePath(QStringLiteral("out.csv"));
        struct Way {
            const char* name;
            QString program;
            QStringList arguments;
            bool window = false;
        };
        // The four ways in: the two commands, the window with no command, and the script driver
        // built as LEXORA_SCRIPT_EXE.
        const std::vector<Way> ways{
            {"--stats",
             LEXORA_EXE,
             {QStringLiteral("--stats"), QStringLiteral("--database"), file}},
            {"--export",
             LEXORA_EXE,
             {QStringLiteral("--export"), out, QStringLiteral("--database"), file}},
            {"the window", LEXORA_EXE, {QStringLiteral("--database"), file}, true},
            {"lexora-script", LEXORA_SCRIPT_EXE, {QStringLiteral("--database"), file}},
        };
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            // Every way gets the same commands on standard input, which only a program that reads
            // them uses; the 10-second limit turns a program that took the file and kept running
            // into a failed finished check instead of a hang.
            const Ran r = run(
                way.program, way.arguments, home,
                [&](QProcessEnvironment& env) {
                    if (way.window)
                        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
                },
                10000, "words HOUSE\nstart\ntype HOUSE\n");
            EXPECT_TRUE(r.finished) << "still running: the file was taken";
            // All standard-error lines are counted here, not only the program's own, so any extra
            // warning fails the case.
            EXPECT_EQ(r.status, 2) << r.err.toStdString();
            const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ASSERT_EQ(lines.size(), 1) << r.err.toStdString();
            EXPECT_TRUE(lines[0].contains(QLatin1String(c.said))) << lines[0].toStdString();
            EXPECT_TRUE(lines[0].contains(QStringLiteral("left as it is")))
                << lines[0].toStdString();
            EXPECT_TRUE(snapshot(files) == before) << "the file or its folder changed";
            // The export target must not be created when the history is refused.
            EXPECT_FALSE(QFileInfo::exists(out));
        }
    }
}

// The read-only commands read what they can and change nothing, wherever the history is.
TEST(Commands, StatsAndExportOnlyRead) {
    // Each case rebuilds the folder, and after each of the two commands the folder is compared
    // with its state before them.
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("h"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("history.sqlite"));
    // A failed ASSERT inside this lambda returns from the lambda only.
    const auto twoGames = [&] {
        History h(file);
        ASSERT_EQ(h.open(), History::State::Writable);
        h.recordGame(game(GameResult::Won, 3, Family::Normal));
        h.recordGame(game(GameResult::Won, 4, Family::Normal));
    };
    struct Case {
        const char* name;
        std::function<void()> make;
        int status;
        const char* said; // in the output (status 0) or the one line on standard error
    };
    const std::vector<Case> cases{
        {"a good history", twoGames, 0, "Overall: played 2, won 2"},
        {"a newer version's history",
         [&] {
             twoGames();
             // A version number above the program's marks a newer history, which is still read:
             // status 0 with the figures.
             otherProgram(file, {QStringLiteral("PRAGMA user_version = 9")});
         },
         0, "Overall: played 2, won 2"},
        // Ours by its mark, but its table is gone: not migrated, not moved, only said.
        {"marked as ours, without its tables",
         [&] {
             // This application id is the one that marks a history as ours; without tables the
             // file is reported damaged with status 1 and left in place.
             otherProgram(file, {QStringLiteral("PRAGMA application_id = 1280856641"),
                                 QStringLiteral("PRAGMA user_version = 3")});
         },
         1, "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wiped and remade for each case so no file from the previous case is in the snapshot.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        c.make();
        const auto before = snapshot(folder);
        // "--export -" writes to standard output: a header and two games make 3 CRLF breaks.
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--stats")},
              QStringList{QStringLiteral("--export"), QStringLiteral("-")}}) {
            const Ran r = lexora(arguments + QStringList{QStringLiteral("--database"), file}, home);
            EXPECT_EQ(r.status, c.status) << r.err.toStdString();
            if (c.status == 0) {
                if (arguments[0] == QLatin1String("--stats"))
                    EXPECT_TRUE(r.out.contains(QLatin1String(c.said))) << r.out.toStdString();
                else
                    EXPECT_EQ(r.out.count(QStringLiteral("\r\n")), 3) << r.out.toStdString();
            } else {
                EXPECT_EQ(ourLines(r.err).size(), 1) << r.err.toStdString();
                EXPECT_TRUE(r.err.contains(QLatin1String(c.said))) << r.err.toStdString();
                // A message written a second time with a capital "Lexora: " would be the same
                // failure said twice.
                EXPECT_FALSE(r.err.contains(QStringLiteral("Lexora: "))) << "said once, as ours";
            }
            // Any journal, -wal or -shm file left by reading would show up as a new entry here.
            EXPECT_TRUE(snapshot(folder) == before) << "something was written beside the history";
        }
    }

    // A folder the game cannot write to: the history is read all the same.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    // Mounting tmpfs over the folder needs the super-user; without it the rest of the test is
    // skipped.
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "mounting a read-only file system needs the super-user";
    // The history is written while the mount is writable, then the remount makes it read-only with
    // its contents kept.
    twoGames();
    const bool readOnly = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs",
                                  MS_REMOUNT | MS_RDONLY, "size=1m") == 0;
    // The unmount runs before the final ASSERT, so the mount never outlives the test even when the
    // remount failed.
    if (readOnly) {
        const Ran r = lexora({QStringLiteral("--stats"), QStringLiteral("--database"), file}, home);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("Overall: played 2, won 2")))
            << r.out.toStdString();
        // Nothing at all on standard error: reading from a read-only folder gives no warning.
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
    ::umount(QFile::encodeName(folder).constData());
    ASSERT_TRUE(readOnly);
}

// --stats reads the statistics' index alone, without checking the whole file first: a damaged
// page there still ends it with the one line that says so, and the file stays as it was.
TEST(Commands, StatsOfADamagedIndexSaySo) {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("h"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("history.sqlite"));
    {
        History h(file);
        ASSERT_EQ(h.open(), History::State::Writable);
        // Three wins, in 3, 4 and 5 lines.
        for (int i = 0; i < 3; ++i)
            h.recordGame(game(GameResult::Won, 3 + i, Family::Normal));
    }
    int root = 0, pageSize = 0;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // A truncating checkpoint moves any write-ahead-log content into the main file, so the
        // overwrite below hits the index's real page and no log is left to repair it.
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
        // The root page number of the statistics index, read from the schema.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = "
                                          "'games_for_statistics'")) &&
                    q.next());
        root = q.value(0).toInt();
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_size")) && q.next());
        pageSize = q.value(0).toInt();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pages"));
    // Page 1 holds the file header and the schema; only a later page damages the index alone.
    ASSERT_GT(root, 1);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Pages are numbered from 1, so page n starts at (n - 1) × page size: a root of 4 with
        // 4096-byte pages starts at byte 12288.
        ASSERT_TRUE(f.seek(qint64(root - 1) * pageSize));
        // The whole page is filled with one repeated byte, so it no longer reads as a valid index
        // page.
        f.write(QByteArray(pageSize, '\xA5'));
    }
    // Taken after the damage, so only changes made by --stats show.
    const auto before = snapshot(folder);
    const Ran r = lexora({QStringLiteral("--stats"), QStringLiteral("--database"), file}, home);
    // Status 1, no figures printed, and one line of our own that says damaged.
    EXPECT_EQ(r.status, 1) << r.out.toStdString() << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("Overall"))) << r.out.toStdString();
    EXPECT_EQ(ourLines(r.err).size(), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("damaged"))) << r.err.toStdString();
    EXPECT_TRUE(snapshot(folder) == before) << "the damaged history was changed";
}

// --export writes a regular file whole, or standard output; it never writes through a link,
// into a pipe or a device, or over a file that is there unless told to.
TEST(Commands, ExportWritesOnlyWhereItShould) {
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("h.sqlite"));
    {
        History h(file);
        ASSERT_EQ(h.open(), History::State::Writable);
        h.recordGame(game(GameResult::Won, 3, Family::Normal));
        // Two games, so a written export holds a header and two rows: 3 CRLF breaks.
        h.recordGame(game(GameResult::OutOfLines, 11, Family::Ufo));
    }
    const QString targets = home.filePath(QStringLiteral("targets"));
    // Link targets live in a second folder, and both folders are compared, so writing through a
    // link shows as a change in elsewhere.
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(targets));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const auto at = [&](const char* name) { return QDir(targets).filePath(QLatin1String(name)); };
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        QStringList extra;
        int status;
        const char* said; // in the one line on standard error when refused
        bool needsRoot = false;
    };
    // An existing file is refused without --force; a pipe, a device or a link is refused even with
    // --force.
    const std::vector<Case> cases{
        {"a file already there",
         [](const QString& f) { writeFile(f, "keep me\n"); },
         {},
         2,
         "--force"},
        {"a folder", [](const QString& f) { ASSERT_TRUE(QDir().mkdir(f)); }, {}, 2, "folder"},
        {"a FIFO",
         [](const QString& f) { ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0); },
         {QStringLiteral("--force")},
         2,
         "named pipe"},
        {"a device",
         [](const QString& f) {
             ASSERT_EQ(::mknod(QFile::encodeName(f).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
         },
         {QStringLiteral("--force")},
         2,
         "device",
         true},
        {"a link to a file elsewhere",
         [&](const QString& f) {
             writeFile(QDir(elsewhere).filePath(QStringLiteral("theirs.csv")), "theirs\n");
             ASSERT_TRUE(QFile::link(QDir(elsewhere).filePath(QStringLiteral("theirs.csv")), f));
         },
         {QStringLiteral("--force")},
         2,
         "symbolic link"},
        {"a dangling link",
         [&](const QString& f) {
             // Followed, this link would create new.csv in elsewhere; no --force is given, as
             // nothing exists at its end.
             ASSERT_TRUE(QFile::link(QDir(elsewhere).filePath(QStringLiteral("new.csv")), f));
         },
         {},
         2,
         "symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && ::geteuid() != 0) continue;
        const QString target = at(c.name);
        c.make(target);
        const auto both = [&] {
            auto all = snapshot(targets);
            all.merge(snapshot(elsewhere));
            return all;
        };
        const auto before = both();
        // The 10-second limit catches a program that opened the FIFO for writing, which blocks
        // until a reader comes.
        const Ran r = run(
            QStringLiteral(LEXORA_EXE),
            QStringList{QStringLiteral("--database"), file, QStringLiteral("--export"), target} +
                c.extra,
            home, {}, 10000);
        EXPECT_TRUE(r.finished) << "it waited on the target";
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        ASSERT_EQ(ourLines(r.err).size(), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.said))) << r.err.toStdString();
        EXPECT_TRUE(both() == before) << "the target or what it leads to changed";
    }

    // Written: a new file, a file replaced with --force, and standard output. No temporary file
    // is left beside them.
    const QString fresh = at("fresh.csv");
    Ran r = lexora({QStringLiteral("--database"), file, QStringLiteral("--export"), fresh}, home);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    QFile f(fresh);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    f.close();
    // Header plus two games.
    EXPECT_EQ(written.count("\r\n"), 3);
    writeFile(at("replaced.csv"), "old\n");
    r = lexora({QStringLiteral("--database"), file, QStringLiteral("--export"), at("replaced.csv"),
                QStringLiteral("--force")},
               home);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    QFile replaced(at("replaced.csv"));
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    // --force replaces the whole file: none of "old" remains, and the bytes equal the fresh
    // export.
    EXPECT_EQ(replaced.readAll(), written);
    r = lexora(
        {QStringLiteral("--database"), file, QStringLiteral("--export"), QStringLiteral("-")},
        home);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Standard output gets exactly the same bytes as the written file.
    EXPECT_EQ(r.out.toUtf8(), written);
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("-"))));
    // QDir::Hidden lists dot names too, so a temporary file left beside the exports would fail
    // here.
    for (const QString& name : QDir(targets).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
}

// A history edited by hand may hold anything: a spreadsheet opening the CSV must not run a
// field as a formula, and numbers come out whole whatever their size.
TEST(Commands, ExportedFieldsAreInertAndNumbersWhole) {
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("h.sqlite"));
    {
        History h(file);
        ASSERT_EQ(h.open(), History::State::Writable);
        h.recordGame(game(GameResult::Won, 3, Family::Normal));
    }
    // One game, so every field set here lands in the one data row: text that opens with =, @, + or
    // -, a score above the 32-bit range and a negative count.
    otherProgram(file, {QStringLiteral("UPDATE games SET game_id = '=HYPERLINK(\"x\")', "
                                       "record = '@SUM(A1)', daily_date = '+1', kind = '-2', "
                                       "score = 99999999999, lines_available = -5")});
    const Ran csv = lexora(
        {QStringLiteral("--database"), file, QStringLiteral("--export"), QStringLiteral("-")},
        home);
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    const QStringList rows = csv.out.split(QStringLiteral("\r\n"));
    ASSERT_GE(rows.size(), 2);
    const QString row = rows[1];
    // Text fields come out with a leading apostrophe (and the quoted id with its quotes doubled),
    // while the numeric columns keep -5 and 99999999999 bare and whole.
    for (const char* field :
         {",\"'=HYPERLINK(\"\"x\"\")\",", ",'-2,", ",-5,", ",99999999999,", ",'+1,", ",'@SUM(A1)"})
        EXPECT_TRUE(row.contains(QLatin1String(field))) << field << " in " << row.toStdString();
    const QString json = home.filePath(QStringLiteral("g.json"));
    ASSERT_EQ(
        lexora({QStringLiteral("--database"), file, QStringLiteral("--export"), json}, home).status,
        0);
    QFile j(json);
    ASSERT_TRUE(j.open(QIODevice::ReadOnly));
    const QByteArray text = j.readAll();
    // Checked in the raw text so the score is written as plain digits, not in exponent form.
    EXPECT_TRUE(text.contains("\"score\": 99999999999")) << text.constData();
    const QJsonObject first = QJsonDocument::fromJson(text).array().at(0).toObject();
    // The apostrophe is only for the CSV: JSON keeps the stored text as it is.
    EXPECT_EQ(first[QStringLiteral("game_id")].toString(), QStringLiteral("=HYPERLINK(\"x\")"));
    // A practice flag never set comes out as the boolean false.
    EXPECT_EQ(first[QStringLiteral("practice")], QJsonValue(false));
}

// With the setting to keep no history, the commands read none either.
TEST(Commands, NoHistoryIsReadWhenNoneIsKept) {
    QTemporaryDir home;
    // The default history path under the temporary home's data folder, so no --database is needed
    // to find it.
    const QString file = home.filePath(QStringLiteral("data/Lexora/history.sqlite"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    {
        History h(file);
        ASSERT_EQ(h.open(), History::State::Writable);
        h.recordGame(game(GameResult::Won, 3, Family::Normal));
    }
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("config/Lexora"))));
    // The settings file under XDG_CONFIG_HOME that turns keeping a history off.
    writeFile(home.filePath(QStringLiteral("config/Lexora/Lexora.ini")), "[history]\nkeep=false\n");
    // --stats says no history is kept and ends with status 0, without reading the games that are
    // there.
    const Ran stats = lexora({QStringLiteral("--stats")}, home);
    EXPECT_EQ(stats.status, 0);
    EXPECT_TRUE(stats.out.startsWith(QStringLiteral("No history is kept")))
        << stats.out.toStdString();
    EXPECT_FALSE(stats.out.contains(QStringLiteral("Overall")));
    const QString out = home.filePath(QStringLiteral("out.csv"));
    const Ran exported = lexora({QStringLiteral("--export"), out}, home);
    // --export ends with status 1 and one line of our own, and creates no file.
    EXPECT_EQ(exported.status, 1);
    EXPECT_EQ(ourLines(exported.err).size(), 1) << exported.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
}

} // namespace
