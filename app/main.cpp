// Lexora: the program.
#include "app/application.h"
#include "app/commandline.h"
#include "app/historyoutput.h"
#include "app/programfiles.h"
#include "app/stopsignals.h"
#include "game/gameid.h"
#include "history/history.h"
#include "platform/sessionbus.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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
bool displayAvailable(const QStringList& qtArguments) {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    // Qt's own -platform option names the display as QT_QPA_PLATFORM does.
    if (qtArguments.contains(QStringLiteral("-platform")) ||
        qtArguments.contains(QStringLiteral("--platform")))
        return true;
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

void say(std::FILE* to, const QString& text) {
    std::fputs(text.toUtf8().constData(), to);
}

QString quoted(const QString& text) {
    return QLatin1Char('\'') + lexora::escapedForTerminal(text) + QLatin1Char('\'');
}

// The arguments Qt is given, kept alive for as long as the application lives.
struct QtArguments {
    explicit QtArguments(const QStringList& arguments) {
        for (const QString& a : arguments)
            bytes.push_back(a.toLocal8Bit());
        for (QByteArray& b : bytes)
            pointers.push_back(b.data());
        pointers.push_back(nullptr);
        count = int(bytes.size());
    }
    std::vector<QByteArray> bytes;
    std::vector<char*> pointers;
    int count = 0;
};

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
    // The command line is read once, here, before anything else: every mistake in it ends the
    // program with one line and status 2, with or without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const lexora::CommandLine line = lexora::parseCommandLine(arguments);
    if (!line.error.isEmpty()) {
        say(stderr, QStringLiteral("lexora: %1 (see lexora --help)\n").arg(line.error));
        return 2;
    }
    // A game id is read before any window: a wrong one ends the program here, before --help
    // or --version answers (a mistake anywhere in the line wins).
    if (!line.gameId.isEmpty()) {
        const lexora::DecodedGameId decoded =
            lexora::decodeGameId(line.gameId.trimmed().toStdString());
        if (!decoded.identity) {
            say(stderr,
                QStringLiteral("lexora: --game %1: %2\n")
                    .arg(lexora::escapedForTerminal(line.gameId),
                         lexora::escapedForTerminal(QByteArray::fromStdString(decoded.problem))));
            return 2;
        }
    }
    if (line.help) {
        say(stdout, lexora::helpText());
        return 0;
    }
    if (line.version) {
        say(stdout, QStringLiteral("lexora " LEXORA_VERSION "\n"));
        return 0;
    }
    if (!line.windowed() || !line.database.isEmpty()) {
        // Qt SQL's driver needs an application object; the history lives in the window's data
        // folder, which its name decides.
        int coreArgc = 1;
        QCoreApplication core(coreArgc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Lexora"));
        if (!line.windowed()) return lexora::runHistoryOutput(line);
        // A file named as the history that is not one is refused before any window: it is
        // left exactly as it is.
        if (const QString refusal = lexora::History::refusalOf(line.database); !refusal.isEmpty()) {
            say(stderr, QStringLiteral("lexora: --database %1: it %2; it was left as it is\n")
                            .arg(quoted(line.database), lexora::escapedForTerminal(refusal)));
            return 2;
        }
    }
    // Qt aborts on a platform it cannot load: judged here, while a plain message is possible.
    if (const QString problem = lexora::unusablePlatform(line.qtArguments); !problem.isEmpty()) {
        say(stderr, QStringLiteral("lexora: %1\n").arg(problem));
        return 2;
    }
    if (!displayAvailable(line.qtArguments)) {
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
    // Qt sees its own options only: the game's are read already.
    QtArguments qtArguments(line.qtArguments);
    QApplication app(qtArguments.count, qtArguments.pointers.data());
    qInstallMessageHandler(qtHandler);
#ifdef LEXORA_HAVE_FONTCONFIG
    // On every way out the reading ends before the application goes: Qt's font database lets
    // go of the configuration as it is destroyed, and one still being made then would be lost.
    const auto fontConfigurationRead = qScopeGuard([&] { fontConfiguration.finish(); });
#endif
    QApplication::setApplicationName(QStringLiteral("Lexora"));
    QApplication::setApplicationVersion(QStringLiteral(LEXORA_VERSION));

    // One copy at a time: a second one asks the first to show its window (and to start the
    // game it was given), and leaves before showing anything. A first copy that does not
    // answer within a second (stopped, or hung) is said to be so.
    lexora::SingleInstance instance;
    if (instance.anotherCopyRunning()) {
        using Answer = lexora::SingleInstance::Answer;
        const Answer answer = line.gameId.isEmpty() ? instance.askToRaise()
                                                    : instance.askToPlay(line.gameId.trimmed());
        if (answer == Answer::Done) return 0;
        const QString copy = answer == Answer::NoAnswer
                                 ? QStringLiteral("another copy of Lexora is running but does not "
                                                  "answer (it may be stopped)")
                                 : QStringLiteral("another copy of Lexora is running but cannot "
                                                  "be reached");
        if (!line.gameId.isEmpty()) {
            say(stderr, QStringLiteral("lexora: %1; the game %2 was not started\n")
                            .arg(copy, quoted(line.gameId.trimmed())));
            return 1;
        }
        say(stderr, QStringLiteral("lexora: %1; not starting a second one\n").arg(copy));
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
    options.database = line.database;
    options.gameId = line.gameId;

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
    // A second start with --game hands its id over: played here, as from "Play a game id...".
    QObject::connect(&instance, &lexora::SingleInstance::gameRequested, &lexoraApp,
                     [&lexoraApp](const QString& id) {
                         if (lexoraApp.quitting()) return;
                         lexoraApp.bringToFront();
                         if (const QString problem = lexoraApp.playGameId(id); !problem.isEmpty())
                             say(stderr,
                                 QStringLiteral("lexora: --game %1 from a second start: %2\n")
                                     .arg(quoted(id), lexora::escapedForTerminal(problem)));
                     });
    // A polite end: SIGTERM, SIGINT and SIGHUP take the way Quit takes, and the status says
    // which signal it was.
    lexora::StopSignals stopSignals;
    QObject::connect(&stopSignals, &lexora::StopSignals::received, &lexoraApp,
                     &lexora::Application::quit);
    lexoraApp.start();
    qCInfo(startupLog).noquote() << "word list" << options.wordFile << "with"
                                 << lexoraApp.session().words().size() << "words";
    const int status = app.exec();
    return stopSignals.signalNumber() != 0 ? stopSignals.exitStatus() : status;
}
