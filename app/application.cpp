#include "application.h"

#include <QGuiApplication>
#include <QScreen>

namespace lexora {

Application::Application(const Options& options, MessageSink* messages) : options_(options) {
    if (!messages) {
        ownMessages_ = std::make_unique<QtMessageBox>([this] { return front_; });
        messages = ownMessages_.get();
    }
    session_ = std::make_unique<GameSession>(*messages, options.maxLimit, options.seed);
    nuvo1_ = std::make_unique<Nuvo1Window>(*session_);
    nuvo3_ = std::make_unique<Nuvo3Window>(*session_);

    // Start with Vertical set: the game moves to the vertical board.
    connect(nuvo1_.get(), &Nuvo1Window::verticalStartRequested, this, [this] {
        showScreen(*nuvo3_);
        nuvo3_->startHandedOver();
    });
    // Home on the vertical board returns to the options panel.
    connect(nuvo3_.get(), &Nuvo3Window::homeRequested, this, [this] {
        nuvo1_->refresh();
        showScreen(*nuvo1_);
    });
    connect(nuvo1_.get(), &Nuvo1Window::quitRequested, this, &Application::quit);
    connect(nuvo3_.get(), &Nuvo3Window::quitRequested, this, &Application::quit);
    session_->panel().hooks().quitGame = [this] { quit(); };
}

Application::~Application() = default;

void Application::start() {
    session_->panel().showIntroSample();
    // A missing or unreadable word list leaves what was read; the game runs on, and a Words
    // game then says it cannot load a word.
    if (!options_.wordFile.isEmpty()) loadWordFile(options_.wordFile.toStdString(), session_->words());
    nuvo1_->refresh();
    showScreen(*nuvo1_);
}

void Application::quit() {
    for (QWidget* w : {static_cast<QWidget*>(nuvo1_.get()), static_cast<QWidget*>(nuvo3_.get())})
        w->hide();
    emit finished();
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
