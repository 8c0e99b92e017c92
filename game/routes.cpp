/*
 * Decides what the player's history-facing actions do (Today's puzzle, a game id, continuing or
 * setting aside the unfinished game, the share, statistics and help) and reports each as a
 * RouteResult for the windows to show. While a history is set, Routes owns a GameRecorder
 * installed as the session's observer, so starts, checks and endings reach the history. daily_
 * marks which start on which board is a daily puzzle by the board kind and its gamesStarted count,
 * so a later start there ends the mark; finishedShown_ remembers a finished daily being shown so
 * that pressing Today's puzzle again gives practice.
 */
#include "game/routes.h"

#include "game/daily.h"
#include "game/recordid.h"
#include "rules/text.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace lexora {

namespace {

Screen screenOf(BoardKind board) {
    return board == BoardKind::Vertical ? Screen::Vertical : Screen::Horizontal;
}

Screen screenOf(LineGame::Kind board) {
    return board == LineGame::Kind::Vertical ? Screen::Vertical : Screen::Horizontal;
}

constexpr const char* PracticeNote = ": played already, so this is practice and not counted";

} // namespace

long puzzleNumber(const std::string& date) {
    const auto parsed = parseCalendarDate(date);
    if (!parsed) return 0;
    // Day numbers are subtracted, so 2026-01-01 gives 1 and 2026-01-03 gives 3; earlier dates go
    // negative and clamp to 0, and an unparsable date gives 0.
    const long n = dayNumber(*parsed) - dayNumber(CalendarDate{2026, 1, 1}) + 1;
    return std::max(0L, n);
}

std::string dailyCaption(const std::string& date) {
    std::string caption = "Today's puzzle, " + date;
    // Only a positive number is shown, so unparsable or early dates get the date alone.
    if (const long n = puzzleNumber(date); n > 0) caption += " (No. " + std::to_string(n) + ")";
    return caption;
}

std::string timeToNextText(long seconds) {
    // Seconds round up to whole minutes, negatives counting as 0: 3601 s is 61 min, shown "1 h 01
    // min", and 59 s shows "0 h 01 min".
    const long minutes = (std::max(0L, seconds) + 59) / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%ld h %02ld min", minutes / 60, minutes % 60);
    return text;
}

Routes::~Routes() {
    // Detaches the recorder before the unique_ptr destroys it, so the session keeps no pointer to
    // a freed observer.
    if (recorder_) session_.setObserver(nullptr);
}

void Routes::setHistory(PlayerHistory* history, bool keepLeftGames) {
    // The observer is cleared before the old recorder is destroyed; with a null history the
    // session is left with no observer and no recorder.
    session_.setObserver(nullptr);
    recorder_.reset();
    history_ = history;
    if (!history) return;
    recorder_ = std::make_unique<GameRecorder>(*history);
    recorder_->setKeepsLeftGames(keepLeftGames);
    session_.setObserver(recorder_.get());
}

RouteResult Routes::refuse(const std::string& text) {
    // Shows an information box and returns with `to` left at Same, so the screen stays where it
    // is.
    session_.messages().show(Message{text, MessageInformation, "Lexora"});
    RouteResult r;
    r.message = text;
    return r;
}

void Routes::markDaily(const std::string& date, bool practice) {
    const auto& record = session_.record();
    if (!record) {
        daily_.reset();
        return;
    }
    const LineGame& game =
        record->board == LineGame::Kind::Vertical ? session_.vertical() : session_.horizontal();
    // The board's gamesStarted count at this moment ties the mark to this one start; a session
    // without a record clears the mark.
    daily_ = DailyInPlay{date, practice, record->board, game.gamesStarted()};
}

const Routes::DailyInPlay* Routes::dailyOnBoard() const {
    if (!daily_) return nullptr;
    const auto& record = session_.record();
    // Null when nothing is marked, the session has no record, or its record is on the other board.
    if (!record || record->board != daily_->board) return nullptr;
    const LineGame& game =
        daily_->board == LineGame::Kind::Vertical ? session_.vertical() : session_.horizontal();
    // Another start on that board since makes it another game.
    return game.gamesStarted() == daily_->gamesStarted ? &*daily_ : nullptr;
}

std::string Routes::dailyDateInPlay() const {
    const DailyInPlay* d = dailyOnBoard();
    return d ? d->date : std::string();
}

bool Routes::practiceInPlay() const {
    const DailyInPlay* d = dailyOnBoard();
    return d && d->practice;
}

RouteResult Routes::daily(const std::string& date, std::optional<long> secondsToNext,
                          GameModes modes) {
    const DailyChoice choice = dailyGame(date, session_.words());
    if (!choice.identity) return refuse("There is no puzzle today: " + choice.problem);
    // Pressed again on that day's finished board: the practice game it offered.
    if (finishedShown_ && finishedShown_->date == date) {
        const DailyInPlay shown = *finishedShown_;
        finishedShown_.reset();
        const DailyInPlay* onBoard = dailyOnBoard();
        if (onBoard && onBoard->gamesStarted == shown.gamesStarted) return startDaily(date, true);
    }
    finishedShown_.reset();
    if (history_) {
        // The day's own game, left unfinished (by Home, Quit or a killed program): continued,
        // never thrown away for a fresh board.
        if (const auto saved = history_->gameInProgress();
            saved && saved->dailyDate == date && !saved->practice)
            return continueGame();
        // A kept daily is shown finished when its stored record reads and resumes; otherwise, or
        // with no stored record, the day is played again as practice.
        if (history_->dailyPlayed(date)) {
            if (const auto text = history_->dailyRecord(date))
                if (const auto record = readRecord(*text)) {
                    RouteResult shown = showFinishedDaily(date, *record, secondsToNext);
                    if (shown.to != Screen::Same) return shown;
                }
            return startDaily(date, true, modes);
        }
    }
    // With no history, or a day not yet played, the puzzle starts counted.
    return startDaily(date, false, modes);
}

RouteResult Routes::startDaily(const std::string& date, bool practice, GameModes modes) {
    const DailyChoice choice = dailyGame(date, session_.words());
    if (!choice.identity) return refuse("There is no puzzle today: " + choice.problem);
    // Told before the start so the recorder tags the game it hears start with the date; undone on
    // failure so a later unrelated start is not taken for the daily.
    if (recorder_) recorder_->expectDaily(date, practice);
    GameIdentity identity = *choice.identity;
    identity.modes = modes;
    if (const auto problem = session_.startIdentity(identity)) {
        if (recorder_) recorder_->expectDaily({}, false);
        return refuse("Today's puzzle cannot be played here: " + *problem + ".");
    }
    markDaily(date, practice);
    RouteResult r;
    r.to = screenOf(choice.identity->board);
    r.note = dailyCaption(date);
    // Practice says so; a counted start without a recording history says it will not be kept.
    if (practice)
        r.note += PracticeNote;
    else if (!history_ || !history_->recording())
        r.note += ": not recorded, no history this run";
    return r;
}

RouteResult Routes::showFinishedDaily(const std::string& date, const GameRecord& record,
                                      std::optional<long> secondsToNext) {
    std::optional<std::string> failure;
    try {
        failure = session_.resume(record);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // A failed or throwing resume returns an empty result whose `to` is Same, which daily() takes
    // as the cue to start practice instead.
    if (failure) return {};
    // Shown, not played: the recorder hears nothing of a replay, and the board's game is the
    // kept one.
    markDaily(date, false);
    // Copies the mark just made, whose gamesStarted lets daily() tell whether the board still
    // shows this game.
    finishedShown_ = daily_;
    const LineGame& game =
        record.board == LineGame::Kind::Vertical ? session_.vertical() : session_.horizontal();
    const GameEnd& end = game.gameEnd();
    RouteResult r;
    r.to = screenOf(record.board);
    r.note = dailyCaption(date);
    switch (end.ending) {
    case Ending::Won:
        r.note +=
            ": solved in " + std::to_string(end.lines) + (end.lines == 1 ? " line" : " lines");
        break;
    case Ending::OutOfLines:
        r.note += ": not solved";
        break;
    case Ending::AnswerShown:
        r.note += ": given up";
        break;
    case Ending::None:
        r.note += ": left unfinished";
        break;
    }
    // Without a known clock the note just says tomorrow.
    r.note += secondsToNext ? "; next puzzle in " + timeToNextText(*secondsToNext)
                            : std::string("; next puzzle tomorrow");
    r.note += "; Today's puzzle again for practice";
    return r;
}

RouteResult Routes::playGameId(const std::string& text, const std::string& today) {
    // Spaces and tabs around the typed id are trimmed before decoding; a bad id leaves `to` at
    // Same with the decoder's problem as the message.
    const DecodedGameId decoded = decodeGameId(std::string(trimmed(text, SpacesAndTabs)));
    RouteResult r;
    if (!decoded.identity) {
        r.message = decoded.problem;
        return r;
    }
    std::string failure;
    r = playGame(*decoded.identity, today, &failure);
    if (!failure.empty()) r.message = "This game cannot be played here: " + failure + ".";
    return r;
}

RouteResult Routes::playGame(const GameIdentity& identity, const std::string& today,
                             std::string* failure) {
    finishedShown_.reset();
    if (!today.empty()) {
        // Today's puzzle reached by its id (every share of it holds the id) is today's puzzle:
        // counted once, practice afterwards, whichever way the player came.
        const DailyChoice choice = dailyGame(today, session_.words());
        // Its modes aside: the puzzle shared in Hard is still the day's puzzle.
        GameIdentity plain = identity;
        plain.modes = {};
        // A match goes through the daily routes: practice when the day is kept already, otherwise
        // daily(), which may continue that day's unfinished game; `failure` is not filled on this
        // path.
        if (choice.identity && *choice.identity == plain)
            return history_ && history_->dailyPlayed(today)
                       ? startDaily(today, true, identity.modes)
                       : daily(today, std::nullopt, identity.modes);
    }
    if (const auto problem = session_.startIdentity(identity)) {
        if (failure) *failure = *problem;
        RouteResult r;
        r.message = *problem;
        return r;
    }
    RouteResult r;
    r.to = screenOf(identity.board);
    return r;
}

std::optional<UnfinishedOffer> Routes::unfinishedOffer(std::string* notice) {
    // Nothing is offered without a recording history and a recorder, when the history does not own
    // the game in progress, or while the kept game is itself on the board.
    if (!history_ || !recorder_ || !history_->recording() || !history_->ownsGameInProgress() ||
        playingKeptGame())
        return std::nullopt;
    const std::optional<SavedGame> saved = history_->gameInProgress();
    if (!saved) return std::nullopt;
    std::string description;
    if (const std::optional<GameRecord> record = readRecord(saved->record)) {
        try {
            description =
                unfinishedText(*record, saved->linesChecked, saved->dailyDate, saved->practice);
        } catch (const std::exception&) {
        }
    }
    // An unreadable record, a throwing unfinishedText or an empty text all leave the description
    // empty, and the game is set aside instead of offered.
    if (description.empty()) {
        recorder_->setAside();
        if (notice) *notice = "Your unfinished game could not be read; it was set aside.";
        return std::nullopt;
    }
    return UnfinishedOffer{description, setAsideText(saved->linesChecked)};
}

RouteResult Routes::continueGame() {
    RouteResult r;
    finishedShown_.reset();
    if (!history_ || !recorder_) return r;
    if (playingKeptGame()) {
        // The game in progress is the one on the board: continuing it again would leave it
        // (keeping it) and play it once more, a second time in the history.
        r.to = screenOf(session_.record()->board);
        if (const DailyInPlay* d = dailyOnBoard())
            r.note = dailyCaption(d->date) + (d->practice ? PracticeNote : "");
        return r;
    }
    const std::optional<SavedGame> saved = history_->gameInProgress();
    const std::optional<GameRecord> record = saved ? readRecord(saved->record) : std::nullopt;
    if (!record) {
        // An unreadable saved game goes through unfinishedOffer, which sets it aside and fills the
        // notice; `to` stays Same.
        unfinishedOffer(&r.notice);
        return r;
    }
    const bool vertical = record->board == LineGame::Kind::Vertical;
    const LineGame& board = vertical ? session_.vertical() : session_.horizontal();
    // The change in checksMade across the resume is how many lines it replayed: 10 before and 13
    // after tells the recorder 3 lines were checked.
    const int checksBefore = board.checksMade();
    std::optional<std::string> failure;
    try {
        failure = session_.resume(*record);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure) {
        // The board is put back as Home leaves it, and the game set aside.
        if (vertical)
            session_.homeFromVertical();
        else
            session_.homeFromHorizontal();
        recorder_->setAside();
        r.notice = "Your unfinished game could not be continued; it was set aside.";
        r.noticeDetail =
            "the unfinished game could not be continued (" + *failure + "); it was set aside";
        return r;
    }
    recorder_->resumed(*saved, board.checksMade() - checksBefore);
    r.to = screenOf(record->board);
    if (!saved->dailyDate.empty()) {
        // A daily continued is still that day's puzzle: its caption and its share say so.
        markDaily(saved->dailyDate, saved->practice);
        r.note = dailyCaption(saved->dailyDate) + (saved->practice ? PracticeNote : "");
    } else {
        // A game that is not a daily clears the mark, so an earlier daily's caption and share mark
        // do not attach to it.
        daily_.reset();
    }
    return r;
}

RouteResult Routes::setAside() {
    // While a game is played, the game in progress is that game's own: there is nothing
    // waiting to set aside.
    if (recorder_ && !playingKeptGame()) recorder_->setAside();
    return {};
}

bool Routes::playingKeptGame() const {
    // Needs both: the recorder heard this game start or resume, and the session still holds it
    // open.
    return recorder_ && recorder_->playing() && session_.gameOpen();
}

AnalysisJob Routes::keptGameAnalysis(int latest) const {
    const std::optional<std::string> record =
        history_ ? history_->keptRecord(latest) : std::nullopt;
    // No history, or no game that many places back, gives a job carrying only the problem.
    if (!record) {
        AnalysisJob job;
        job.problem = "the history keeps no game " + std::to_string(latest) + " back";
        return job;
    }
    return storedGameAnalysis(*record, session_.words());
}

std::string endedGameShare(const GameSession& session, const std::string& dailyMark,
                           ShareGlyphs glyphs) {
    const std::optional<GameRecord>& record = session.record();
    if (!record) return {};
    const LineGame& game =
        record->board == LineGame::Kind::Vertical ? session.vertical() : session.horizontal();
    const GameEnd& end = game.gameEnd();
    // No share while there is no record, the game has not ended, or its board never started.
    if (end.ending == Ending::None || !game.started()) return {};
    SharedGame shared;
    shared.identity = identityOf(*record);
    shared.dailyDate = dailyMark;
    shared.won = end.ending == Ending::Won;
    shared.linesUsed = end.lines;
    shared.linesAvailable = game.lineCount().total;
    // Every line this game checked, lines pushed off the board by bought lines included, and
    // none of the game before's (a game given up before its first check has none).
    shared.lines = sharedLinesOf(session.checkedLines(), shared.identity.ufo);
    return shareText(shared, glyphs);
}

std::string Routes::share(ShareGlyphs glyphs) const {
    std::string mark;
    // The date comes only from a daily still on its board; any other game's share carries none.
    if (const DailyInPlay* d = dailyOnBoard()) {
        mark = d->date;
        // A practice replay must never pass for the counted game in a friend's eyes.
        if (d->practice) mark += " practice";
    }
    return endedGameShare(session_, mark, glyphs);
}

std::string Routes::statisticsNotice(bool keptInSettings) const {
    if (!history_)
        return keptInSettings ? "No statistics: no history is kept in this run."
                              : "No statistics: keeping a history of your games is turned off "
                                "in the settings (F2).";
    // An empty problem falls back to a generic reason; unreadable is checked before not recording,
    // and a history that reads and records gives an empty notice.
    std::string why = history_->problem();
    if (why.empty()) why = "the history could not be opened.";
    if (!history_->readable()) return "No statistics of this run: " + why;
    if (!history_->recording()) return "This run's games are not added: " + why;
    return {};
}

std::string Routes::statisticsText(const std::string& today) const {
    if (!history_) return "No games in the history yet.\n";
    return history_->figuresText(today);
}

HelpRoute Routes::help(HelpFrom from, bool boardStarted) const {
    HelpRoute h;
    Family family = session_.family();
    h.returnTo = "the menu";
    if (from == HelpFrom::HorizontalBoard || from == HelpFrom::VerticalBoard) {
        // The game in hand: a board's UFO option.
        family = session_.panel().options().ufo ? Family::Ufo : Family::Normal;
        // Only the horizontal window before its game starts returns to the options.
        h.returnTo =
            from == HelpFrom::HorizontalBoard && !boardStarted ? "the options" : "the game";
    } else if (from == HelpFrom::Levels) {
        h.returnTo = "the levels";
    }
    // A family never chosen opens the Normal pages.
    h.family = family == Family::Unchosen ? Family::Normal : family;
    return h;
}

} // namespace lexora
