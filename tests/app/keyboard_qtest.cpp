// The whole program with the keyboard alone: from the first menu to a game and back on both
// families and both boards, a level and a help page, Esc on every screen that has a way back,
// and what a screen reader is told when a line is checked.
#include "app/application.h"
#include "game/boardspeech.h"
#include "screens/board/letterkey.h"
#include "screens/board/panelwidgets.h"
#include "screens/levels/levelbutton.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/lifetoken.h"
#include "screens/widgets/picturebutton.h"
#include "tests/platform/recordingdisplay.h"
#include "tests/support/appfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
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
        // The status item has nothing more to say of the last game.
        QCOMPARE(board.spokenCheck()->accessibleName(), QString());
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

    // Custom by keyboard alone: Tab and Shift+Tab walk every control in the order it stands,
    // with the ring around it; Space ticks a box and the arrows move a length bar, the focus
    // staying there; the keys the game has on this screen still reach it.
    void theOptionsPanelByKeyboard() {
        key(Qt::Key_Return); // Normal Nuvo
        for (int i = 0; i < 7; ++i)
            key(Qt::Key_Down); // How to Play, five kinds, Levels, then Custom
        QCOMPARE(focused(), home(HomeItem::Custom));
        key(Qt::Key_Return);
        HorizontalWindow& w = app->horizontalWindow();
        waitActive(w);
        QCOMPARE(focused(), w.startButton());
        QVERIFY(!w.focusRing()->isVisible()); // no walk yet

        // From Start, where the focus waits for typing, the walk begins at the top: Exit.
        std::vector<QWidget*> order{w.exitButton()};
        for (Control c :
             {Control::Reverse, Control::Words, Control::Numbers, Control::Alphabet, Control::Own,
              Control::Extreme, Control::Ufo, Control::Vertical, Control::AutoIncrement,
              Control::MinLength, Control::MaxLength, Control::AllBlank, Control::MoveLeft,
              Control::MoveRight, Control::Plus, Control::SuperPlus})
            order.push_back(w.control(c));
        order.push_back(w.startButton());
        order.push_back(w.homeButton());
        for (QWidget* expected : order) {
            key(Qt::Key_Tab);
            QCOMPARE(focused(), expected);
            QVERIFY(w.focusRing()->isVisible());
            QVERIFY(w.focusRing()->geometry().contains(expected->geometry()));
        }
        for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
            key(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(focused(), *it);
        }

        // Space on Numbers ticks it; Reverse goes, the walk goes on from Numbers.
        const OptionsPanel& panel = app->session().panel();
        keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}); // Reverse .. Numbers
        QCOMPARE(focused(), w.control(Control::Numbers));
        key(Qt::Key_Space);
        QCOMPARE(panel.value(Control::Numbers), 1);
        QCOMPARE(panel.value(Control::Words), 0);
        QVERIFY(!w.control(Control::Reverse)->isVisible());
        QCOMPARE(focused(), w.control(Control::Numbers));
        // F5 is the game's as before: the score line.
        const bool status = w.statusLabel()->isVisible();
        key(Qt::Key_F5);
        QCOMPARE(w.statusLabel()->isVisible(), !status);
        key(Qt::Key_F5);

        // Down on the longest length shortens it; Up lengthens it up to its end.
        for (int i = 0; i < 8; ++i)
            key(Qt::Key_Tab); // Alphabet, Own, Extreme, UFO, Vertical, Auto, Min, Max
        QCOMPARE(focused(), w.control(Control::MaxLength));
        const int longest = panel.value(Control::MaxLength);
        QCOMPARE(longest, panel.maxLengthMax());
        key(Qt::Key_Down);
        QCOMPARE(panel.value(Control::MaxLength), longest - 1);
        keys({Qt::Key_Up, Qt::Key_Up});
        QCOMPARE(panel.value(Control::MaxLength), longest);
        QCOMPARE(focused(), w.control(Control::MaxLength));

        // Own by Space shows the own-word box; Tab reaches it right after Own, ready to type.
        for (int i = 0; i < 6; ++i)
            key(Qt::Key_Tab, Qt::ShiftModifier); // Min, Auto, Vertical, UFO, Extreme, Own
        QCOMPARE(focused(), w.control(Control::Own));
        key(Qt::Key_Space);
        QVERIFY(w.ownBox()->isVisible());
        QCOMPARE(focused(), w.control(Control::Own));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), w.ownBox());
        keys({Qt::Key_S, Qt::Key_U, Qt::Key_N});
        QCOMPARE(w.ownBox()->text(), QStringLiteral("SUN"));

        // Space on Start keeps its meaning: the click it causes is swallowed.
        key(Qt::Key_Return); // hides the box, the focus back on Start
        QCOMPARE(focused(), w.startButton());
        key(Qt::Key_Space);
        QVERIFY(!w.game().started());
        QCOMPARE(w.game().state().lastKey, 0); // the mark was spent on that click
    }

    // F1 on any screen opens How to Play and Return (or Esc) brings that screen back; a board
    // keeps its game, and Home on the page is the board's Home.
    void f1FromABoardAndBack() {
        keys({Qt::Key_Return, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return,
              Qt::Key_Return});
        HorizontalWindow& window = app->horizontalWindow();
        waitActive(window);
        keys({Qt::Key_Q, Qt::Key_Q, Qt::Key_Q, Qt::Key_Q, Qt::Key_Q, Qt::Key_Q});
        const std::string answer = window.game().state().answer;
        const int checks = window.game().checksMade();
        QVERIFY(checks >= 1);
        const std::string firstLetter = window.game().board().at(1).letter;

        key(Qt::Key_F1);
        QCOMPARE(app->help().visiblePage(), 5);
        HelpPageWindow& page = *app->help().page(5);
        waitActive(page);
        QVERIFY(!window.isVisible());
        QVERIFY(page.returnButton()->isVisible());
        QCOMPARE(focused(), page.returnButton());
        key(Qt::Key_Escape);
        waitActive(window);
        QCOMPARE(app->help().visiblePage(), 0);
        QCOMPARE(window.game().state().answer, answer);
        QCOMPARE(window.game().checksMade(), checks);
        QCOMPARE(window.game().board().at(1).letter, firstLetter);
        QVERIFY(window.game().lineOpen());

        // From the page, Home: the board's Home, then the home screen's first menu.
        key(Qt::Key_F1);
        waitActive(page);
        key(Qt::Key_Tab); // Home
        QCOMPARE(focused(), page.homeButton());
        key(Qt::Key_Return);
        waitActive(app->home());
        QCOMPARE(stage(), HomeStage::TopMenu);
        QVERIFY(!window.isVisible());
        QVERIFY(!window.game().started());

        // On the home screen: the same page, back to the menu as it was; no Return there
        // once the page is reached from How to Play.
        key(Qt::Key_F1);
        waitActive(page);
        key(Qt::Key_F1);
        waitActive(app->home());
        keys({Qt::Key_Return, Qt::Key_Return}); // Normal Nuvo, How to Play
        waitActive(page);
        QVERIFY(!page.returnButton()->isVisible());
    }

    // The hint is a button: Tab reaches it after Home, Space presses it, and a screen reader
    // is told the step in words.
    void theHintByKeyboard() {
        OptionsPanel& panel = app->session().panel();
        panel.runOptionCommand(OptionCommand::PlusOn);
        // Normal Nuvo, Words Normal, Horizontal Board, the plain letters, Play.
        keys({Qt::Key_Return, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return,
              Qt::Key_Return});
        HorizontalWindow& w = app->horizontalWindow();
        waitActive(w);
        QVERIFY(w.hintLabel()->isVisible());
        keys({Qt::Key_Tab, Qt::Key_Tab});
        QCOMPARE(focused(), w.hintLabel());
        QVERIFY(w.focusRing()->isVisible());
        key(Qt::Key_Space);
        QCOMPARE(w.hintLabel()->text(), QStringLiteral("1"));
        QCOMPARE(w.hintLabel()->toolTip(), QStringLiteral("   Increment number is  1   "));
        QCOMPARE(w.hintLabel()->accessibleName(),
                 QStringLiteral("The increment is 1: at every line each character of the answer "
                                "moves 1 forward, so A becomes B and 1 becomes 2."));
        QCOMPARE(w.game().state().lastKey, 0); // Space pressed the hint, not the game's Space
    }

    // The letter row is one stop of the walk, after Home (and the hint); the arrows move along
    // it, Space presses a key as a click would, and a click types as the keyboard's key does.
    void theLetterRowByKeyboard() {
        keys({Qt::Key_Return, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return,
              Qt::Key_Return});
        HorizontalWindow& w = app->horizontalWindow();
        waitActive(w);
        const LineGame& game = w.game();
        const auto line = [&](int l) {
            std::string s;
            for (int i = 0; i < 26; ++i)
                s += game.board()[game.geometry().lineStart(l) + i].letter;
            return s;
        };
        QCOMPARE(w.lineCounter()->text(), QStringLiteral("Line 1 of 11"));
        keys({Qt::Key_Tab, Qt::Key_Tab});
        QCOMPARE(focused(), w.letterKey('A'));
        QVERIFY(w.focusRing()->isVisible());
        key(Qt::Key_Right);
        QCOMPARE(focused(), w.letterKey('B'));
        const std::string before = line(0);
        key(Qt::Key_Space);
        const std::string after = line(0);
        QCOMPARE(std::count(after.begin(), after.end(), 'B'),
                 std::count(before.begin(), before.end(), 'B') + 1);
        QCOMPARE(game.state().lastKey, 0); // Space pressed the key, not the game's Space
        key(Qt::Key_Backspace);
        QCOMPARE(line(0), before);

        // A whole line of a letter the answer lacks, by mouse: the line checks itself.
        const std::string answer = game.state().answer;
        char absent = 'A';
        while (answer.find(absent) != std::string::npos)
            ++absent;
        for (int i = game.state().typedCount; i < static_cast<int>(answer.size()); ++i)
            QTest::mouseClick(w.letterKey(absent), Qt::LeftButton);
        QCOMPARE(game.checksMade(), 1);
        QCOMPARE(w.lineCounter()->text(), QStringLiteral("Line 2 of 11"));
        QCOMPARE(w.letterKey(absent)->accessibleName(), QStringLiteral("%1, absent").arg(absent));
        QCOMPARE(focused(), w.letterKey('B')); // a click leaves the focus where it was
        QTest::mouseClick(w.letterKey(absent), Qt::LeftButton);
        QTest::mouseClick(w.letterKeys().back(), Qt::LeftButton); // Backspace
        QCOMPARE(game.state().typedCount, 0);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), w.homeButton());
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
