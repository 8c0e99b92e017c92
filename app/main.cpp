// Lexora: the program.
#include "app/application.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QDir>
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

    lexora::Application::Options options;
    options.maxLimit = (width == 800 || width == 1024) ? 20 : 26;
    options.seed = lexora::SeededRandom::clockSeed();
    options.wordFile = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Data/Words.dic"));

    lexora::Application lexoraApp(options);
    QObject::connect(&lexoraApp, &lexora::Application::finished, &app, &QApplication::quit);
    lexoraApp.start();
    return app.exec();
}
