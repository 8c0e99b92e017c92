#pragma once

#include "history/statistics.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlError;

namespace lexora {

// A game that ended or was left, as it is stored.
struct StoredGame {
    qint64 rowId = 0; // given by the database; ignored when recording
    QString record;   // the game record's text form, kept as it is
    QString gameId;   // encodeGameId() of the game
    GameSummary summary;
    QDateTime started; // with their offset from UTC, as the player's clock had it
    QDateTime ended;
    int linesAvailable = 0; // the lines there were, bought ones included
    int tokensBought = 0;
    int score = 0; // the score line's count after the game
};

// One column of the stored games, once for every use: the statements that insert and read
// the games, and the export, all go down this table in its order.
struct GameColumn {
    const char* name;       // in the table
    const char* exportName; // in an export; null for a column the export leaves out
    QVariant (*stored)(const StoredGame& game);            // as inserted; null for the key
    void (*read)(StoredGame& game, const QVariant& value); // from the table
    QVariant (*exported)(const StoredGame& game);          // null: as stored
};
const std::vector<GameColumn>& gameColumns();
// The names an export gives its columns, in order.
QStringList exportColumnNames();
// One game's values as exported, in the order of exportColumnNames().
QVariantList exportValuesOf(const StoredGame& game);

// What the statistics show: the figures of every selection, and for each (in the same order)
// its last games, the latest first, without their records.
struct Statistics {
    StatisticsSheet sheet;
    std::vector<std::vector<StoredGame>> recent;
    bool failed = false; // the stored games could not all be read (a damaged file)
    bool empty() const { return sheet.entries.empty() || sheet.entries.front().recent.empty(); }
};

// The game being played, saved after each checked line so that it can be resumed.
struct GameInProgress {
    QString record;
    QString gameId;
    QDateTime started;
    QString dailyDate; // empty unless it is a date's daily game
    bool practice = false;
    int linesChecked = 0; // so far: what the game counts if it is set aside unfinished
    int tokensBought = 0; // so far, likewise
    int linesBought = 0;  // the lines those tokens bought (one or five each)
};

// The player's history: an SQLite file (the Qt SQLite driver) holding every game that ended or
// was left, and the game in progress. Opening it may take a moment, so the program opens it
// after its first frame. Whatever goes wrong with the file, the game goes on: a damaged file of
// ours is moved aside (never deleted) and a new one begun; a file from a newer version of the
// program is read but never written; an unwritable folder, a full disk or a lock held too long
// mean playing without a record. Each of these is said once, through the notice callback.
//
// A file is ours only when it says so: SQLite's application id is ours. A file named by the
// player (--database) that is anything else (a text, an image, another program's database, an
// empty file, a folder, a pipe, a device, a link to nothing) is never opened for writing, moved
// or changed: refusalOf() names what it is, and the program refuses it. At the usual place, in
// the game's own data folder, what is not a history is taken for a damaged one of ours.
class History {
  public:
    enum class State {
        Closed,     // not opened yet
        Writable,   // recording
        ReadOnly,   // a newer version's file: statistics only, nothing written
        Unavailable // no record this run
    };

    // The schema this build writes (PRAGMA user_version).
    static constexpr int SchemaVersion = 4;
    // How long a lock held by another program is waited on before giving up.
    static constexpr int BusyTimeoutMs = 250;

    // ReadOnly (--stats, --export): the file is only read, through a connection that can
    // neither write, create, migrate nor move anything, nor leave a journal beside it; the
    // folder may be read-only and the file a newer version's.
    enum class Access { ReadWrite, ReadOnly };

    // `path`: the database file (for --database); empty for the usual place, history.sqlite
    // in the application's data folder (QStandardPaths::AppDataLocation).
    explicit History(QString path = {}, Access access = Access::ReadWrite);
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    static QString defaultPath();
    const QString& path() const { return path_; }

    // Why the file at `path`, named by the player, is not used as a history ("is a folder",
    // "is not a Lexora history (another program's SQLite database)"), or empty when it may be:
    // it is ours, or nothing is there yet. Only looks: the file is left exactly as it is.
    static QString refusalOf(const QString& path);

    // Called with each one-line notice, once per problem. Without one, notices are kept in
    // notices() only. A notice is a bare clause ("the history ... could not be used ..."):
    // whoever shows it puts the speaker's name in front, as its own output needs.
    void setNoticeHandler(std::function<void(const QString&)> handler);
    const QStringList& notices() const { return notices_; }

    // Opens (creating, migrating or replacing the file as needed). Returns the state reached.
    State open();
    State state() const { return state_; }

    // Each write is one transaction; false when nothing was written (no record this run, or
    // the write failed, which is said once and ends recording for the run).
    // A finished or left game: stored, and the game in progress cleared, together (unless
    // `clearProgress` is false: the game in progress is another copy's).
    bool recordGame(const StoredGame& game, bool clearProgress = true);
    bool saveProgress(const GameInProgress& game);
    bool clearProgress();

    std::optional<GameInProgress> progress() const;
    // Every stored game in the order they ended, as the figures read them: read from the file
    // once, then kept up to date by recordGame(), so that showing the figures reads nothing.
    const std::vector<GameSummary>& summaries() const;
    // Every stored game, whole, in the order they ended.
    std::vector<StoredGame> games() const;
    // The stored games one row at a time, in the order they ended, as the file holds them
    // (numbers whole, as 64-bit integers), the columns exportColumns() names: memory does not
    // grow with the history. `row` returns false to stop. False when they could not be read.
    bool forEachExportRow(const std::function<bool(const QVariantList& row)>& row) const;
    static const QStringList& exportColumns();
    // The `count` games that ended last, the latest first, without their records: what the
    // statistics list under the figures.
    std::vector<StoredGame> recentGames(int count) const;
    // A counted (not practice) game of this date's daily puzzle is stored.
    bool dailyPlayed(const QString& date) const;
    // The record of that counted game (the first one kept), or none.
    std::optional<QString> dailyRecord(const QString& date) const;
    // The record of the stored game with that row id (StoredGame::rowId), or none.
    std::optional<QString> recordOf(qint64 rowId) const;

    // The figures of every selection and each one's last games, read in one pass over the
    // stored games inside SQLite (never the records). `today`: "YYYY-MM-DD".
    Statistics statistics(const QString& today) const;
    // The same read from the file at `path` through a connection of its own, read-only: it
    // may run on any thread while the history is in use on another. Without figures when the
    // file cannot be read.
    static Statistics statisticsOf(const QString& path, const QString& today);

  private:
    struct Connection;

    State fail(const QString& notice);
    bool writeFailed(const QString& what, const QSqlError& error);
    State openFile(bool secondTry);
    bool moveAside(const QString& why);
    // After a full disk: the journal's pages copied into the file and the journal cut, tried
    // again at each write asked for until it works (once there is room again).
    void cutJournal();
    void say(const QString& notice);

    QString path_;
    bool given_ = false; // named by the player, not the usual place
    bool journalToCut_ = false;
    Access access_ = Access::ReadWrite;
    State state_ = State::Closed;
    std::unique_ptr<Connection> db_;
    std::function<void(const QString&)> onNotice_;
    QStringList notices_;
    mutable std::optional<std::vector<GameSummary>> summaries_;
};

// Text forms of the times a game is stored with.
QString utcText(const QDateTime& time);   // 2026-12-13T16:42:10.123Z
QString localText(const QDateTime& time); // 2026-12-13T17:42:10.123+01:00
// The player's calendar date at `time` in a time zone, the system's by default ("YYYY-MM-DD"):
// what the daily game and the daily streaks go by.
QString localDate(const QDateTime& time, const QTimeZone& zone = QTimeZone::systemTimeZone());

} // namespace lexora
