// Lexora: the program.
#include "app/application.h"
#include "app/commandline.h"
#include "app/programfiles.h"
#include "platform/sessionbus.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Off unless asked for (QT_LOGGING_RULES="lexora.startup.info=true"): which word list start-up
// read, for checking an installed copy.
Q_LOGGING_CATEGORY(startupLog, "lexora.startup", QtWarningMsg)

// Qt aborts with a long message when there is no display; say it in one line instead.
bool displayAvailable(int argc, char* argv[]) {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    // Qt's own -platform option names the display as QT_QPA_PLATFORM does.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// For the start-up benchmark (bench/startup): with LEXORA_EXIT_AFTER_FIRST_PAINT set, the
// program ends as soon as the first frame of its window has been painted. Without it the filter
// is never installed.
class ExitAfterFirstPaint : public QObject {
  public:
    explicit ExitAfterFirstPaint(const QWidget& window) : window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window's widgets paint in one synchronous pass that ends with the flush to the
        // screen; the zero timer fires once that pass is over.
        if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            fired_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

  private:
    const QWidget& window_;
    bool fired_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    if (const int status = lexora::answerInfoOptions(argc, argv); status >= 0) return status;
    // Qt aborts on a platform it cannot load: judged here, while a plain message is possible.
    if (const int status = lexora::rejectUnusablePlatform(argc, argv); status >= 0) return status;
    if (!displayAvailable(argc, argv)) {
        std::fprintf(stderr,
                     "lexora: no display to open a window on; to play without a screen "
                     "run it under Xvfb: xvfb-run -s '-screen 0 1280x1024x24' %s\n",
                     argv[0]);
        return 1;
    }
    // Before Qt looks for a session bus: never one of its own making.
    lexora::chooseSessionBus();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexora"));
    QApplication::setApplicationVersion(QStringLiteral(LEXORA_VERSION));
    if (const int status = lexora::rejectUnknownArguments(QApplication::arguments()); status >= 0)
        return status;

    // One copy at a time: a second one asks the first to show its window, and leaves before
    // showing anything.
    lexora::SingleInstance instance;
    if (instance.anotherCopyRunning()) {
        instance.askToRaise();
        return 0;
    }
    if (!instance.acquired())
        std::fprintf(stderr, "lexora: %s; starting without the one-copy check\n",
                     qPrintable(instance.problem()));
    if (!instance.notice().isEmpty())
        std::fprintf(stderr, "lexora: %s\n", qPrintable(instance.notice()));

    // The clock seeds the game's random draws once per run. How many columns fit the screen is
    // decided by the application's start-up, from the display mode.
    lexora::Application::Options options;
    options.seed = lexora::SeededRandom::clockSeed();
    options.wordFile = lexora::wordFilePath();
    options.wordFilesTried = lexora::wordFileCandidates();
    options.database = lexora::databaseArgument(QApplication::arguments());
    options.gameId = lexora::gameIdArgument(QApplication::arguments());

    lexora::Application lexoraApp(options);
    QObject::connect(&lexoraApp, &lexora::Application::finished, &app, &QApplication::quit);
    // What the first frame does not need: the icon (sent to the X server at every size) and
    // the ear for a second start.
    QObject::connect(&lexoraApp, &lexora::Application::firstFrameShown, &app, [&instance] {
        QApplication::setWindowIcon(lexora::programIcon());
        instance.listen();
    });
    QObject::connect(&instance, &lexora::SingleInstance::raiseRequested, &lexoraApp,
                     &lexora::Application::bringToFront);
    // The home screen is the first window the program shows.
    ExitAfterFirstPaint exitAfterFirstPaint(lexoraApp.home());
    if (qEnvironmentVariableIsSet("LEXORA_EXIT_AFTER_FIRST_PAINT"))
        app.installEventFilter(&exitAfterFirstPaint);
    lexoraApp.start();
    qCInfo(startupLog).noquote() << "word list" << options.wordFile << "with"
                                 << lexoraApp.session().words().size() << "words";
    return app.exec();
}
