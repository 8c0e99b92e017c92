// The vertical board reached from the horizontal window's Start, played from the keyboard.
#include "screens/horizontal/nuvo1window.h"
#include "screens/vertical/nuvo3window.h"
#include "screens/widgets/lifetoken.h"
#include "screens/widgets/picturebutton.h"
#include "tests/support/recordingsink.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <vector>

using namespace lexora;

namespace {
using lexora::testing::RecordingSink;
} // namespace

// Checks the vertical board that the horizontal window's Start hands over to, by building a
// GameSession around a RecordingSink together with a Nuvo1Window and a Nuvo3Window, and driving
// them with simulated clicks and key presses. The test wires the first window's
// verticalStartRequested signal to show, activate and start the second window itself. Each slot
// first calls open, usually then startWith, and finally checks panel values, the game's state and
// board cells, and which windows are visible. QtTest calls cleanup after every slot; it tears the
// three objects down and empties the sink.
class Nuvo3Test : public QObject {
    Q_OBJECT

    RecordingSink sink;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<Nuvo1Window> nuvo1;
    std::unique_ptr<Nuvo3Window> nuvo3;

    OptionsPanel& panel() { return session->panel(); }
    LineGame& game() { return session->vertical(); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    // Builds a fresh session and both windows on every call, replacing any earlier ones, so a slot
    // can open several times in a loop.
    void open(int maxLimit) {
        session = std::make_unique<GameSession>(sink, maxLimit, 11);
        nuvo1 = std::make_unique<Nuvo1Window>(*session);
        nuvo3 = std::make_unique<Nuvo3Window>(*session);
        // The lambda's context object is nuvo3, so the connection goes away when nuvo3 is
        // destroyed or replaced.
        connect(nuvo1.get(), &Nuvo1Window::verticalStartRequested, nuvo3.get(), [this] {
            nuvo3->show();
            nuvo3->activateWindow();
            nuvo3->startHandedOver();
        });
        // The intro sample and refresh come before the first show, so the panel is already filled
        // when the window is exposed.
        panel().showIntroSample();
        nuvo1->refresh();
        nuvo1->resize(1280, 760);
        nuvo3->resize(1280, 760);
        nuvo1->show();
        // Waiting for exposure ensures later mouse clicks reach a mapped window.
        QVERIFY(QTest::qWaitForWindowExposed(nuvo1.get()));
    }
    // Ticks options on the panel as the player does, then presses Start.
    void startWith(std::initializer_list<Control> boxes) {
        for (Control c : boxes)
            click(nuvo1->control(c));
        click(nuvo1->startButton());
        // Waiting for activation is needed because type() sends keys to the focus widget, which
        // must then lie inside nuvo3.
        QVERIFY(QTest::qWaitForWindowActive(nuvo3.get()));
    }

  private slots:
    // Windows go before the session they were built from; clearing sink.shown keeps one slot's
    // records out of the next.
    void cleanup() {
        nuvo3.reset();
        nuvo1.reset();
        session.reset();
        sink.shown.clear();
    }

    void numbersGameTypedToAWin() {
        open(26);
        startWith({Control::Check2, Control::Check15});
        QVERIFY(!nuvo1->isVisible());
        // open passed 26, yet after the start the panel's VsbMax reads 16.
        QCOMPARE(panel().value(Control::VsbMax), 16); // the hand-over caps the length
        const QString answer = QString::fromStdString(game().state().answer);
        QCOMPARE(answer.size(), 16);
        QCOMPARE(game().board()[1].fontSize, 28);
        type(answer);
        QCOMPARE(game().state().score, 1);
        QVERIFY(game().board()[337].visible);
        QVERIFY(!game().board()[17].visible);
        QCOMPARE(nuvo3->statusLabel()->text(), QStringLiteral(" Numbers  -  Score:   1"));
    }

    void ownWordIsCutToTheColumn() {
        // The body runs twice and ends with cleanup, so each pass starts from a new session and an
        // empty sink.
        for (bool ufo : {false, true}) {
            open(26);
            click(nuvo1->control(Control::Check11));
            click(nuvo1->ownBox());
            QTest::keyClicks(nuvo1->ownBox(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
            QTest::keyClick(nuvo1->ownBox(), Qt::Key_Return);
            if (ufo) click(nuvo1->control(Control::Check12));
            startWith({Control::Check15});
            // Twenty letters are typed; the answer keeps the first 11 when Check12 is ticked and
            // the first 16 otherwise, e.g. "ABCDEFGHIJK" versus "ABCDEFGHIJKLMNOP".
            const int limit = ufo ? 11 : 16;
            QCOMPARE(QString::fromStdString(game().state().answer),
                     QStringLiteral("ABCDEFGHIJKLMNOPQRST").left(limit));
            QCOMPARE(panel().caption(Control::VsbMin), std::string("3"));
            QCOMPARE(panel().caption(Control::VsbMax), std::to_string(limit));
            QCOMPARE(panel().maxLengthMax(), limit);
            cleanup();
        }
    }

    void narrowGameLostAtColumnFifteen() {
        open(20); // a display 800 or 1024 wide: 16 trial columns, the answer in column 16
        session->words().addField("CAB");
        startWith({Control::Check15});
        QCOMPARE(QString::fromStdString(game().state().answer), QStringLiteral("CAB"));
        // Sixteen guesses of "abc" against the answer "CAB" never match, so the score stays 0.
        for (int column = 0; column < 16; ++column)
            type(QStringLiteral("abc"));
        QVERIFY(game().board()[257].visible);
        QCOMPARE(QString::fromStdString(game().board()[257].letter), QStringLiteral("C"));
        QVERIFY(!game().board()[273].visible);
        QCOMPARE(game().state().score, 0);
    }

    void fiveLineTokenWhileTheThirdColumnIsOpen() {
        open(26);
        session->words().addField("CAB");
        startWith({Control::Check15});
        // Six letters fill two guesses and the seventh opens a third, before the token is clicked.
        type(QStringLiteral("abcabcx"));
        click(nuvo3->lifeToken(7));
        QVERIFY(!nuvo3->lifeToken(7)->isVisible());
        QVERIFY(game().board()[1].visible);
        QVERIFY(game().board()[1].letter.empty());
        QVERIFY(!game().board()[17].visible);
        QCOMPARE(game().state().typedCount, 0);
    }

    void homeClearsTheOptionsOfOneGame() {
        open(26);
        session->words().addField("CAB");
        startWith({Control::Check12, Control::Check6, Control::Check8, Control::Check15});
        QVERIFY(panel().options().vertical && panel().options().ufo &&
                panel().options().moveRight && panel().options().plus);
        QCOMPARE(nuvo3->hintLabel()->isVisible(), true);
        // Pressing Home must hide the board and reset every option flag ticked at Start, while the
        // score stays 0.
        click(nuvo3->homeButton());
        QVERIFY(!nuvo3->isVisible());
        const GameOptions& o = panel().options();
        QVERIFY(!o.vertical && !o.ufo && !o.moveRight && !o.moveLeft && !o.plus && !o.superPlus);
        QCOMPARE(game().state().score, 0);
        QVERIFY(!game().board()[1].visible);
        QCOMPARE(panel().caption(Control::Check6), std::string("Move Right"));
    }
};

QTEST_MAIN(Nuvo3Test)
#include "nuvo3_qtest.moc"
