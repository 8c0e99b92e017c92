#include "history/recorder.h"

#include "game/kindname.h"
#include "game/recordid.h"

#include <exception>
#include <variant>

namespace lexora {

namespace {

StoredGame storedOf(const GameIdentity& identity, const GameInProgress& meta, GameResult result,
                    int lines) {
    StoredGame game;
    game.gameId = QString::fromStdString(encodeGameId(identity));
    game.summary.family = identity.family;
    game.summary.kind = identity.kind;
    game.summary.board = identity.board;
    game.summary.length = static_cast<int>(identity.answer.size());
    game.summary.result = result;
    game.summary.linesUsed = lines;
    game.summary.dailyDate = meta.dailyDate.toStdString();
    game.summary.practice = meta.practice;
    game.tokensBought = meta.tokensBought;
    game.started = meta.started.isValid() ? meta.started : QDateTime::currentDateTime();
    game.ended = QDateTime::currentDateTime();
    return game;
}

} // namespace

std::optional<GameRecord> recordOf(const QString& text) {
    auto parsed = parseRecord(text.toStdString());
    if (auto* record = std::get_if<GameRecord>(&parsed)) return std::move(*record);
    return std::nullopt;
}

int linesOffered(const GameRecord& record) {
    return linesOnOffer(record.board == LineGame::Kind::Vertical, record.maxLimit);
}

QString describeUnfinished(const GameRecord& record, int linesChecked, const QString& dailyDate,
                           bool practice) {
    const GameIdentity identity = identityOf(record);
    const int length = static_cast<int>(record.answer.size());
    QStringList parts;
    parts << QString::fromStdString(gameKindName(identity.kind, identity.ufo));
    if (record.level > 0) parts << QStringLiteral("level %1").arg(record.level);
    parts << QString::fromStdString(answerLengthName(identity.kind, length));
    if (identity.board == BoardKind::Vertical) parts << QStringLiteral("vertical board");
    if (!dailyDate.isEmpty())
        parts << (practice ? QStringLiteral("daily puzzle %1, practice")
                           : QStringLiteral("daily puzzle %1"))
                     .arg(dailyDate);
    parts << (linesChecked == 0   ? QStringLiteral("no lines checked")
              : linesChecked == 1 ? QStringLiteral("1 line checked")
                                  : QStringLiteral("%1 lines checked").arg(linesChecked));
    return QStringLiteral("Unfinished game: ") + parts.join(QStringLiteral(", "));
}

bool HistoryRecorder::setAside() {
    try {
        const std::optional<GameInProgress> progress = history_.progress();
        if (!progress) return false;
        if (const std::optional<GameRecord> record = recordOf(progress->record)) {
            StoredGame game = storedOf(identityOf(*record), *progress, GameResult::Abandoned,
                                       progress->linesChecked);
            game.record = progress->record;
            game.summary.length = static_cast<int>(record->answer.size());
            game.linesAvailable = linesOffered(*record) + progress->linesBought;
            game.score = record->carried.score;
            return history_.recordGame(game);
        }
        // A record this program cannot read (a damaged row, another version's form) is still
        // kept, whole, under what its id says of the game.
        const DecodedGameId decoded = decodeGameId(progress->gameId.toStdString());
        if (!decoded.identity) return history_.clearProgress();
        StoredGame game =
            storedOf(*decoded.identity, *progress, GameResult::Abandoned, progress->linesChecked);
        game.record = progress->record;
        game.linesAvailable = linesOffered(*decoded.identity) + progress->linesBought;
        return history_.recordGame(game);
    } catch (const std::exception&) {
        return false;
    }
}

void HistoryRecorder::gameStarted(const GameRecord& record) {
    try {
        // A game still waiting to be continued is declined by playing another.
        setAside();
        playing_ = true;
        const GameIdentity identity = identityOf(record);
        current_ = GameInProgress{};
        current_.started = QDateTime::currentDateTime();
        current_.dailyDate = pendingDaily_;
        current_.practice = !pendingDaily_.isEmpty() && history_.dailyPlayed(pendingDaily_);
        pendingDaily_.clear();
        current_.gameId = QString::fromStdString(encodeGameId(identity));
        current_.record = QString::fromStdString(toText(record));
    } catch (const std::exception&) {
        // Nothing of the history may stop a game.
    }
}

void HistoryRecorder::moveApplied(const GameRecord& record, bool lineChecked) {
    if (!lineChecked || !playing_) return;
    try {
        ++current_.linesChecked;
        current_.record = QString::fromStdString(toText(record));
        history_.saveProgress(current_);
    } catch (const std::exception&) {
    }
}

void HistoryRecorder::tokenBought(const GameRecord& record) {
    // Saved with the next checked line, or when the game is left.
    if (!playing_ || record.moves.empty()) return;
    ++current_.tokensBought;
    current_.linesBought += linesBoughtBy(record.moves.back().value);
}

void HistoryRecorder::gameEnded(const GameRecord& record, const GameOutcome& outcome) {
    if (!playing_) return;
    const GameResult result = outcome.ending == Ending::Won          ? GameResult::Won
                              : outcome.ending == Ending::OutOfLines ? GameResult::OutOfLines
                                                                     : GameResult::AnswerShown;
    store(record, result, outcome.lines, outcome.tokensBought, outcome.score);
}

void HistoryRecorder::gameLeft(const GameRecord& record, LeftBy by) {
    if (!playing_) return;
    if (keepsLeftGames_ && by != LeftBy::New) {
        // Saved as it stands, letters typed since the last check included: it comes back
        // exactly where the player left it.
        playing_ = false;
        try {
            current_.record = QString::fromStdString(toText(record));
            history_.saveProgress(current_);
        } catch (const std::exception&) {
        }
        return;
    }
    store(record, GameResult::Abandoned, current_.linesChecked, current_.tokensBought,
          record.carried.score);
}

void HistoryRecorder::store(const GameRecord& record, GameResult result, int lines, int tokens,
                            int score) {
    playing_ = false;
    try {
        StoredGame game = storedOf(identityOf(record), current_, result, lines);
        game.record = QString::fromStdString(toText(record));
        game.summary.length = static_cast<int>(record.answer.size());
        game.tokensBought = tokens;
        game.linesAvailable = linesOffered(record) + current_.linesBought;
        game.score = score;
        history_.recordGame(game);
    } catch (const std::exception&) {
    }
    // current_ keeps describing the game just stored (its id, whether it was a daily game)
    // until the next one starts: the share of a finished game reads it.
}

} // namespace lexora
