#include "application.h"

#include "game/daily.h"
#include "game/gameid.h"
#include "platform/displayscreen.h"
#include "rules/wordlist.h"
#include "screens/help/shortcutswindow.h"
#include "screens/home/gameiddialog.h"
#include "screens/home/resumeoffer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <future>
#include <system_error>

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lexora {

namespace {

DisplayPlatform& chooseDisplay(DisplayPlatform* given, std::unique_ptr<DisplayPlatform>& own) {
    if (given) return *given;
    own = makeDesktopDisplay();
    return *own;
}

// Tells when the first frame of a window has been painted: every widget of a window paints in
// one synchronous pass that ends with the flush to the screen, and a zero timer started at its
// first paint event fires once that pass is over. Watches the whole application (a window's
// own paint event may be left out when its children cover it) for as long as it lives.
class FirstFrameWatch : public QObject {
  public:
    FirstFrameWatch(const QWidget& window, std::function<void()> shown)
        : window_(window), shown_(std::move(shown)) {
        qApp->installEventFilter(this);
        // A window that is never painted (minimised at start, a platform without frames) must
        // not keep what waits for the frame waiting for ever.
        QTimer::singleShot(2000, this, [this] { fire(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { fire(); });
        }
        return false;
    }

  private:
    void fire() {
        qApp->removeEventFilter(this);
        if (!shown_) return;
        auto shown = std::move(shown_);
        shown_ = nullptr;
        shown();
    }

    const QWidget& window_;
    std::function<void()> shown_;
};

} // namespace

struct Application::WordLoad {
    WordList words;
    WordFileStatus status = WordFileStatus::Missing;
    std::future<void> done;
};

Application::Application(const Options& options, MessageSink* messages)
    : options_(options), display_(chooseDisplay(options.display, ownDisplay_)) {
    if (!messages) {
        ownMessages_ = std::make_unique<QtMessageBox>([this] { return front_; });
        messages = ownMessages_.get();
    }
    // Reading the word list needs nothing of the windows: it starts on a thread of its own
    // now and start() takes it over once the home screen is laid out.
    if (!options_.wordFile.isEmpty()) {
        wordLoad_ = std::make_unique<WordLoad>();
        try {
            wordLoad_->done =
                std::async(std::launch::async,
                           [load = wordLoad_.get(), file = options_.wordFile.toStdString()] {
                               load->status = loadWordFile(file, load->words);
                           });
        } catch (const std::system_error&) {
            // No thread to be had: start() reads it itself.
        }
    }
    // The column limit is the display's to decide; start() sets it before anything reads it.
    session_ = std::make_unique<GameSession>(*messages, 26, options.seed);
    routes_ = std::make_unique<Routes>(*session_);
    ScreenRegistry::Wiring wiring;
    wiring.routeTo = [this](Screen to) { go(to); };
    wiring.statisticsRequested = [this] { openStatistics(); };
    wiring.analysisRequested = [this] { openEndedGameAnalysis(); };
    wiring.share = [this](ShareGlyphs g) { return routes_->share(g); };
    wiring.showPage = [this](QWidget& page) { showScreen(page); };
    wiring.helpHome = [this] { homeFromHelp(); };
    wiring.helpReturn = [this] { returnFromHelp(); };
    wiring.quit = [this] { quit(); };
    screens_ = std::make_unique<ScreenRegistry>(*session_, *this, std::move(wiring));

    // Every picture that leaves the home screen (Play, Home, Levels, Custom, How to Play, Quit)
    // has decided where play goes; its screen comes forward.
    connect(&home(), &HomeWindow::routeTo, this, &Application::go);
    connect(&home(), &HomeWindow::cellFaceChosen, this, &Application::setCellFace);
    connect(&home(), &HomeWindow::familyChosen, this, [this](Family family) {
        if (screens_->builtLevels()) screens_->builtLevels()->showFamily(family);
    });

    connect(&home(), &HomeWindow::settingsRequested, this, &Application::openSettings);
    connect(&home(), &HomeWindow::statisticsRequested, this, &Application::openStatistics);
    connect(&home(), &HomeWindow::dailyRequested, this, [this] { playDaily(); });
    connect(&home(), &HomeWindow::gameIdRequested, this, &Application::openGameIdDialog);
    // The statistics from every screen.
    connect(&statisticsKey_, &ProgramKey::triggered, this, &Application::openStatistics);
    qApp->installEventFilter(&statisticsKey_);
    connect(&home(), &HomeWindow::continueGameRequested, this,
            &Application::continueUnfinishedGame);
    connect(&home(), &HomeWindow::setGameAsideRequested, this,
            &Application::setUnfinishedGameAside);
    // The settings key works on every screen.
    connect(&settingsKey_, &ProgramKey::triggered, this, &Application::openSettings);
    qApp->installEventFilter(&settingsKey_);
    // How to Play from every screen.
    connect(&helpKey_, &ProgramKey::triggered, this, &Application::openHelpFromKey);
    qApp->installEventFilter(&helpKey_);
    // The keyboard shortcuts from every screen.
    connect(&shortcutsKey_, &ProgramKey::triggered, this, [this] {
        ShortcutsWindow window(QApplication::activeWindow() ? QApplication::activeWindow()
                                                            : front_);
        window.exec();
    });
    qApp->installEventFilter(&shortcutsKey_);
    // Our own small reader: cheap enough to stay before the first frame, which then paints
    // nothing twice.
    const SettingsLoad kept = loadViewSettings(ViewSettings::filePath());
    applyViewSettings(kept.settings);
    session_->setModes({kept.settings.hardMode, kept.settings.strictMode});
    if (!kept.notice.isEmpty())
        addNotice(QStringLiteral("Your settings could not be read; the defaults are in use."),
                  kept.notice);
}

Application::~Application() = default;

void Application::go(Screen to) {
    session_->screens().arrive(to);
    switch (to) {
    case Screen::Same:
        return;
    case Screen::Quit:
        // Exit, Quit, and closing any window through its frame: one orderly end.
        quit();
        return;
    case Screen::Home:
        // The home screen opens on its first menu; the screen Home was pressed on goes behind
        // it (from the vertical board, the horizontal window the game came through as well).
        // A levels screen left behind a level's board stays where it is.
        home().resetHomeToTopMenu();
        front_ = &home();
        if (screens_->builtLevels() && sender() == screens_->builtLevels())
            screens_->builtLevels()->hide();
        if (screens_->builtVertical()) screens_->builtVertical()->hide();
        if (screens_->builtHorizontal()) screens_->builtHorizontal()->hide();
        offerUnfinishedGame();
        return;
    case Screen::Horizontal:
        // A game started on it, or Custom: the options panel as it stands.
        horizontalWindow().refresh();
        showScreen(horizontalWindow());
        home().hide();
        return;
    case Screen::Levels:
        showScreen(levels());
        home().hide();
        return;
    case Screen::Help:
        help().openForFamily(session_->family());
        home().hide();
        return;
    case Screen::Vertical:
        // The game is on the vertical board already. The horizontal window, whose panel holds
        // the options it was started with, is drawn up to date and leaves the screen (it was
        // in front only when its own Start handed the game over).
        if (screens_->builtHorizontal()) screens_->builtHorizontal()->refresh();
        verticalWindow().refresh();
        showScreen(verticalWindow());
        home().hide();
        if (screens_->builtHorizontal()) screens_->builtHorizontal()->hide();
        return;
    }
}

void Application::homeFromHelp() {
    // Home on a page opened with F1 over a board or the levels is that screen's Home.
    QWidget* caller = std::exchange(helpCaller_, nullptr);
    screens_->builtHelp()->setReturnTo({});
    if (caller && caller == screens_->builtHorizontal()) {
        screens_->builtHorizontal()->pressHome();
    } else if (caller && caller == screens_->builtVertical()) {
        screens_->builtVertical()->pressHome();
    } else if (caller && caller == screens_->builtLevels()) {
        screens_->builtLevels()->homeClick();
    } else {
        session_->screens().arrive(Screen::Home);
        home().resetHomeToTopMenu();
    }
    front_ = &home();
    offerUnfinishedGame();
}

void Application::start() {
    OptionsPanel& panel = session_->panel();
    // The horizontal window is never on screen during start-up (it is built the first time a
    // game or the panel needs it); the panel's focus rule must know that.
    if (screens_->builtHorizontal()) screens_->builtHorizontal()->hide();
    session_->screens().setHorizontalShown(false);

    // The display decides how many columns a non-word answer may use.
    display_.setUpDisplay();
    panel.setMaxLimit(display_.columnLimit());

    // From here on the home screen is what the player sees.
    session_->screens().arrive(Screen::Home);
    showScreen(home());
    home().layOutHome();

    session_->startUp();
    if (screens_->builtHorizontal()) screens_->builtHorizontal()->refresh();

    // The word list is read once, for both boards, last. Without it the home screen and the
    // panel work, a game that needs a word says it cannot load one, and the home screen says
    // why from the start.
    if (wordLoad_) {
        if (wordLoad_->done.valid())
            wordLoad_->done.get();
        else
            wordLoad_->status = loadWordFile(options_.wordFile.toStdString(), wordLoad_->words);
        const WordFileStatus status = wordLoad_->status;
        session_->words() = std::move(wordLoad_->words);
        wordLoad_.reset();
        const QString cannot = QStringLiteral("Words games cannot be played: ");
        const QString afterwards = QStringLiteral("; Words games cannot be played");
        if (status == WordFileStatus::Missing) {
            const QStringList tried = options_.wordFilesTried.isEmpty()
                                          ? QStringList{options_.wordFile}
                                          : options_.wordFilesTried;
            addNotice(cannot + QStringLiteral("no word list was found."),
                      QStringLiteral("no word list found (looked for %1)%2")
                          .arg(tried.join(QStringLiteral(", ")), afterwards));
        } else if (status != WordFileStatus::Ok) {
            // Said as it is: a folder, a pipe or a file without permission is no missing list.
            addNotice(cannot + QStringLiteral("the word list could not be read."),
                      QStringLiteral("the word list %1 %2%3")
                          .arg(options_.wordFile,
                               QString::fromStdString(
                                   wordFileProblem(options_.wordFile.toStdString(), status)),
                               afterwards));
        } else if (session_->words().empty()) {
            addNotice(cannot + QStringLiteral("the word list holds no words."),
                      QStringLiteral("the word list %1 holds no words%2")
                          .arg(options_.wordFile, afterwards));
        }
    }
    watchForFirstFrame();
}

void Application::watchForFirstFrame() {
    firstFrameWatch_ = std::make_unique<FirstFrameWatch>(home(), [this] {
        emit firstFrameShown();
        if (quitting_) return;
        // SQLite's driver and the file cost more than the first frame can spare: the history
        // opens in the first turn after it. Then every screen the home screen opens is built
        // and laid out, one a turn, so that its first opening only shows it; a click that
        // comes first builds its screen as it always did, and the turn for it finds it built.
        idleWork_.push_back([this] { openHistory(); });
        // A game asked for on the command line (its id already read): recorded as any other.
        if (!options_.gameId.isEmpty())
            idleWork_.push_back([this] {
                const QString problem = playGameId(options_.gameId);
                if (!problem.isEmpty())
                    addNotice(QStringLiteral("The game id could not be played: ") + problem,
                              QStringLiteral("the game id %1 could not be played: %2")
                                  .arg(options_.gameId, problem));
            });
        if (options_.prepareScreensWhenIdle)
            for (std::function<void()>& piece : screens_->preparations())
                idleWork_.push_back(std::move(piece));
        std::reverse(idleWork_.begin(), idleWork_.end());
        QTimer::singleShot(0, this, &Application::doIdleWork);
    });
}

void Application::doIdleWork() {
    if (quitting_) {
        idleWork_.clear();
        return;
    }
    if (!idleWork_.empty()) {
        const std::function<void()> piece = std::move(idleWork_.back());
        idleWork_.pop_back();
        piece();
    }
    if (idleWork_.empty()) {
#ifdef __GLIBC__
        // The scratch images and the builders' temporary memory go back to the system, so
        // that the prepared screens cost only what they keep.
        malloc_trim(0);
#endif
        emit idleWorkDone();
        return;
    }
    QTimer::singleShot(0, this, &Application::doIdleWork);
}

void Application::openHistory() {
    if (history_ || options_.keepNoHistory || !viewSettings().keepHistory || quitting_) return;
    history_ = std::make_unique<History>(options_.database);
    // Each problem of the file is said once, on standard error and on the home screen.
    // Standard error's lines carry the program's name already; the home screen names it.
    history_->setNoticeHandler(
        [this](const QString& notice) { addNotice(QStringLiteral("Lexora: ") + notice, notice); });
    history_->open();
    store_ = std::make_unique<HistoryStore>(
        *history_, [this](const QString& notice) { addNotice(notice, notice); });
    // The window can offer a game left by Home or Quit again, so it stays unfinished.
    routes_->setHistory(store_.get(), true);
    emit historyOpened();
    offerUnfinishedGame();
}

void Application::setKeepingHistory(bool keep) {
    if (keep) {
        openHistory();
        return;
    }
    if (!history_) return;
    // The game being played, if any, stays as it was last saved: the player gets it back when
    // the history is kept again.
    routes_->setHistory(nullptr);
    home().withdrawResumeOffer();
    store_.reset();
    history_.reset();
    emit historyClosed();
}

void Application::offerUnfinishedGame() {
    if (!history_ || quitting_) {
        home().withdrawResumeOffer();
        return;
    }
    std::string notice;
    const std::optional<UnfinishedOffer> offer = routes_->unfinishedOffer(&notice);
    if (!notice.empty())
        addNotice(QString::fromStdString(notice),
                  QStringLiteral("the unfinished game in %1 could not be read; it was set aside")
                      .arg(history_->path()));
    if (!offer) {
        home().withdrawResumeOffer();
        return;
    }
    home().resumeOffer()->offer(
        QString::fromStdString(offer->description + ". " + offer->setAside));
}

void Application::continueUnfinishedGame() {
    if (!history_ || quitting_) return;
    const RouteResult route = routes_->continueGame();
    if (!route.notice.empty())
        addNotice(
            QString::fromStdString(route.notice),
            QString::fromStdString(route.noticeDetail.empty() ? route.notice : route.noticeDetail));
    if (route.to == Screen::Same) {
        home().withdrawResumeOffer();
        home().refresh();
        offerUnfinishedGame();
        return;
    }
    home().withdrawResumeOffer();
    showRoute(route, false);
}

void Application::setUnfinishedGameAside() {
    routes_->setAside();
    offerUnfinishedGame();
}

void Application::openStatistics() {
    if (quitting_) return;
    // Pressed before the history opened by itself: it opens now.
    openHistory();
    // The window it is opened from, to give the focus back to when it closes, and whose screen
    // it opens on.
    QWidget* from = QApplication::activeWindow();
    if (from == stats_.get()) from = nullptr;
    if (from) statsFrom_ = from;
    if (!stats_) {
        stats_ = std::make_unique<StatsWindow>();
        // Closed, they give the keyboard back to where the player was, also where no window
        // manager would.
        stats_->setAnalyseHandler([this](qint64 rowId) { openStoredGameAnalysis(rowId); });
        stats_->setClosedHandler([this] {
            if (statsFrom_ && statsFrom_->isVisible() && !quitting_) {
                statsFrom_->raise();
                statsFrom_->activateWindow();
            }
        });
    }
    const QString today = localDate(QDateTime::currentDateTime());
    if (!history_) {
        stats_->setGames({}, today);
        stats_->setRecentGames({});
    } else {
        // Read on a thread of its own: a long history never holds the window still.
        fillStatisticsInBackground(*stats_, *history_, today);
    }
    stats_->setNotice(
        QString::fromStdString(routes_->statisticsNotice(viewSettings().keepHistory)));
    if (!stats_->isVisible()) {
        // Sized for what it shows, over the middle of that screen, and never larger than it.
        const QScreen* screen = from ? from->screen() : QGuiApplication::primaryScreen();
        if (screen) stats_->fitInto(screen->availableGeometry());
    }
    stats_->show();
    stats_->raise();
    stats_->activateWindow();
}

void Application::openEndedGameAnalysis() {
    if (quitting_) return;
    showAnalysis(endedGameAnalysis(*session_), QApplication::activeWindow());
}

void Application::openStoredGameAnalysis(qint64 rowId) {
    if (quitting_) return;
    AnalysisJob job;
    const std::optional<QString> record = history_ ? history_->recordOf(rowId) : std::nullopt;
    if (!record)
        job.problem = "its record could not be read from the history";
    else
        job = storedGameAnalysis(record->toStdString(), session_->words());
    showAnalysis(std::move(job), stats_.get());
}

void Application::showAnalysis(AnalysisJob job, QWidget* from) {
    if (!analysis_) analysis_ = std::make_unique<AnalysisWindow>(solvers_);
    analysis_->analyse(std::move(job));
    if (!analysis_->isVisible()) {
        const QScreen* screen = from ? from->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            // Room for a window frame; on a small screen it takes what there is.
            const QSize size(std::min(720, area.width() - 16), std::min(560, area.height() - 40));
            analysis_->resize(size);
            analysis_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        }
    }
    analysis_->show();
    analysis_->raise();
    analysis_->activateWindow();
}

QString Application::playGameId(const QString& text) {
    if (quitting_) return {};
    // Open now if it is not yet: today's puzzle played by its id counts once, like the button.
    openHistory();
    const RouteResult route = routes_->playGameId(
        text.toStdString(), localDate(QDateTime::currentDateTime()).toStdString());
    if (route.to == Screen::Same) return QString::fromStdString(route.message);
    showRoute(route, true);
    return {};
}

void Application::openGameIdDialog() {
    if (quitting_) return;
    openHistory();
    QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : front_;
    // The game starts inside the dialog (so that a reason not to stays in it); its board comes
    // forward once the dialog is gone.
    std::optional<RouteResult> started;
    GameIdDialog dialog(
        [this, &started](const QString& text) {
            const RouteResult route = routes_->playGameId(
                text.toStdString(), localDate(QDateTime::currentDateTime()).toStdString());
            if (route.to == Screen::Same) return QString::fromStdString(route.message);
            started = route;
            return QString();
        },
        over);
    dialog.exec();
    if (started && !quitting_) showRoute(*started, true);
}

QString Application::playDaily(const QString& given) {
    if (quitting_) return {};
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = given.isEmpty() ? localDate(now) : given;
    // Pressed before the history opened by itself: it opens now, so that the game counts.
    openHistory();
    // The next puzzle comes at the player's next midnight.
    const QDateTime next(now.date().addDays(1), QTime(0, 0), now.timeZone());
    const RouteResult route = routes_->daily(date.toStdString(), now.secsTo(next));
    if (route.to == Screen::Same) return QString::fromStdString(route.message);
    showRoute(route, true);
    return {};
}

void Application::showRoute(const RouteResult& route, bool alone) {
    if (route.to == Screen::Vertical) {
        go(Screen::Vertical);
    } else if (route.to == Screen::Horizontal) {
        go(Screen::Horizontal);
        if (alone && screens_->builtVertical()) screens_->builtVertical()->hide();
    } else {
        go(route.to);
        return;
    }
    if (!route.note.empty()) {
        BoardWindow& board = route.to == Screen::Vertical
                                 ? static_cast<BoardWindow&>(verticalWindow())
                                 : static_cast<BoardWindow&>(horizontalWindow());
        board.setGameNote(QString::fromStdString(route.note));
    }
}

void Application::addNotice(const QString& forPlayer, const QString& forStandardError) {
    std::fprintf(stderr, "lexora: %s\n", qPrintable(forStandardError));
    notices_ << forPlayer;
    home().setNotice(notices_.join(u'\n'));
}

void Application::bringToFront() {
    if (quitting_) return;
    QWidget* window = front_ && front_->isVisible() ? front_ : &home();
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
    // A dialog open over it stays on top.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void Application::quit() {
    if (quitting_) return;
    quitting_ = true;
    // A game still open is left, so that whoever keeps the games hears of it.
    if (session_) {
        session_->quit();
        session_->setObserver(nullptr);
    }
    display_.restoreDisplay();
    display_.taskBarVisible(true);
    // No file is open by now: the word list was read and closed at start-up.
    if (stats_) stats_->hide();
    screens_->hideAll();
    emit finished();
}

void Application::openSettings() {
    QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : front_;
    SettingsDialog dialog(viewSettings(), over);
    dialog.setKeeper([this](const ViewSettings& chosen) {
        // Not being able to keep them changes nothing for this run: they apply all the same,
        // and the dialog says they will be gone at the next start.
        const bool wasKeeping = viewSettings().keepHistory;
        applyViewSettings(chosen);
        if (chosen.keepHistory != wasKeeping) setKeepingHistory(chosen.keepHistory);
        session_->setModes({chosen.hardMode, chosen.strictMode});
        if (screens_->builtHorizontal()) screens_->builtHorizontal()->refresh();
        if (screens_->builtVertical()) screens_->builtVertical()->refresh();
        QString problem;
        chosen.save(&problem);
        return problem;
    });
    dialog.exec();
}

void Application::openHelpFromKey() {
    if (quitting_) return;
    if (help().visiblePage() != 0) {
        // F1 again on a page it opened goes back; on a page opened from the menu it stays.
        if (helpCaller_) returnFromHelp();
        return;
    }
    QWidget* caller = front_;
    if (!caller || !caller->isVisible()) return;
    const HelpFrom from = caller == screens_->builtHorizontal() ? HelpFrom::HorizontalBoard
                          : caller == screens_->builtVertical() ? HelpFrom::VerticalBoard
                          : caller == screens_->builtLevels()   ? HelpFrom::Levels
                                                                : HelpFrom::Menu;
    const HelpRoute route = routes_->help(from, from == HelpFrom::HorizontalBoard &&
                                                    screens_->builtHorizontal()->game().started());
    const int page = firstHelpPage(route.family);
    helpCaller_ = caller;
    help().setReturnTo(QString::fromStdString(route.returnTo));
    caller->hide();
    screens_->builtHelp()->open(page);
}

void Application::returnFromHelp() {
    QWidget* caller = std::exchange(helpCaller_, nullptr);
    help().setReturnTo({});
    const int page = screens_->builtHelp()->visiblePage();
    if (caller) showScreen(*caller);
    if (page != 0) screens_->builtHelp()->page(page)->hide();
}

void Application::setCellFace(const QString& faceName) {
    screens_->setCellFace(faceName);
}

void Application::showScreen(QWidget& window) {
    front_ = &window;
    ScreenRegistry::fitToScreen(window);
    window.showMaximized();
    window.raise();
    window.activateWindow();
}

} // namespace lexora
