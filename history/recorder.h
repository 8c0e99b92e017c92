#pragma once

#include "game/playerhistory.h"
#include "game/recorder.h"
#include "history/history.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;

namespace lexora {

// The game layer's PlayerHistory kept in a History (an SQLite file through Qt SQL).
//
// Only one copy of the program at a time may write the game in progress of one file: a copy
// that finds the game-in-progress lock (history.sqlite.lock, beside the file) held by another
// living copy neither offers nor writes a game in progress, and says so once. It still keeps
// the games it ends: those are its own.
class HistoryStore : public PlayerHistory {
  public:
    // `notice`: where the one notice goes; none keeps it silent.
    explicit HistoryStore(History& history, std::function<void(const QString&)> notice = {});
    ~HistoryStore() override;
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    History& file() { return history_; }

    bool recording() const override;
    bool readable() const override;
    bool ownsGameInProgress() const override { return owns_; }
    std::string now() const override;
    bool dailyPlayed(const std::string& date) const override;
    std::optional<std::string> dailyRecord(const std::string& date) const override;
    std::optional<std::string> keptRecord(int latest) const override;
    std::optional<SavedGame> gameInProgress() const override;
    bool saveGameInProgress(const SavedGame& game) override;
    bool clearGameInProgress() override;
    bool keepGame(const KeptGame& game) override;
    std::string figuresText(const std::string& today) const override;
    std::string problem() const override;

  private:
    History& history_;
    std::shared_ptr<QLockFile> lock_;
    bool owns_ = true;
};

// A GameRecorder writing into a History: what the program and the script driver attach to
// the session.
class HistoryRecorder : private HistoryStore, public GameRecorder {
  public:
    explicit HistoryRecorder(History& history, std::function<void(const QString&)> notice = {})
        // The store is a base built before the recorder: a plain conversion, not a call, while
        // this object is still being built.
        : HistoryStore(history, std::move(notice)),
          GameRecorder(static_cast<HistoryStore&>(*this)) {}

    HistoryStore& store() { return *this; }

    // The next game started is `date`'s daily game: counted the first time, a practice
    // replay once that date's game is kept.
    void expectDaily(const QString& date) {
        GameRecorder::expectDaily(date.toStdString(),
                                  !date.isEmpty() && dailyPlayed(date.toStdString()));
    }
    void resumed(const GameInProgress& progress, int linesChecked);
    using GameRecorder::resumed;
};

// The two forms of a game in progress.
SavedGame savedOf(const GameInProgress& progress);
GameInProgress progressOf(const SavedGame& saved);

// The game record a stored text holds, or nothing when it no longer reads.
std::optional<GameRecord> recordOf(const QString& text);

// What the player reads of an unfinished game (see unfinishedText()).
QString describeUnfinished(const GameRecord& record, int linesChecked,
                           const QString& dailyDate = {}, bool practice = false);

} // namespace lexora
