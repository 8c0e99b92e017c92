// The screens reached from the home screen and back: levels, help pages, and a level's game.
#include "app/application.h"
#include "screens/levels/levelbutton.h"
#include "screens/widgets/picturebutton.h"
#include "tests/platform/recordingdisplay.h"
#include "tests/support/appfixture.h"
#include "tests/support/input.h"

#include <QTest>

#include <memory>
#include <vector>

using namespace lexora;

namespace {
using lexora::testing::RecordingSink;
} // namespace

class NavigationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::AppFixture> program;
    // Points into the application owned by program; init sets both before each test, and cleanup
    // destroys that application.
    Application* app = nullptr;

    void click(HomeItem item) { testing::clickShown(app->home().control(item)); }
    void click(QWidget* w) { testing::clickShown(w); }
    // An empty menu stage reads as PlayMenu, so the TopMenu checks pass only when the menu really
    // reports TopMenu.
    HomeStage stage() { return app->home().menu().stage().value_or(HomeStage::PlayMenu); }

  private slots:
    void init() {
        // A fresh fixture per test, so no screen, family choice or session state carries over from
        // the previous test.
        program = std::make_unique<testing::AppFixture>(3);
        app = program->app.get();
        app->start();
    }
    void cleanup() { program.reset(); }

    // Level button 10 starts the vertical game with a 10-character answer; Home then returns to
    // the top menu with the panel's vertical option turned off.
    void aLevelStartsItsGameAndHomeComesBack() {
        click(HomeItem::NormalFamily); // Normal Nuvo
        click(HomeItem::Levels);       // Levels
        LevelsWindow& levels = app->levels();
        QVERIFY(levels.isVisible());
        click(levels.levelButton(10)); // Vertical - Numbers - 10 digits
        QVERIFY(app->verticalWindow().isVisible());
        QCOMPARE(app->session().vertical().state().answer.size(), std::size_t(10));
        click(app->verticalWindow().homeButton());
        QVERIFY(app->home().isVisible());
        QCOMPARE(stage(), HomeStage::TopMenu);
        QVERIFY(!app->session().panel().options().vertical);
    }

    // The UFO family shows buttons up to 10, while button 11 exists but stays hidden.
    void ufoFamilyShowsTenLevels() {
        click(HomeItem::UfoFamily); // UFO Nuvo
        click(HomeItem::Levels);
        QVERIFY(app->levels().levelButton(10)->isVisible());
        QVERIFY(!app->levels().levelButton(11)->isVisible());
        click(app->levels().homeButton());
        QVERIFY(!app->levels().isVisible());
        QCOMPARE(stage(), HomeStage::TopMenu);
    }

    // The first help page depends on the family: 8 for UFO and 5 for Normal. Home leaves page 0
    // showing, and Next moves from page 5 to page 6.
    void howToPlayOpensTheFamilysFirstPage() {
        click(HomeItem::UfoFamily);
        click(HomeItem::HowToPlay); // How to Play
        QCOMPARE(app->help().visiblePage(), 8);
        click(app->help().page(8)->homeButton());
        QCOMPARE(app->help().visiblePage(), 0);
        QCOMPARE(stage(), HomeStage::TopMenu);
        click(HomeItem::NormalFamily);
        click(HomeItem::HowToPlay);
        QCOMPARE(app->help().visiblePage(), 5);
        click(app->help().page(5)->nextButton());
        QCOMPARE(app->help().visiblePage(), 6);
    }
};

QTEST_MAIN(NavigationTest)
#include "navigation_qtest.moc"
