// The program as a whole: start-up in its order, start-up without a word list, the display
// decisions at start and at every way out, bad command lines, and one running copy at a time
// that a second start brings to the front.
#include "app/application.h"
#include "platform/singleinstance.h"
#include "screens/widgets/picturebutton.h"
#include "tests/platform/recordingdisplay.h"
#include "tests/support/recordingsink.h"
#include "tools/script/scriptrunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace lexora;
using lexora::testing::RecordingDisplay;

Q_DECLARE_METATYPE(lexora::DisplayMode)

namespace {

using lexora::testing::RecordingSink;

// A display that also notes, at each mode change, whether a window was already on screen.
struct WatchedDisplay : RecordingDisplay {
    using RecordingDisplay::RecordingDisplay;
    void changeMode(const DisplayMode& mode) override {
        if (watch) watch();
        RecordingDisplay::changeMode(mode);
    }
    std::function<void()> watch;
};

struct Program {
    explicit Program(const QString& wordFile = QStringLiteral(LEXORA_WORDS_DIC),
                     DisplayMode mode = {1280, 1024, 32})
        : display(mode) {
        Application::Options options;
        options.seed = 5;
        options.wordFile = wordFile;
        options.display = &display;
        app = std::make_unique<Application>(options, &sink);
        finished = std::make_unique<QSignalSpy>(app.get(), &Application::finished);
    }
    void click(HomeItem item) {
        QWidget* w = app->home().control(item);
        QVERIFY(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    bool anyWindowShowing() {
        return app->home().isVisible() || app->horizontalWindow().isVisible() ||
               app->verticalWindow().isVisible();
    }

    RecordingSink sink;
    WatchedDisplay display;
    std::unique_ptr<Application> app;
    std::unique_ptr<QSignalSpy> finished;
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    void opensOnTheHomeScreen();
    void withoutAWordListTheHomeScreenStillWorks_data();
    void withoutAWordListTheHomeScreenStillWorks();
    void displayAtStartAndAtEveryWayOut_data();
    void displayAtStartAndAtEveryWayOut();
    void aCopiedProgramWithoutItsWordListSaysWhereItLooked();
    void badCommandLinesEndWithOneMessage_data();
    void badCommandLinesEndWithOneMessage();
    void aDisplayThatCannotBeReachedEndsWithOneMessage();
    void aSecondCopyLeavesWithoutShowingAnything();
    void aSecondStartBringsTheRunningCopyToTheFront();
    void aLockThatNamesNoRunningCopyNeverBlocks_data();
    void aLockThatNamesNoRunningCopyNeverBlocks();
    void aWordListThatIsNotAFileIsSaidAsItIs_data();
    void aWordListThatIsNotAFileIsSaidAsItIs();
    void helpAndVersionAnswerOnlyASoundLine_data();
    void helpAndVersionAnswerOnlyASoundLine();
    void echoedTextIsEscapedAndKeptAsTyped_data();
    void echoedTextIsEscapedAndKeptAsTyped();
    void aFrozenFirstCopyNeverHoldsASecondStart();
    void aSecondStartHandsItsGameIdToTheRunningCopy();
    void aHistoryNoticeOnStandardErrorIsOneLineOfOurs();
};

void StartupTest::opensOnTheHomeScreen() {
    Program p;
    p.app->start();
    HomeWindow& home = p.app->home();
    QVERIFY(home.isVisible());
    QCOMPARE(home.windowTitle(), QStringLiteral("    Lexora"));
    QCOMPARE(home.menu().stage(), HomeStage::TopMenu);
    QVERIFY(!p.app->horizontalWindow().isVisible());
    QVERIFY(!p.app->verticalWindow().isVisible());
    // The board's panel waits behind it with the idle sample: DUET over CUTE.
    const Board& board = p.app->session().horizontal().board();
    QVERIFY(board[0].visible);
    QCOMPARE(board[5].letter + board[6].letter + board[7].letter + board[8].letter,
             std::string("DUET"));
    QVERIFY(!board[1].visible);
    QCOMPARE(p.app->session().horizontal().state().score, 0);
    QVERIFY(p.app->session().words().size() > 1000);
    QVERIFY(p.sink.shown.empty());
    // Hidden, the board window must not take the focus from the home screen.
    QVERIFY(!p.app->session().panel().windowOnScreen());
    // The offscreen screen is 800 pixels wide, as the smallest screen players have: the home
    // screen's readable minimum fits on it, and so does the window, whole.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    QCOMPARE(room.width(), 800);
    QVERIFY(home.minimumSizeHint().width() <= room.width());
    QVERIFY(home.width() <= room.width() && home.height() <= room.height());
}

void StartupTest::withoutAWordListTheHomeScreenStillWorks_data() {
    QTest::addColumn<QString>("wordFile");
    QTest::newRow("missing") << QStringLiteral("no-such-folder/Words.dic");
}

void StartupTest::withoutAWordListTheHomeScreenStillWorks() {
    QFETCH(QString, wordFile);
    Program p(wordFile);
    p.app->start();
    QVERIFY(p.app->home().isVisible());
    QVERIFY(!p.app->horizontalWindow().isVisible());
    QCOMPARE(p.app->session().words().size(), std::size_t{0});
    QVERIFY(p.sink.shown.empty()); // no message box: a line on the home screen says why
    QLabel* notice = p.app->home().notice();
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->text(),
             QStringLiteral("Words games cannot be played: no word list was found."));
    QVERIFY(notice->geometry().intersects(p.app->home().rect()));

    // A game that needs no word plays as usual.
    for (HomeItem item : {HomeItem::NormalFamily, HomeItem::Numbers, HomeItem::HorizontalBoard,
                          HomeItem::OrientPlain, HomeItem::Play})
        p.click(item);
    QVERIFY(p.app->horizontalWindow().isVisible());
    QCOMPARE(p.app->session().horizontal().state().answer.size(), std::size_t{26});
    QVERIFY(p.sink.shown.empty());
}

void StartupTest::displayAtStartAndAtEveryWayOut_data() {
    QTest::addColumn<DisplayMode>("mode");
    QTest::addColumn<QString>("wayOut");
    QTest::addColumn<int>("maxLimit");
    QTest::addColumn<QStringList>("atStart");
    QTest::addColumn<QStringList>("atExit");

    const QStringList none;
    QTest::newRow("800x600, Exit on the board window")
        << DisplayMode{800, 600, 32} << "exit" << 20
        << QStringList{"mode 1024x768x32", "task bar hidden"}
        << QStringList{"mode 800x600x32", "task bar shown"};
    QTest::newRow("1280x720, the Quit picture")
        << DisplayMode{1280, 720, 32} << "quit" << 26 << QStringList{"mode 1280x768x32"}
        << QStringList{"mode 1280x720x32", "task bar shown"};
    QTest::newRow("1024x768, the home screen closed through its frame")
        << DisplayMode{1024, 768, 32} << "close home" << 20 << none
        << QStringList{"task bar shown"};
    QTest::newRow("1280x1024, the vertical board closed through its frame")
        << DisplayMode{1280, 1024, 32} << "close vertical" << 26 << none
        << QStringList{"task bar shown"};
}

void StartupTest::displayAtStartAndAtEveryWayOut() {
    QFETCH(DisplayMode, mode);
    QFETCH(QString, wayOut);
    QFETCH(int, maxLimit);
    QFETCH(QStringList, atStart);
    QFETCH(QStringList, atExit);

    Program p(QStringLiteral(LEXORA_WORDS_DIC), mode);
    bool windowBeforeModeChange = false;
    p.display.watch = [&] {
        windowBeforeModeChange = windowBeforeModeChange || p.anyWindowShowing();
    };
    p.app->start();
    QCOMPARE(p.display.log, atStart);
    QVERIFY(!windowBeforeModeChange); // the mode changes before anything is shown
    QCOMPARE(p.app->session().panel().maxLimit(), maxLimit);
    QCOMPARE(p.app->display().columnLimit(), maxLimit);

    p.display.log.clear();
    if (wayOut == "exit") {
        p.click(HomeItem::NormalFamily);
        p.click(HomeItem::Custom); // Custom: the board window with its Exit button
        QTest::mouseClick(p.app->horizontalWindow().exitButton(), Qt::LeftButton);
    } else if (wayOut == "quit") {
        p.click(HomeItem::Quit);
    } else if (wayOut == "close home") {
        QVERIFY(p.app->home().close() == false); // the window stays; the program ends
    } else {
        for (HomeItem item : {HomeItem::NormalFamily, HomeItem::Numbers, HomeItem::VerticalBoard,
                              HomeItem::OrientPlain, HomeItem::Play})
            p.click(item);
        QVERIFY(p.app->verticalWindow().isVisible());
        p.app->verticalWindow().close();
    }
    QCOMPARE(p.display.log, atExit);
    QCOMPARE(p.finished->size(), 1);
    QVERIFY(!p.anyWindowShowing());

    // Only one orderly end: a late close or a second quit changes nothing.
    p.app->horizontalWindow().close();
    p.app->quit();
    QCOMPARE(p.display.log, atExit);
    QCOMPARE(p.finished->size(), 1);
}

namespace {

QProcessEnvironment programEnvironment(const QTemporaryDir& runtime) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("LEXORA_EXIT_AFTER_FIRST_PAINT"));
    return env;
}

QStringList ourLines(const QByteArray& err) {
    QStringList ours;
    for (const QByteArray& line : err.split('\n'))
        if (line.startsWith("lexora:")) ours << QString::fromUtf8(line);
    return ours;
}

} // namespace

// A program copied somewhere without its data folder: standard error says where the list was
// looked for, once, and the game runs to its first frame.
void StartupTest::aCopiedProgramWithoutItsWordListSaysWhereItLooked() {
    QTemporaryDir runtime;
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("lexora"));
    QVERIFY(QFile::copy(QStringLiteral(LEXORA_EXE), copy));
    QProcessEnvironment env = programEnvironment(runtime);
    env.insert(QStringLiteral("LEXORA_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(copy, {});
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitCode(), 0);
    const QStringList ours = ourLines(game.readAllStandardError());
    QCOMPARE(ours.size(), 1);
    QVERIFY2(ours[0].contains(folder.filePath(QStringLiteral("Data/Words.dic"))) &&
                 ours[0].contains(QStringLiteral("share/games/lexora/Words.dic")) &&
                 ours[0].contains(QStringLiteral("Words games cannot be played")),
             qPrintable(ours[0]));
}

void StartupTest::badCommandLinesEndWithOneMessage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said"); // in our line
    QTest::addColumn<bool>("display");
    QTest::newRow("-platform without a name") << QStringList{"-platform"} << "-platform" << true;
    QTest::newRow("--platform, empty name")
        << QStringList{"--platform", ""} << "--platform" << true;
    QTest::newRow("-platform bogus") << QStringList{"-platform", "bogus"} << "bogus" << true;
    QTest::newRow("-platform bogus:opts")
        << QStringList{"-platform", "bogus:x=1"} << "bogus" << true;
    QTest::newRow("-platformpluginpath without a folder")
        << QStringList{"-platform", "offscreen", "-platformpluginpath"} << "-platformpluginpath"
        << true;
    QTest::newRow("an option of neither") << QStringList{"--frobnicate"} << "frobnicate" << true;
    QTest::newRow("a stray argument") << QStringList{"word"} << "word" << true;
    // Answered without a window once, and so never checked whole.
    QTest::newRow("--stats, an unknown option")
        << QStringList{"--stats", "--bogus"} << "--bogus" << false;
    QTest::newRow("--stats, a stray argument")
        << QStringList{"--stats", "positional"} << "positional" << false;
    QTest::newRow("--export, an unknown option later")
        << QStringList{"--export", "x.csv", "--bogus", "--database", "b.sqlite"} << "--bogus"
        << false;
    QTest::newRow("--export without its file") << QStringList{"--export"} << "--export" << false;
    QTest::newRow("--export, an option for its file")
        << QStringList{"--export", "--stats"} << "--export" << false;
    QTest::newRow("--export twice")
        << QStringList{"--export", "a.csv", "--export", "b.csv"} << "twice" << false;
    QTest::newRow("--force alone") << QStringList{"--force"} << "--force" << false;
    QTest::newRow("--game with --stats")
        << QStringList{"--game", "1-MA2Q-G", "--stats"} << "--game" << false;
    QTest::newRow("--stats=yes") << QStringList{"--stats=yes"} << "--stats" << false;
    // Without a display these said "no display" with status 1.
    QTest::newRow("an unknown option, no display") << QStringList{"--bogus"} << "--bogus" << false;
    QTest::newRow("--database without its file, no display")
        << QStringList{"--database"} << "--database" << false;
    QTest::newRow("--game without its id, no display")
        << QStringList{"--game"} << "--game" << false;
    QTest::newRow("a wrong id, no display")
        << QStringList{"--game", "garbage"} << "garbage" << false;
}

// Qt aborts on some of these with a page of text; others ran as if nothing were wrong. The
// program says what is wrong in its own line, and only that line, and ends with status 2,
// with or without a display.
void StartupTest::badCommandLinesEndWithOneMessage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QFETCH(bool, display);
    QTemporaryDir runtime;
    QTemporaryDir home;
    QProcessEnvironment env = programEnvironment(runtime);
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    if (!display)
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
    QProcess game;
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(home.path());
    game.start(QStringLiteral(LEXORA_EXE), arguments);
    const bool ended = game.waitForFinished(10000);
    if (!ended) game.kill(), game.waitForFinished();
    QVERIFY2(ended, "it went on as if the line were sound");
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    const QByteArray err = game.readAllStandardError();
    QVERIFY2(game.exitCode() == 2, err.constData());
    const QStringList ours = ourLines(err);
    QCOMPARE(ours.size(), 1);
    QVERIFY2(ours[0].contains(said), err.constData());
    QVERIFY2(err.count('\n') == 1, err.constData());
    QCOMPARE(game.readAllStandardOutput(), QByteArray());
    QVERIFY2(QDir(home.path()).isEmpty(), "a file was made"); // `--export --stats` made one
}

void StartupTest::helpAndVersionAnswerOnlyASoundLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: lexora";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "lexora ";
    QTest::newRow("--help with sound options")
        << QStringList{"--database", "h.sqlite", "-h"} << 0 << "Usage: lexora";
    QTest::newRow("--version after a wrong id")
        << QStringList{"--game", "garbage", "--version"} << 2 << "";
    QTest::newRow("--help before an unknown option") << QStringList{"--help", "--bogus"} << 2 << "";
    QTest::newRow("--version with a stray argument") << QStringList{"-v", "x"} << 2 << "";
}

// --help and --version answer a line that is otherwise sound; a mistake anywhere wins.
void StartupTest::helpAndVersionAnswerOnlyASoundLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QTemporaryDir runtime;
    QProcess game;
    game.setProcessEnvironment(programEnvironment(runtime));
    game.start(QStringLiteral(LEXORA_EXE), arguments);
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitCode(), status);
    const QByteArray stdOut = game.readAllStandardOutput();
    QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out.toUtf8()),
             stdOut.constData());
    QCOMPARE(ourLines(game.readAllStandardError()).size(), status == 0 ? 0 : 1);
}

void StartupTest::echoedTextIsEscapedAndKeptAsTyped_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shown"); // as it must appear in the line
    QTest::newRow("terminal escapes in an id")
        << QStringList{"--game", QStringLiteral("\x1b]0;TITLE\x07\x1b[31mRED")}
        << QStringLiteral("--game \\e]0;TITLE\\x07\\e[31mRED: ");
    QTest::newRow("line breaks in an id") << QStringList{"--game", QStringLiteral("1-AB\nCD\r\nEF")}
                                          << QStringLiteral("--game 1-AB\\nCD\\r\\nEF: ");
    QTest::newRow("Cyrillic in an id")
        << QStringList{"--game", QStringLiteral("1-ЯБ")} << QStringLiteral("--game 1-ЯБ: ");
    QTest::newRow("Cyrillic in an option")
        << QStringList{QStringLiteral("--игра")} << QStringLiteral("'--игра'");
    QTest::newRow("an escape in an option")
        << QStringList{QStringLiteral("--x\x1b[2J")} << QStringLiteral("'--x\\e[2J'");
    QTest::newRow("a C1 control in a stray argument")
        << QStringList{QStringLiteral("a\u009bb")} << QStringLiteral("'a\\u009bb'");
}

// What the line echoes reaches the terminal as the player typed it: any script as it is, and
// control characters as escapes that cannot move the cursor, retitle the window or break the
// line.
void StartupTest::echoedTextIsEscapedAndKeptAsTyped() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);
    QTemporaryDir runtime;
    QProcess game;
    game.setProcessEnvironment(programEnvironment(runtime));
    game.start(QStringLiteral(LEXORA_EXE), arguments);
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitCode(), 2);
    const QByteArray err = game.readAllStandardError();
    QCOMPARE(err.count('\n'), 1);
    QVERIFY2(err.endsWith('\n'), err.constData());
    for (const char c : err.chopped(1))
        QVERIFY2(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, err.constData());
    const QString line = QString::fromUtf8(err);
    QVERIFY2(!line.contains(QChar(0xfffd)) && !line.contains(QChar(0x9b)), err.constData());
    QVERIFY2(line.contains(shown), err.constData());
}

namespace {

// A game id the game can play, made as the driver makes one.
QString playableGameId() {
    std::istringstream script("words CAT\nseed 1\nset minLength 3\nset maxLength 3\nstart\nid\n");
    std::ostringstream out;
    lexora::script::runScript(script, out);
    const std::string text = out.str();
    const std::size_t at = text.find("id: ");
    if (at == std::string::npos) return {};
    return QString::fromStdString(text.substr(at + 4)).trimmed();
}

} // namespace

// A first copy that is stopped (SIGSTOP) answers nobody. Each later start waits about a second
// for it, says so and leaves with status 0 (or 1 with a game id it could not hand over); a
// full queue of unanswered starts does not hold the ones after it.
void StartupTest::aFrozenFirstCopyNeverHoldsASecondStart() {
    QTemporaryDir runtime;
    QProcess first;
    first.setProcessEnvironment(programEnvironment(runtime));
    first.start(QStringLiteral(LEXORA_EXE), {});
    QVERIFY(first.waitForStarted());
    const QString socket = QDir(runtime.path()).filePath(QStringLiteral("lexora.socket"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 20000);
    QCOMPARE(::kill(pid_t(first.processId()), SIGSTOP), 0);
    const auto resume = qScopeGuard([&first] {
        ::kill(pid_t(first.processId()), SIGCONT);
        first.terminate();
        if (!first.waitForFinished(5000)) {
            first.kill();
            first.waitForFinished();
        }
    });
    for (int start = 0; start < 9; ++start) {
        const bool withId = start == 8;
        QProcess second;
        second.setProcessEnvironment(programEnvironment(runtime));
        QElapsedTimer clock;
        clock.start();
        second.start(QStringLiteral(LEXORA_EXE),
                     withId ? QStringList{QStringLiteral("--game"), playableGameId()}
                            : QStringList{});
        const bool ended = second.waitForFinished(10000);
        if (!ended) second.kill(), second.waitForFinished();
        QVERIFY2(ended, qPrintable(QStringLiteral("start %1 waited for ever").arg(start + 2)));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        const QByteArray err = second.readAllStandardError();
        QCOMPARE(second.exitCode(), withId ? 1 : 0);
        const QStringList ours = ourLines(err);
        QCOMPARE(ours.size(), 1);
        QVERIFY2(ours[0].contains(QStringLiteral("does not answer")), err.constData());
        if (withId) QVERIFY2(ours[0].contains(QStringLiteral("not started")), err.constData());
    }
}

// `lexora --game ID` while a copy runs: the running copy is handed the id (it starts the game
// as "Play a game id..." would) and the second start leaves, silent, with status 0.
void StartupTest::aSecondStartHandsItsGameIdToTheRunningCopy() {
    const QString id = playableGameId();
    QVERIFY(id.startsWith(QStringLiteral("1-")));
    QTemporaryDir runtime;
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    SingleInstance instance;
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    QVERIFY(instance.acquired());
    QVERIFY(instance.listen());
    QSignalSpy asked(&instance, &SingleInstance::gameRequested);
    QSignalSpy raised(&instance, &SingleInstance::raiseRequested);
    QProcess second;
    second.setProcessEnvironment(programEnvironment(runtime));
    second.start(QStringLiteral(LEXORA_EXE),
                 {QStringLiteral("--game"), QStringLiteral(" %1 ").arg(id)});
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 10000);
    QCOMPARE(asked.first().first().toString(), id);
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 10000);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardError(), QByteArray());
    QCOMPARE(raised.size(), 0); // the game's own route brings the window forward
}

// An X display that is named but not there (a server gone): Qt would abort with advice about
// reinstalling; the program ends with its own line and status 1.
void StartupTest::aDisplayThatCannotBeReachedEndsWithOneMessage() {
    QTemporaryDir runtime;
    QProcessEnvironment env = programEnvironment(runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4093")); // no server there
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(LEXORA_EXE), {});
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    const QByteArray err = game.readAllStandardError();
    const QStringList ours = ourLines(err);
    QCOMPARE(ours.size(), 1);
    QVERIFY2(ours[0].contains(QStringLiteral(":4093")), err.constData());
    QVERIFY2(!err.contains("Reinstalling"), err.constData());
}

void StartupTest::aSecondCopyLeavesWithoutShowingAnything() {
    QTemporaryDir runtime; // a private runtime folder, so no other run's lock is seen
    QVERIFY(runtime.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("LEXORA_EXIT_AFTER_FIRST_PAINT"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(LEXORA_EXE), {});
    QVERIFY(first.waitForStarted());
    const QString lock = QDir(runtime.path()).filePath(QStringLiteral("lexora.lock"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 10000);
    QCOMPARE(first.state(), QProcess::Running);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(LEXORA_EXE), {});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput(), QByteArray());
    QCOMPARE(second.readAllStandardError(), QByteArray());

    // The first copy carries on.
    QTest::qWait(200);
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(QFile::exists(lock));
    first.terminate();
    if (!first.waitForFinished(5000)) {
        first.kill();
        first.waitForFinished();
    }
}

void StartupTest::aLockThatNamesNoRunningCopyNeverBlocks_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("locked"); // the game holds a lock once started
    QTest::newRow("empty file") << "file" << QByteArray() << true;
    QTest::newRow("garbage") << "file" << QByteArray("\x7f\x45garbage") << true;
    QTest::newRow("empty directory") << "dir" << QByteArray() << true;
    QTest::newRow("directory with a file in it") << "full dir" << QByteArray() << false;
}

// The copy running here (the whole program, its window minimised) and a second start of the
// real program: the second leaves at once, silent, with status 0, and this one's window comes
// back to the front.
void StartupTest::aSecondStartBringsTheRunningCopyToTheFront() {
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    auto instance = std::make_unique<SingleInstance>();
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    QVERIFY(instance->acquired());
    Program p;
    QObject::connect(instance.get(), &SingleInstance::raiseRequested, p.app.get(),
                     &Application::bringToFront);
    QSignalSpy shown(p.app.get(), &Application::firstFrameShown);
    p.app->start();
    QTRY_COMPARE(shown.size(), 1);
    QVERIFY(instance->listen());
    HomeWindow& home = p.app->home();
    home.showMinimized();
    QTRY_VERIFY(home.isMinimized());

    for (int start = 0; start < 2; ++start) { // the running copy answers more than once
        QProcess second;
        second.setProcessEnvironment(programEnvironment(runtime));
        second.start(QStringLiteral(LEXORA_EXE), {});
        // This copy's event loop runs meanwhile, as the running program's does: it answers.
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardOutput(), QByteArray());
        QCOMPARE(second.readAllStandardError(), QByteArray());
        QTRY_VERIFY(!home.isMinimized());
        QVERIFY(home.isVisible());
        home.showMinimized();
    }
    instance.reset();
    QVERIFY(!QFile::exists(QDir(runtime.path()).filePath(QStringLiteral("lexora.socket"))));
}

void StartupTest::aWordListThatIsNotAFileIsSaidAsItIs_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("a folder") << "folder"
                              << "is a folder";
    QTest::newRow("a FIFO") << "fifo"
                            << "named pipe (FIFO)";
    QTest::newRow("no permission") << "unreadable"
                                   << "cannot be opened: Permission denied";
}

// Beside a copied program: what is in the word list's place is said as it is, never "no word
// list found"; a pipe does not hold start-up.
void StartupTest::aWordListThatIsNotAFileIsSaidAsItIs() {
    QFETCH(QString, kind);
    QFETCH(QString, said);
    if (kind == "unreadable" && ::geteuid() == 0) QSKIP("the super-user reads any file");
    QTemporaryDir runtime;
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("lexora"));
    QVERIFY(QFile::copy(QStringLiteral(LEXORA_EXE), copy));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("Data"))));
    const QString list = folder.filePath(QStringLiteral("Data/Words.dic"));
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(list));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
    } else {
        QVERIFY(QFile::copy(QStringLiteral(LEXORA_WORDS_DIC), list));
        QVERIFY(QFile::setPermissions(list, {}));
    }
    QProcessEnvironment env = programEnvironment(runtime);
    env.insert(QStringLiteral("LEXORA_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(copy, {});
    const bool ended = game.waitForFinished(20000);
    if (!ended) game.kill(), game.waitForFinished();
    QVERIFY2(ended, "start-up was held");
    QCOMPARE(game.exitCode(), 0);
    const QByteArray err = game.readAllStandardError();
    const QStringList ours = ourLines(err);
    QCOMPARE(ours.size(), 1);
    QVERIFY2(ours[0].contains(list) && ours[0].contains(said), err.constData());
    QVERIFY2(!ours[0].contains(QStringLiteral("no word list found")), err.constData());
}

// Such a lock used to make every start leave at once, silently, for good.
void StartupTest::aLockThatNamesNoRunningCopyNeverBlocks() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(bool, locked);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString lock = QDir(runtime.path()).filePath(QStringLiteral("lexora.lock"));
    if (kind == "file") {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    } else {
        QVERIFY(QDir().mkdir(lock));
        if (kind == "full dir")
            QVERIFY(QFile(lock + QStringLiteral("/keep")).open(QIODevice::WriteOnly));
    }
    QTest::qWait(1100); // older than a lock still being written
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("LEXORA_EXIT_AFTER_FIRST_PAINT"));

    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(LEXORA_EXE), {});
    QVERIFY(game.waitForStarted());
    if (locked) {
        // The lock is taken over: it names the new copy.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo(lock).isFile() &&
                [&] {
                    QFile file(lock);
                    return file.open(QIODevice::ReadOnly) &&
                           file.readLine().trimmed().toLongLong() == game.processId();
                }(),
            10000);
    }
    QVERIFY(!game.waitForFinished(1000)); // it runs
    QCOMPARE(game.state(), QProcess::Running);
    game.terminate();
    if (!game.waitForFinished(5000)) {
        game.kill();
        game.waitForFinished();
    }
    // Ours is the only line that says what went wrong, and only when no lock could be taken.
    QStringList ours;
    for (const QByteArray& line : game.readAllStandardError().split('\n'))
        if (line.startsWith("lexora:")) ours << QString::fromUtf8(line);
    QCOMPARE(ours.size(), locked ? 0 : 1);
    if (!locked) QVERIFY(ours[0].contains(lock));
}

// The history's notices reach standard error as the program's own lines: "lexora: the
// history ...", never with the product's name a second time.
void StartupTest::aHistoryNoticeOnStandardErrorIsOneLineOfOurs() {
    QTemporaryDir runtime;
    QTemporaryDir home;
    const QString notAFolder = home.filePath(QStringLiteral("data"));
    QVERIFY(QFile(notAFolder).open(QIODevice::WriteOnly)); // the data folder cannot be made
    QProcessEnvironment env = programEnvironment(runtime);
    env.insert(QStringLiteral("XDG_DATA_HOME"), notAFolder);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(LEXORA_EXE), {});
    QByteArray err;
    QTRY_VERIFY_WITH_TIMEOUT((err += game.readAllStandardError()).contains("history"), 20000);
    game.terminate();
    QVERIFY(game.waitForFinished(10000));
    err += game.readAllStandardError();
    const QStringList ours = ourLines(err);
    QCOMPARE(ours.size(), 1);
    QVERIFY2(ours[0].startsWith(QStringLiteral("lexora: the folder ")), err.constData());
    QVERIFY2(!err.contains("Lexora: "), err.constData());
    QCOMPARE(game.exitCode(), 128 + SIGTERM);
}

QTEST_MAIN(StartupTest)
#include "startup_qtest.moc"
