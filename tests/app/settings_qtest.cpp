// The view settings: kept in the settings file, defaults from a missing or damaged one, and
// the dialog reached from the home screen's button and from F2 on every screen.
#include "app/application.h"
#include "screens/help/helppagewindow.h"
#include "screens/shell/viewsettings.h"
#include "screens/widgets/palettewords.h"
#include "screens/widgets/picturebutton.h"
#include "tests/platform/recordingdisplay.h"
#include "tests/support/recordingsink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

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
    ViewSettings loadFile(const QString& file) {
        QSettings store(file, QSettings::IniFormat);
        return ViewSettings::load(store);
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
                    const QString file = path("roundtrip.ini");
                    {
                        QSettings store(file, QSettings::IniFormat);
                        ViewSettings{p, banner, row}.save(store);
                    }
                    QCOMPARE(loadFile(file), (ViewSettings{p, banner, row}));
                }
            }
        }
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
        const QString file = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Lexora"), QStringLiteral("Lexora"))
                                 .fileName();
        QVERIFY2(file.startsWith(config.path()), qPrintable(file));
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
                               d.accept();
                           }));
        QCOMPARE(currentPalette(), PaletteChoice::ColourBlind);
        QCOMPARE(ViewSettings::load(), (ViewSettings{PaletteChoice::ColourBlind, true}));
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
