// The horizontal window played as a player plays it: clicks on the panel, keys on the keyboard.
#include "screens/board/letterkey.h"
#include "screens/horizontal/horizontalwindow.h"
#include "screens/settings/viewsettings.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/lifetoken.h"
#include "screens/widgets/picturebutton.h"
#include "tests/support/input.h"
#include "tests/support/recordingsink.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <vector>

using namespace lexora;

namespace {

using lexora::testing::RecordingSink;

} // namespace

class HorizontalWindowTest : public QObject {
    Q_OBJECT

    RecordingSink sink;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<HorizontalWindow> window;

    LineGame& game() { return session->horizontal(); }
    OptionsPanel& panel() { return session->panel(); }
    void click(QWidget* w) { testing::click(w); }
    void type(const QString& text) { testing::type(text, window.get()); }
    void key(Qt::Key k) { testing::key(k, window.get()); }

  private slots:
    void init() {
        sink.shown.clear();
        session = std::make_unique<GameSession>(sink, 26, 7);
        for (const char* w : {"GAMES", "PLANT", "CAB"})
            session->words().addField(w);
        window = std::make_unique<HorizontalWindow>(*session);
        panel().showIntroSample();
        window->refresh();
        window->resize(1280, 760);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        window.reset();
        session.reset();
    }

    void idleSampleAfterStartUp() {
        QVERIFY(window->control(Control::Words)->isVisible());
        QVERIFY(window->control(Control::Reverse)->isVisible()); // Reverse goes with Words
        QVERIFY(!window->statusLabel()->isVisible());
        QVERIFY(window->exitButton()->isVisible());
        QCOMPARE(window->startButton()->text(), QStringLiteral("Start"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Lexora"));
        const Board& b = game().board();
        QCOMPARE(QString::fromStdString(b[5].letter + b[6].letter + b[7].letter + b[8].letter),
                 QStringLiteral("DUET"));
        QVERIFY(b[291].visible);
        QVERIFY(!b[1].visible);
    }

    void aFailingReactionDropsTheClickAndTheWindowGoesOn() {
        // Two kinds written past the reactions: a click sets off a chain that never settles.
        // The click is dropped; the window, the panel and the game go on.
        panel().record().alphabet = true;
        click(window->control(Control::Numbers));
        QVERIFY(window->isVisible());
        QVERIFY(!panel().kindGuard());
        panel().record().alphabet = false;
        click(window->control(Control::Numbers));
        QCOMPARE(panel().value(Control::Numbers), 1);
        QCOMPARE(panel().value(Control::Words), 0);
        click(window->startButton());
        QCOMPARE(window->startButton()->text(), QStringLiteral("New"));
    }

    void wordsGameTypedToAWin() {
        // The longest word 5 on the panel's scroll bar, then Start and the letters of the answer.
        panel().setValue(Control::MinLength, 5);
        panel().setValue(Control::MaxLength, 5);
        window->refresh();
        click(window->startButton());
        QCOMPARE(window->startButton()->text(), QStringLiteral("New"));
        QCOMPARE(window->windowTitle(), QStringLiteral("    Lexora"));
        QCOMPARE(window->boardView()->letterPoints(), 36);
        QVERIFY(!window->control(Control::Words)->isVisible());
        QVERIFY(window->statusLabel()->isVisible());
        const QString answer = QString::fromStdString(game().state().answer);
        QVERIFY(answer == "GAMES" || answer == "PLANT");
        type(QStringLiteral("xyzzy"));
        QVERIFY(game().board()[27].visible); // line 2 open
        type(answer.toLower());
        QCOMPARE(game().state().score, 1);
        QVERIFY(game().board()[287].visible);
        QCOMPARE(window->statusLabel()->text(), QStringLiteral(" Words  -  Score:   1"));
    }

    // The row comes with the first game, holds the game's alphabet, and goes when the settings
    // hide it, which gives its room back to the board; the counter stays.
    void letterRowFollowsTheGameAndTheSettings() {
        QVERIFY(window->letterKeys().empty());
        QVERIFY(!window->lineCounter()->isVisible());
        panel().runOptionCommand(OptionCommand::SelectNumbers);
        click(window->startButton());
        QVERIFY(window->lineCounter()->isVisible());
        QVERIFY(window->letterKey('7')->isVisible());
        QVERIFY(!window->letterKey('A')->isVisible());
        QVERIFY(window->letterKeys().back()->isVisible()); // Backspace
        const int board = window->boardView()->height();

        ViewSettings hidden;
        hidden.letterRow = false;
        applyViewSettings(hidden);
        window->refresh();
        QVERIFY(!window->letterKey('7')->isVisible());
        QVERIFY(window->lineCounter()->isVisible());
        QVERIFY(window->boardView()->height() > board);
        applyViewSettings({});
        window->refresh();
        QVERIFY(window->letterKey('7')->isVisible());
        QCOMPARE(window->boardView()->height(), board);
    }

    void ownGameWithAKnownWord() {
        click(window->control(Control::Own));
        QLineEdit* own = window->ownBox();
        QVERIFY(own->isVisible());
        click(own); // clears the placeholder
        QCOMPARE(own->text(), QString());
        QTest::keyClicks(own, QStringLiteral("he llo!"));
        QCOMPARE(own->text(), QStringLiteral("HELLO"));
        QTest::keyClick(own, Qt::Key_Return);
        QVERIFY(!own->isVisible());
        click(window->startButton());
        QCOMPARE(QString::fromStdString(game().state().answer), QStringLiteral("HELLO"));
        key(Qt::Key_Escape); // an own word is not given away
        QCOMPARE(sink.shown.size(), std::size_t(1));
        QCOMPARE(sink.shown[0], msg::OwnAnswerHidden);
        type(QStringLiteral("hello"));
        QCOMPARE(game().state().score, 1);
    }

    void ownWordTooShortIsRefused() {
        click(window->control(Control::Own));
        click(window->ownBox());
        QTest::keyClicks(window->ownBox(), QStringLiteral("ab"));
        // Enter puts the box away and hands the keyboard back to Start.
        QTest::keyClick(window->ownBox(), Qt::Key_Return);
        QVERIFY(!window->ownBox()->isVisible());
        QCOMPARE(window->focusWidget(), window->startButton());
        click(window->startButton());
        QCOMPARE(sink.shown.size(), std::size_t(1));
        QCOMPARE(sink.shown[0], msg::MinimumLength);
        // The refused start brings the box back with the keyboard in it, to finish the word.
        QVERIFY(window->ownBox()->isVisible());
        QCOMPARE(window->focusWidget(), window->ownBox());
        QCOMPARE(window->startButton()->text(), QStringLiteral("Start"));
    }

    void escF5AndSpace() {
        click(window->startButton());
        key(Qt::Key_Escape);
        QVERIFY(game().board()[287].visible);
        QVERIFY(!game().state().scorePending);
        key(Qt::Key_F5);
        QVERIFY(!window->statusLabel()->isVisible());
        key(Qt::Key_F5);
        QVERIFY(window->statusLabel()->isVisible());
        // Space on the Start button is swallowed: the game on the board stays.
        type(QStringLiteral("c"));
        QCOMPARE(QString::fromStdString(game().board()[1].letter), QStringLiteral("C"));
        QTest::keyClick(window->startButton(), Qt::Key_Space);
        QCOMPARE(QString::fromStdString(game().board()[1].letter), QStringLiteral("C"));
        QCOMPARE(game().state().lastKey, 0);
    }

    void typingReachesTheGameWhereverTheFocusIs() {
        click(window->startButton());
        window->homeButton()->setFocus();
        QTest::keyClicks(window->homeButton(), QStringLiteral("a"));
        // A key on Home sends the focus back to Start and marks Home's next click.
        QCOMPARE(QApplication::focusWidget(), window->startButton());
        QCOMPARE(game().state().lastKey, 32);
        window->setFocus();
        QTest::keyClicks(window.get(), QStringLiteral("b"));
        QCOMPARE(QString::fromStdString(game().board()[1].letter), QStringLiteral("B"));
    }

    // Only a key that types a character marks Home's next click and sends the typing back to
    // Start; Shift, F5, the arrows and the like leave Home focused and its next click working.
    void keysOnHome_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typesCharacter");
        QTest::newRow("letter") << int(Qt::Key_A) << QStringLiteral("a") << true;
        QTest::newRow("digit") << int(Qt::Key_7) << QStringLiteral("7") << true;
        QTest::newRow("space") << int(Qt::Key_Space) << QStringLiteral(" ") << true;
        QTest::newRow("esc") << int(Qt::Key_Escape) << QStringLiteral("\x1b") << true;
        QTest::newRow("enter") << int(Qt::Key_Return) << QStringLiteral("\r") << true;
        QTest::newRow("shift") << int(Qt::Key_Shift) << QString() << false;
        QTest::newRow("control") << int(Qt::Key_Control) << QString() << false;
        QTest::newRow("F5") << int(Qt::Key_F5) << QString() << false;
        QTest::newRow("left arrow") << int(Qt::Key_Left) << QString() << false;
        QTest::newRow("down arrow") << int(Qt::Key_Down) << QString() << false;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << QString() << false;
    }
    void keysOnHome() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, typesCharacter);
        click(window->startButton());
        QVERIFY(window->statusLabel()->isVisible());
        window->homeButton()->setFocus();
        QVERIFY(window->homeButton()->hasFocus());
        const auto k = static_cast<Qt::Key>(key);
        // A real keyboard's press and release, each reaching whatever has the focus then.
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
        QCOMPARE(game().state().lastKey == 32, typesCharacter);
        // The key's release always hands the typing back to Start; F5's release on Home does
        // not reach Start, so the status line stays.
        QCOMPARE(QApplication::focusWidget(), window->startButton());
        QVERIFY(window->statusLabel()->isVisible());
        // Home's next click: ignored after a character, obeyed otherwise.
        click(window->homeButton());
        QCOMPARE(window->exitButton()->isVisible(), !typesCharacter);
    }

    // The length bars' arrow pointing up raises the number, the one pointing down lowers it,
    // one step a click.
    void lengthBarArrows() {
        auto* bar = qobject_cast<QScrollBar*>(window->control(Control::MaxLength));
        QVERIFY(bar);
        const int before = panel().value(Control::MaxLength);
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
        QCOMPARE(panel().value(Control::MaxLength), before + 1);
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
        QCOMPARE(panel().value(Control::MaxLength), before);
    }

    void lifeTokenAndHome() {
        click(window->startButton());
        type(QStringLiteral("xyzxyzxyz")); // three lines checked, line 4 open
        QVERIFY(game().board()[79].visible);
        click(window->lifeToken(0));
        QVERIFY(!window->lifeToken(0)->isVisible());
        QVERIFY(!game().board()[79].visible);
        QVERIFY(game().board()[53].visible);
        click(window->homeButton());
        QCOMPARE(game().state().score, 0);
        QVERIFY(window->lifeToken(0)->isVisible());
        QVERIFY(window->control(Control::Words)->isVisible());
        QVERIFY(window->exitButton()->isVisible());
        QVERIFY(!window->statusLabel()->isVisible());
        QCOMPARE(window->startButton()->text(), QStringLiteral("Start"));
        QVERIFY(game().board()[5].visible);
        QVERIFY(!game().board()[1].visible);
    }

    void scalesWithTheWindow() {
        window->resize(800, 600);
        QTest::qWait(10);
        const int small = window->boardView()->width();
        window->resize(1920, 1080);
        QTest::qWait(10);
        // The strip under the board (counter and letter row) takes a little of the height.
        QVERIFY(window->boardView()->width() > small * 1.8);
        QVERIFY(window->boardView()->width() <= 1920);
    }
};

QTEST_MAIN(HorizontalWindowTest)
#include "horizontalwindow_qtest.moc"
