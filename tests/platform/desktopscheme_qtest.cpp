// Following the desktop's colour scheme: a private session bus with a stand-in settings
// portal on it. The game starts dark when the portal says 1, turns light when the portal
// announces 2, and leaves the bus alone unless it follows the desktop.
#include "screens/settings/viewsettings.h"
#include "screens/widgets/palette.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace lexora;

namespace {

constexpr const char* PortalService = "org.freedesktop.portal.Desktop";
constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";

// The settings portal as far as the colour scheme goes: ReadOne and Read answer it (Read, as
// older portals do, one variant deeper), and setScheme announces a change.
class StandInPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
  public:
    uint scheme = 0;
    int reads = 0;
    bool answerReadOne = true;

    void setScheme(const QDBusConnection& bus, uint value) {
        scheme = value;
        QDBusMessage signal = QDBusMessage::createSignal(
            QString::fromLatin1(PortalPath), QStringLiteral("org.freedesktop.portal.Settings"),
            QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(value));
        QVERIFY(bus.send(signal));
    }

  public slots:
    QDBusVariant ReadOne(const QString& nameSpace, const QString& key) {
        ++reads;
        if (!answerReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        return answer(nameSpace, key);
    }
    QDBusVariant Read(const QString& nameSpace, const QString& key) {
        ++reads;
        return QDBusVariant(QVariant::fromValue(answer(nameSpace, key)));
    }

  private:
    QDBusVariant answer(const QString& nameSpace, const QString& key) const {
        if (nameSpace == u"org.freedesktop.appearance" && key == u"color-scheme")
            return QDBusVariant(scheme);
        return QDBusVariant(QString());
    }
};

} // namespace

class DesktopSchemeTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QProcess daemon;
    StandInPortal portal;
    QDBusConnection portalBus{QStringLiteral("none")};
    QPalette own;

    bool dialogIsDark() {
        QDialog dialog;
        return dialog.palette().color(QPalette::Window).lightness() < 100;
    }

  private slots:
    void initTestCase() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty()) QSKIP("dbus-daemon is not installed (scripts/deps.sh)");
        QVERIFY(dir.isValid());
        // A bus of this test's own: a socket in its folder, no activation, no other client.
        const QString config = dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                                  "Configuration 1.0//EN\" "
                                  "\"http://www.freedesktop.org/standards/dbus/1.0/"
                                  "busconfig.dtd\">\n<busconfig><type>session</type>"
                                  "<listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                  "<policy context=\"default\"><allow send_destination=\"*\" "
                                  "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow "
                                  "own=\"*\"/></policy></busconfig>\n")
                       .arg(dir.path())
                       .toUtf8());
        file.close();
        daemon.start(program, {QStringLiteral("--config-file=") + config,
                               QStringLiteral("--print-address=1"), QStringLiteral("--nofork")});
        QVERIFY(daemon.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(daemon.canReadLine(), 10000);
        const QByteArray address = daemon.readLine().trimmed();
        // The game's own connection is the session bus, made on first use.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        portalBus =
            QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("portal"));
        QVERIFY(portalBus.isConnected());
        QVERIFY(portalBus.registerObject(QString::fromLatin1(PortalPath), &portal,
                                         QDBusConnection::ExportAllSlots));
        QVERIFY(portalBus.registerService(QString::fromLatin1(PortalService)));
        own = QApplication::palette();
    }
    void cleanup() { applyViewSettings({}); }
    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        daemon.terminate();
        daemon.waitForFinished(5000);
    }

    // Dark at start with 1, light on a change to 2, dark again on 1; "no preference" (0)
    // falls back to the platform's palette, which offscreen is light.
    void followsThePortalAtStartAndLive() {
        portal.scheme = 1;
        portal.reads = 0;
        ViewSettings follow;
        follow.scheme = WindowScheme::FollowDesktop;
        applyViewSettings(follow);
        QTRY_VERIFY(windowsAreDark());
        QVERIFY(portal.reads >= 1);
        QCOMPARE(currentScheme(), Scheme::Dark);
        QVERIFY(dialogIsDark());

        portal.setScheme(portalBus, 2);
        QTRY_VERIFY(!windowsAreDark());
        QVERIFY(!dialogIsDark());
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 own.color(QPalette::Window)); // exactly the platform's again

        portal.setScheme(portalBus, 1);
        QTRY_VERIFY(windowsAreDark());
        portal.setScheme(portalBus, 0);
        QTRY_VERIFY(!windowsAreDark());
    }

    // A portal that knows only the older Read is asked that way.
    void anOlderPortalIsReadToo() {
        portal.scheme = 1;
        portal.answerReadOne = false;
        portal.reads = 0;
        ViewSettings follow;
        follow.scheme = WindowScheme::FollowDesktop;
        applyViewSettings(follow);
        QTRY_VERIFY(windowsAreDark());
        QCOMPARE(portal.reads, 2);
        portal.answerReadOne = true;
    }

    // The game's own colours or dark: the portal is never asked and its changes are not
    // followed.
    void otherChoicesLeaveTheBusAlone() {
        portal.reads = 0;
        ViewSettings dark;
        dark.scheme = WindowScheme::Dark;
        applyViewSettings(dark);
        QVERIFY(windowsAreDark());
        portal.setScheme(portalBus, 2);
        QTest::qWait(200);
        QVERIFY(windowsAreDark());
        applyViewSettings(ViewSettings{});
        QVERIFY(!windowsAreDark());
        portal.setScheme(portalBus, 1);
        QTest::qWait(200);
        QVERIFY(!windowsAreDark());
        QCOMPARE(portal.reads, 0);
    }
};

QTEST_MAIN(DesktopSchemeTest)
#include "desktopscheme_qtest.moc"
