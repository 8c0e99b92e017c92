#include "history/recorder.h"

#include "game/recordid.h"

#include <exception>

namespace lexora {

int linesOffered(const GameRecord& record) {
    if (record.board == LineGame::Kind::Horizontal) return 11;
    return record.maxLimit == 20 ? 16 : 21;
}

void HistoryRecorder::gameStarted(const GameRecord& record) {
    try {
        linesChecked_ = 0;
        tokensBought_ = 0;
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
    if (!lineChecked) return;
    try {
        ++linesChecked_;
        current_.record = QString::fromStdString(toText(record));
        history_.saveProgress(current_);
    } catch (const std::exception&) {
    }
}

void HistoryRecorder::gameEnded(const GameRecord& record, const GameOutcome& outcome) {
    const GameResult result = outcome.ending == Ending::Won          ? GameResult::Won
                              : outcome.ending == Ending::OutOfLines ? GameResult::OutOfLines
                                                                     : GameResult::AnswerShown;
    store(record, result, outcome.lines, outcome.tokensBought, outcome.score);
}

void HistoryRecorder::gameLeft(const GameRecord& record, LeftBy) {
    store(record, GameResult::Abandoned, linesChecked_, tokensBought_, record.carried.score);
}

void HistoryRecorder::store(const GameRecord& record, GameResult result, int lines, int tokens,
                            int score) {
    try {
        const GameIdentity identity = identityOf(record);
        StoredGame game;
        game.record = QString::fromStdString(toText(record));
        game.gameId = QString::fromStdString(encodeGameId(identity));
        game.summary.family = identity.family;
        game.summary.kind = identity.kind;
        game.summary.board = identity.board;
        game.summary.length = static_cast<int>(record.answer.size());
        game.summary.result = result;
        game.summary.linesUsed = lines;
        game.summary.dailyDate = current_.dailyDate.toStdString();
        game.summary.practice = current_.practice;
        game.started = current_.started.isValid() ? current_.started : QDateTime::currentDateTime();
        game.ended = QDateTime::currentDateTime();
        game.tokensBought = tokens;
        game.linesAvailable = linesOffered(record) + tokens;
        game.score = score;
        history_.recordGame(game);
    } catch (const std::exception&) {
    }
    // current_ keeps describing the game just stored (its id, whether it was a daily game)
    // until the next one starts: the share of a finished game reads it.
}

} // namespace lexora
