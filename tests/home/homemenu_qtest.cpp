// The home screen's menu without any window: which pictures each choice shows, the commands it
// sends to the options panel, the Length row, and where each picture leads.
#include "game/homemenu.h"
#include "tests/support/recordingsink.h"
#include "tools/script/scriptreport.h"

#include <QStringList>
#include <QTest>

#include <memory>
#include <vector>

using namespace lexora;

// Registers HomeItem with Qt's meta-type system, which QTest::addColumn<HomeItem> and QFETCH need
// before a data row can carry a picture.
Q_DECLARE_METATYPE(lexora::HomeItem)

namespace {

using lexora::testing::RecordingSink;

// A session with its home menu, recording everything the menu asks of the rest of the program.
struct Home {
    // Every hook is replaced by a lambda that writes into the recording lists below.
    // setOnScreen(true) comes last, so whatever it triggers already finds those lambdas in place.
    // The default maxLimit of 26 is the length a Numbers game on the horizontal board shows in
    // these tests.
    explicit Home(int maxLimit = 26) : session(sink, maxLimit, 3), menu(session) {
        session.panel().setWindowOnScreen(false); // start-up leaves the board window hidden
        HomeMenu::Hooks& h = menu.hooks();
        h.setCellFace = [this](const std::string& face) { faces << QString::fromStdString(face); };
        h.familyChosen = [this](Family family) { families.push_back(family); };
        h.showLevels = [this] { led << QStringLiteral("levels"); };
        h.showCustom = [this] { led << QStringLiteral("custom"); };
        h.showHelp = [this](int page) { led << QStringLiteral("help %1").arg(page); };
        h.bringToFront = [this] { led << QStringLiteral("front"); };
        h.hideScreen = [this] { led << QStringLiteral("hidden"); };
        // The suffix is read from the options at the moment of the call. A length shown before
        // Vertical is set records as "16", and the same length after it as "16 vertical", which is
        // how verticalBoardShowsSixteenFirst sees the order of the two changes.
        h.lengthShown = [this](int n) {
            lengths << QStringLiteral("%1%2").arg(n).arg(options().vertical ? " vertical" : "");
        };
        // Play and Quit are answered by the options panel, so their hooks are set on the panel
        // rather than on the menu; both still land in the same led list as the menu's own
        // destinations.
        session.panel().hooks().showBoardAndStart = [this] { led << QStringLiteral("play"); };
        session.panel().hooks().quitGame = [this] { led << QStringLiteral("quit"); };
        menu.setOnScreen(true);
    }

    // Each call goes back to the panel, so a check made after a click sees what that click's
    // commands left.
    const GameOptions& options() { return session.panel().options(); }
    // Clicks in the order given. The menu ignores an item that is hidden when its turn comes, as
    // normalFamilyWalk shows, so a wrong sequence only shows up in the later checks.
    void clicks(std::initializer_list<HomeItem> items) {
        for (HomeItem item : items)
            menu.click(item);
    }
    // Walks every HomeItem index from 0 below HomeItemCount and keeps the names of the visible
    // ones, so the result is always in enum order and the expected lists must be written in that
    // order too.
    QStringList shown() const {
        QStringList names;
        for (int i = 0; i < HomeItemCount; ++i)
            if (menu.visible(static_cast<HomeItem>(i)))
                names << QString::fromUtf8(homeItemName(static_cast<HomeItem>(i)).data());
        return names;
    }

    // Members are built in declaration order, and session takes sink while menu takes session, so
    // these three must stay in this order.
    RecordingSink sink;
    GameSession session;
    HomeMenu menu;
    // faces gets every face name passed to setCellFace, led every place the menu or panel leads to
    // ("levels", "help 5", "play", "front" and so on), and lengths every number the Length row
    // shows.
    QStringList faces, led, lengths;
    std::vector<Family> families;
};

// The names shown() returns at each of the first three stages, in enum order; Image14 stays shown
// at both the mode and the board stage.
const QStringList TopMenu = {"Image10", "Image11", "Image13"};
const QStringList ModeMenu = {"Image1", "Image2",  "Image3",  "Image4", "Image5",
                              "Image7", "Image14", "Image16", "Image17"};
const QStringList BoardMenu = {"Image8", "Image9", "Image14"};

} // namespace

class HomeMenuTest : public QObject {
    Q_OBJECT
  private slots:
    void normalFamilyWalk();
    void ufoFamilyWalk();
    void orientationSetsTheFace_data();
    void orientationSetsTheFace();
    void maximumCaptionOnlyForWords_data();
    void maximumCaptionOnlyForWords();
    void lengthRowLimits();
    void lengthAboveTheBoundComesDownToIt();
    void verticalBoardShowsSixteenFirst_data();
    void verticalBoardShowsSixteenFirst();
    void lengthFollowsEveryChange();
    void homeKeepsTheKindAlreadyChosen();
    void howToPlayOpensTheFamilyPage_data();
    void howToPlayOpensTheFamilyPage();
    void levelsAndCustomLeaveWithThePlainFace();
    void quitEndsTheProgram();
};

// Walks the Normal family through every stage to Play, checking the pictures, stage, background
// and options after each click.
void HomeMenuTest::normalFamilyWalk() {
    Home h;
    QCOMPARE(h.shown(), TopMenu);
    QCOMPARE(h.menu.stage(), HomeStage::TopMenu);
    QCOMPARE(h.menu.family(), Family::Unchosen);
    // Hidden pictures take no clicks.
    h.menu.click(HomeItem::Play);
    QVERIFY(h.led.isEmpty());

    h.menu.click(HomeItem::NormalFamily);
    QCOMPARE(h.shown(), ModeMenu);
    QCOMPARE(h.menu.stage(), HomeStage::ModeMenu);
    QCOMPARE(h.menu.family(), Family::Normal);
    QVERIFY(h.families == std::vector<Family>{Family::Normal});
    QVERIFY(!h.options().ufo);
    QVERIFY(h.faces.isEmpty()); // the Normal family sets its face at the orientation stage

    h.menu.click(HomeItem::Numbers);
    QCOMPARE(h.shown(), BoardMenu);
    // The background is grey up to the board stage and turns dark grey at the orientation stage.
    QCOMPARE(h.menu.background(), HomeGrey);
    QVERIFY(h.options().numbers);

    h.menu.click(HomeItem::HorizontalBoard);
    QCOMPARE(h.menu.stage(), HomeStage::OrientationMenu);
    QCOMPARE(h.shown(),
             (QStringList{"Image15", "Image18", "Image19", "Image20", "Image21", "Image22",
                          "Image23", "Image24", "Shape1", "lblLength", "cmdLeft", "cmdRight"}));
    QCOMPARE(h.menu.background(), HomeDarkGrey);
    QVERIFY(!h.options().vertical);
    // This is the Home default maxLimit of 26, the length a Numbers game on the horizontal board
    // starts with here.
    QCOMPARE(h.menu.shownLength(), 26);

    h.menu.click(HomeItem::OrientLeft);
    QCOMPARE(h.menu.stage(), HomeStage::PlayMenu);
    QCOMPARE(h.shown(), (QStringList{"Image12", "Image15", "lblLength", "cmdLeft", "cmdRight"}));
    QCOMPARE(h.faces, QStringList{"SlantLT"});

    h.menu.click(HomeItem::Play);
    // Play leaves only itself behind, on a screen that the start hides.
    QCOMPARE(h.shown(), QStringList{"Image12"});
    QCOMPARE(h.led, QStringList{"play"});

    // Whatever was left showing, the next visit starts at the first menu.
    h.menu.resetHomeToTopMenu();
    QCOMPARE(h.shown(), TopMenu);
    QCOMPARE(h.menu.background(), HomeGrey);
    // Resetting also brings the screen to the front, which is the last thing it records.
    QCOMPARE(h.led.last(), QStringLiteral("front"));
}

// Follows the UFO family from the first menu to Play, checking that its face is set once, at the
// family choice, and that the vertical board keeps the ufo and words options on.
void HomeMenuTest::ufoFamilyWalk() {
    Home h;
    h.menu.click(HomeItem::UfoFamily);
    QCOMPARE(h.shown(), ModeMenu);
    QCOMPARE(h.menu.family(), Family::Ufo);
    QVERIFY(h.families == std::vector<Family>{Family::Ufo});
    QVERIFY(h.options().ufo);
    // UFO games are always read in the plain face.
    QCOMPARE(h.faces, QStringList{"Times New Roman"});

    h.menu.click(HomeItem::WordsNormal);
    QCOMPARE(h.shown(), BoardMenu);

    // No orientation stage: the board leads straight to Play.
    h.menu.click(HomeItem::VerticalBoard);
    QCOMPARE(h.menu.stage(), HomeStage::PlayMenu);
    QCOMPARE(h.shown(),
             (QStringList{"Image12", "Image15", "Label1", "lblLength", "cmdLeft", "cmdRight"}));
    QCOMPARE(h.menu.background(), HomeDarkGrey);
    QVERIFY(h.options().vertical && h.options().ufo && h.options().words);

    h.menu.click(HomeItem::Play);
    QCOMPARE(h.led, QStringList{"play"});
    QCOMPARE(h.faces.size(), 1);
}

// Pairs each orientation picture with the face name setCellFace must receive for it.
void HomeMenuTest::orientationSetsTheFace_data() {
    QTest::addColumn<HomeItem>("picture");
    QTest::addColumn<QString>("face");
    QTest::newRow("PLAIN") << HomeItem::OrientPlain << "Times New Roman";
    QTest::newRow("Left") << HomeItem::OrientLeft << "SlantLT";
    QTest::newRow("Right") << HomeItem::OrientRight << "SlantRT";
    QTest::newRow("UP") << HomeItem::OrientUp << "SlantUP";
    QTest::newRow("MIXED") << HomeItem::OrientMixed << "SlantMX";
    QTest::newRow("MIRROR") << HomeItem::OrientMirror << "SlantMR";
}

void HomeMenuTest::orientationSetsTheFace() {
    QFETCH(HomeItem, picture);
    QFETCH(QString, face);
    Home h;
    // The words kind and the horizontal board lead to the orientation stage, where the picture
    // under test is the fourth click.
    h.clicks({HomeItem::NormalFamily, HomeItem::WordsNormal, HomeItem::HorizontalBoard, picture});
    QCOMPARE(h.faces, QStringList{face});
    QCOMPARE(h.menu.stage(), HomeStage::PlayMenu);
}

void HomeMenuTest::maximumCaptionOnlyForWords_data() {
    QTest::addColumn<HomeItem>("kind");
    QTest::addColumn<bool>("maximum");
    QTest::newRow("Words Normal") << HomeItem::WordsNormal << true;
    QTest::newRow("Words Reverse") << HomeItem::WordsReverse << true;
    QTest::newRow("Numbers") << HomeItem::Numbers << false;
    QTest::newRow("Alphabet") << HomeItem::Alphabet << false;
    QTest::newRow("Extreme") << HomeItem::Extreme << false;
}

// The UFO family is used because its board choice goes straight to PlayMenu, where the caption's
// visibility is decided.
void HomeMenuTest::maximumCaptionOnlyForWords() {
    QFETCH(HomeItem, kind);
    QFETCH(bool, maximum);
    // A fresh Home for each board, so the first board's clicks cannot leave the menu at a later
    // stage for the second.
    for (const HomeItem board : {HomeItem::HorizontalBoard, HomeItem::VerticalBoard}) {
        Home h;
        h.clicks({HomeItem::UfoFamily, kind, board});
        QCOMPARE(h.menu.visible(HomeItem::MaximumCaption), maximum);
        // Play takes the whole Length row away, the caption with it.
        h.menu.click(HomeItem::Play);
        QVERIFY(!h.menu.visible(HomeItem::MaximumCaption));
    }
}

void HomeMenuTest::lengthRowLimits() {
    Home h;
    h.clicks({HomeItem::NormalFamily, HomeItem::WordsNormal, HomeItem::HorizontalBoard,
              HomeItem::OrientPlain});
    // A words game shows 3 right after the orientation is picked.
    QCOMPARE(h.menu.shownLength(), 3);
    // Three is the floor.
    h.menu.click(HomeItem::LengthDown);
    QCOMPARE(h.menu.shownLength(), 3);
    QCOMPARE(h.options().maxLength, 3);

    // Up to the bound the kind allows (14 for words), each step written to the options.
    for (int i = 0; i < 11; ++i)
        h.menu.click(HomeItem::LengthUp);
    // Eleven up clicks from 3 reach exactly 14, and the twelfth, just below, proves the bound
    // holds.
    QCOMPARE(h.menu.shownLength(), 14);
    QCOMPARE(h.options().maxLength, 14);
    h.menu.click(HomeItem::LengthUp);
    QCOMPARE(h.menu.shownLength(), 14);
    QCOMPARE(h.options().maxLength, 14);

    h.menu.click(HomeItem::LengthDown);
    QCOMPARE(h.menu.shownLength(), 13);
    QCOMPARE(h.options().maxLength, 13);
}

void HomeMenuTest::lengthAboveTheBoundComesDownToIt() {
    Home h;
    h.clicks({HomeItem::NormalFamily, HomeItem::Numbers, HomeItem::HorizontalBoard,
              HomeItem::OrientPlain});
    QCOMPARE(h.menu.shownLength(), 26);
    // The bound drops under the shown number without the number following (the record is
    // written past the panel's reactions).
    h.session.panel().record().maxLengthMax = 20;
    h.menu.click(HomeItem::LengthUp);
    QCOMPARE(h.menu.shownLength(), 26);
    h.menu.click(HomeItem::LengthDown);
    QCOMPARE(h.menu.shownLength(), 20); // straight to the bound, not 25
    QCOMPARE(h.options().maxLength, 20);
}

// Columns are the display limit given to Home, maxLength after the family and Numbers are chosen,
// and the lengths recorded from the VerticalBoard click onward.
void HomeMenuTest::verticalBoardShowsSixteenFirst_data() {
    QTest::addColumn<HomeItem>("family");
    QTest::addColumn<int>("maxLimit");
    QTest::addColumn<int>("before");
    QTest::addColumn<QStringList>("lengths");
    // Before the board's rules run the number is already what a column holds; then it follows
    // the rules, which with UFO go on down to 11.
    QTest::newRow("Normal, 20 columns")
        << HomeItem::NormalFamily << 20 << 20 << QStringList{"16", "16 vertical"};
    QTest::newRow("UFO, 26 columns")
        << HomeItem::UfoFamily << 26 << 21 << QStringList{"16", "16 vertical", "11 vertical"};
}

void HomeMenuTest::verticalBoardShowsSixteenFirst() {
    QFETCH(HomeItem, family);
    QFETCH(int, maxLimit);
    QFETCH(int, before);
    QFETCH(QStringList, lengths);
    // maxLimit sets how many columns the session allows, which is why the Normal row starts at 20
    // rather than 26.
    Home h(maxLimit);
    h.clicks({family, HomeItem::Numbers});
    QCOMPARE(h.options().maxLength, before);
    // Cleared so that only the lengths shown from the VerticalBoard click onward are compared.
    h.lengths.clear();
    h.menu.click(HomeItem::VerticalBoard);
    QCOMPARE(h.lengths, lengths);
    QCOMPARE(h.menu.shownLength(), h.options().maxLength);
}

// The panel's values are set directly, with no menu click, and the Length row still follows. It
// shows 26 for Numbers, 9 after MaxLength is set, and 21 once Ufo is switched on, so the shown
// number comes from the panel's result after each change.
void HomeMenuTest::lengthFollowsEveryChange() {
    Home h;
    // Changes made elsewhere, while the home screen is not showing.
    h.session.panel().setValue(Control::Numbers, 1);
    QCOMPARE(h.menu.shownLength(), 26);
    h.session.panel().setValue(Control::MaxLength, 9);
    QCOMPARE(h.menu.shownLength(), 9);
    h.session.panel().setValue(Control::Ufo, 1);
    QCOMPARE(h.menu.shownLength(), 21);
}

// Home from the board stage returns to the top menu, records only "front", and keeps the kind
// picked so far.
void HomeMenuTest::homeKeepsTheKindAlreadyChosen() {
    Home h;
    h.clicks({HomeItem::NormalFamily, HomeItem::Alphabet, HomeItem::Home});
    QCOMPARE(h.shown(), TopMenu);
    QCOMPARE(h.led, QStringList{"front"});
    QVERIFY(h.options().alphabet);
    // A later choice overrides it through the panel's rules.
    h.clicks({HomeItem::NormalFamily, HomeItem::WordsReverse});
    QVERIFY(h.options().words && h.options().reverse && !h.options().alphabet);
}

void HomeMenuTest::howToPlayOpensTheFamilyPage_data() {
    QTest::addColumn<HomeItem>("family");
    QTest::addColumn<QString>("page");
    QTest::newRow("Normal") << HomeItem::NormalFamily << "help 5";
    QTest::newRow("UFO") << HomeItem::UfoFamily << "help 8";
}

// The help page is recorded before "hidden", and the menu ends off screen with HowToPlay no longer
// visible.
void HomeMenuTest::howToPlayOpensTheFamilyPage() {
    QFETCH(HomeItem, family);
    QFETCH(QString, page);
    Home h;
    h.clicks({family, HomeItem::HowToPlay});
    QCOMPARE(h.led, (QStringList{page, "hidden"}));
    QVERIFY(!h.menu.visible(HomeItem::HowToPlay));
    QVERIFY(!h.menu.onScreen());
}

// Runs once for Levels and once for Custom, each in a fresh Home after the Normal family choice.
// panelReport is compared as one whole text, so an option change of any kind fails the check.
void HomeMenuTest::levelsAndCustomLeaveWithThePlainFace() {
    for (const auto& [picture, screen] :
         {std::pair{HomeItem::Levels, "levels"}, {HomeItem::Custom, "custom"}}) {
        Home h;
        h.menu.click(HomeItem::NormalFamily);
        const std::string before = script::panelReport(h.session.panel());
        h.menu.click(picture);
        QCOMPARE(h.faces, QStringList{"Times New Roman"});
        QCOMPARE(h.led, (QStringList{screen, "hidden"}));
        QCOMPARE(script::panelReport(h.session.panel()), before); // no option changes on the way
    }
}

// Quit reaches the panel's quitGame hook and nothing else is recorded.
void HomeMenuTest::quitEndsTheProgram() {
    Home h;
    h.menu.click(HomeItem::Quit);
    QCOMPARE(h.led, QStringList{"quit"});
}

// QTEST_GUILESS_MAIN builds only a QCoreApplication, which is enough because the menu here runs
// without any window.
QTEST_GUILESS_MAIN(HomeMenuTest)
#include "homemenu_qtest.moc"
