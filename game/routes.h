#pragma once

#include "game/analysis.h"
#include "game/playerhistory.h"
#include "game/recorder.h"
#include "game/session.h"
#include "game/share.h"

#include <memory>
#include <optional>
#include <string>

namespace lexora {

// What one of the player's routes did: the screen play goes to, what the player is told, and
// the caption the board gives the game it shows.
struct RouteResult {
    Screen to = Screen::Same;
    // Said to the player in a box (the window) or as `message: ` (the script driver); already
    // shown through the session's message sink when the route wanted a box.
    std::string message;
    // A problem of the history said once on the home screen (and on standard error).
    std::string notice;
    std::string noticeDetail; // the same for standard error, with what went wrong
    // The board's caption for the game it now shows ("Today's puzzle, 2026-12-13 (No. 347)");
    // empty for none.
    std::string note;
};

// The unfinished game the home screen offers, and what Set aside would do to it.
struct UnfinishedOffer {
    std::string description; // "Unfinished game: Words, 5 letters, 2 lines checked"
    std::string setAside;    // "Set aside keeps it as given up (a loss)."
};

// F1 from a screen: the help page for the game in hand and the screen its Return goes back to.
struct HelpRoute {
    Family family = Family::Normal; // whose pages open
    std::string returnTo;           // "the game", "the options", "the levels", "the menu"
};
// Where F1 was pressed.
enum class HelpFrom { Menu, Levels, HorizontalBoard, VerticalBoard };

// The routes that reach the player's history: Today's puzzle, a game id, the unfinished game
// (continue or set aside), the share of a game that ended, the statistics and help from a
// board. Each decides everything about the game and the history, and says where play goes;
// the windows and the script driver only show it. Without a history (none kept this run)
// every route still plays, and nothing is kept.
class Routes {
  public:
    explicit Routes(GameSession& session) : session_(session) {}
    ~Routes();
    Routes(const Routes&) = delete;
    Routes& operator=(const Routes&) = delete;

    GameSession& session() { return session_; }

    // The history the games go to from now on (null: none), its recorder the session's
    // observer. `keepLeftGames`: a game left by Home or Quit stays the game in progress.
    void setHistory(PlayerHistory* history, bool keepLeftGames = true);
    PlayerHistory* history() { return history_; }
    GameRecorder* recorder() { return recorder_.get(); }

    // Today's puzzle on `date` ("YYYY-MM-DD"): that day's unfinished daily continued; once
    // it is kept, its finished board with the time until the next puzzle (`secondsToNext`,
    // when the caller knows its clock), and pressed again on that board, a practice game;
    // otherwise the day's puzzle, counted. A fresh board of it is held to `modes` besides the
    // player's own (the modes of a shared id of it).
    RouteResult daily(const std::string& date, std::optional<long> secondsToNext = {},
                      GameModes modes = {});
    // A game id as the player typed it; today's daily puzzle by its id is that puzzle (or
    // practice when it is kept already). A malformed id, or one this board cannot hold,
    // changes nothing: `message` says why.
    RouteResult playGameId(const std::string& text, const std::string& today);
    // The same for a game already decoded; `failure`, when given, gets the plain reason a
    // game that does not start gives (the message then wraps it for the player).
    RouteResult playGame(const GameIdentity& identity, const std::string& today,
                         std::string* failure = nullptr);
    // The game in progress the home screen offers, if any. One that cannot be read is set
    // aside: `notice` then says so and nothing is offered.
    std::optional<UnfinishedOffer> unfinishedOffer(std::string* notice = nullptr);
    RouteResult continueGame();
    RouteResult setAside();

    // The result of the game that ended on the board the latest start reached, as the share
    // copies it; empty while there is none.
    std::string share(ShareGlyphs glyphs) const;
    // The statistics: what their window says instead of (or beside) the figures, empty when
    // they are all there. `keptInSettings`: the player keeps a history.
    std::string statisticsNotice(bool keptInSettings) const;
    // The figures as `lexora --stats` prints them.
    std::string statisticsText(const std::string& today) const;
    // The analysis of a kept game, `latest` places back (1: the game kept last), from its
    // stored record; its problem says why not when there is none or it cannot be analysed.
    AnalysisJob keptGameAnalysis(int latest) const;
    // F1 on `from`; `boardStarted`: the horizontal window shows a game, not its options.
    HelpRoute help(HelpFrom from, bool boardStarted) const;

    // The daily puzzle the board's latest game is, if it is one ("" otherwise), and whether
    // it is practice.
    std::string dailyDateInPlay() const;
    bool practiceInPlay() const;

  private:
    struct DailyInPlay {
        std::string date;
        bool practice = false;
        LineGame::Kind board = LineGame::Kind::Horizontal;
        int gamesStarted = -1;
    };
    const DailyInPlay* dailyOnBoard() const;
    // A game the history keeps is on its board and open: its progress is its own.
    bool playingKeptGame() const;
    void markDaily(const std::string& date, bool practice);
    RouteResult startDaily(const std::string& date, bool practice, GameModes modes = {});
    RouteResult showFinishedDaily(const std::string& date, const GameRecord& record,
                                  std::optional<long> secondsToNext);
    RouteResult refuse(const std::string& text);

    GameSession& session_;
    PlayerHistory* history_ = nullptr;
    std::unique_ptr<GameRecorder> recorder_;
    std::optional<DailyInPlay> daily_;
    // The finished daily shown last, while its board still shows it: Today's puzzle pressed
    // on it gives practice.
    std::optional<DailyInPlay> finishedShown_;
};

// The result of the game that ended on the board the latest start reached, as a share copies
// it (`dailyMark`: "2026-12-13", "2026-12-13 practice" or empty); empty while none ended.
std::string endedGameShare(const GameSession& session, const std::string& dailyMark,
                           ShareGlyphs glyphs);

// The daily puzzle's number: 1 on 2026-01-01, one more each day; 0 for earlier dates.
long puzzleNumber(const std::string& date);
// "Today's puzzle, 2026-12-13 (No. 347)": the caption of a date's daily game.
std::string dailyCaption(const std::string& date);
// "5 h 07 min": the time until the next puzzle.
std::string timeToNextText(long seconds);

} // namespace lexora
