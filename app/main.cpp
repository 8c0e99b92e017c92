// Lexora: the program.
#include "app/application.h"
#include "app/commandline.h"
#include "app/programfiles.h"
#include "platform/sessionbus.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef LEXORA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>
#endif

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

#ifdef LEXORA_HAVE_FONTCONFIG
// Reading the font configuration is the largest single step before the first frame, and it
// waits for nothing Qt does: it runs on a thread of its own while QApplication loads its
// platform and the one-copy check is made, and finish() waits for it before the first window
// measures a text (so does the end of main(), on every early return). Fontconfig's start is
// safe from any thread; Qt's own call later finds it done. Without a thread to be had, Qt reads
// it when it first needs it, as it always does.
class FontConfigurationReader {
  public:
    FontConfigurationReader() {
        try {
            thread_ = std::thread([] { FcInit(); });
        } catch (const std::system_error&) {
        }
    }
    ~FontConfigurationReader() { finish(); }
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    void finish() {
        if (thread_.joinable()) thread_.join();
    }

  private:
    std::thread thread_;
};
#endif

// A display that is named but cannot be reached (an X server gone, a socket not there) makes
// Qt abort while the application is made, with advice about reinstalling. Its own warning above
// says which display; this ends the program with one line of its own and status 1 instead.
QtMessageHandler qtHandler = nullptr;
void platformFailureHandler(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type == QtFatalMsg &&
        message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "lexora: could not open a window: the display %s cannot be reached\n",
                     display != nullptr && *display != '\0' ? display : "asked for");
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (qtHandler != nullptr) qtHandler(type, context, message);
}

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
#ifdef LEXORA_HAVE_FONTCONFIG
    FontConfigurationReader fontConfiguration;
#endif
    qtHandler = qInstallMessageHandler(platformFailureHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
#ifdef LEXORA_HAVE_FONTCONFIG
    // On every way out the reading ends before the application goes: Qt's font database lets
    // go of the configuration as it is destroyed, and one still being made then would be lost.
    const auto fontConfigurationRead = qScopeGuard([&] { fontConfiguration.finish(); });
#endif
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

#ifdef LEXORA_HAVE_FONTCONFIG
    // The home screen measures its texts as it is built.
    fontConfiguration.finish();
#endif
    lexora::Application lexoraApp(options);
    QObject::connect(&lexoraApp, &lexora::Application::finished, &app, &QApplication::quit);
    // For the start-up benchmark (bench/startup): with LEXORA_EXIT_AFTER_FIRST_PAINT set, the
    // program ends the orderly way as soon as the home screen's first frame has been painted,
    // before anything that waits for that frame (the history, the other screens) starts.
    if (qEnvironmentVariableIsSet("LEXORA_EXIT_AFTER_FIRST_PAINT"))
        QObject::connect(&lexoraApp, &lexora::Application::firstFrameShown, &lexoraApp,
                         &lexora::Application::quit);
    // What the first frame does not need: the icon (sent to the X server at every size) and
    // the ear for a second start.
    QObject::connect(&lexoraApp, &lexora::Application::firstFrameShown, &app,
                     [&instance, &lexoraApp] {
                         if (lexoraApp.quitting()) return;
                         QApplication::setWindowIcon(lexora::programIcon());
                         instance.listen();
                     });
    QObject::connect(&instance, &lexora::SingleInstance::raiseRequested, &lexoraApp,
                     &lexora::Application::bringToFront);
    lexoraApp.start();
    qCInfo(startupLog).noquote() << "word list" << options.wordFile << "with"
                                 << lexoraApp.session().words().size() << "words";
    return app.exec();
}
