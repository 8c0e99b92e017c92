// Keys inside and above the dialogs: F1 in the settings and game-id dialogs opens help for
// that dialog; Ctrl+? on any screen opens the keyboard shortcuts, which list every program-wide
// key the program acts on; the About box says the version and licence the metadata gives.
#include "app/application.h"
#include "lexora/metadata.h"
#include "screens/help/helpnavigator.h"
#include "screens/help/helppagewindow.h"
#include "screens/help/shortcutswindow.h"
#include "screens/home/gameiddialog.h"
#include "screens/settings/viewsettings.h"
#include "screens/shell/keytable.h"
#include "screens/widgets/picturebutton.h"
#include "tests/platform/recordingdisplay.h"
#include "tests/support/recordingsink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace lexora;

class DialogKeysTest : public QObject {
    Q_OBJECT

    testing::RecordingSink sink;
    testing::RecordingDisplay display{{1280, 1024, 32}};
    std::unique_ptr<Application> app;

    // Runs `inside` on the first modal window that opens after `open`, then closes it; returns
    // the class name of what opened, or an empty string.
    QString whatOpens(const std::function<void()>& open,
                      const std::function<void(QWidget&)>& inside = {}) {
        QString opened;
        QTimer::singleShot(0, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            opened = QString::fromLatin1(modal->metaObject()->className());
            if (inside) inside(*modal);
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        });
        open();
        return opened;
    }

  private slots:
    void init() {
        Application::Options options;
        options.display = &display;
        app = std::make_unique<Application>(options, &sink);
        app->start();
        QVERIFY(QTest::qWaitForWindowExposed(&app->home()));
    }
    void cleanup() { app.reset(); }

    // F1 in each dialog: a help box over the dialog, titled after it, that then closes back to
    // the dialog (which stays open).
    void f1InsideADialogOpensItsHelp() {
        for (const bool settings : {true, false}) {
            QString help, helpTitle;
            bool stillOpen = false;
            const QString dialog =
                whatOpens([&] { settings ? app->openSettings() : app->openGameIdDialog(); },
                          [&](QWidget& d) {
                              help = whatOpens(
                                  [&] {
                                      QWidget* target = d.focusWidget() ? d.focusWidget() : &d;
                                      QTest::keyClick(target, Qt::Key_F1);
                                  },
                                  [&](QWidget& box) { helpTitle = box.windowTitle(); });
                              stillOpen = d.isVisible();
                          });
            QVERIFY2(!dialog.isEmpty(), settings ? "settings" : "game id");
            QCOMPARE(help, QStringLiteral("QMessageBox"));
            QVERIFY2(helpTitle.endsWith(QStringLiteral("Help")), qPrintable(helpTitle));
            QVERIFY(stillOpen);
        }
    }

    // Ctrl+? on the home screen and on a board: the shortcuts window, listing each program-wide
    // key under its own name.
    void ctrlQuestionMarkOpensTheShortcutsEverywhere() {
        HorizontalWindow& board = app->horizontalWindow();
        for (QWidget* screen :
             {static_cast<QWidget*>(&app->home()), static_cast<QWidget*>(&board)}) {
            screen->show();
            screen->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(screen));
            QStringList listed;
            const QString opened = whatOpens(
                [&] {
                    QWidget* target =
                        QApplication::focusWidget() ? QApplication::focusWidget() : screen;
                    QTest::keyClick(target, Qt::Key_Question,
                                    Qt::ControlModifier | Qt::ShiftModifier);
                },
                [&](QWidget& w) {
                    auto* list = w.findChild<QTreeWidget*>(QStringLiteral("shortcutsList"));
                    if (!list) return;
                    for (QTreeWidgetItemIterator it(list); *it; ++it)
                        listed << (*it)->text(0);
                });
            QCOMPARE(opened, QStringLiteral("lexora::ShortcutsWindow"));
            for (const char* key : {"F1", "F2", "F3", "Ctrl+?"})
                QVERIFY2(listed.contains(QLatin1String(key)), key);
            QVERIFY(listed.contains(QStringLiteral("A board")));
        }
        // A plain question mark is the board's to type, not a shortcut.
        QCOMPARE(whatOpens([&] { QTest::keyClick(&board, Qt::Key_Question, Qt::ShiftModifier); }),
                 QString());
    }

    // In Custom, Start holds the focus for typing at the bottom of the screen; the first Tab
    // goes to the top (Exit), Shift+Tab to the bottom, and the walk goes on from there.
    void customTabWalkStartsAtTheTop() {
        HorizontalWindow& custom = app->horizontalWindow();
        custom.show();
        custom.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&custom));
        QVERIFY(custom.exitButton()->isVisible());
        custom.startButton()->setFocus();
        QTest::keyClick(custom.startButton(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), custom.exitButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), custom.control(Control::Reverse));
    }

    // The help pages reach the shortcuts and About; About says the version and the licence.
    void theHelpPagesOpenTheShortcutsAndAbout() {
        HelpPageWindow* page = app->help().page(5);
        QVERIFY(page);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCOMPARE(whatOpens([&] { page->shortcutsButton()->click(); }),
                 QStringLiteral("lexora::ShortcutsWindow"));
        QCOMPARE(whatOpens([&] { page->aboutButton()->click(); }),
                 QStringLiteral("lexora::AboutBox"));
        const QString about = AboutBox::text();
        for (const char* said :
             {metadata::Version, metadata::License, "GNU General Public License", "SCOWL"})
            QVERIFY2(about.contains(QLatin1String(said)), said);
    }
};

QTEST_MAIN(DialogKeysTest)
#include "dialogkeys_qtest.moc"
