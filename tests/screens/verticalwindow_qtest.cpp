// The vertical board reached from the horizontal window's Start, through the program's own
// wiring, played from the keyboard.
#include "screens/horizontal/horizontalwindow.h"
#include "screens/shell/panelwidgets.h"
#include "screens/vertical/verticalwindow.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/lifetoken.h"
#include "screens/widgets/picturebutton.h"
#include "tests/support/appfixture.h"
#include "tests/support/input.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <vector>

using namespace lexora;

namespace {
using lexora::testing::AppFixture;
using lexora::testing::click;
using lexora::testing::type;
} // namespace

// Runs the same vertical-board scenarios as the hand-wired test, but through an AppFixture that
// starts the whole Application, so the windows and their wiring come from the program itself. open
// chooses a display mode from maxLimit, starts the app, checks the panel's column limit and walks
// the home menu to the horizontal window. startWith ticks boxes there and waits until the vertical
// window is active. The accessors on top all lead through app(), so they are valid only between
// open and cleanup. One extra slot checks going from the home screen straight to the vertical
// board, without the horizontal window appearing.
class VerticalWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> program;

    Application& app() { return *program->app; }
    GameSession& session() { return app().session(); }
    HorizontalWindow& horizontalWindow() { return app().horizontalWindow(); }
    VerticalWindow& verticalWindow() { return app().verticalWindow(); }
    OptionsPanel& panel() { return session().panel(); }
    LineGame& game() { return session().vertical(); }

    // The program started on a display that leaves maxLimit columns, with an empty word list,
    // and the options panel opened from the home screen (Normal Nuvo, Custom).
    void open(int maxLimit) {
        const DisplayMode display =
            maxLimit == 20 ? DisplayMode{1024, 768, 32} : DisplayMode{1280, 1024, 32};
        program = std::make_unique<AppFixture>(11, display, QString());
        app().start();
        QCOMPARE(panel().maxLimit(), maxLimit);
        // Two home-screen choices, a family and Custom, lead to the horizontal window that
        // startWith relies on.
        click(app().home().control(HomeItem::NormalFamily));
        click(app().home().control(HomeItem::Custom));
        QVERIFY(QTest::qWaitForWindowExposed(&horizontalWindow()));
    }
    // Ticks options on the panel as the player does, then presses Start.
    void startWith(std::initializer_list<Control> boxes) {
        for (Control c : boxes)
            click(horizontalWindow().control(c));
        click(horizontalWindow().startButton());
        // type() writes to the focus widget, so the vertical window has to be active before any
        // typing.
        QVERIFY(QTest::qWaitForWindowActive(&verticalWindow()));
    }

  private slots:
    // Resetting the fixture destroys the application and every window it made, so the next open
    // starts clean.
    void cleanup() { program.reset(); }

    void numbersGameTypedToAWin() {
        open(26);
        startWith({Control::Numbers, Control::Vertical});
        QVERIFY(!horizontalWindow().isVisible());
        QCOMPARE(panel().value(Control::MaxLength), 16); // the hand-over caps the length
        const QString answer = QString::fromStdString(game().state().answer);
        QCOMPARE(answer.size(), 16);
        // The board view's letter size is checked here, where the other test reads a board cell's
        // fontSize.
        QCOMPARE(verticalWindow().boardView()->letterPoints(), 28);
        type(answer);
        QCOMPARE(game().state().score, 1);
        QVERIFY(game().board()[337].visible);
        QVERIFY(!game().board()[17].visible);
        QCOMPARE(verticalWindow().statusLabel()->text(), QStringLiteral(" Numbers  -  Score:   1"));
    }

    void ownWordIsCutToTheColumn() {
        // Each pass ends in cleanup; open would also replace the fixture on its own.
        for (bool ufo : {false, true}) {
            open(26);
            click(horizontalWindow().control(Control::Own));
            click(horizontalWindow().ownBox());
            QTest::keyClicks(horizontalWindow().ownBox(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
            QTest::keyClick(horizontalWindow().ownBox(), Qt::Key_Return);
            if (ufo) click(horizontalWindow().control(Control::Ufo));
            startWith({Control::Vertical});
            const int limit = ufo ? 11 : 16;
            QCOMPARE(QString::fromStdString(game().state().answer),
                     QStringLiteral("ABCDEFGHIJKLMNOPQRST").left(limit));
            QCOMPARE(panel().caption(Control::MinLength), std::string("3"));
            QCOMPARE(panel().caption(Control::MaxLength), std::to_string(limit));
            QCOMPARE(panel().maxLengthMax(), limit);
            cleanup();
        }
    }

    void narrowGameLostAtColumnFifteen() {
        open(20); // a display 800 or 1024 wide: 16 trial columns, the answer in column 16
        session().words().addField("CAB");
        startWith({Control::Vertical});
        QCOMPARE(QString::fromStdString(game().state().answer), QStringLiteral("CAB"));
        // None of the sixteen "abc" guesses matches "CAB", so the game ends with the answer shown
        // and a score of 0.
        for (int column = 0; column < 16; ++column)
            type(QStringLiteral("abc"));
        QVERIFY(game().board()[257].visible);
        QCOMPARE(QString::fromStdString(game().board()[257].letter), QStringLiteral("C"));
        QVERIFY(!game().board()[273].visible);
        QCOMPARE(game().state().score, 0);
    }

    void fiveLineTokenWhileTheThirdColumnIsOpen() {
        open(26);
        session().words().addField("CAB");
        startWith({Control::Vertical});
        // Two complete guesses plus one letter leave the third column open when the life token is
        // clicked.
        type(QStringLiteral("abcabcx"));
        click(verticalWindow().lifeToken(7));
        QVERIFY(!verticalWindow().lifeToken(7)->isVisible());
        QVERIFY(game().board()[1].visible);
        QVERIFY(game().board()[1].letter.empty());
        QVERIFY(!game().board()[17].visible);
        QCOMPARE(game().state().typedCount, 0);
    }

    // Play with the vertical board chosen on the home screen: the vertical window comes
    // forward with its game; the horizontal window is never shown on the way.
    void playFromHomeGoesStraightToTheVerticalBoard() {
        open(26);
        click(horizontalWindow().homeButton());
        QVERIFY(app().home().isVisible());
        // Counts Show events on the filtered object; the bool adds as 0 or 1, and returning false
        // lets every event go on to the window.
        struct ShowCounter : QObject {
            int shows = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                shows += e->type() == QEvent::Show;
                return false;
            }
        } counter;
        // The filter is installed only after Home has hidden the horizontal window, so it counts
        // shows during the menu walk alone.
        horizontalWindow().installEventFilter(&counter);
        // Five home-screen choices are made in order, ending with Play.
        for (HomeItem item : {HomeItem::NormalFamily, HomeItem::Numbers, HomeItem::VerticalBoard,
                              HomeItem::OrientPlain, HomeItem::Play})
            click(app().home().control(item));
        QVERIFY(QTest::qWaitForWindowActive(&verticalWindow()));
        QCOMPARE(counter.shows, 0);
        QVERIFY(!app().home().isVisible());
        QVERIFY(game().started());
        // The started answer must be exactly as long as the panel's maxLength option.
        QCOMPARE(static_cast<int>(game().state().answer.size()), panel().options().maxLength);
        QVERIFY(!panel().windowOnScreen());
        // The filter is removed before counter, a stack object, is destroyed at the end of the
        // slot.
        horizontalWindow().removeEventFilter(&counter);
    }

    void homeClearsTheOptionsOfOneGame() {
        open(26);
        session().words().addField("CAB");
        startWith({Control::Ufo, Control::MoveRight, Control::Plus, Control::Vertical});
        QVERIFY(panel().options().vertical && panel().options().ufo &&
                panel().options().moveRight && panel().options().plus);
        QCOMPARE(verticalWindow().hintLabel()->isVisible(), true);
        click(verticalWindow().homeButton());
        QVERIFY(!verticalWindow().isVisible());
        QVERIFY(!horizontalWindow().isVisible());
        QVERIFY(app().home().isVisible());
        // Returning home also resets the home menu to its top stage.
        QCOMPARE(app().home().menu().stage(), HomeStage::TopMenu);
        const GameOptions& o = panel().options();
        QVERIFY(!o.vertical && !o.ufo && !o.moveRight && !o.moveLeft && !o.plus && !o.superPlus);
        QCOMPARE(game().state().score, 0);
        QVERIFY(!game().board()[1].visible);
        QCOMPARE(panel().caption(Control::MoveRight), std::string("Move Right"));
    }
};

// QTEST_MAIN supplies main, creates the application object and runs every private slot in turn.
QTEST_MAIN(VerticalWindowTest)
#include "verticalwindow_qtest.moc"
