/*
 * Adapts a History database to the game layer's PlayerHistory interface, converting between
 * std::string and Qt types on the way in and out. The HistoryStore constructor tries once for a
 * lock on the history file that is shared within this program. The resulting owns_ flag then gates
 * every read and write of the game in progress, while ended games are still recorded, with owns_
 * passed along. savedOf and progressOf convert between the two forms of an unfinished game, and
 * times are read back from ISO text with milliseconds.
 */
#include "history/recorder.h"

#include "history/historycommands.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <map>
#include <mutex>

namespace lexora {

namespace {

// One lock per file and program: every store of this program on one file shares it, so that
// a second recorder in the same run (a test's second session) is not taken for another copy.
std::shared_ptr<QLockFile> gameInProgressLock(const QString& path, bool& owns) {
    // The map holds weak pointers, so an entry lapses once the last store using that file is
    // destroyed, and QLockFile's destructor then releases the lock.
    static std::mutex guard;
    static std::map<QString, std::weak_ptr<QLockFile>> locks;
    const std::lock_guard<std::mutex> held(guard);
    // Keying by absolute path makes two spellings of one file share a single lock.
    const QString key = QFileInfo(path).absoluteFilePath();
    // operator[] inserts an empty entry when the path is new. A live lock means this program
    // already holds the file, so the caller also owns it.
    if (auto lock = locks[key].lock()) {
        owns = true;
        return lock;
    }
    auto lock = std::make_shared<QLockFile>(key + QStringLiteral(".lock"));
    // A lock whose program is gone (killed, crashed) is taken over at once; one whose program
    // still runs is never stale, however old.
    lock->setStaleLockTime(0);
    // A timeout of 0 makes tryLock return at once instead of waiting for another copy to finish.
    owns = lock->tryLock(0);
    // On failure the entry stays expired, so a later store on the same file tries the lock again.
    if (!owns) return nullptr;
    locks[key] = lock;
    return lock;
}

// Abandoned, and any value the cases do not name, falls through to Abandoned.
GameResult gameResultOf(KeptResult r) {
    switch (r) {
    case KeptResult::Won:
        return GameResult::Won;
    case KeptResult::OutOfLines:
        return GameResult::OutOfLines;
    case KeptResult::AnswerShown:
        return GameResult::AnswerShown;
    case KeptResult::Abandoned:
        break;
    }
    return GameResult::Abandoned;
}

// Text that does not parse yields an invalid QDateTime, which the callers replace with a current
// time.
QDateTime timeOf(const std::string& text) {
    return QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs);
}

// An invalid time becomes an empty string, which timeOf reads back as invalid.
std::string textOf(const QDateTime& time) {
    return time.isValid() ? localText(time).toStdString() : std::string();
}

} // namespace

SavedGame savedOf(const GameInProgress& p) {
    SavedGame s;
    s.record = p.record.toStdString();
    s.gameId = p.gameId.toStdString();
    s.started = textOf(p.started);
    s.dailyDate = p.dailyDate.toStdString();
    s.practice = p.practice;
    s.linesChecked = p.linesChecked;
    s.tokensBought = p.tokensBought;
    s.linesBought = p.linesBought;
    return s;
}

GameInProgress progressOf(const SavedGame& s) {
    GameInProgress p;
    p.record = QString::fromStdString(s.record);
    p.gameId = QString::fromStdString(s.gameId);
    p.started = timeOf(s.started);
    // A save with no readable start time is treated as started now.
    if (!p.started.isValid()) p.started = QDateTime::currentDateTime();
    p.dailyDate = QString::fromStdString(s.dailyDate);
    p.practice = s.practice;
    p.linesChecked = s.linesChecked;
    p.tokensBought = s.tokensBought;
    p.linesBought = s.linesBought;
    return p;
}

// owns_ starts true. A memory or non-writable history returns early with no lock, so its store
// still reports owning the game in progress.
HistoryStore::HistoryStore(History& history, std::function<void(const QString&)> notice)
    : history_(history) {
    // A history kept in memory, or one not written this run, has no game in progress to share.
    if (history.path() == QLatin1String(":memory:") || history.state() != History::State::Writable)
        return;
    lock_ = gameInProgressLock(history.path(), owns_);
    // The notice is given only here, once per store, and only when another living program holds
    // the lock.
    if (!owns_ && notice)
        notice(QStringLiteral("Another copy of Lexora is using your history: this copy keeps the "
                              "games it ends, but no unfinished game to continue."));
}

HistoryStore::~HistoryStore() = default;

bool HistoryStore::recording() const {
    return history_.state() == History::State::Writable;
}

// Unlike recording(), a read-only history still counts as readable.
bool HistoryStore::readable() const {
    return history_.state() == History::State::Writable ||
           history_.state() == History::State::ReadOnly;
}

std::string HistoryStore::now() const {
    return textOf(QDateTime::currentDateTime());
}

bool HistoryStore::dailyPlayed(const std::string& date) const {
    return history_.dailyPlayed(QString::fromStdString(date));
}

std::optional<std::string> HistoryStore::dailyRecord(const std::string& date) const {
    if (auto text = history_.dailyRecord(QString::fromStdString(date))) return text->toStdString();
    return std::nullopt;
}

// Fewer stored games than `latest` gives nothing. Otherwise the record of the last game in the
// recentGames(latest) list is read by its row id, and that read can still come back empty.
std::optional<std::string> HistoryStore::keptRecord(int latest) const {
    if (latest < 1) return std::nullopt;
    const std::vector<StoredGame> games = history_.recentGames(latest);
    if (static_cast<int>(games.size()) < latest) return std::nullopt;
    if (auto text = history_.recordOf(games.back().rowId)) return text->toStdString();
    return std::nullopt;
}

std::optional<SavedGame> HistoryStore::gameInProgress() const {
    // A copy without the lock never offers another copy's unfinished game.
    if (!owns_) return std::nullopt;
    if (auto p = history_.progress()) return savedOf(*p);
    return std::nullopt;
}

bool HistoryStore::saveGameInProgress(const SavedGame& game) {
    // The && short-circuits, so a copy without the lock writes nothing and reports false.
    return owns_ && history_.saveProgress(progressOf(game));
}

bool HistoryStore::clearGameInProgress() {
    return owns_ && history_.clearProgress();
}

// The end time is taken here, when the game is kept. A start that does not parse is set to that
// end time, which gives a zero duration.
bool HistoryStore::keepGame(const KeptGame& k) {
    StoredGame game;
    game.gameId = QString::fromStdString(k.gameId);
    game.record = QString::fromStdString(k.record);
    game.summary = summaryOf(k.identity);
    game.summary.result = gameResultOf(k.result);
    game.summary.linesUsed = k.linesUsed;
    game.summary.dailyDate = k.dailyDate;
    game.summary.practice = k.practice;
    game.linesAvailable = k.linesAvailable;
    game.tokensBought = k.tokensBought;
    game.score = k.score;
    game.started = timeOf(k.started);
    game.ended = QDateTime::currentDateTime();
    if (!game.started.isValid()) game.started = game.ended;
    // owns_ goes along so the history can decide, for a copy without the lock, what to do with the
    // game in progress.
    return history_.recordGame(game, owns_);
}

std::string HistoryStore::figuresText(const std::string& today) const {
    const std::vector<GameSummary>& games = history_.summaries();
    // An empty history gives this fixed line instead of an empty sheet.
    if (games.empty()) return "No games in the history yet.\n";
    return statisticsText(games, QString::fromStdString(today)).toStdString();
}

std::string HistoryStore::problem() const {
    // Only the latest notice is reported; earlier ones are not.
    return history_.notices().isEmpty() ? std::string()
                                        : history_.notices().constLast().toStdString();
}

void HistoryRecorder::resumed(const GameInProgress& progress, int linesChecked) {
    // Converts the Qt form and forwards it to GameRecorder's SavedGame overload, which the header
    // brings in with a using declaration.
    GameRecorder::resumed(savedOf(progress), linesChecked);
}

std::optional<GameRecord> recordOf(const QString& text) {
    return readRecord(text.toStdString());
}

QString describeUnfinished(const GameRecord& record, int linesChecked, const QString& dailyDate,
                           bool practice) {
    return QString::fromStdString(
        unfinishedText(record, linesChecked, dailyDate.toStdString(), practice));
}

} // namespace lexora
