#include "history/history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <map>

#include <sqlite3.h>

namespace lexora {

namespace {

// Marks a file as ours (PRAGMA application_id): "LXRA".
constexpr qint32 ApplicationId = 0x4C585241;

// SQLite's primary result codes that decide what happens to the file.
enum SqliteCode {
    Busy = 5,
    Locked = 6,
    ReadOnlyFile = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26,
};

int sqliteCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xFF : -1; // an extended code keeps its primary code in the low byte
}

bool damaged(int code) {
    return code == Corrupt || code == NotADatabase;
}

QString reasonOf(int code, const QSqlError& error) {
    switch (code) {
    case Busy:
    case Locked:
        return QStringLiteral("it is locked by another program");
    case ReadOnlyFile:
    case CantOpen:
        return QStringLiteral("it cannot be written");
    case Full:
        return QStringLiteral("the disk is full");
    case IoError:
        return QStringLiteral("the disk reported an error");
    default:
        break;
    }
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// Each schema version's steps, from the one before it. Never edit a step that has shipped:
// add the next version instead.
const QStringList& migrationTo(int version) {
    static const QStringList v1{
        QStringLiteral("CREATE TABLE games ("
                       " id INTEGER PRIMARY KEY,"
                       " game_id TEXT NOT NULL,"
                       " family TEXT NOT NULL,"
                       " kind TEXT NOT NULL,"
                       " board TEXT NOT NULL,"
                       " length INTEGER NOT NULL,"
                       " result TEXT NOT NULL"
                       "  CHECK (result IN ('won', 'out_of_lines', 'answer_shown', 'abandoned')),"
                       " lines_used INTEGER NOT NULL,"
                       " lines_available INTEGER NOT NULL,"
                       " tokens_bought INTEGER NOT NULL,"
                       " score INTEGER NOT NULL,"
                       " started_utc TEXT NOT NULL,"
                       " started_local TEXT NOT NULL,"
                       " ended_utc TEXT NOT NULL,"
                       " ended_local TEXT NOT NULL,"
                       " daily_date TEXT,"
                       " practice INTEGER NOT NULL DEFAULT 0,"
                       // Last, so that reading the other columns never walks a long record.
                       " record TEXT NOT NULL)"),
        // Everything the statistics read, in the order the games ended: they read this small
        // index instead of the table with its records.
        QStringLiteral("CREATE INDEX games_for_statistics ON games (id, family, kind, board,"
                       " result, practice, length, lines_used, daily_date)"),
        QStringLiteral("CREATE INDEX games_by_daily_date ON games (daily_date)"
                       " WHERE daily_date IS NOT NULL"),
        QStringLiteral("CREATE TABLE game_in_progress ("
                       " id INTEGER PRIMARY KEY CHECK (id = 1),"
                       " game_id TEXT NOT NULL,"
                       " record TEXT NOT NULL,"
                       " started_utc TEXT NOT NULL,"
                       " started_local TEXT NOT NULL,"
                       " daily_date TEXT,"
                       " practice INTEGER NOT NULL DEFAULT 0,"
                       " saved_utc TEXT NOT NULL)"),
    };
    // The game in progress keeps its count of checked lines, so that a game set aside in a
    // later run is stored with the lines it had without replaying it.
    static const QStringList v2{
        QStringLiteral("ALTER TABLE game_in_progress"
                       " ADD COLUMN lines_checked INTEGER NOT NULL DEFAULT 0"),
    };
    // And the tokens it bought, with the lines they bought, likewise.
    static const QStringList v3{
        QStringLiteral("ALTER TABLE game_in_progress"
                       " ADD COLUMN tokens_bought INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE game_in_progress"
                       " ADD COLUMN lines_bought INTEGER NOT NULL DEFAULT 0"),
    };
    // Each game's modes (Hard, Strict), which the statistics select by: in the index they read,
    // which is made again with it. A game stored before has none.
    static const QStringList v4{
        QStringLiteral("ALTER TABLE games ADD COLUMN modes TEXT NOT NULL DEFAULT ''"),
        QStringLiteral("DROP INDEX games_for_statistics"),
        QStringLiteral("CREATE INDEX games_for_statistics ON games (id, family, kind, board,"
                       " result, practice, length, lines_used, daily_date, modes)"),
    };
    static const QStringList none;
    return version == 1 ? v1 : version == 2 ? v2 : version == 3 ? v3 : version == 4 ? v4 : none;
}

// The columns a file of an older schema lacks (it is only read: a file that is written is
// migrated first), with the value each reads as there.
constexpr std::array<std::pair<const char*, const char*>, 1> LaterColumns{{{"modes", "''"}}};

// Which of LaterColumns the games table of a file lacks.
QStringList lackingColumns(const QSqlDatabase& db) {
    QStringList lacking;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(games)"))) return lacking;
    QStringList present;
    while (q.next())
        present << q.value(1).toString();
    for (const auto& [name, value] : LaterColumns)
        if (!present.contains(QLatin1String(name))) lacking << QLatin1String(name);
    return lacking;
}

bool hasColumn(sqlite3* db, const char* name) {
    sqlite3_stmt* statement = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_table_info('games') WHERE name = ?", -1,
                           &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
        found = sqlite3_step(statement) == SQLITE_ROW;
    }
    sqlite3_finalize(statement);
    return found;
}

QVariant textOrNull(const QString& text) {
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

QString sqlText(const char* text) {
    return QString::fromLatin1(text);
}

// What is at a history's place, judged from outside: its type, and for a regular file the
// first bytes of SQLite's header, read without SQLite (which would take any file for a
// database it may write to).
struct FileVerdict {
    enum Kind {
        Missing,  // nothing there: a history may be begun
        Empty,    // a file of no bytes
        Ours,     // an SQLite file with our application id
        Unmarked, // an SQLite file with no application id: SQLite has to look further
        Foreign,  // not a history of ours
        Unusable, // not a file that can be read (a folder, a pipe, a link to nothing...)
    } kind;
    QString reason; // for Foreign and Unusable: "is a folder"
};

FileVerdict judgeFile(const QString& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path native(QFile::encodeName(path).toStdString());
    const fs::file_status link = fs::symlink_status(native, ec);
    if (ec && link.type() != fs::file_type::not_found)
        return {FileVerdict::Unusable, QStringLiteral("cannot be looked at: %1")
                                           .arg(QString::fromLocal8Bit(ec.message().c_str()))};
    if (link.type() == fs::file_type::not_found) return {FileVerdict::Missing, {}};
    const fs::file_status status = fs::status(native, ec);
    if (fs::is_symlink(link) && status.type() == fs::file_type::not_found)
        return {FileVerdict::Unusable,
                QStringLiteral("is a link to %1, which does not exist")
                    .arg(QFileInfo(path).symLinkTarget().isEmpty()
                             ? QString::fromLocal8Bit(fs::read_symlink(native, ec).c_str())
                             : QFileInfo(path).symLinkTarget())};
    switch (status.type()) {
    case fs::file_type::regular:
        break;
    case fs::file_type::directory:
        return {FileVerdict::Unusable, QStringLiteral("is a folder")};
    case fs::file_type::fifo:
        return {FileVerdict::Unusable, QStringLiteral("is a named pipe (FIFO)")};
    case fs::file_type::character:
    case fs::file_type::block:
        return {FileVerdict::Unusable, QStringLiteral("is a device")};
    case fs::file_type::socket:
        return {FileVerdict::Unusable, QStringLiteral("is a socket")};
    default:
        return {FileVerdict::Unusable, QStringLiteral("is not a regular file")};
    }
    std::array<unsigned char, 100> header{};
    qint64 got = 0;
#if defined(Q_OS_UNIX)
    // Without blocking: a pipe put in the file's place since the look above cannot hold us.
    const int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {
            FileVerdict::Unusable,
            QStringLiteral("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {FileVerdict::Unusable, QStringLiteral("is not a regular file")};
    }
    while (got < qint64(header.size())) {
        const ssize_t n = ::read(fd, header.data() + got, header.size() - std::size_t(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    ::close(fd);
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileVerdict::Unusable,
                QStringLiteral("cannot be read: %1").arg(file.errorString())};
    got = file.read(reinterpret_cast<char*>(header.data()), qint64(header.size()));
#endif
    if (got == 0)
        return {FileVerdict::Empty, QStringLiteral("is an empty file, not a Lexora history")};
    static constexpr char Magic[] = "SQLite format 3"; // and its terminating zero
    if (got < qint64(header.size()) || std::memcmp(header.data(), Magic, sizeof(Magic)) != 0)
        return {FileVerdict::Foreign,
                QStringLiteral("is not a Lexora history (not an SQLite database)")};
    // The application id: a big-endian number at byte 68 of the header.
    const quint32 id = (quint32(header[68]) << 24) | (quint32(header[69]) << 16) |
                       (quint32(header[70]) << 8) | quint32(header[71]);
    if (id == quint32(ApplicationId)) return {FileVerdict::Ours, {}};
    if (id == 0) return {FileVerdict::Unmarked, {}};
    return {FileVerdict::Foreign,
            QStringLiteral("is not a Lexora history (another program's SQLite database)")};
}

// A read-only connection's address: a URI, so that SQLite may be told more than "read only".
// Without a journal beside the file, the file is all there is, and `immutable` reads it
// without creating a -wal or -shm file, also in a folder without write permission. With a
// journal (a copy of the game may be running), `mode=ro` reads what it holds too.
QString readOnlyUri(const QString& path) {
    const bool journal = QFileInfo(path + QStringLiteral("-wal")).size() > 0;
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           (journal ? QStringLiteral("?mode=ro") : QStringLiteral("?immutable=1"));
}

} // namespace

QString utcText(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

QString localText(const QDateTime& time) {
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

QString localDate(const QDateTime& time, const QTimeZone& zone) {
    return time.toTimeZone(zone).date().toString(Qt::ISODate);
}

namespace {

QDateTime timeOf(const QVariant& v) {
    return QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
}
QString key(const std::string& k) {
    return QString::fromStdString(k);
}

} // namespace

const std::vector<GameColumn>& gameColumns() {
    using G = StoredGame;
    using V = QVariant;
    static const std::vector<GameColumn> columns{
        {"id", "id", nullptr, [](G& g, const V& v) { g.rowId = v.toLongLong(); },
         [](const G& g) { return V(g.rowId); }},
        {"game_id", "game_id", [](const G& g) { return V(g.gameId); },
         [](G& g, const V& v) { g.gameId = v.toString(); }, nullptr},
        {"family", "family", [](const G& g) { return V(key(familyKey(g.summary.family))); },
         [](G& g, const V& v) {
             g.summary.family =
                 familyFromKey(v.toString().toStdString()).value_or(Family::Unchosen);
         },
         nullptr},
        {"kind", "kind", [](const G& g) { return V(key(kindKey(g.summary.kind))); },
         [](G& g, const V& v) {
             g.summary.kind = kindFromKey(v.toString().toStdString()).value_or(AnswerKind::Words);
         },
         nullptr},
        {"board", "board", [](const G& g) { return V(key(boardKey(g.summary.board))); },
         [](G& g, const V& v) {
             g.summary.board =
                 boardFromKey(v.toString().toStdString()).value_or(BoardKind::Horizontal);
         },
         nullptr},
        {"length", "length", [](const G& g) { return V(g.summary.length); },
         [](G& g, const V& v) { g.summary.length = v.toInt(); }, nullptr},
        {"result", "result", [](const G& g) { return V(key(resultKey(g.summary.result))); },
         [](G& g, const V& v) {
             g.summary.result =
                 resultFromKey(v.toString().toStdString()).value_or(GameResult::Abandoned);
         },
         nullptr},
        {"lines_used", "lines_used", [](const G& g) { return V(g.summary.linesUsed); },
         [](G& g, const V& v) { g.summary.linesUsed = v.toInt(); }, nullptr},
        {"lines_available", "lines_available", [](const G& g) { return V(g.linesAvailable); },
         [](G& g, const V& v) { g.linesAvailable = v.toInt(); }, nullptr},
        {"tokens_bought", "tokens_bought", [](const G& g) { return V(g.tokensBought); },
         [](G& g, const V& v) { g.tokensBought = v.toInt(); }, nullptr},
        {"score", "score", [](const G& g) { return V(g.score); },
         [](G& g, const V& v) { g.score = v.toInt(); }, nullptr},
        // The times are kept twice: in UTC, to order and compare, and as the player's clock
        // had them, which is what is read back and exported.
        {"started_utc", nullptr, [](const G& g) { return V(utcText(g.started)); },
         [](G&, const V&) {}, nullptr},
        {"started_local", "started", [](const G& g) { return V(localText(g.started)); },
         [](G& g, const V& v) { g.started = timeOf(v); }, nullptr},
        {"ended_utc", nullptr, [](const G& g) { return V(utcText(g.ended)); }, [](G&, const V&) {},
         nullptr},
        {"ended_local", "ended", [](const G& g) { return V(localText(g.ended)); },
         [](G& g, const V& v) { g.ended = timeOf(v); }, nullptr},
        {"daily_date", "daily_date",
         [](const G& g) { return textOrNull(QString::fromStdString(g.summary.dailyDate)); },
         [](G& g, const V& v) { g.summary.dailyDate = v.toString().toStdString(); },
         [](const G& g) { return V(QString::fromStdString(g.summary.dailyDate)); }},
        {"practice", "practice", [](const G& g) { return V(g.summary.practice ? 1 : 0); },
         [](G& g, const V& v) { g.summary.practice = v.toInt() != 0; },
         [](const G& g) { return V(g.summary.practice); }},
        // Last but the columns added since, so that reading the others never walks a long
        // record.
        {"record", "record", [](const G& g) { return V(g.record); },
         [](G& g, const V& v) { g.record = v.toString(); }, nullptr},
        {"modes", "modes", [](const G& g) { return V(key(modesKey(g.summary.modes))); },
         [](G& g, const V& v) {
             g.summary.modes = modesFromKey(v.toString().toStdString()).value_or(GameModes{});
         },
         nullptr},
    };
    return columns;
}

QStringList exportColumnNames() {
    QStringList names;
    for (const GameColumn& c : gameColumns())
        if (c.exportName) names << QLatin1String(c.exportName);
    return names;
}

QVariantList exportValuesOf(const StoredGame& game) {
    QVariantList values;
    for (const GameColumn& c : gameColumns())
        if (c.exportName) values << (c.exported ? c.exported(game) : c.stored(game));
    return values;
}

namespace {

// The columns listed for a statement: those inserted (every one but the key), or those read
// (all, or all but the record).
// A column a file lacks is read as the value LaterColumns gives it.
enum class Columns { Inserted, All, WithoutRecord };
QString columnList(Columns which, const QStringList& lacking = {}) {
    QStringList names;
    for (const GameColumn& c : gameColumns()) {
        if (which == Columns::Inserted && !c.stored) continue;
        if (which == Columns::WithoutRecord && qstrcmp(c.name, "record") == 0) continue;
        const QString name = QLatin1String(c.name);
        QString column = name;
        for (const auto& [later, value] : LaterColumns)
            if (lacking.contains(name) && name == QLatin1String(later))
                column = QStringLiteral("%1 AS %2").arg(QLatin1String(value), name);
        names << column;
    }
    return names.join(QStringLiteral(", "));
}

// A row read by a statement of columnList(which).
StoredGame gameOfRow(const QSqlQuery& q, Columns which) {
    StoredGame g;
    int i = 0;
    for (const GameColumn& c : gameColumns()) {
        if (which == Columns::WithoutRecord && qstrcmp(c.name, "record") == 0) continue;
        c.read(g, q.value(i++));
    }
    return g;
}

} // namespace

struct History::Connection {
    QString name;
    QSqlDatabase db;
    QSqlQuery insertGame;
    QSqlQuery saveProgress;
    QStringList lacking; // the columns added since this file's schema (read-only files)

    bool writable = false;

    Connection(const QString& path, bool readOnly) : writable(!readOnly) {
        static std::atomic<int> next{0};
        name = QStringLiteral("lexora-history-%1").arg(next++);
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(readOnly ? readOnlyUri(path) : path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
        if (readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
        db.setConnectOptions(options);
    }
    ~Connection() {
        insertGame = QSqlQuery();
        saveProgress = QSqlQuery();
        // The journal's pages go into the file and the journal is cut to nothing: after a
        // full disk it would otherwise keep its size until the next run.
        if (writable && db.isOpen()) exec(sqlText("PRAGMA wal_checkpoint(TRUNCATE)"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    // Runs one statement; the error, if any, in `error`.
    bool exec(const QString& sql, QSqlError* error = nullptr, QVariant* first = nullptr) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            if (error) *error = q.lastError();
            return false;
        }
        if (first) *first = q.next() ? q.value(0) : QVariant();
        return true;
    }
};

History::History(QString path, Access access)
    : path_(path.isEmpty() ? defaultPath() : std::move(path)),
      given_(!path_.isEmpty() && path_ != defaultPath()), access_(access) {}

History::~History() = default;

QString History::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("history.sqlite"));
}

void History::setNoticeHandler(std::function<void(const QString&)> handler) {
    onNotice_ = std::move(handler);
}

void History::say(const QString& notice) {
    notices_ << notice;
    if (onNotice_) onNotice_(notice);
}

History::State History::fail(const QString& notice) {
    db_.reset();
    if (access_ == Access::ReadOnly)
        say(QStringLiteral("%1.").arg(notice));
    else
        say(QStringLiteral("%1; playing on without keeping a history.").arg(notice));
    return State::Unavailable;
}

History::State History::open() {
    if (state_ == State::Closed) state_ = openFile(false);
    return state_;
}

namespace {

// What a read connection finds in a file that looks like SQLite's.
struct Inside {
    bool read = false;
    QSqlError error;
    qint64 applicationId = 0;
    int userVersion = 0;
    int tables = 0;
    bool gamesTable = false;
    bool intact = false;
};

} // namespace

QString History::refusalOf(const QString& path) {
    const FileVerdict verdict = judgeFile(path);
    switch (verdict.kind) {
    case FileVerdict::Missing:
    case FileVerdict::Ours:
        return {};
    case FileVerdict::Empty:
    case FileVerdict::Foreign:
    case FileVerdict::Unusable:
        return verdict.reason;
    case FileVerdict::Unmarked:
        break;
    }
    // No id in the file's header: ours only if the id is in its journal, not yet copied back
    // (a run that ended just after making it). Read through a connection that writes nothing.
    bool ours = false;
    {
        Connection c(path, true);
        QVariant id;
        ours = c.db.open() && c.exec(sqlText("PRAGMA application_id"), nullptr, &id) &&
               id.toLongLong() == ApplicationId;
    }
    return ours ? QString()
                : QStringLiteral("is not a Lexora history (an SQLite database without "
                                 "Lexora's mark)");
}

History::State History::openFile(bool secondTry) {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return fail(QStringLiteral("Qt's SQLite driver is not installed (libqt6sql6-sqlite)"));
    const bool readOnly = access_ == Access::ReadOnly;
    const FileVerdict verdict = judgeFile(path_);
    // A file the player named is used only when it is ours: anything else is left as it is.
    if (given_ || readOnly) {
        if (const QString refusal = refusalOf(path_); !refusal.isEmpty())
            return fail(QStringLiteral("the file %1 was not used as the history: it %2; it was "
                                       "left as it is")
                            .arg(path_, refusal));
    }
    if (verdict.kind == FileVerdict::Unusable)
        return fail(
            QStringLiteral("the history %1 cannot be used: it %2").arg(path_, verdict.reason));
    if (readOnly && verdict.kind == FileVerdict::Missing)
        return fail(QStringLiteral("there is no history at %1").arg(path_));
    const QFileInfo info(path_);
    if (!readOnly && !QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("the folder %1 cannot be made").arg(info.absolutePath()));

    // Not SQLite's at all, at the usual place: set aside before SQLite sees it (SQLite would
    // take a file of a few bytes for an empty database and write over it).
    if (verdict.kind == FileVerdict::Foreign && !readOnly) {
        if (secondTry || !moveAside(QStringLiteral("it is not a Lexora history")))
            return State::Unavailable;
        return openFile(true);
    }
    // A file already there is judged through a read-only connection first, which can neither
    // change it nor play or remove its journal: a file moved aside stays as it was found.
    int userVersion = 0;
    if (verdict.kind != FileVerdict::Missing && verdict.kind != FileVerdict::Empty) {
        db_ = std::make_unique<Connection>(path_, true);
        Inside in;
        QVariant applicationId, version, tables, games, check;
        in.read = db_->db.open() &&
                  db_->exec(sqlText("PRAGMA application_id"), &in.error, &applicationId) &&
                  db_->exec(sqlText("PRAGMA user_version"), &in.error, &version) &&
                  db_->exec(sqlText("SELECT count(*) FROM sqlite_master"), &in.error, &tables) &&
                  db_->exec(sqlText("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                    "name = 'games'"),
                            &in.error, &games) &&
                  // The read-only commands skip the whole file's check (seconds for a long
                  // history): they move nothing, and a damaged page fails their read instead.
                  (readOnly || db_->exec(sqlText("PRAGMA quick_check"), &in.error, &check));
        if (!in.read && !in.error.isValid()) in.error = db_->db.lastError();
        in.applicationId = applicationId.toLongLong();
        in.userVersion = version.toInt();
        in.tables = tables.toInt();
        in.gamesTable = games.toInt() > 0;
        in.intact = readOnly || check.toString() == QStringLiteral("ok");
        // The header's mark counts when the file is too damaged for SQLite to read it.
        const bool ours = verdict.kind == FileVerdict::Ours || in.applicationId == ApplicationId;
        // Only a file that is ours (or that sits at the usual place, in the game's own folder)
        // is moved aside; the read-only commands move nothing.
        const auto replace = [&](const QString& why) {
            if (readOnly)
                return fail(QStringLiteral("the history %1 cannot be read (%2); the game sets it "
                                           "aside when it next starts")
                                .arg(path_, why));
            if (given_ && !ours)
                return fail(QStringLiteral("the file %1 was not used as the history (%2); it "
                                           "was left as it is")
                                .arg(path_, why));
            if (secondTry || !moveAside(why)) return State::Unavailable;
            return openFile(true);
        };
        if (!in.read) {
            const int code = sqliteCode(in.error);
            if (damaged(code)) return replace(QStringLiteral("it is damaged"));
            return fail(QStringLiteral("the history %1 cannot be read: %2")
                            .arg(path_, reasonOf(code, in.error)));
        }
        if (!in.intact) return replace(QStringLiteral("it is damaged"));
        if (!ours && (in.applicationId != 0 || in.tables > 0))
            return replace(QStringLiteral("it is not a Lexora history"));
        // Ours, marked as holding games, without its table: damaged, not to be migrated over.
        if (ours && in.userVersion >= 1 && !in.gamesTable)
            return replace(QStringLiteral("it is damaged"));
        userVersion = in.userVersion;
        // Read as it is: an older file's games read without the columns added since.
        db_->lacking = lackingColumns(db_->db);
        if (readOnly) return State::ReadOnly; // a newer version's file reads the same way
        if (userVersion > SchemaVersion) {
            say(QStringLiteral("the history %1 was written by a newer version of "
                               "Lexora; it is shown but nothing is added to it.")
                    .arg(path_));
            return State::ReadOnly; // keeping the read-only connection for the figures
        }
        db_.reset();
    }

    db_ = std::make_unique<Connection>(path_, false);
    if (!db_->db.open()) {
        const QSqlError e = db_->db.lastError();
        return fail(QStringLiteral("the history %1 cannot be opened: %2")
                        .arg(path_, reasonOf(sqliteCode(e), e)));
    }
    QSqlError error;
    QVariant mode;
    if (!db_->exec(sqlText("PRAGMA journal_mode=WAL"), &error, &mode))
        return fail(QStringLiteral("the history %1 cannot be written: %2")
                        .arg(path_, reasonOf(sqliteCode(error), error)));
    // The journal is cut back after each copy into the file, so that one grown large (a long
    // session, a disk that filled up) does not keep its size.
    db_->exec(sqlText("PRAGMA journal_size_limit=4194304"));
    // A checked line is committed to the system before the game goes on, so a killed program
    // loses nothing; waiting for the disk as well (5 ms and more on a slow one) would put a
    // checked line over its millisecond, so only a finished game waits for it (recordGame()),
    // taking every line saved before it along. A power cut may lose the lines since then,
    // never the file.
    db_->exec(sqlText("PRAGMA synchronous=NORMAL"));
    for (int v = userVersion + 1; v <= SchemaVersion; ++v) {
        bool ok = db_->exec(sqlText("BEGIN IMMEDIATE"), &error);
        for (const QString& step : migrationTo(v))
            ok = ok && db_->exec(step, &error);
        ok = ok &&
             db_->exec(QStringLiteral("PRAGMA application_id=%1").arg(ApplicationId), &error) &&
             db_->exec(QStringLiteral("PRAGMA user_version=%1").arg(v), &error) &&
             db_->exec(sqlText("COMMIT"), &error);
        if (!ok) {
            db_->exec(sqlText("ROLLBACK"));
            return fail(QStringLiteral("the history %1 cannot be written: %2")
                            .arg(path_, reasonOf(sqliteCode(error), error)));
        }
    }

    db_->insertGame = QSqlQuery(db_->db);
    db_->saveProgress = QSqlQuery(db_->db);
    QStringList places;
    for (const GameColumn& c : gameColumns())
        if (c.stored) places << QStringLiteral("?");
    if (!db_->insertGame.prepare(
            QStringLiteral("INSERT INTO games (%1) VALUES (%2)")
                .arg(columnList(Columns::Inserted), places.join(QStringLiteral(", ")))) ||
        !db_->saveProgress.prepare(
            sqlText("INSERT OR REPLACE INTO game_in_progress (id, game_id, record, started_utc, "
                    "started_local, daily_date, practice, saved_utc, lines_checked, "
                    "tokens_bought, lines_bought) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return fail(QStringLiteral("the history %1 cannot be prepared: %2")
                        .arg(path_, db_->insertGame.lastError().isValid()
                                        ? db_->insertGame.lastError().text()
                                        : db_->saveProgress.lastError().text()));
    return State::Writable;
}

bool History::moveAside(const QString& why) {
    db_.reset();
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = QStringLiteral("%1.%2-%3").arg(path_, QStringLiteral("damaged"), stamp);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QStringLiteral("%1.damaged-%2-%3").arg(path_, stamp).arg(n);
    if (!QFile::rename(path_, target)) {
        fail(QStringLiteral("the history %1 cannot be read (%2) nor moved aside").arg(path_, why));
        return false;
    }
    // Its journal belongs to it: left in place, it would be played into the new file.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (QFileInfo::exists(path_ + QLatin1String(suffix)))
            QFile::rename(path_ + QLatin1String(suffix), target + QLatin1String(suffix));
    say(QStringLiteral("the history %1 could not be used (%2); it was moved to %3 and a "
                       "new history begun.")
            .arg(path_, why, target));
    return true;
}

bool History::writeFailed(const QString& what, const QSqlError& error) {
    db_->exec(sqlText("ROLLBACK"));
    // Nothing more is written this run. A journal that grew until the disk was full would
    // keep the disk full: it is given back as soon as it can be.
    if (sqliteCode(error) == Full) {
        journalToCut_ = true;
        cutJournal();
    }
    state_ = State::Unavailable;
    say(QStringLiteral("%1 could not be kept in the history %2 (%3); playing on without "
                       "keeping a history.")
            .arg(what, path_, reasonOf(sqliteCode(error), error)));
    return false;
}

void History::cutJournal() {
    if (!journalToCut_ || !db_) return;
    QVariant busy;
    if (db_->exec(sqlText("PRAGMA wal_checkpoint(TRUNCATE)"), nullptr, &busy) &&
        busy.toInt() == 0 && QFileInfo(path_ + QStringLiteral("-wal")).size() == 0)
        journalToCut_ = false;
}

bool History::recordGame(const StoredGame& game, bool clearProgress) {
    if (state_ != State::Writable) {
        cutJournal();
        return false;
    }
    QSqlQuery& q = db_->insertGame;
    QList<QVariant> values;
    for (const GameColumn& c : gameColumns())
        if (c.stored) values << c.stored(game);
    QSqlError error;
    db_->exec(sqlText("PRAGMA synchronous=FULL"));
    const struct Relax {
        Connection& c;
        ~Relax() { c.exec(sqlText("PRAGMA synchronous=NORMAL")); }
    } relax{*db_};
    if (!db_->exec(sqlText("BEGIN IMMEDIATE"), &error)) {
        return writeFailed(QStringLiteral("the game"), error);
    }
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec()) {
        const QSqlError e = q.lastError();
        return writeFailed(QStringLiteral("the game"), e);
    }
    q.finish();
    if ((clearProgress && !db_->exec(sqlText("DELETE FROM game_in_progress"), &error)) ||
        !db_->exec(sqlText("COMMIT"), &error)) {
        return writeFailed(QStringLiteral("the game"), error);
    }
    if (summaries_) summaries_->push_back(game.summary);
    return true;
}

bool History::saveProgress(const GameInProgress& game) {
    if (state_ != State::Writable) {
        cutJournal();
        return false;
    }
    QSqlQuery& q = db_->saveProgress;
    q.bindValue(0, game.gameId);
    q.bindValue(1, game.record);
    q.bindValue(2, utcText(game.started));
    q.bindValue(3, localText(game.started));
    q.bindValue(4, textOrNull(game.dailyDate));
    q.bindValue(5, game.practice ? 1 : 0);
    q.bindValue(6, utcText(QDateTime::currentDateTimeUtc()));
    q.bindValue(7, game.linesChecked);
    q.bindValue(8, game.tokensBought);
    q.bindValue(9, game.linesBought);
    // One statement outside BEGIN is a transaction of its own.
    if (!q.exec()) {
        return writeFailed(QStringLiteral("the game in progress"), q.lastError());
    }
    q.finish();
    return true;
}

bool History::clearProgress() {
    if (state_ != State::Writable) return false;
    QSqlError error;
    if (!db_->exec(sqlText("DELETE FROM game_in_progress"), &error)) {
        return writeFailed(QStringLiteral("the end of the game in progress"), error);
    }
    return true;
}

std::optional<GameInProgress> History::progress() const {
    if (!db_) return std::nullopt;
    QSqlQuery q(db_->db);
    if (!q.exec(sqlText("SELECT game_id, record, started_local, daily_date, practice, "
                        "lines_checked, tokens_bought, lines_bought FROM game_in_progress "
                        "WHERE id = 1")) ||
        !q.next())
        return std::nullopt;
    GameInProgress g;
    g.gameId = q.value(0).toString();
    g.record = q.value(1).toString();
    g.started = QDateTime::fromString(q.value(2).toString(), Qt::ISODateWithMs);
    g.dailyDate = q.value(3).toString();
    g.practice = q.value(4).toInt() != 0;
    g.linesChecked = q.value(5).toInt();
    g.tokensBought = q.value(6).toInt();
    g.linesBought = q.value(7).toInt();
    return g;
}

namespace {} // namespace

// The statistics read every stored game. Through Qt a row costs microseconds, however few its
// columns, so SQLite itself turns the fields a figure needs into numbers and hands every game
// over as one text: "id,packed,daily date;id,packed,;..." read in one go.
namespace {

template <typename E, typename Key>
QString caseOf(const char* column, std::initializer_list<E> values, Key key) {
    QString sql = QStringLiteral("(CASE %1").arg(QLatin1String(column));
    for (const E v : values)
        sql += QStringLiteral(" WHEN '%1' THEN %2")
                   .arg(QString::fromStdString(key(v)))
                   .arg(static_cast<int>(v));
    return sql + QStringLiteral(" ELSE 0 END)");
}

// Bits of the packed number, from the lowest: family 2, kind 3, board 1, result 2, practice 1,
// length 7, Hard 1, Strict 1, lines used the rest. Then the daily date as it is stored, empty
// for other games. A file without the modes column reads as games without modes.
QString packedSummaryQuery(bool withModes) {
    const QString modes = withModes ? QStringLiteral(" + 65536 * (instr(modes, 'hard') > 0)"
                                                     " + 131072 * (instr(modes, 'strict') > 0)")
                                    : QString();
    return QStringLiteral(
               "SELECT group_concat(item, ';') FROM (SELECT id || ',' || (%1 + 4 * %2"
               " + 32 * (board = 'vertical') + 64 * %3 + 256 * practice + 512 * (length & 127)"
               "%4 + 262144 * lines_used) || ',' ||"
               " COALESCE(daily_date, '') AS item"
               " FROM games ORDER BY id)")
        .arg(caseOf("family", {Family::Unchosen, Family::Normal, Family::Ufo}, familyKey),
             caseOf("kind",
                    {AnswerKind::Words, AnswerKind::Reverse, AnswerKind::Numbers,
                     AnswerKind::Alphabet, AnswerKind::Extreme, AnswerKind::Own},
                    kindKey),
             caseOf("result",
                    {GameResult::Won, GameResult::OutOfLines, GameResult::AnswerShown,
                     GameResult::Abandoned},
                    resultKey),
             modes);
}

// One number of a packed item, moving `at` past it and its separator.
std::optional<long long> nextNumber(std::string_view text, std::size_t& at) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), v);
    if (ec != std::errc()) return std::nullopt;
    at = static_cast<std::size_t>(end - text.data()) + 1;
    return v;
}

} // namespace

const std::vector<GameSummary>& History::summaries() const {
    if (summaries_) return *summaries_;
    summaries_.emplace();
    if (!db_) return *summaries_;
    QSqlQuery q(db_->db);
    q.setForwardOnly(true);
    if (!q.exec(packedSummaryQuery(!db_->lacking.contains(QStringLiteral("modes")))) || !q.next())
        return *summaries_;
    const QByteArray all = q.value(0).toString().toLatin1();
    const std::string_view text(all.constData(), static_cast<std::size_t>(all.size()));
    std::vector<std::pair<long long, GameSummary>> games;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto id = nextNumber(text, at);
        const auto v = nextNumber(text, at);
        if (!id || !v) break;
        GameSummary g;
        g.family = static_cast<Family>(*v & 3);
        g.kind = static_cast<AnswerKind>((*v >> 2) & 7);
        g.board = (*v >> 5) & 1 ? BoardKind::Vertical : BoardKind::Horizontal;
        g.result = static_cast<GameResult>((*v >> 6) & 3);
        g.practice = (*v >> 8) & 1;
        g.length = static_cast<int>((*v >> 9) & 127);
        g.modes = {((*v >> 16) & 1) != 0, ((*v >> 17) & 1) != 0};
        g.linesUsed = static_cast<int>(*v >> 18);
        const std::size_t end = std::min(text.find(';', at), text.size());
        g.dailyDate = std::string(text.substr(at, end - at));
        at = end + 1;
        games.emplace_back(*id, std::move(g));
    }
    // SQLite joins the rows in the order its subquery gives them; make sure of it.
    if (!std::is_sorted(games.begin(), games.end(),
                        [](const auto& a, const auto& b) { return a.first < b.first; }))
        std::stable_sort(games.begin(), games.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    summaries_->reserve(games.size());
    for (auto& [id, g] : games)
        summaries_->push_back(std::move(g));
    return *summaries_;
}

std::vector<StoredGame> History::games() const {
    std::vector<StoredGame> out;
    if (!db_) return out;
    QSqlQuery q(db_->db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM games ORDER BY id")
                    .arg(columnList(Columns::All, db_->lacking))))
        return out;
    while (q.next())
        out.push_back(gameOfRow(q, Columns::All));
    return out;
}

const QStringList& History::exportColumns() {
    static const QStringList columns = exportColumnNames();
    return columns;
}

bool History::forEachExportRow(const std::function<bool(const QVariantList& row)>& row) const {
    if (!db_) return false;
    QSqlQuery q(db_->db);
    q.setForwardOnly(true);
    // The columns the export names, as stored (the times as the player's clock had them).
    QStringList select;
    for (const GameColumn& c : gameColumns()) {
        if (!c.exportName) continue;
        const QString name = QString::fromLatin1(c.name);
        QString column = name;
        for (const auto& [later, value] : LaterColumns)
            if (db_->lacking.contains(name) && name == QLatin1String(later))
                column = QStringLiteral("%1 AS %2").arg(QLatin1String(value), name);
        select << column;
    }
    if (!q.exec(QStringLiteral("SELECT %1 FROM games ORDER BY id")
                    .arg(select.join(QStringLiteral(", ")))))
        return false;
    const int n = int(exportColumns().size());
    QVariantList values;
    while (q.next()) {
        values.clear();
        for (int i = 0; i < n; ++i)
            values << q.value(i);
        if (!row(values)) return true;
    }
    return !q.lastError().isValid();
}

std::vector<StoredGame> History::recentGames(int count) const {
    std::vector<StoredGame> out;
    if (!db_ || count <= 0) return out;
    QSqlQuery q(db_->db);
    q.setForwardOnly(true);
    // The primary key walked backwards: as quick with a long history as with a short one.
    q.prepare(QStringLiteral("SELECT %1 FROM games ORDER BY id DESC LIMIT ?")
                  .arg(columnList(Columns::WithoutRecord, db_->lacking)));
    q.addBindValue(count);
    if (!q.exec()) return out;
    while (q.next())
        out.push_back(gameOfRow(q, Columns::WithoutRecord));
    return out;
}

namespace {

// One pass over the index the statistics read, through SQLite itself: a million games take a
// fraction of a second and no more memory than the figures, where Qt's rows cost microseconds
// each.
StatisticsSheet scanSheet(sqlite3* db, const QString& today, bool& failed) {
    const std::string day = today.toStdString();
    SheetBuilder builder(day);
    sqlite3_stmt* statement = nullptr;
    // A file of an older schema, only read, has no modes: its games are read as having none.
    const char* const sql =
        hasColumn(db, "modes")
            ? "SELECT id, family, kind, board, result, practice, length, lines_used, daily_date,"
              " modes FROM games INDEXED BY games_for_statistics ORDER BY id"
            : "SELECT id, family, kind, board, result, practice, length, lines_used, daily_date,"
              " '' FROM games INDEXED BY games_for_statistics ORDER BY id";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        failed = true;
        return builder.finish();
    }
    const auto text = [statement](int column) {
        const auto* bytes = sqlite3_column_text(statement, column);
        const int size = sqlite3_column_bytes(statement, column);
        return bytes ? std::string_view(reinterpret_cast<const char*>(bytes),
                                        static_cast<std::size_t>(size))
                     : std::string_view();
    };
    GameSummary g;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        g.family = familyFromKey(text(1)).value_or(Family::Unchosen);
        g.kind = kindFromKey(text(2)).value_or(AnswerKind::Words);
        g.board = boardFromKey(text(3)).value_or(BoardKind::Horizontal);
        g.result = resultFromKey(text(4)).value_or(GameResult::Abandoned);
        g.practice = sqlite3_column_int(statement, 5) != 0;
        g.length = sqlite3_column_int(statement, 6);
        g.linesUsed = sqlite3_column_int(statement, 7);
        g.dailyDate.assign(text(8));
        g.modes = modesFromKey(text(9)).value_or(GameModes{});
        builder.add(g, sqlite3_column_int64(statement, 0));
    }
    // A walk that stopped short (a damaged page) gives no figures to trust.
    if (step != SQLITE_DONE) failed = true;
    sqlite3_finalize(statement);
    return builder.finish();
}

// The last games of each selection, looked up by their row ids (a few dozen rows).
Statistics withRecentGames(sqlite3* db, StatisticsSheet sheet) {
    Statistics out;
    sqlite3_stmt* statement = nullptr;
    QStringList lacking;
    for (const auto& [name, value] : LaterColumns)
        if (!hasColumn(db, name)) lacking << QLatin1String(name);
    const QByteArray sql = QStringLiteral("SELECT %1 FROM games WHERE id = ?")
                               .arg(columnList(Columns::WithoutRecord, lacking))
                               .toUtf8();
    const bool ready =
        sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK;
    std::map<qint64, StoredGame> found;
    for (const SelectionFigures& e : sheet.entries) {
        std::vector<StoredGame> games;
        for (const std::int64_t row : e.recent) {
            if (!ready) break;
            auto at = found.find(row);
            if (at == found.end()) {
                sqlite3_reset(statement);
                sqlite3_bind_int64(statement, 1, row);
                if (sqlite3_step(statement) != SQLITE_ROW) continue;
                StoredGame g;
                int i = 0;
                for (const GameColumn& c : gameColumns()) {
                    if (qstrcmp(c.name, "record") == 0) continue;
                    QVariant value;
                    switch (sqlite3_column_type(statement, i)) {
                    case SQLITE_INTEGER:
                        value = QVariant(static_cast<qint64>(sqlite3_column_int64(statement, i)));
                        break;
                    case SQLITE_NULL:
                        break;
                    default:
                        value = QVariant(QString::fromUtf8(
                            reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                            sqlite3_column_bytes(statement, i)));
                    }
                    c.read(g, value);
                    ++i;
                }
                at = found.emplace(row, std::move(g)).first;
            }
            games.push_back(at->second);
        }
        out.recent.push_back(std::move(games));
    }
    sqlite3_finalize(statement);
    out.sheet = std::move(sheet);
    return out;
}

Statistics readStatistics(sqlite3* db, const QString& today) {
    bool failed = false;
    StatisticsSheet sheet = scanSheet(db, today, failed);
    Statistics out = withRecentGames(db, std::move(sheet));
    out.failed = failed;
    return out;
}

} // namespace

Statistics History::statistics(const QString& today) const {
    if (db_) {
        const QVariant handle = db_->db.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            if (sqlite3* db = *static_cast<sqlite3* const*>(handle.constData()))
                return readStatistics(db, today);
    }
    Statistics none;
    none.sheet = SheetBuilder(today.toStdString()).finish();
    none.recent.resize(none.sheet.entries.size());
    return none;
}

Statistics History::statisticsOf(const QString& path, const QString& today) {
    sqlite3* db = nullptr;
    Statistics out;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(db, BusyTimeoutMs);
        out = readStatistics(db, today);
    } else {
        out.sheet = SheetBuilder(today.toStdString()).finish();
        out.recent.resize(out.sheet.entries.size());
    }
    sqlite3_close(db);
    return out;
}

bool History::dailyPlayed(const QString& date) const {
    if (!db_) return false;
    QSqlQuery q(db_->db);
    q.prepare(sqlText("SELECT 1 FROM games WHERE daily_date = ? AND practice = 0 LIMIT 1"));
    q.addBindValue(date);
    return q.exec() && q.next();
}

std::optional<QString> History::dailyRecord(const QString& date) const {
    if (!db_) return std::nullopt;
    QSqlQuery q(db_->db);
    q.prepare(sqlText("SELECT record FROM games WHERE daily_date = ? AND practice = 0 "
                      "ORDER BY id LIMIT 1"));
    q.addBindValue(date);
    if (!q.exec() || !q.next()) return std::nullopt;
    return q.value(0).toString();
}

std::optional<QString> History::recordOf(qint64 rowId) const {
    if (!db_) return std::nullopt;
    QSqlQuery q(db_->db);
    q.prepare(sqlText("SELECT record FROM games WHERE id = ?"));
    q.addBindValue(rowId);
    if (!q.exec() || !q.next()) return std::nullopt;
    return q.value(0).toString();
}

} // namespace lexora
