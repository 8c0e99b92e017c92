/*
 * Checks each level button of the levels screen inside the whole started program, for both
 * families, a 26- or 20-column display, and Vertical left on or off: the options it leaves, the
 * board its game starts on and the length of its answer. Program repeats the home screen's family
 * and Levels pictures through the session, the levels window and the panel, and counts started
 * games by spying on routeTo. Other tests run a level's steps one at a time to see the order in
 * which they change the home length, check that hidden buttons do nothing and that Home clears
 * one-game options before signalling, and pin both list texts.
 */
#include "game/levels.h"
#include "rules/wordlist.h"
#include "screens/horizontal/horizontalwindow.h"
#include "screens/levels/levelbutton.h"
#include "screens/levels/levelswindow.h"
#include "screens/vertical/verticalwindow.h"
#include "screens/widgets/picturebutton.h"
#include "tests/support/appfixture.h"
#include "tools/script/scriptreport.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using namespace lexora;

namespace {

using lexora::testing::AppFixture;

// Any limit other than 20 gets the 1280-wide display; the table only uses 20 and 26.
DisplayMode displayOf(int maxLimit) {
    // A display 1024 pixels wide leaves 20 columns.
    return maxLimit == 20 ? DisplayMode{1024, 768, 32} : DisplayMode{1280, 1024, 32};
}

// The whole program, started, as the player finds it on the levels screen: a family chosen
// and the levels screen in front.
struct Program {
    // Members are initialised in declaration order, so the references come from fixture.app after
    // the fixture exists. The spy is attached before start() and chooseFamily run, so it sees
    // every routeTo the levels window emits from construction on.
    explicit Program(Family family, int maxLimit = 26)
        : fixture(7, displayOf(maxLimit)), app(*fixture.app), session(app.session()),
          levels(app.levels()), horizontalWindow(app.horizontalWindow()),
          verticalWindow(app.verticalWindow()), routes(&levels, &LevelsWindow::routeTo) {
        app.start();
        chooseFamily(family);
    }
    // What the family pictures of the home screen do, then its Levels picture.
    void chooseFamily(Family family) {
        session.setFamily(family);
        levels.showFamily(family);
        // Ufo is set to match the family on every call, so calling this again after Home, which
        // clears Ufo, turns it back on for a UFO family.
        session.runOptionCommand(family == Family::Ufo ? OptionCommand::UfoOn
                                                       : OptionCommand::UfoOff);
        levels.show();
    }
    OptionsPanel& panel() { return session.panel(); }
    const GameOptions& options() { return panel().options(); }
    // The games a level button started: the routes to a board.
    int starts() const {
        int n = 0;
        for (const QList<QVariant>& route : routes) {
            const auto to = route.at(0).value<Screen>();
            // Each route to either board adds one, the bool converting to 0 or 1.
            n += to == Screen::Horizontal || to == Screen::Vertical;
        }
        return n;
    }
    // These are the messages the fixture's sink recorded as shown; an empty list means the game
    // started without one.
    const std::vector<Message>& messages() const { return fixture.sink.shown; }

    AppFixture fixture;
    Application& app;
    GameSession& session;
    LevelsWindow& levels;
    HorizontalWindow& horizontalWindow;
    VerticalWindow& verticalWindow;
    QSignalSpy routes;
};

// Labels for the expected options. Reverse means words and reverse both on, LevelMove selects
// moveLeft or moveRight, and Step selects plus or superPlus. NoMove and NoStep expect both flags
// of their pair off.
enum Kind { Words, Reverse, Numbers, Alphabet, Extreme };
enum LevelMove { NoMove, Left, Right };
enum Step { NoStep, Plus, SuperPlus };

} // namespace

// Registered so the enums can serve as table columns.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(LevelMove)
Q_DECLARE_METATYPE(Step)

class LevelsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void levelStartsItsGame_data();
    void levelStartsItsGame();
    void stepOrderShowsInTheLength_data();
    void stepOrderShowsInTheLength();
    void hiddenButtonOfUfoFamilyDoesNothing();
    void homeClearsOneGameOptionsBeforeSignalling();
    void homeWithNothingSetChangesNothing();
    void familyPicksListAndButtons();
    void listTextsAreExact();
};

// Every level from a fresh program: the options it leaves and the board its game runs on.
// Columns: family, level, display limit, Vertical already on before the click, then what the
// start finds: kind, vertical, move, increment, longest length.
void LevelsWindowTest::levelStartsItsGame_data() {
    // family is the integer the rows use: 0 before any choice, 1 for the normal table and 2 for
    // UFO.
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("verticalBefore");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<LevelMove>("move");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("maxLength");

    // One row per level; the family, display limit and verticalBefore are added as each table is
    // turned into test rows.
    struct Row {
        int level;
        Kind kind;
        bool vertical;
        LevelMove move;
        Step step;
        int maxLength;
    };
    const Row normal[] = {
        {1, Words, false, NoMove, NoStep, 3},        {2, Reverse, false, NoMove, NoStep, 3},
        {3, Numbers, false, NoMove, NoStep, 5},      {4, Numbers, false, NoMove, NoStep, 10},
        {5, Numbers, false, NoMove, NoStep, 20},     {6, Alphabet, false, NoMove, NoStep, 26},
        {7, Extreme, false, NoMove, NoStep, 26},     {8, Numbers, false, Left, NoStep, 10},
        {9, Numbers, false, Right, NoStep, 10},      {10, Numbers, true, NoMove, NoStep, 10},
        {11, Numbers, true, Left, NoStep, 10},       {12, Numbers, true, Right, NoStep, 10},
        {13, Numbers, false, Left, NoStep, 20},      {14, Numbers, false, Right, NoStep, 20},
        {15, Alphabet, true, NoMove, NoStep, 16},    {16, Extreme, true, NoMove, NoStep, 16},
        {17, Numbers, false, NoMove, Plus, 10},      {18, Numbers, false, NoMove, Plus, 20},
        {19, Alphabet, false, NoMove, Plus, 26},     {20, Numbers, true, NoMove, Plus, 10},
        {21, Numbers, false, NoMove, SuperPlus, 10}, {22, Numbers, false, NoMove, SuperPlus, 20},
        {23, Numbers, false, Left, Plus, 10},        {24, Numbers, false, Right, Plus, 10},
        {25, Alphabet, false, Left, Plus, 10},       {26, Alphabet, false, Right, Plus, 10},
        {27, Numbers, true, Left, Plus, 10},         {28, Numbers, true, Right, Plus, 10},
        {29, Numbers, false, Left, SuperPlus, 10},   {30, Numbers, false, Right, SuperPlus, 10},
        {31, Alphabet, false, Left, SuperPlus, 10},  {32, Alphabet, false, Right, SuperPlus, 10},
        {33, Numbers, true, Left, SuperPlus, 10},    {34, Numbers, true, Right, SuperPlus, 10},
    };
    // The normal table runs on a 26-column display with Vertical left off.
    for (const Row& r : normal)
        QTest::addRow("normal %d", r.level) << 1 << r.level << 26 << false << r.kind << r.vertical
                                            << r.move << r.step << r.maxLength;
    // The UFO table has ten levels, in pairs of the same kind and length, first horizontal, then
    // vertical.
    const Row ufo[] = {
        {1, Words, false, NoMove, NoStep, 3},   {2, Words, true, NoMove, NoStep, 3},
        {3, Words, false, NoMove, NoStep, 5},   {4, Words, true, NoMove, NoStep, 5},
        {5, Numbers, false, NoMove, NoStep, 3}, {6, Numbers, true, NoMove, NoStep, 3},
        {7, Numbers, false, NoMove, NoStep, 4}, {8, Numbers, true, NoMove, NoStep, 4},
        {9, Numbers, false, NoMove, NoStep, 5}, {10, Numbers, true, NoMove, NoStep, 5},
    };
    for (const Row& r : ufo)
        QTest::addRow("ufo %d", r.level) << 2 << r.level << 26 << false << r.kind << r.vertical
                                         << r.move << r.step << r.maxLength;

    // The bound follows the display: 20 columns on small screens.
    const Row bound[] = {{6, Alphabet, false, NoMove, NoStep, 20},
                         {7, Extreme, false, NoMove, NoStep, 20},
                         {19, Alphabet, false, NoMove, Plus, 20}};
    // Levels 6, 7 and 19 ask for 26 and get the 20 the small display allows.
    for (const Row& r : bound)
        QTest::addRow("normal %d, 20 columns", r.level)
            << 1 << r.level << 20 << false << r.kind << r.vertical << r.move << r.step
            << r.maxLength;
    // Before any family is picked (0) the normal table serves.
    QTest::addRow("no family, level 11")
        << 0 << 11 << 26 << false << Numbers << true << Left << NoStep << 10;
    // A recipe that does not name Vertical keeps a Vertical the player left on (ticked on the
    // panel, then Home): the game goes to the vertical board, and the lengths are those its
    // bound allows; the recipes that ask for 20 digits get the column's 16.
    QTest::addRow("normal 6, vertical on")
        << 1 << 6 << 26 << true << Alphabet << true << NoMove << NoStep << 16;
    // Level 1 keeps its length of 3 when it runs on the vertical board.
    QTest::addRow("normal 1, vertical on")
        << 1 << 1 << 26 << true << Words << true << NoMove << NoStep << 3;
    const Row cut[] = {{5, Numbers, true, NoMove, NoStep, 16},
                       {13, Numbers, true, Left, NoStep, 16},
                       {14, Numbers, true, Right, NoStep, 16},
                       {18, Numbers, true, NoMove, Plus, 16},
                       {22, Numbers, true, NoMove, SuperPlus, 16}};
    for (const Row& r : cut)
        QTest::addRow("normal %d, vertical on: 20 digits cut to 16", r.level)
            << 1 << r.level << 26 << true << r.kind << r.vertical << r.move << r.step
            << r.maxLength;
}

void LevelsWindowTest::levelStartsItsGame() {
    QFETCH(int, family);
    QFETCH(int, level);
    QFETCH(int, limit);
    QFETCH(bool, verticalBefore);
    QFETCH(Kind, kind);
    QFETCH(bool, vertical);
    QFETCH(LevelMove, move);
    QFETCH(Step, step);
    QFETCH(int, maxLength);

    // The int column is cast straight to Family, so 0 runs with no family chosen.
    Program program(static_cast<Family>(family), limit);
    if (verticalBefore) {
        // Custom, Vertical ticked on the panel, Home (which keeps it), Levels again.
        program.app.go(Screen::Horizontal);
        static_cast<QAbstractButton*>(program.horizontalWindow.control(Control::Vertical))->click();
        QVERIFY(program.options().vertical);
        // Home hides the board; chooseFamily then repeats the family pictures and Levels, as a
        // player coming back would.
        program.horizontalWindow.homeButton()->click();
        QVERIFY(!program.horizontalWindow.isVisible());
        program.chooseFamily(static_cast<Family>(family));
        QVERIFY(program.options().vertical);
    }
    program.levels.levelButton(level)->click();

    const GameOptions& o = program.options();
    // Exactly one route to a board, so the level started a single game.
    QCOMPARE(program.starts(), 1);
    // Every flag is compared both ways, so an option the level should turn off but leaves on fails
    // as surely as one it fails to turn on.
    QCOMPARE(o.words, kind == Words || kind == Reverse);
    QCOMPARE(o.reverse, kind == Reverse);
    QCOMPARE(o.numbers, kind == Numbers);
    QCOMPARE(o.alphabet, kind == Alphabet);
    QCOMPARE(o.extreme, kind == Extreme);
    QCOMPARE(o.vertical, vertical);
    QCOMPARE(o.ufo, family == 2);
    QCOMPARE(o.moveLeft, move == Left);
    QCOMPARE(o.moveRight, move == Right);
    QCOMPARE(o.plus, step == Plus);
    QCOMPARE(o.superPlus, step == SuperPlus);
    QCOMPARE(o.maxLength, maxLength);

    // The game is on the board Vertical selects, with an answer of the length set.
    LineGame& played = vertical ? program.session.vertical() : program.session.horizontal();
    LineGame& other = vertical ? program.session.horizontal() : program.session.vertical();
    QVERIFY(played.started());
    QVERIFY(!other.started());
    QCOMPARE(program.verticalWindow.isVisible(), vertical);
    QCOMPARE(program.horizontalWindow.isVisible(), !vertical);
    const int answer = static_cast<int>(played.state().answer.size());
    // A words answer may be any length from the options' minLength up to the expected maxLength;
    // every other kind must fill it exactly.
    if (kind == Words || kind == Reverse) {
        QVERIFY2(answer >= o.minLength && answer <= maxLength, played.state().answer.c_str());
    } else {
        QCOMPARE(answer, maxLength);
    }
    QVERIFY(program.messages().empty());
    // The board comes in front; the levels screen stays where it was, behind it.
    QVERIFY(program.levels.isVisible());
}

// The home screen's length label follows every change of the longest length, so step by step it
// shows the order in which a recipe's steps run: level 10 sets 10 digits and then goes vertical
// (no cut), level 15 goes vertical first (26 cut to 16) and then asks for 16 (no change), level
// 20 goes vertical before it asks for 10.
void LevelsWindowTest::stepOrderShowsInTheLength_data() {
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("labels");
    QTest::newRow("normal 10") << 1 << 10 << QList<int>{26, 10};
    QTest::newRow("normal 15") << 1 << 15 << QList<int>{26, 16};
    QTest::newRow("normal 20") << 1 << 20 << QList<int>{26, 16, 10};
    // UFO level 4 changes the length only once, to 5.
    QTest::newRow("ufo 4") << 2 << 4 << QList<int>{5};
}

void LevelsWindowTest::stepOrderShowsInTheLength() {
    QFETCH(int, family);
    QFETCH(int, level);
    QFETCH(QList<int>, labels);
    Program program(static_cast<Family>(family));
    QList<int> shown;
    // Starts from the length the home screen shows before any step runs.
    int last = program.panel().homeLength();
    // The level's steps come from the family's table, with level - 1 as its zero-based index, and
    // each runs alone through a one-element span. A length is recorded only when it differs from
    // the last one, so steps that leave it alone add nothing: normal level 20 goes from 26 to 16
    // when Vertical comes on, then to 10.
    for (const LevelStep& step :
         levelsOfFamily(static_cast<Family>(family))[static_cast<std::size_t>(level - 1)].steps) {
        runLevelSteps(program.panel(), {&step, 1});
        if (program.panel().homeLength() != last) shown << (last = program.panel().homeLength());
    }
    QCOMPARE(shown, labels);
}

// The UFO family shows ten buttons, so 11 and those beyond are hidden. Clicking three of them must
// route nowhere, change no option and start no game.
void LevelsWindowTest::hiddenButtonOfUfoFamilyDoesNothing() {
    Program program(Family::Ufo);
    QVERIFY(program.levels.levelButton(10)->isVisibleTo(&program.levels));
    QVERIFY(!program.levels.levelButton(11)->isVisibleTo(&program.levels));
    const std::string before = script::panelReport(program.panel());
    for (int level : {11, 22, 34})
        program.levels.levelButton(level)->click();
    QCOMPARE(program.routes.count(), 0);
    QCOMPARE(script::panelReport(program.panel()), before);
    QVERIFY(!program.session.horizontal().started());
    QVERIFY(!program.session.vertical().started());
}

// Turns on several one-game options and sets a length of 5 before pressing Home on the levels
// screen.
void LevelsWindowTest::homeClearsOneGameOptionsBeforeSignalling() {
    Program program(Family::Normal);
    OptionsPanel& panel = program.panel();
    panel.runOptionCommand(OptionCommand::SelectNumbers);
    panel.runOptionCommand(OptionCommand::VerticalOn);
    panel.runOptionCommand(OptionCommand::UfoOn);
    panel.runOptionCommand(OptionCommand::MoveRightOn);
    panel.runOptionCommand(OptionCommand::SuperPlusOn);
    panel.setValue(Control::MaxLength, 5);

    GameOptions atSignal;
    // The lambda copies the options at the moment routeTo fires, so the loop below checks them
    // both at the signal and afterwards; the clearing has to be done before Home is announced.
    connect(&program.levels, &LevelsWindow::routeTo, this, [&] { atSignal = panel.options(); });
    program.levels.homeButton()->click();

    QCOMPARE(program.routes.count(), 1);
    QCOMPARE(program.routes.at(0).at(0).value<Screen>(), Screen::Home);
    QVERIFY(!program.levels.isVisible());
    for (const GameOptions& o : {atSignal, panel.options()}) {
        QVERIFY(!o.moveRight && !o.moveLeft && !o.plus && !o.superPlus && !o.ufo && !o.vertical);
        // The kind stays; the horizontal length rules for Numbers without UFO apply again.
        QVERIFY(o.numbers);
        // With Ufo and Vertical off, Numbers is back on a bound of 26, and the length of 5 set
        // earlier is replaced by that bound.
        QCOMPARE(o.maxLengthMax, 26);
        QCOMPARE(o.maxLength, 26);
    }
    QCOMPARE(program.starts(), 0);
}

// When none of those options is on, Home still routes once and hides the screen, but leaves the
// report, the length of 7 included, exactly as it was.
void LevelsWindowTest::homeWithNothingSetChangesNothing() {
    Program program(Family::Normal);
    program.panel().setValue(Control::MaxLength, 7);
    const std::string before = script::panelReport(program.panel());
    program.levels.homeClick();
    QCOMPARE(program.routes.count(), 1);
    QCOMPARE(script::panelReport(program.panel()), before);
    QVERIFY(!program.levels.isVisible());
}

void LevelsWindowTest::familyPicksListAndButtons() {
    Program program(Family::Normal);
    LevelsWindow& w = program.levels;
    // The buttons showing, as their captions.
    const auto shownButtons = [&w] {
        QStringList shown;
        for (int i = 1; i <= LevelsWindow::LevelCount; ++i)
            if (w.levelButton(i)->isVisible()) shown << w.levelButton(i)->text();
        return shown;
    };
    const auto levelCaptions = [](int n) {
        QStringList captions;
        for (int i = 1; i <= n; ++i)
            captions << QStringLiteral("Level %1").arg(i);
        return captions;
    };
    // Normal, UFO, then Normal again, so switching back must bring back the normal list and all 34
    // buttons.
    for (Family family : {Family::Normal, Family::Ufo, Family::Normal}) {
        w.showFamily(family);
        const bool ufo = family == Family::Ufo;
        QCOMPARE(w.normalList()->isVisible(), !ufo);
        QCOMPARE(w.ufoList()->isVisible(), ufo);
        QCOMPARE(shownButtons(), levelCaptions(ufo ? 10 : 34));
    }
    // The list texts end their lines with CRLF, while QPlainTextEdit gives back plain text with
    // bare newlines, so the expected text is converted before comparing.
    const auto shownText = [](const std::string& crlf) {
        return QString::fromStdString(crlf).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    QCOMPARE(w.normalList()->toPlainText(), shownText(normalLevelListText()));
    QCOMPARE(w.ufoList()->toPlainText(), shownText(ufoLevelListText()));
}

// Pins both texts character for character, CRLF line ends and spacing included, so any change to
// the lists shows up here.
void LevelsWindowTest::listTextsAreExact() {
    const std::string normal =
        "        1. Words         - Play this mode to know the game.\r\n"
        "        2. Reverse Words - Play this mode to know the game.\r\n"
        "\r\n"
        "        3. Numbers  -  5 digits\r\n"
        "        4. Numbers  - 10 digits\r\n"
        "        5. Numbers  - 20 digits\r\n"
        "        6. Alphabet - 20/26 digits\r\n"
        "        7. Extreme  - 20/26 digits\r\n"
        "\r\n"
        "        8. Numbers  - Move Left  - 10 digits\r\n"
        "        9. Numbers  - Move Right - 10 digits\r\n"
        "\r\n"
        "      10. Vertical - Numbers - 10 digits\r\n"
        "      11. Vertical - Numbers - Move Up   - 10 digits\r\n"
        "      12. Vertical - Numbers - Move Down - 10 digits\r\n"
        "\r\n"
        "      13. Numbers  - Move Left  - 20 digits\r\n"
        "      14. Numbers  - Move Right - 20 digits\r\n"
        "\r\n"
        "      15. Vertical - Alphabet - 16 digits\r\n"
        "      16. Vertical - Extreme  - 16 digits\r\n"
        "\r\n"
        "      17. Plus - Numbers  - 10 digits\r\n"
        "      18. Plus - Numbers  - 20 digits\r\n"
        "      19. Plus - Alphabet - 20/26 digits\r\n"
        "\r\n"
        "      20. Plus - Vertical - Numbers  - 10 digits\r\n"
        "\r\n"
        "      21. Super Plus - Numbers - 10 digits\r\n"
        "      22. Super Plus - Numbers - 20 digits\r\n"
        "\r\n"
        "      23. Plus - Numbers  - Move Left   - 10 digits\r\n"
        "      24. Plus - Numbers  - Move Right  - 10 digits\r\n"
        "\r\n"
        "      25. Plus - Alphabet - Move Left   - 10 digits\r\n"
        "      26. Plus - Alphabet - Move Right  - 10 digits\r\n"
        "\r\n"
        "      27. Plus - Vertical - Numbers - Move Up   - 10 digits\r\n"
        "      28. Plus - Vertical - Numbers - Move Down - 10 digits\r\n"
        "\r\n"
        "      29. Super Plus - Numbers  - Move Left   - 10 digits\r\n"
        "      30. Super Plus - Numbers  - Move Right  - 10 digits\r\n"
        "\r\n"
        "      31. Super Plus - Alphabet - Move Left   - 10 digits\r\n"
        "      32. Super Plus - Alphabet - Move Right  - 10 digits\r\n"
        "\r\n"
        "      33. Super Plus - Vertical - Numbers - Move Up  - 10 digits\r\n"
        "      34. Super Plus - Vertical - Numbers - Move Down - 10 digits\r\n";
    const std::string ufo = "       1. UFO - Words   -  3 digits\r\n"
                            "       2. UFO - Words   -  Vertical -  3 digits\r\n"
                            "\r\n"
                            "       3. UFO - Words   -  3 to 5 digits\r\n"
                            "       4. UFO - Words   -  Vertical -  3 to 5 digits\r\n"
                            "\r\n"
                            "       5. UFO - Numbers -  3 digits\r\n"
                            "       6. UFO - Numbers -  Vertical - 3 digits\r\n"
                            "\r\n"
                            "       7. UFO - Numbers -  4 digits\r\n"
                            "       8. UFO - Numbers -  Vertical - 4 digits\r\n"
                            "\r\n"
                            "       9. UFO - Numbers -  5 digits\r\n"
                            "     10. UFO - Numbers -  Vertical - 5 digits\r\n";
    QCOMPARE(normalLevelListText(), normal);
    QCOMPARE(ufoLevelListText(), ufo);
}

// QTEST_MAIN provides the QApplication the windows need.
QTEST_MAIN(LevelsWindowTest)
#include "levelswindow_qtest.moc"
