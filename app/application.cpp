#include "application.h"

#include "platform/displayscreen.h"
#include "screens/widgets/boardview.h"

#include <QGuiApplication>
#include <QScreen>

namespace lexora {

namespace {

DisplayPlatform& chooseDisplay(DisplayPlatform* given, std::unique_ptr<DisplayPlatform>& own) {
    if (given) return *given;
    own = makeDesktopDisplay();
    return *own;
}

} // namespace

Application::Application(const Options& options, MessageSink* messages)
    : options_(options), display_(chooseDisplay(options.display, ownDisplay_)) {
    if (!messages) {
        ownMessages_ = std::make_unique<QtMessageBox>([this] { return front_; });
        messages = ownMessages_.get();
    }
    // The column limit is the display's to decide; start() sets it before anything reads it.
    session_ = std::make_unique<GameSession>(*messages, 26, options.seed);
    home_ = std::make_unique<NuvoHomeWindow>(*session_);
    OptionsPanel& panel = session_->panel();

    // Play (and a level) sends ShowBoardAndStart: the horizontal window comes forward and
    // Start is pressed; with Vertical set, Start hands the game on to the vertical board.
    panel.hooks().showBoardAndStart = [this] {
        nuvo1().refresh();
        showScreen(nuvo1());
        home_->hide();
        nuvo1().cmdNewClick();
    };
    // Custom: the options panel as it stands.
    connect(home_.get(), &NuvoHomeWindow::customRequested, this, [this] {
        nuvo1().refresh();
        showScreen(nuvo1());
    });
    connect(home_.get(), &NuvoHomeWindow::cellFaceChosen, this, &Application::setCellFace);
    connect(home_.get(), &NuvoHomeWindow::levelsRequested, this, [this] { showScreen(levels()); });
    connect(home_.get(), &NuvoHomeWindow::helpRequested, this,
            [this](int page) { help().open(page); });
    connect(home_.get(), &NuvoHomeWindow::familyChosen, this, [this](int family) {
        if (levels_) levels_->showFamily(family);
    });

    // Exit, Quit, and closing any window through its frame: one orderly end.
    connect(home_.get(), &NuvoHomeWindow::quitRequested, this, &Application::quit);
    panel.hooks().quitGame = [this] { quit(); };
}

Application::~Application() {
    OptionsPanel& panel = session_->panel();
    panel.hooks().showBoardAndStart = nullptr;
    panel.hooks().quitGame = nullptr;
}

Nuvo1Window& Application::nuvo1() {
    if (!nuvo1_) {
        nuvo1_ = std::make_unique<Nuvo1Window>(*session_);
        if (!cellFace_.isEmpty()) nuvo1_->boardView()->setFaceName(cellFace_);
        // Start with Vertical set: the game moves to the vertical board.
        connect(nuvo1_.get(), &Nuvo1Window::verticalStartRequested, this, [this] {
            showScreen(nuvo3());
            nuvo3().startHandedOver();
        });
        // Home: the board has reset itself; the home screen opens on its first menu and the
        // board goes behind it.
        connect(nuvo1_.get(), &Nuvo1Window::homeRequested, this, [this] {
            home_->resetHomeToTopMenu();
            front_ = home_.get();
            nuvo1_->hide();
        });
        connect(nuvo1_.get(), &Nuvo1Window::quitRequested, this, &Application::quit);
    }
    return *nuvo1_;
}

Nuvo3Window& Application::nuvo3() {
    if (!nuvo3_) {
        nuvo3_ = std::make_unique<Nuvo3Window>(*session_);
        if (!cellFace_.isEmpty()) nuvo3_->boardView()->setFaceName(cellFace_);
        // Home on the vertical board: the horizontal window, which the game came through,
        // goes behind the home screen too.
        connect(nuvo3_.get(), &Nuvo3Window::homeRequested, this, [this] {
            home_->resetHomeToTopMenu();
            front_ = home_.get();
            nuvo3_->hide();
            if (nuvo1_) nuvo1_->hide();
        });
        connect(nuvo3_.get(), &Nuvo3Window::quitRequested, this, &Application::quit);
    }
    return *nuvo3_;
}

Nuvo4Window& Application::levels() {
    if (!levels_) {
        levels_ = std::make_unique<Nuvo4Window>(*session_);
        levels_->showFamily(session_->mNuvo());
        // Home has cleared the options of one game; the screen hides itself afterwards.
        connect(levels_.get(), &Nuvo4Window::homeRequested, this, [this] {
            home_->resetHomeToTopMenu();
            front_ = home_.get();
        });
        connect(levels_.get(), &Nuvo4Window::quitRequested, this, &Application::quit);
    }
    return *levels_;
}

HelpPages& Application::help() {
    if (!help_) {
        help_ = std::make_unique<HelpPages>([this](QWidget& page) { showScreen(page); });
        connect(help_.get(), &HelpPages::homeRequested, this, [this] {
            home_->resetHomeToTopMenu();
            front_ = home_.get();
        });
        connect(help_.get(), &HelpPages::quitRequested, this, &Application::quit);
    }
    return *help_;
}

void Application::start() {
    OptionsPanel& panel = session_->panel();
    // The horizontal window is never on screen during start-up (it is built the first time a
    // game or the panel needs it); the panel's focus rule must know that.
    if (nuvo1_) nuvo1_->hide();
    panel.setWindowOnScreen(false);

    // The display decides how many columns a non-word answer may use.
    display_.setUpDisplay();
    panel.setMaxLimit(display_.mMaxLimit());

    // From here on the home screen is what the player sees.
    showScreen(*home_);
    home_->layOutHome();

    LineGame& board = session_->horizontal();
    board.state().score = 0;
    board.board().hideAll(board.geometry().lastCell);
    panel.showIntroSample();
    if (nuvo1_) nuvo1_->refresh();

    // The word list is read once, for both boards, last. A missing or unreadable file ends
    // start-up silently with what was read: the home screen and the panel work without it,
    // and a game that needs a word then says it cannot load one.
    if (!options_.wordFile.isEmpty())
        loadWordFile(options_.wordFile.toStdString(), session_->words());
}

void Application::quit() {
    if (quitting_) return;
    quitting_ = true;
    display_.restoreDisplay();
    display_.taskBarVisible(true);
    // No file is open by now: the word list was read and closed at start-up.
    for (QWidget* w : {static_cast<QWidget*>(home_.get()), static_cast<QWidget*>(nuvo1_.get()),
                       static_cast<QWidget*>(nuvo3_.get()), static_cast<QWidget*>(levels_.get())})
        if (w) w->hide();
    if (help_)
        for (int page = 5; page <= 9; ++page)
            if (QWidget* w = help_->page(page)) w->hide();
    emit finished();
}

void Application::setCellFace(const QString& faceName) {
    cellFace_ = faceName;
    if (nuvo1_) nuvo1_->boardView()->setFaceName(faceName);
    if (nuvo3_) nuvo3_->boardView()->setFaceName(faceName);
}

void Application::showScreen(QWidget& window) {
    front_ = &window;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.resize(screen->availableGeometry().size());
    window.showMaximized();
    window.raise();
    window.activateWindow();
}

} // namespace lexora
