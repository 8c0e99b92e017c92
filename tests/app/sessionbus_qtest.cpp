// The session bus: the game uses one only where it really exists, and never leaves a bus
// daemon of its own behind. The last test starts the built program under a real X server.
#include "platform/sessionbus.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char* Address = "DBUS_SESSION_BUS_ADDRESS";

// A listening Unix socket at path, as a session bus puts in the runtime folder.
int listenAt(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    if (fd < 0 || bytes.size() >= static_cast<int>(sizeof address.sun_path)) return -1;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 1) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Processes named dbus-launch or dbus-daemon whose environment holds HOME=home: the ones a
// program started with that home made, whoever they were reparented to.
QList<qint64> busProcessesOf(const QString& home) {
    QList<qint64> found;
    const QByteArray mark = "HOME=" + QFile::encodeName(home);
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number) continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly)) continue;
        const QByteArray name = comm.readAll().trimmed();
        if (name != "dbus-launch" && name != "dbus-daemon") continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(mark))
            found << pid;
    }
    return found;
}

} // namespace

class SessionBusTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { saved_ = qgetenv(Address), hadAddress_ = qEnvironmentVariableIsSet(Address); }
    void cleanup() {
        if (hadAddress_)
            qputenv(Address, saved_);
        else
            qunsetenv(Address);
    }
    void aBusIsUsedOnlyWhereOneExists();
    void noBusDaemonIsLeftBehindUnderX();

  private:
    QByteArray saved_;
    bool hadAddress_ = false;
};

void SessionBusTest::aBusIsUsedOnlyWhereOneExists() {
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString socketPath = QDir(runtime.path()).filePath(QStringLiteral("bus"));

    // An address given is kept, whatever it is.
    qputenv(Address, "unix:path=/somewhere/else");
    lexora::chooseSessionBus();
    QCOMPARE(qgetenv(Address), QByteArray("unix:path=/somewhere/else"));

    // None given and none in the runtime folder: no bus, and none started.
    qunsetenv(Address);
    lexora::chooseSessionBus();
    QCOMPARE(qgetenv(Address), QByteArray("disabled:"));

    // A file that is not a socket is no bus either.
    QVERIFY(QFile(socketPath).open(QIODevice::WriteOnly));
    qputenv(Address, "");
    lexora::chooseSessionBus();
    QCOMPARE(qgetenv(Address), QByteArray("disabled:"));
    QVERIFY(QFile::remove(socketPath));

    // The user's bus socket: used, so that screen readers reach the game.
    const int fd = listenAt(socketPath);
    QVERIFY(fd >= 0);
    qunsetenv(Address);
    lexora::chooseSessionBus();
    QCOMPARE(qgetenv(Address), "unix:path=" + QFile::encodeName(socketPath));
    ::close(fd);
}

void SessionBusTest::noBusDaemonIsLeftBehindUnderX() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) QSKIP("Xvfb is not installed (scripts/deps.sh installs it)");
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        QSKIP("dbus-launch is not installed: nothing could be left behind");

    // A private X server on a free display; it writes the display's number to standard output.
    QProcess server;
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QVERIFY(server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 10000);
    const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());

    QTemporaryDir home;
    QTemporaryDir runtime;
    QVERIFY(home.isValid() && runtime.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QString::fromLatin1(Address));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LEXORA_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        env.remove(QString::fromLatin1(name));

    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(LEXORA_EXE), {});
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QTest::qWait(300); // a daemon started on the way out would be up by now

    const QList<qint64> left = busProcessesOf(home.path());
    for (const qint64 pid : left)
        ::kill(static_cast<pid_t>(pid), SIGKILL); // ours to clean up, then fail
    QVERIFY2(left.isEmpty(), "a session bus daemon outlived the game");
    QStringList written;
    QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // The history of games is the game's own (opened after the first frame); nothing else
    // belongs there: the game keeps no settings unless asked to.
    const QString history = home.path() + QStringLiteral("/.local/share/Lexora");
    while (it.hasNext()) {
        const QString path = it.next();
        if (!history.startsWith(path) && !path.startsWith(history)) written << path;
    }
    QCOMPARE(written, QStringList());

    server.terminate();
    QVERIFY(server.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(SessionBusTest)
#include "sessionbus_qtest.moc"
