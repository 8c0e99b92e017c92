// The view settings: kept in the settings file, defaults from a missing or damaged one (kept
// aside and said once), a save that fails said in the dialog, and the dialog reached from the
// home screen's button and from F2 on every screen.
#include "app/application.h"
#include "screens/help/helppagewindow.h"
#include "screens/settings/viewsettings.h"
#include "screens/widgets/palettewords.h"
#include "screens/widgets/picturebutton.h"
#include "tests/platform/recordingdisplay.h"
#include "tests/support/recordingsink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lexora;

namespace {
using lexora::testing::RecordingSink;
} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    RecordingSink sink;
    testing::RecordingDisplay display{{1280, 1024, 32}};
    std::unique_ptr<Application> app;

    QString path(const char* name) const { return config.filePath(QString::fromLatin1(name)); }
    ViewSettings loadFile(const QString& file) { return loadViewSettings(file).settings; }
    static bool write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // An entry of QSettings' own variant form (a Qt 4.0 data stream) nested `depth` lists
    // deep, 17 bytes a level: QSettings' reader follows the nesting by recursion.
    static QByteArray nestedVariant(int depth) {
        QByteArray entry = "deep=@Variant(";
        for (int i = 0; i < depth; ++i)
            entry += "\\0\\0\\0\\t\\0\\0\\0\\x1"; // a list of one element
        entry += "\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"; // the int 5
        return entry;
    }
    // Runs `answer` on the settings dialog as soon as it is open; false if none opened.
    bool withDialog(const std::function<void()>& open,
                    const std::function<void(SettingsDialog&)>& answer) {
        bool opened = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            opened = true;
            answer(*dialog);
        });
        open();
        return opened;
    }

  private slots:
    void initTestCase() {
        // The program's own store goes to a folder of this test, never to the user's.
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    void cleanup() {
        app.reset();
        applyViewSettings({});
    }

    void missingOrDamagedFilesGiveTheDefaults_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<int>("palette");
        QTest::addColumn<bool>("banner");
        const int classic = int(PaletteChoice::Classic);
        QTest::newRow("missing") << QByteArray() << classic << true;
        QTest::newRow("binary junk")
            << QByteArray("\x00\xff\xfe[[[\x01\x02=\n\x7f", 12) << classic << true;
        QTest::newRow("unknown palette, banner not a boolean")
            << QByteArray("[view]\npalette=neon\nendBanner=perhaps\n") << classic << true;
        QTest::newRow("one good entry among bad lines")
            << QByteArray("garbage line\n[view\npalette=high-contrast\n[view]\n"
                          "palette=colour-blind\nendBanner=false\n")
            << int(PaletteChoice::ColourBlind) << false;
    }
    void missingOrDamagedFilesGiveTheDefaults() {
        QFETCH(QByteArray, content);
        QFETCH(int, palette);
        QFETCH(bool, banner);
        const QString file = path(QTest::currentDataTag());
        if (!content.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const ViewSettings s = loadFile(file);
        QCOMPARE(int(s.palette), palette);
        QCOMPARE(s.endBanner, banner);
    }

    void aFolderInPlaceOfTheFileGivesTheDefaults() {
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("folder.ini")));
        QCOMPARE(loadFile(path("folder.ini")), ViewSettings{});
    }

    void savedSettingsComeBack() {
        for (PaletteChoice p : AllPalettes) {
            for (bool banner : {false, true}) {
                for (bool row : {false, true}) {
                    for (bool plain : {false, true}) {
                        for (WindowScheme scheme : {WindowScheme::AsSpecified, WindowScheme::Dark,
                                                    WindowScheme::FollowDesktop}) {
                            const QString file = path("roundtrip.ini");
                            const ViewSettings s{p, banner, row, true, plain, scheme};
                            QCOMPARE(saveViewSettings(s, file), QString());
                            QCOMPARE(loadFile(file), s);
                        }
                    }
                }
            }
        }
    }

    // Something other than a regular file in the file's place (a FIFO nobody writes to, a
    // device) is not read at all: the defaults, a notice naming what it is, and it stays as it
    // was; saving does not replace it either. The read runs beside the test so that a reader
    // that blocks fails the test instead of hanging it.
    void onlyARegularFileIsRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a device") << "device";
    }
    void onlyARegularFileIsRead() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString file = dir.filePath(QStringLiteral("Lexora.ini"));
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file)); // endless bytes
        SettingsLoad load;
        std::atomic<bool> done = false;
        std::thread reader([&] {
            load = loadViewSettings(file);
            done = true;
        });
        const bool finished = QTest::qWaitFor([&] { return done.load(); }, 5000);
        if (!finished && kind == "fifo") {
            // A reader stuck on the FIFO: a writer that comes and goes lets it finish.
            const int writer = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        reader.join();
        QVERIFY2(done, "the read blocked");
        QCOMPARE(load.settings, ViewSettings{});
        QVERIFY2(load.notice.contains(kind == "fifo" ? QStringLiteral("a FIFO")
                                                     : QStringLiteral("a device")),
                 qPrintable(load.notice));
        QVERIFY(!load.notice.contains(QStringLiteral("kept as")));
        QVERIFY(!saveViewSettings(ViewSettings{PaletteChoice::HighContrast}, file).isEmpty());
        if (kind == "fifo")
            QVERIFY(QFileInfo(file).exists() && !QFileInfo(file).isFile());
        else
            QCOMPARE(QFileInfo(file).symLinkTarget(), QStringLiteral("/dev/zero"));
    }

    // A file too large or not text is damaged: the defaults, the file renamed aside whole, and
    // one sentence saying so; the next read finds nothing wrong. Within the bound, an entry
    // nested deeper than any reader should follow is only text to ours, and is kept on saving.
    void aDamagedFileIsKeptAsideAndSaidOnce_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("damaged");
        const QByteArray ours = "[view]\npalette=colour-blind\nendBanner=false\n";
        QTest::newRow("a variant nested 50 000 deep (1 MB)")
            << ours + "[other]\n" + nestedVariant(50000) << true;
        QTest::newRow("just over the bound")
            << ours + "[other]\nfill=" + QByteArray(SettingsLoad::MaxBytes, 'x') + "\n"
            << true;
        QTest::newRow("not text") << ours + QByteArray("\0\xff\n", 3) << true;
        QTest::newRow("a nested variant within the bound")
            << ours + "[other]\n" + nestedVariant(2000) << false;
    }
    void aDamagedFileIsKeptAsideAndSaidOnce() {
        QFETCH(QByteArray, content);
        QFETCH(bool, damaged);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Lexora.ini"));
        QVERIFY(write(file, content));

        QElapsedTimer clock;
        clock.start();
        const SettingsLoad first = loadViewSettings(file);
        QVERIFY2(clock.elapsed() < 1000, "a moment at most"); // a safety net, not a benchmark
        if (!damaged) {
            QCOMPARE(first.settings, (ViewSettings{PaletteChoice::ColourBlind, false}));
            QVERIFY(first.notice.isEmpty());
            QCOMPARE(saveViewSettings(ViewSettings{PaletteChoice::HighContrast, true}, file),
                     QString());
            QVERIFY(read(file).contains(nestedVariant(2000).trimmed())); // kept as it was
            QCOMPARE(loadFile(file), (ViewSettings{PaletteChoice::HighContrast, true}));
            return;
        }
        QCOMPARE(first.settings, ViewSettings{});
        QVERIFY(first.notice.contains(file));
        QVERIFY(!first.notice.contains(u'\n'));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(read(file + QStringLiteral(".damaged")), content); // renamed, never deleted
        QVERIFY(first.notice.contains(file + QStringLiteral(".damaged")));
        const SettingsLoad again = loadViewSettings(file);
        QVERIFY(again.notice.isEmpty());
        // A second damaged file does not take the first one's place.
        QVERIFY(write(file, content));
        loadViewSettings(file);
        QCOMPARE(read(file + QStringLiteral(".damaged-2")), content);
    }

    // The whole program meets such a file at start-up: it starts with the defaults, says so in
    // one line on standard error and on the home screen, and runs on.
    void theProgramStartsOverADamagedFile() {
        QTemporaryDir home;
        QTemporaryDir runtime;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Lexora")));
        const QString file = home.filePath(QStringLiteral("Lexora/Lexora.ini"));
        QVERIFY(write(file, "[view]\npalette=high-contrast\n" + nestedVariant(50000)));
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("LEXORA_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(LEXORA_EXE), {});
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        QStringList ours;
        for (const QByteArray& line : game.readAllStandardError().split('\n'))
            if (line.startsWith("lexora:")) ours << QString::fromUtf8(line);
        QCOMPARE(ours.size(), 1);
        QVERIFY(ours[0].contains(file + QStringLiteral(".damaged")));
        QVERIFY(QFile::exists(file + QStringLiteral(".damaged")));

        Application::Options options;
        options.display = &display;
        QVERIFY(QDir().mkpath(QFileInfo(ViewSettings::filePath()).path()));
        QVERIFY(write(ViewSettings::filePath(), QByteArray(100000, '[')));
        app = std::make_unique<Application>(options, &sink);
        app->start();
        QVERIFY(app->home().notice() && app->home().notice()->isVisible());
        QVERIFY(app->home().notice()->text().contains(QStringLiteral("settings")));
        QCOMPARE(viewSettings(), ViewSettings{});
    }

    // Where the file cannot be written, OK puts the choice in force for this run, the dialog
    // stays open and says it could not be kept (and why), and whatever stood there stays.
    void aSaveThatFailsIsSaidInTheDialog_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("the config folder is a file") << "file";
        QTest::newRow("a folder where the file goes") << "folder";
        QTest::newRow("a read-only config folder") << "read-only";
    }
    void aSaveThatFailsIsSaidInTheDialog() {
        QFETCH(QString, kind);
        if (kind == "read-only" && ::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        QTemporaryDir dir;
        const QString configHome = dir.filePath(QStringLiteral("config"));
        const QString file = configHome + QStringLiteral("/Lexora/Lexora.ini");
        const QByteArray old = "[view]\npalette=high-contrast\n";
        if (kind == "file") {
            QVERIFY(write(configHome, old));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            if (kind == "folder")
                QVERIFY(QDir().mkpath(file));
            else
                QVERIFY(write(file, old));
        }
        if (kind == "read-only")
            QVERIFY(
                QFile::setPermissions(QFileInfo(file).path(), QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray savedHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
        Application::Options options;
        options.display = &display;
        app = std::make_unique<Application>(options, &sink);
        app->start();
        QString said;
        bool stayedOpen = false;
        QVERIFY(withDialog([&] { app->openSettings(); },
                           [&](SettingsDialog& d) {
                               d.paletteBox()->setCurrentIndex(2);
                               d.accept();
                               stayedOpen = d.isVisible();
                               said = d.problemLabel()->isVisible() ? d.problemLabel()->text()
                                                                    : QString();
                               if (stayedOpen) d.accept(); // its one button: Close
                           }));
        qputenv("XDG_CONFIG_HOME", savedHome);
        QFile::setPermissions(QFileInfo(file).path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(stayedOpen);
        QVERIFY2(said.contains(QStringLiteral("could not be kept")), qPrintable(said));
        QCOMPARE(currentPalette(), PaletteChoice::ColourBlind); // in force all the same
        if (kind == "file") QCOMPARE(read(configHome), old);
        if (kind == "folder") QVERIFY(QFileInfo(file).isDir());
        if (kind == "read-only") QCOMPARE(read(file), old);
    }

    // The home screen's button and F2 on the board open the dialog; OK keeps the choice in
    // the program's file (here under this test's folder) and puts it in force, Cancel does
    // neither.
    void dialogFromHomeAndFromF2() {
        Application::Options options;
        options.display = &display;
        app = std::make_unique<Application>(options, &sink);
        app->start();
        auto* button = app->home().findChild<QPushButton*>(QStringLiteral("settingsButton"));
        QVERIFY(button && button->isVisible());

        QVERIFY(withDialog([&] { QTest::mouseClick(button, Qt::LeftButton); },
                           [](SettingsDialog& d) {
                               d.paletteBox()->setCurrentIndex(1);
                               d.bannerBox()->setChecked(false);
                               d.accept();
                           }));
        QCOMPARE(currentPalette(), PaletteChoice::HighContrast);
        QVERIFY(!viewSettings().endBanner);
        const QString file = ViewSettings::filePath();
        QVERIFY2(file.startsWith(config.path()), qPrintable(file));
        QVERIFY(read(file).contains("palette=high-contrast")); // the form QSettings reads
        QCOMPARE(ViewSettings::load(), (ViewSettings{PaletteChoice::HighContrast, false}));

        // F2 on the options panel, a board window: the game takes every other key there.
        HorizontalWindow& board = app->horizontalWindow();
        board.show();
        board.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board));
        QVERIFY(withDialog([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); },
                           [](SettingsDialog& d) {
                               QCOMPARE(d.paletteBox()->currentIndex(), 1); // what is in force
                               d.paletteBox()->setCurrentIndex(2);
                               d.reject();
                           }));
        QCOMPARE(currentPalette(), PaletteChoice::HighContrast);
        QVERIFY(withDialog([&] { QTest::keyClick(&board, Qt::Key_F2); },
                           [](SettingsDialog& d) {
                               d.paletteBox()->setCurrentIndex(2);
                               d.bannerBox()->setChecked(true);
                               QVERIFY(!d.plainShareBox()->isChecked()); // off by default
                               d.plainShareBox()->setChecked(true);
                               d.accept();
                           }));
        QCOMPARE(currentPalette(), PaletteChoice::ColourBlind);
        QVERIFY(viewSettings().plainShare);
        QVERIFY(read(file).contains("plainShare=true"));
        QCOMPARE(ViewSettings::load(),
                 (ViewSettings{PaletteChoice::ColourBlind, true, true, true, true}));
    }

    // The texts that name the letters' colours: exactly as specified in Classic, naming what
    // the player sees in the other palettes, switched as the palette is chosen.
    void legendsAndHelpTextsFollowThePalette() {
        Application::Options options;
        options.display = &display;
        app = std::make_unique<Application>(options, &sink);
        app->start();
        HorizontalWindow& panel = app->horizontalWindow();
        panel.refresh();
        const auto shownTexts = [&] {
            QStringList texts;
            for (QLabel* l : panel.findChildren<QLabel*>())
                if (l->text().contains(QStringLiteral("Wrong place"))) texts << l->text();
            texts << panel.control(Control::Ufo)->toolTip();
            for (int page : HelpPageNumbers)
                for (std::size_t i = 0; i < helpPage(page).notes.size(); ++i)
                    texts << app->help().page(page)->note(int(i))->text();
            return texts;
        };
        const QRegularExpression colourWords(QStringLiteral("\\b(red|reds|green|greens)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
        for (PaletteChoice p : AllPalettes) {
            QVERIFY(withDialog([&] { app->openSettings(); },
                               [p](SettingsDialog& d) {
                                   d.paletteBox()->setCurrentIndex(int(p));
                                   d.accept();
                               }));
            QCOMPARE(currentPalette(), p);
            const QStringList texts = shownTexts();
            for (const PaletteWording& w : paletteWordings()) {
                const QString expected = p == PaletteChoice::Classic ? w.classic : w.blueAndOrange;
                QVERIFY2(texts.contains(expected), qPrintable(expected));
            }
            if (p != PaletteChoice::Classic)
                for (const QString& t : texts)
                    QVERIFY2(!colourWords.match(t).hasMatch(), qPrintable(t));
        }
    }

    // The next start reads what was kept.
    void theProgramStartsWithTheKeptSettings() {
        QVERIFY((ViewSettings{PaletteChoice::HighContrast, false}).save());
        Application::Options options;
        options.display = &display;
        app = std::make_unique<Application>(options, &sink);
        QCOMPARE(currentPalette(), PaletteChoice::HighContrast);
        QVERIFY(!viewSettings().endBanner);
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_qtest.moc"
