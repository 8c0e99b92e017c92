#include "game/recorder.h"

#include "game/kindname.h"
#include "game/recordid.h"
#include "rules/geometry.h"

#include <exception>
#include <variant>

namespace lexora {

namespace {

KeptGame keptOf(const GameIdentity& identity, const SavedGame& meta, KeptResult result, int lines) {
    KeptGame game;
    game.identity = identity;
    game.gameId = encodeGameId(identity);
    game.started = meta.started;
    game.dailyDate = meta.dailyDate;
    game.practice = meta.practice;
    game.result = result;
    game.linesUsed = lines;
    game.tokensBought = meta.tokensBought;
    return game;
}

} // namespace

std::optional<GameRecord> readRecord(const std::string& text) {
    auto parsed = parseRecord(text);
    if (auto* record = std::get_if<GameRecord>(&parsed)) return std::move(*record);
    return std::nullopt;
}

std::string unfinishedText(const GameRecord& record, int linesChecked, const std::string& dailyDate,
                           bool practice) {
    const GameIdentity identity = identityOf(record);
    const int length = static_cast<int>(record.answer.size());
    std::string out = "Unfinished game: " + gameKindName(identity.kind, identity.ufo);
    if (identity.level > 0) out += ", level " + std::to_string(identity.level);
    out += ", " + answerLengthName(identity.kind, length);
    // Held to a mode, it says so as the statistics' last games do: continued, it refuses lines.
    if (const std::string modes = modesName(identity.modes); !modes.empty())
        out += " (" + modes + ")";
    if (identity.board == BoardKind::Vertical) out += ", vertical board";
    if (!dailyDate.empty()) out += ", daily puzzle " + dailyDate + (practice ? ", practice" : "");
    out += linesChecked == 0   ? std::string(", no lines checked")
           : linesChecked == 1 ? std::string(", 1 line checked")
                               : ", " + std::to_string(linesChecked) + " lines checked";
    return out;
}

std::string setAsideText(int linesChecked) {
    // Setting a game aside is giving it up: the player should know before the click whether
    // it counts against them.
    return linesChecked == 0 ? "Set aside drops it uncounted."
                             : "Set aside keeps it as given up (a loss).";
}

void GameRecorder::resumed(const SavedGame& saved, int linesChecked) {
    current_ = saved;
    current_.linesChecked = linesChecked;
    // A start time that did not read back must not make the next save fail.
    if (current_.started.empty()) current_.started = history_.now();
    playing_ = true;
}

bool GameRecorder::setAside() {
    try {
        const std::optional<SavedGame> saved = history_.gameInProgress();
        if (!saved) return false;
        // Nothing checked: nothing was played, so nothing is kept.
        if (saved->linesChecked == 0) return history_.clearGameInProgress();
        if (const std::optional<GameRecord> record = readRecord(saved->record)) {
            const GameIdentity identity = identityOf(*record);
            KeptGame game = keptOf(identity, *saved, KeptResult::Abandoned, saved->linesChecked);
            game.record = saved->record;
            game.linesAvailable = linesOffered(identity) + saved->linesBought;
            game.score = record->carried.score;
            return history_.keepGame(game);
        }
        // A record this program cannot read (a damaged row, another version's form) is still
        // kept, whole, under what its id says of the game.
        const DecodedGameId decoded = decodeGameId(saved->gameId);
        if (!decoded.identity) return history_.clearGameInProgress();
        KeptGame game =
            keptOf(*decoded.identity, *saved, KeptResult::Abandoned, saved->linesChecked);
        game.gameId = saved->gameId;
        game.record = saved->record;
        game.linesAvailable = linesOffered(*decoded.identity) + saved->linesBought;
        return history_.keepGame(game);
    } catch (const std::exception&) {
        return false;
    }
}

void GameRecorder::gameStarted(const GameRecord& record) {
    try {
        // A game still waiting to be continued is declined by playing another.
        setAside();
        playing_ = true;
        current_ = SavedGame{};
        current_.started = history_.now();
        current_.dailyDate = pendingDaily_;
        current_.practice =
            !pendingDaily_.empty() && (pendingPractice_ || history_.dailyPlayed(pendingDaily_));
        pendingDaily_.clear();
        pendingPractice_ = false;
        current_.gameId = encodeGameId(identityOf(record));
        current_.record = toText(record);
    } catch (const std::exception&) {
        // Nothing of the history may stop a game.
    }
}

void GameRecorder::moveApplied(const GameRecord& record, bool lineChecked) {
    if (!lineChecked || !playing_) return;
    try {
        ++current_.linesChecked;
        current_.record = toText(record);
        // A mode switched on before the first check, or off since, changes the game's id.
        current_.gameId = encodeGameId(identityOf(record));
        history_.saveGameInProgress(current_);
    } catch (const std::exception&) {
    }
}

void GameRecorder::tokenBought(const GameRecord& record) {
    // Saved with the next checked line, or when the game is left.
    if (!playing_ || record.moves.empty()) return;
    ++current_.tokensBought;
    // The first five tokens buy a line each, the other five five lines each.
    current_.linesBought += linesBoughtBy(record.moves.back().value);
}

void GameRecorder::gameEnded(const GameRecord& record, const GameOutcome& outcome) {
    if (!playing_) return;
    const KeptResult result = outcome.ending == Ending::Won          ? KeptResult::Won
                              : outcome.ending == Ending::OutOfLines ? KeptResult::OutOfLines
                                                                     : KeptResult::AnswerShown;
    keep(record, result, outcome.lines, outcome.tokensBought, outcome.score);
}

void GameRecorder::gameLeft(const GameRecord& record, LeftBy by) {
    if (!playing_) return;
    playing_ = false;
    try {
        if (keepsLeftGames_ && by != LeftBy::New) {
            // Saved as it stands, letters typed since the last check included: it comes back
            // exactly where the player left it.
            current_.record = toText(record);
            history_.saveGameInProgress(current_);
            return;
        }
        if (current_.linesChecked == 0) {
            // Left before any line was checked: not played, not kept (a daily puzzle so left
            // stays to be played). A saved copy of it, from an earlier Home, goes too.
            if (history_.gameInProgress()) history_.clearGameInProgress();
            return;
        }
    } catch (const std::exception&) {
        return;
    }
    playing_ = true;
    keep(record, KeptResult::Abandoned, current_.linesChecked, current_.tokensBought,
         record.carried.score);
}

void GameRecorder::keep(const GameRecord& record, KeptResult result, int lines, int tokens,
                        int score) {
    playing_ = false;
    try {
        const GameIdentity identity = identityOf(record);
        KeptGame game = keptOf(identity, current_, result, lines);
        game.record = toText(record);
        game.tokensBought = tokens;
        game.linesAvailable = linesOffered(identity) + current_.linesBought;
        game.score = score;
        history_.keepGame(game);
    } catch (const std::exception&) {
    }
    // current_ keeps describing the game just kept (its id, whether it was a daily game)
    // until the next one starts: the share of a finished game reads it.
}

} // namespace lexora
