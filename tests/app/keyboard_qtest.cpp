// The whole program with the keyboard alone: from the first menu to a game and back on both
// families and both boards, a level and a help page, Esc on every screen that has a way back,
// and what a screen reader is told when a line is checked.
#include "app/application.h"
#include "rules/boardspeech.h"
#include "screens/levels/levelbutton.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/lifetoken.h"
#include "screens/widgets/picturebutton.h"
#include "tests/platform/recordingdisplay.h"
#include "tests/support/appfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace lexora;

namespace {
using lexora::testing::RecordingSink;
} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::AppFixture> program;
    Application* app = nullptr;

    // Keys go where the player's keys go: to the focused widget of the active window.
    static QWidget* target() {
        if (QWidget* w = QApplication::focusWidget()) return w;
        return QApplication::activeWindow();
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* w = target();
        QVERIFY(w);
        QTest::keyClick(w, k, mods);
    }
    static void keys(std::initializer_list<Qt::Key> ks) {
        for (Qt::Key k : ks)
            key(k);
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    QWidget* home(HomeItem item) const { return app->home().control(item); }
    HomeStage stage() { return app->home().menu().stage().value_or(HomeStage::PlayMenu); }
    void waitActive(QWidget& w) {
        QVERIFY(w.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }

    // Types the answer into the free places of the open line.
    void typeAnswer(BoardWindow& window) {
        const LineGame& game = window.game();
        const BoardGeometry g = game.geometry();
        const std::string answer = game.state().answer;
        const int line = game.state().checkedLine; // the open line, from 0
        for (std::size_t i = 0; i < answer.size(); ++i)
            if (game.board()[g.lineStart(line) + static_cast<int>(i)].letter.empty())
                QTest::keyClick(target(), static_cast<Qt::Key>(answer[i]));
    }

  private slots:
    void init() {
        program = std::make_unique<testing::AppFixture>(7);
        app = program->app.get();
        app->start();
        waitActive(app->home());
    }
    void cleanup() { program.reset(); }

    void toAGameAndBack_data() {
        QTest::addColumn<bool>("ufo");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("Normal, horizontal") << false << false;
        QTest::newRow("Normal, vertical") << false << true;
        QTest::newRow("UFO, horizontal") << true << false;
        QTest::newRow("UFO, vertical") << true << true;
    }
    void toAGameAndBack() {
        QFETCH(bool, ufo);
        QFETCH(bool, vertical);
        QCOMPARE(focused(), home(HomeItem::NormalFamily));
        if (ufo) key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(stage(), HomeStage::ModeMenu);
        QCOMPARE(focused(), home(HomeItem::HowToPlay)); // the first shown picture
        keys({Qt::Key_Down, Qt::Key_Return});           // Words Normal
        QCOMPARE(stage(), HomeStage::BoardMenu);
        QCOMPARE(focused(), home(HomeItem::HorizontalBoard));
        if (vertical) key(Qt::Key_Tab);
        QCOMPARE(focused(), home(vertical ? HomeItem::VerticalBoard : HomeItem::HorizontalBoard));
        key(Qt::Key_Space);
        if (!ufo) {
            QCOMPARE(stage(), HomeStage::OrientationMenu);
            QCOMPARE(focused(), home(HomeItem::OrientPlain));
            keys({Qt::Key_Down, Qt::Key_Enter}); // Left
        }
        QCOMPARE(stage(), HomeStage::PlayMenu);
        QCOMPARE(focused(), home(HomeItem::Play));
        // After Play come the Length row's arrows; one step longer, then back to Play.
        const int before = app->home().menu().shownLength();
        keys({Qt::Key_Tab, Qt::Key_Tab});
        QCOMPARE(focused(), home(HomeItem::LengthUp));
        key(Qt::Key_Return);
        QCOMPARE(app->home().menu().shownLength(), before + 1);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Backtab);
        QCOMPARE(focused(), home(HomeItem::Play));
        key(Qt::Key_Return);

        BoardWindow& board = vertical ? static_cast<BoardWindow&>(app->verticalWindow())
                                      : static_cast<BoardWindow&>(app->horizontalWindow());
        waitActive(board);
        QVERIFY(!app->home().isVisible());
        // Words of three letters up to the longest length just chosen.
        const std::size_t length = board.game().state().answer.size();
        QVERIFY2(length >= 3 && length <= std::size_t(before + 1),
                 qPrintable(QString::number(length)));
        typeAnswer(board);
        QCOMPARE(board.game().checksMade(), 1);
        const QString said = board.spokenCheck()->accessibleName();
        QVERIFY2(said.startsWith(QStringLiteral("Line 1: ")) && said.endsWith(", solved."),
                 qPrintable(said));

        // Enter on the board is New; the Home key goes home.
        key(Qt::Key_Return);
        QCOMPARE(board.game().checksMade(), 1);
        QVERIFY(board.game().lineOpen());
        key(Qt::Key_Home);
        waitActive(app->home());
        QVERIFY(!board.isVisible());
        QCOMPARE(stage(), HomeStage::TopMenu);
        QCOMPARE(focused(), home(HomeItem::NormalFamily));
    }

    void escGoesBackToTheFirstMenu() {
        key(Qt::Key_Escape); // nothing in the first menu
        QCOMPARE(stage(), HomeStage::TopMenu);
        keys({Qt::Key_Return, Qt::Key_Escape});
        QCOMPARE(stage(), HomeStage::TopMenu);
        QCOMPARE(focused(), home(HomeItem::NormalFamily));
        // From the orientation stage, where no Home picture shows: the orientation choice and
        // the Length row go with it.
        keys({Qt::Key_Return, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return});
        QCOMPARE(stage(), HomeStage::OrientationMenu);
        key(Qt::Key_Escape);
        QCOMPARE(stage(), HomeStage::TopMenu);
        for (HomeItem item : {HomeItem::OrientPlain, HomeItem::OrientationFrame, HomeItem::Length,
                              HomeItem::LengthDown, HomeItem::Play})
            QVERIFY(!home(item)->isVisible());
        QCOMPARE(app->home().menu().background(), HomeGrey);
        // Arrows go round: Up from the first picture is the last.
        key(Qt::Key_Up);
        QCOMPARE(focused(), home(HomeItem::Quit));
    }

    void aLevelByKeyboard() {
        key(Qt::Key_Return); // Normal Nuvo
        for (int i = 0; i < 6; ++i)
            key(Qt::Key_Down); // How to Play, five kinds, then Levels
        QCOMPARE(focused(), home(HomeItem::Levels));
        key(Qt::Key_Return);
        LevelsWindow& levels = app->levels();
        waitActive(levels);
        QCOMPARE(focused(), levels.levelButton(1));
        QCOMPARE(levels.levelButton(2)->accessibleName(),
                 QStringLiteral("Level 2: Reverse Words - Play this mode to know the game."));
        // Esc is the screen's Home.
        key(Qt::Key_Escape);
        waitActive(app->home());
        QVERIFY(!levels.isVisible());
        QCOMPARE(stage(), HomeStage::TopMenu);

        key(Qt::Key_Return);
        for (int i = 0; i < 6; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        waitActive(levels);
        QCOMPARE(focused(), levels.levelButton(1));
        key(Qt::Key_Up); // round to Home, the last
        QCOMPARE(focused(), levels.homeButton());
        keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down});
        QCOMPARE(focused(), levels.levelButton(3)); // Numbers, 5 digits
        key(Qt::Key_Space);
        waitActive(app->horizontalWindow());
        QCOMPARE(app->session().horizontal().state().answer.size(), std::size_t(5));
        key(Qt::Key_Home);
        waitActive(app->home());
        QCOMPARE(stage(), HomeStage::TopMenu);
    }

    void aHelpPageByKeyboard() {
        keys({Qt::Key_Return, Qt::Key_Return}); // Normal Nuvo, How to Play
        QCOMPARE(app->help().visiblePage(), 5);
        HelpPageWindow& first = *app->help().page(5);
        waitActive(first);
        QCOMPARE(focused(), first.homeButton());
        key(Qt::Key_Tab);
        QCOMPARE(focused(), first.nextButton());
        key(Qt::Key_Return);
        QCOMPARE(app->help().visiblePage(), 6);
        HelpPageWindow& second = *app->help().page(6);
        waitActive(second);
        QCOMPARE(focused(), second.homeButton()); // the page's first button, left to right
        keys({Qt::Key_Left, Qt::Key_Return});     // Back is the last
        QCOMPARE(app->help().visiblePage(), 5);
        waitActive(first);
        key(Qt::Key_Escape);
        QCOMPARE(app->help().visiblePage(), 0);
        waitActive(app->home());
        QCOMPARE(stage(), HomeStage::TopMenu);
    }

    void theBoardAndItsControlsHaveNamesAndRoles() {
        QAccessible::setActive(true);
        keys({Qt::Key_Return, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return,
              Qt::Key_Return});
        HorizontalWindow& window = app->horizontalWindow();
        waitActive(window);
        const auto role = [](QObject* o) {
            return QAccessible::queryAccessibleInterface(o)->role();
        };
        const auto name = [](QObject* o) {
            return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
        };
        QCOMPARE(role(window.statusLabel()), QAccessible::StatusBar);
        QCOMPARE(name(window.statusLabel()), window.statusLabel()->text().simplified());
        QCOMPARE(role(window.spokenCheck()), QAccessible::StatusBar);
        QCOMPARE(role(window.lifeToken(0)), QAccessible::Button);
        QCOMPARE(name(window.lifeToken(0)), QStringLiteral("Extra line"));
        QCOMPARE(name(window.lifeToken(9)), QStringLiteral("Five extra lines"));
        QCOMPARE(role(window.hintLabel()), QAccessible::Button);
        QCOMPARE(name(window.startButton()), QStringLiteral("New"));

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.boardView());
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->childCount(), 1); // line 1
        QAccessibleInterface* line = table->child(0);
        QCOMPARE(line->role(), QAccessible::Row);
        QCOMPARE(line->childCount(), 3);
        QCOMPARE(line->child(0)->role(), QAccessible::Cell);
        QCOMPARE(line->child(0)->parent(), line);
        QCOMPARE(line->parent(), table);
        QCOMPARE(table->indexOfChild(line), 0);
        typeAnswer(window);
        QCOMPARE(table->childCount(), 2); // and the answer row
        const QString answer = QString::fromStdString(window.game().state().answer);
        QCOMPARE(line->child(2)->text(QAccessible::Name), answer.right(1) + " correct");
        QCOMPARE(table->child(1)->text(QAccessible::Name).left(8), QStringLiteral("Answer: "));
        QAccessible::setActive(false);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_qtest.moc"
