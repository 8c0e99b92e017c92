#pragma once

#include "app/screenregistry.h"
#include "game/routes.h"
#include "game/session.h"
#include "history/history.h"
#include "history/recorder.h"
#include "platform/display.h"
#include "platform/messagebox.h"
#include "screens/board/analysiswindow.h"
#include "screens/help/helpnavigator.h"
#include "screens/home/homewindow.h"
#include "screens/horizontal/horizontalwindow.h"
#include "screens/levels/levelswindow.h"
#include "screens/settings/viewsettings.h"
#include "screens/shell/programkey.h"
#include "screens/stats/statswindow.h"
#include "screens/vertical/verticalwindow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lexora {

// The program as a whole: the session, every window, the display, and how the screens hand
// over to each other. All windows live as long as the program; moving between screens shows
// one and hides another.
class Application : public QObject {
    Q_OBJECT
  public:
    struct Options {
        std::uint64_t seed = 0;
        QString wordFile; // Data/Words.dic beside the program
        // Every place the word list was looked for, for saying where when none was found;
        // empty: wordFile alone.
        QStringList wordFilesTried;
        // The desktop's display mode and task bar; null for the desktop's own. Not owned.
        DisplayPlatform* display = nullptr;
        // The history's file (--database); empty for the usual place.
        QString database;
        // No history at all this run: nothing opened, nothing written.
        bool keepNoHistory = false;
        // The screens a player opens from the home screen are built and laid out while the
        // program is idle after the first frame; false leaves each to its first use.
        bool prepareScreensWhenIdle = true;
        // A game id to play right after start-up (--game), already checked; empty for none.
        QString gameId;
    };

    explicit Application(const Options& options, MessageSink* messages = nullptr);
    ~Application() override;

    // Start-up, in order: the display decisions, the home screen, the idle sample on the
    // horizontal board, the word list. The horizontal window stays hidden throughout. What
    // the first frame does not need waits for it (firstFrameShown).
    void start();
    // A second start asked for the game: the window in front (or the dialog over it) comes
    // back from the task bar and to the front.
    void bringToFront();
    // What start-up found wrong and the home screen says: settings that could not be read, no
    // word list. Each also went to standard error once.
    const QStringList& notices() const { return notices_; }
    // The orderly end: the display mode and the task bar put back, every window gone, the
    // event loop told to end. Runs once; later calls do nothing.
    void quit();

    // The letters of both boards in a face ("Times New Roman" or one of the slanted faces).
    void setCellFace(const QString& faceName);

    GameSession& session() { return *session_; }
    // The board windows, built the first time a game or the panel needs them.
    HorizontalWindow& horizontalWindow() { return screens_->horizontal(); }
    VerticalWindow& verticalWindow() { return screens_->vertical(); }
    HomeWindow& home() { return screens_->home(); }
    // The levels screen and the help pages are built the first time they are asked for, so
    // that start-up pays only for the screens it shows.
    LevelsWindow& levels() { return screens_->levels(); }
    HelpNavigator& help() { return screens_->help(); }
    const DisplaySetup& display() const { return display_; }
    // The player's history, opened after the first frame (historyOpened); null before that
    // and when no history is kept this run. The routes keep the games in it from then on.
    History* history() { return history_.get(); }
    // The player's routes that reach the history: every decision is theirs, the windows only
    // show what they say.
    Routes& routes() { return *routes_; }
    // Opens the history now, if it is not open yet (firstFrameShown does it otherwise) and the
    // player keeps one. A game left by Home or Quit stays in it as the game in progress, which
    // the home screen offers to continue.
    void openHistory();
    // The history setting turned off: the recorder leaves the session and the file is closed
    // (history() is null from then on); turned on again, the history opens.
    void setKeepingHistory(bool keep);
    // The home screen's offer of the unfinished game, as the history has it now.
    void offerUnfinishedGame();
    // The offer's buttons: the game back on its board where it stood, or set aside (kept as
    // given up once a line was checked, dropped before that; the offer says which).
    void continueUnfinishedGame();
    void setUnfinishedGameAside();
    // The settings dialog over the window in front; the choices are kept when accepted.
    void openSettings();
    bool quitting() const { return quitting_; }
    // F1: How to Play for the game in hand, over the screen in front; Return (or Esc, or F1
    // again) brings that screen back as it was, a board with its game.
    void openHelpFromKey();
    // F3 on every screen, the home screen's Statistics and a board's: the statistics window,
    // read afresh from the history, over the screen in front. Without a history this run it
    // opens all the same and says why in one line.
    void openStatistics();
    StatsWindow* statistics() { return stats_.get(); }
    // The analysis of the game that ended on the board the latest start reached, or of a kept
    // game by its row id in the history.
    void openEndedGameAnalysis();
    void openStoredGameAnalysis(qint64 rowId);
    AnalysisWindow* analysis() { return analysis_.get(); }
    // Starts exactly the game an id names and brings its board forward. A malformed or
    // foreign id, or one this screen's board cannot hold, changes nothing: the reason is
    // returned for the player instead.
    QString playGameId(const QString& text);
    // The home screen's "Play a game id": the dialog, then the game's board.
    void openGameIdDialog();
    // The home screen's "Today's puzzle" on the player's date (`date` "YYYY-MM-DD", today
    // when empty): the day's unfinished puzzle continued, its finished board once it is kept
    // (pressed again there: practice), or the day's puzzle, as Routes::daily decides; the
    // board says which. Without a word list (or a five-letter word in it) a message says so
    // and nothing else happens. Returns that message, or empty when a board came forward.
    QString playDaily(const QString& date = {});
    // Brings forward the screen a route of the session says play goes to (the home screen
    // on its first menu, a board, or the end), and puts the one it left behind.
    void go(lexora::Screen to);

  signals:
    void finished();
    // The home screen's first frame has been painted and handed to the screen. A slot that
    // ends the program here (quit()) keeps everything that waits for the frame from starting.
    void firstFrameShown();
    // The work left for after the first frame is done: the history is open and every screen
    // the home screen opens is built and laid out, ready to show.
    void idleWorkDone();
    // The history is open (in whatever state it could reach) and the recorder listens.
    void historyOpened();
    // The player turned the history off: history() is null from now on.
    void historyClosed();

  private:
    void showScreen(QWidget& window);
    void addNotice(const QString& forPlayer, const QString& forStandardError);
    void watchForFirstFrame();
    // What the first frame does not need, one piece an event-loop turn.
    void doIdleWork();
    // Home on a help page: on a page F1 opened over a board or the levels, that screen's Home.
    void homeFromHelp();

    Options options_;
    QWidget* front_ = nullptr;
    std::unique_ptr<QtMessageBox> ownMessages_;
    std::unique_ptr<DisplayPlatform> ownDisplay_;
    DisplaySetup display_;
    std::unique_ptr<GameSession> session_;
    // Every screen, built in one place; after the session, which they hold.
    std::unique_ptr<ScreenRegistry> screens_;
    bool quitting_ = false;
    ProgramKey settingsKey_{ProgramAction::Settings};
    ProgramKey helpKey_{ProgramAction::Help};
    ProgramKey statisticsKey_{ProgramAction::Statistics};
    ProgramKey shortcutsKey_{ProgramAction::Shortcuts};
    std::unique_ptr<StatsWindow> stats_;
    // Solvers kept between analyses: the first is slow to make, the next ones are not.
    std::shared_ptr<SolverCache> solvers_ = std::make_shared<SolverCache>();
    std::unique_ptr<AnalysisWindow> analysis_;
    void showAnalysis(AnalysisJob job, QWidget* from);
    // The window the statistics were opened from, which has the keyboard again when they close.
    QPointer<QWidget> statsFrom_;
    // The board a route went to, brought forward with the caption the route gave its game;
    // `alone`: the other board leaves the screen.
    void showRoute(const RouteResult& route, bool alone);
    QWidget* helpCaller_ = nullptr; // the screen F1 was pressed on, while its help shows
    void returnFromHelp();
    QStringList notices_;
    std::unique_ptr<QObject> firstFrameWatch_;
    std::vector<std::function<void()>> idleWork_;
    // The word list being read on a thread of its own while the home screen is built and
    // laid out; start() takes it over.
    struct WordLoad;
    std::unique_ptr<WordLoad> wordLoad_;
    // Built and destroyed in this order: the routes' recorder writes into the store, the
    // store into the history.
    std::unique_ptr<History> history_;
    std::unique_ptr<HistoryStore> store_;
    std::unique_ptr<Routes> routes_;
};

} // namespace lexora
