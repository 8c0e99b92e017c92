// Lexora: the program. Creates the session and the windows and wires the screens together.
#include "platform/messagebox.h"
#include "platform/singleinstance.h"
#include "screens/horizontal/nuvo1window.h"
#include "screens/vertical/nuvo3window.h"
#include "screens/shell/session.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a long message when there is no display; say it in one line instead.
bool displayAvailable() {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    if (!displayAvailable()) {
        std::fprintf(stderr, "lexora: no display to open a window on; to play without a screen "
                             "run it under Xvfb: xvfb-run -s '-screen 0 1280x1024x24' %s\n",
                     argv[0]);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexora"));

    // One copy at a time: a second one leaves before showing anything.
    lexora::SingleInstance instance;
    if (!instance.acquired()) return 0;

    // Twenty columns fit a screen 800 or 1024 pixels wide, twenty-six need 1280.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int width = screen ? screen->geometry().width() : 1280;
    const int maxLimit = (width == 800 || width == 1024) ? 20 : 26;

    QWidget* front = nullptr;
    lexora::QtMessageBox messages([&front] { return front; });
    lexora::GameSession session(messages, maxLimit, lexora::SeededRandom::clockSeed());

    lexora::Nuvo1Window nuvo1(session);
    front = &nuvo1;
    session.panel().showIntroSample();

    // A missing or unreadable word list leaves the list as read so far; the game still runs and
    // a Words game then says it cannot load a word.
    lexora::loadWordFile(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Data/Words.dic")).toStdString(),
        session.words());

    lexora::Nuvo3Window nuvo3(session);

    // Start with Vertical set: the game moves to the vertical board.
    QObject::connect(&nuvo1, &lexora::Nuvo1Window::verticalStartRequested, &nuvo3, [&] {
        front = &nuvo3;
        if (screen) nuvo3.resize(screen->availableGeometry().size());
        nuvo3.showMaximized();
        nuvo3.startHandedOver();
    });
    // Until there is a home screen, Home on the vertical board returns to the options panel.
    QObject::connect(&nuvo3, &lexora::Nuvo3Window::homeRequested, &nuvo1, [&] {
        front = &nuvo1;
        nuvo1.refresh();
        nuvo1.showMaximized();
    });
    QObject::connect(&nuvo1, &lexora::Nuvo1Window::quitRequested, &app, &QApplication::quit);
    QObject::connect(&nuvo3, &lexora::Nuvo3Window::quitRequested, &app, &QApplication::quit);
    nuvo1.refresh();
    if (screen) nuvo1.resize(screen->availableGeometry().size());
    nuvo1.showMaximized();
    return app.exec();
}
