// The program as a whole: start-up in its order, start-up without a word list, the display
// decisions at start and at every way out, bad command lines, and one running copy at a time
// that a second start brings to the front.
#include "app/application.h"
#include "platform/singleinstance.h"
#include "screens/widgets/picturebutton.h"
#include "tests/platform/recordingdisplay.h"
#include "tests/support/recordingsink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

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
    QTest::newRow("a folder in its place") << QDir::tempPath();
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
    QTest::newRow("-platform without a name") << QStringList{"-platform"} << "-platform";
    QTest::newRow("--platform, empty name") << QStringList{"--platform", ""} << "--platform";
    QTest::newRow("-platform bogus") << QStringList{"-platform", "bogus"} << "bogus";
    QTest::newRow("-platform bogus:opts") << QStringList{"-platform", "bogus:x=1"} << "bogus";
    QTest::newRow("-platformpluginpath without a folder")
        << QStringList{"-platform", "offscreen", "-platformpluginpath"} << "-platformpluginpath";
    QTest::newRow("an option of neither") << QStringList{"--frobnicate"} << "frobnicate";
    QTest::newRow("a stray argument") << QStringList{"word"} << "word";
}

// Qt aborts on some of these with a page of text; the program says what is wrong in its own
// line and ends with status 2.
void StartupTest::badCommandLinesEndWithOneMessage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QTemporaryDir runtime;
    QProcess game;
    game.setProcessEnvironment(programEnvironment(runtime));
    game.start(QStringLiteral(LEXORA_EXE), arguments);
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 2);
    const QByteArray err = game.readAllStandardError();
    const QStringList ours = ourLines(err);
    QCOMPARE(ours.size(), 1);
    QVERIFY2(ours[0].contains(said), err.constData());
    QVERIFY2(err.count('\n') <= 2, err.constData()); // the line and "Try 'lexora --help'."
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
        QVERIFY(second.waitForFinished(20000));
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

QTEST_MAIN(StartupTest)
#include "startup_qtest.moc"
