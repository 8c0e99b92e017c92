// The home screen in the whole program: its pictures clicked as the player clicks them, games
// reached on both boards, and Home on each board coming back to the first menu.
#include "app/application.h"
#include "screens/home/homepicturebutton.h"
#include "screens/home/resumeoffer.h"
#include "screens/settings/viewsettings.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/fonts.h"
#include "screens/widgets/picturebutton.h"
#include "screens/widgets/twipcanvas.h"
#include "tests/platform/recordingdisplay.h"
#include "tests/support/appfixture.h"
#include "tests/support/input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace lexora;
using lexora::testing::RecordingDisplay;

namespace {

using lexora::testing::RecordingSink;

// The program started as main() starts it, on a recorded display.
struct Program : lexora::testing::AppFixture {
    // Starts the application inside the fixture the way main() does, so the home window and both
    // boards exist before any test clicks.
    Program() : AppFixture(17) { app->start(); }
    HomeWindow& home() { return app->home(); }
    const GameOptions& options() { return app->session().panel().options(); }
};

void click(QWidget* w) {
    lexora::testing::clickShown(w);
}

// Fetches the widget for each picture from the home window at its turn and clicks it, so a picture
// that an earlier click brought up is found as well.
void clickPictures(Program& p, std::initializer_list<HomeItem> items) {
    for (HomeItem item : items)
        click(p.home().control(item));
}

// Types into whatever has the keyboard focus in the window, as the player does.
void typeInto(QWidget& window, const QString& text) {
    // Keyboard events go to the active window, so the window is activated and waited for first. A
    // failed wait returns from typeInto only: the test is already marked failed, but its later
    // checks still run.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Falls back to the window itself when no widget holds the focus.
    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : &window, text);
}

} // namespace

class HomeWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void playReachesAHorizontalGame();
    void playReachesAVerticalGame();
    void homeOnEachBoardReturnsToTheFirstMenu_data();
    void homeOnEachBoardReturnsToTheFirstMenu();
    void customShowsThePanelInThePlainFace();
    void picturesForOtherScreensAskForThem();
    void columnLeft_data();
    void columnLeft();
    void columnIsCentredAtEverySize();
    void lengthArrowsRepeatAndTheWheelSteps();
    void theOfferIsReadableAndItsButtonsAsLargeAsTheCorners();
    void theOfferFollowsTheWindowsColours();
};

// Held down, an arrow steps on; a wheel notch over the Length row is one click of an arrow.
void HomeWindowTest::lengthArrowsRepeatAndTheWheelSteps() {
    Program p;
    clickPictures(p, {HomeItem::NormalFamily, HomeItem::Numbers, HomeItem::HorizontalBoard,
                      HomeItem::OrientPlain});
    QCOMPARE(p.options().maxLength, 26);
    auto* down = qobject_cast<QAbstractButton*>(p.home().control(HomeItem::LengthDown));
    QVERIFY(down && down->autoRepeat());
    QTest::mousePress(down, Qt::LeftButton, {}, down->rect().center());
    // Waits the repeat delay plus four repeat intervals, so the arrow fires several times. A
    // result below 25 proves more than the single step from 26 that one click would give, and 3 is
    // the lowest the row allows.
    QTest::qWait(down->autoRepeatDelay() + 4 * down->autoRepeatInterval());
    QTest::mouseRelease(down, Qt::LeftButton, {}, down->rect().center());
    const int held = p.options().maxLength;
    QVERIFY2(held < 25, qPrintable(QString::number(held)));
    QVERIFY(held >= 3);

    QWidget* plate = p.home().control(HomeItem::Length);
    // Sends a wheel event straight to the widget, centred on it, with only a vertical angle delta;
    // Qt counts 120 units of delta as one notch.
    const auto wheel = [&](QWidget* w, int angle) {
        const QPointF at = QRectF(w->rect()).center();
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    wheel(plate, 240); // two notches up
    QCOMPARE(p.options().maxLength, held + 2);
    wheel(plate, -60); // half a notch: nothing yet
    QCOMPARE(p.options().maxLength, held + 2);
    // The half notch left over on the plate is completed by another half on the up arrow, so the
    // partial delta is shared across the Length row. Its negative sign steps down even over the up
    // arrow, taking held + 2 to held + 1.
    wheel(p.home().control(HomeItem::LengthUp), -60);
    QCOMPARE(p.options().maxLength, held + 1);
    // The number label agrees with the options after the wheel steps.
    auto* length = static_cast<QLabel*>(p.home().control(HomeItem::LengthValue));
    QCOMPARE(length->text(), QString::number(held + 1));
}

// Twenty-one down clicks from 26 leave 5. The started game's answer then has five characters, and
// typing it scores one point with no message shown.
void HomeWindowTest::playReachesAHorizontalGame() {
    Program p;
    clickPictures(p, {HomeItem::NormalFamily, HomeItem::Numbers, HomeItem::HorizontalBoard,
                      HomeItem::OrientRight});
    auto* length = static_cast<QLabel*>(p.home().control(HomeItem::LengthValue));
    QCOMPARE(length->text(), QStringLiteral("26"));
    for (int i = 0; i < 21; ++i)
        click(p.home().control(HomeItem::LengthDown));
    QCOMPARE(length->text(), QStringLiteral("5"));
    QCOMPARE(p.options().maxLength, 5);

    click(p.home().control(HomeItem::Play));
    HorizontalWindow& board = p.app->horizontalWindow();
    QVERIFY(board.isVisible());
    QVERIFY(!p.home().isVisible());
    QVERIFY(!p.app->verticalWindow().isVisible());
    // Right-leaning letters on both boards.
    QCOMPARE(board.boardView()->face(), CellFace::SlantRight);
    QCOMPARE(p.app->verticalWindow().boardView()->face(), CellFace::SlantRight);

    LineGame& game = p.app->session().horizontal();
    QVERIFY(game.started());
    const QString answer = QString::fromStdString(game.state().answer);
    QCOMPARE(answer.size(), 5);
    typeInto(board, answer);
    QCOMPARE(game.state().score, 1);
    QVERIFY(p.sink.shown.empty());
}

// A UFO words game on the vertical board starts only the vertical game, in the plain face, with
// the home window and the horizontal board both hidden.
void HomeWindowTest::playReachesAVerticalGame() {
    Program p;
    clickPictures(
        p, {HomeItem::UfoFamily, HomeItem::WordsNormal, HomeItem::VerticalBoard, HomeItem::Play});
    VerticalWindow& board = p.app->verticalWindow();
    QVERIFY(board.isVisible());
    QVERIFY(!p.app->horizontalWindow().isVisible());
    QVERIFY(!p.home().isVisible());
    QVERIFY(p.options().vertical && p.options().ufo && p.options().words);
    QCOMPARE(board.boardView()->face(), CellFace::Plain);

    LineGame& game = p.app->session().vertical();
    QVERIFY(game.started());
    QVERIFY(!p.app->session().horizontal().started());
    // Typing reaches the vertical game.
    typeInto(board, QStringLiteral("a"));
    QCOMPARE(game.state().typedCount, 1);
}

void HomeWindowTest::homeOnEachBoardReturnsToTheFirstMenu_data() {
    QTest::addColumn<bool>("vertical");
    QTest::newRow("horizontal board, UFO family") << false;
    QTest::newRow("vertical board, Normal family") << true;
}

// One row per board, each reached through a different family, so the return is checked from a game
// with Ufo on and from one with Vertical on; after Home both must be off.
void HomeWindowTest::homeOnEachBoardReturnsToTheFirstMenu() {
    QFETCH(bool, vertical);
    Program p;
    if (vertical)
        clickPictures(p, {HomeItem::NormalFamily, HomeItem::Numbers, HomeItem::VerticalBoard,
                          HomeItem::OrientMixed, HomeItem::Play});
    else
        clickPictures(
            p, {HomeItem::UfoFamily, HomeItem::Numbers, HomeItem::HorizontalBoard, HomeItem::Play});
    // The cast gives both branches of the conditional the common type BoardWindow&.
    BoardWindow& board =
        vertical ? static_cast<BoardWindow&>(p.app->verticalWindow()) : p.app->horizontalWindow();
    QVERIFY(board.isVisible());

    click(board.homeButton());
    QVERIFY(p.home().isVisible());
    QCOMPARE(p.home().menu().stage(), HomeStage::TopMenu);
    // The canvas holds the home menu's grey, converted to QColor for the comparison.
    QCOMPARE(p.home().canvas()->background(), toQColor(HomeGrey));
    for (HomeItem item : {HomeItem::NormalFamily, HomeItem::UfoFamily, HomeItem::Quit})
        QVERIFY(p.home().control(item)->isVisible());
    QVERIFY(!p.home().control(HomeItem::Play)->isVisible());
    QVERIFY(!p.app->horizontalWindow().isVisible());
    QVERIFY(!p.app->verticalWindow().isVisible());
    // The options of one game are gone, and the lengths are those of a plain horizontal game.
    QVERIFY(!p.options().ufo && !p.options().vertical);
    QCOMPARE(p.options().maxLength, 26);

    // The next game starts from the first menu again.
    clickPictures(p, {HomeItem::NormalFamily, HomeItem::Extreme, HomeItem::HorizontalBoard,
                      HomeItem::OrientPlain, HomeItem::Play});
    QVERIFY(p.app->horizontalWindow().isVisible());
    QVERIFY(p.options().extreme);
}

// A mirrored game comes first, so Custom has a non-plain face to undo. Afterwards the horizontal
// window shows the panel with the options left from before, and both boards draw in the plain
// face.
void HomeWindowTest::customShowsThePanelInThePlainFace() {
    Program p;
    // A game in mirrored letters first.
    clickPictures(p, {HomeItem::NormalFamily, HomeItem::Alphabet, HomeItem::HorizontalBoard,
                      HomeItem::OrientMirror, HomeItem::Play});
    QCOMPARE(p.app->horizontalWindow().boardView()->face(), CellFace::Mirror);
    click(p.app->horizontalWindow().homeButton());

    clickPictures(p, {HomeItem::NormalFamily, HomeItem::Custom});
    QVERIFY(p.app->horizontalWindow().isVisible());
    QVERIFY(!p.home().isVisible());
    QVERIFY(p.app->session().panel().showing(ScreenItem::Legend));
    QVERIFY(p.app->horizontalWindow().control(Control::Alphabet)->isVisible());
    QVERIFY(p.options().alphabet);
    QCOMPARE(p.app->horizontalWindow().boardView()->face(), CellFace::Plain);
    QCOMPARE(p.app->verticalWindow().boardView()->face(), CellFace::Plain);
}

void HomeWindowTest::picturesForOtherScreensAskForThem() {
    Program p;
    // The spies record every routeTo and familyChosen signal the home window emits from here on.
    QSignalSpy routes(&p.home(), &HomeWindow::routeTo);
    QSignalSpy families(&p.home(), &HomeWindow::familyChosen);

    clickPictures(p, {HomeItem::UfoFamily, HomeItem::HowToPlay});
    QCOMPARE(families.size(), 1);
    // familyChosen carries the family as its first argument, which for UFO reads as 2.
    QCOMPARE(families.at(0).at(0).toInt(), 2);
    QCOMPARE(routes.size(), 1);
    QCOMPARE(routes.at(0).at(0).value<Screen>(), Screen::Help);
    QCOMPARE(p.app->help().visiblePage(), 8); // the UFO family's first page
    QVERIFY(!p.home().isVisible());

    // Resetting to the top menu shows the home window again before the second route is tried.
    p.home().resetHomeToTopMenu();
    QVERIFY(p.home().isVisible());
    clickPictures(p, {HomeItem::NormalFamily, HomeItem::Levels});
    QCOMPARE(routes.size(), 2);
    QCOMPARE(routes.at(1).at(0).value<Screen>(), Screen::Levels);
    QVERIFY(p.app->levels().isVisible());
    QVERIFY(!p.home().isVisible());
    // After Levels the session no longer counts the home screen as shown.
    QVERIFY(!p.app->session().screens().homeShown());
}

// The expected left is half the screen less half the picture, with each .5 going to the even
// neighbour. 19215 gives 9607.5, taken as 9608, and 9608 - 1500 = 8108; 19245 gives 9622.5, taken
// as 9622, so 8122.
void HomeWindowTest::columnLeft_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("left");
    QTest::newRow("even halves") << 19200 << 3000 << 8100;
    QTest::newRow("screen half 9607.5 goes to 9608") << 19215 << 3000 << 8108;
    QTest::newRow("screen half 9622.5 goes to 9622") << 19245 << 3000 << 8122;
    QTest::newRow("picture half 1500.5 goes to 1500") << 19200 << 3001 << 8100;
}

void HomeWindowTest::columnLeft() {
    QFETCH(int, screen);
    QFETCH(int, picture);
    QFETCH(int, left);
    QCOMPARE(HomeWindow::columnLeft(screen, picture), left);
}

// Checks three window sizes. The orientation column must be centred to within a pixel, the arrows
// must flank the Length picture, and the number must sit right of its centre. The proportion check
// allows 200 units of error, one pixel of height: a 400-wide plate passes at 90 or 91 px high
// (18000 against 18000 or 18200) but not at 92.
void HomeWindowTest::columnIsCentredAtEverySize() {
    Program p;
    HomeWindow& home = p.home();
    clickPictures(p, {HomeItem::NormalFamily, HomeItem::WordsNormal, HomeItem::HorizontalBoard});
    for (const QSize asked : {QSize(800, 600), QSize(1280, 1024), QSize(3840, 2160)}) {
        home.showNormal();
        home.resize(asked);
        // Below its minimum (where "Maximum" would fall under 9 px) the window stays there.
        const QSize size = asked.expandedTo(home.minimumSize());
        // A one-millisecond wait lets the event loop deliver the resize before any geometry is
        // read.
        QTest::qWait(1);
        QCOMPARE(home.canvas()->size(), size);
        for (HomeItem item :
             {HomeItem::OrientPlain, HomeItem::OrientationTitle, HomeItem::Length}) {
            const QRect r = home.control(item)->geometry();
            QVERIFY2(std::abs(r.center().x() - size.width() / 2) <= 1,
                     qPrintable(QStringLiteral("%1 at %2 in %3")
                                    .arg(home.control(item)->objectName())
                                    .arg(r.center().x())
                                    .arg(size.width())));
        }
        // The arrows lie either side of the Length picture, the number over its right end.
        const QRect plate = home.control(HomeItem::Length)->geometry();
        QVERIFY(home.control(HomeItem::LengthDown)->geometry().right() < plate.left());
        QVERIFY(home.control(HomeItem::LengthUp)->geometry().left() > plate.right());
        QVERIFY(home.control(HomeItem::LengthValue)->geometry().center().x() > plate.center().x());
        // The pictures keep their 200 x 45 proportions.
        QVERIFY(std::abs(plate.width() * 45 - plate.height() * 200) <= 200);
    }
}

// The unfinished-game offer at the smallest and a large screen: its buttons at least the size
// of the corner's Settings button, its sentence at 9 px or more.
void HomeWindowTest::theOfferIsReadableAndItsButtonsAsLargeAsTheCorners() {
    Program p;
    HomeWindow& home = p.home();
    ResumeOffer* offer = home.resumeOffer();
    offer->offer(QStringLiteral("Unfinished game: Words Reverse, 7 letters, on the vertical "
                                "board, line 6 of 11, today's puzzle of 2026-12-14"));
    // The corner button is found by its object name. Each offer button may fall at most one pixel
    // short of it in width or height.
    auto* corner = home.findChild<QPushButton*>(QStringLiteral("settingsButton"));
    QVERIFY(corner);
    for (const QSize asked : {QSize(800, 600), QSize(1920, 1080)}) {
        home.showNormal();
        home.resize(asked);
        QTest::qWait(1);
        for (QPushButton* b : {offer->continueButton(), offer->setAsideButton()}) {
            const QString where = QStringLiteral("%1 at %2x%3: %4x%5 against %6x%7")
                                      .arg(b->objectName())
                                      .arg(asked.width())
                                      .arg(asked.height())
                                      .arg(b->width())
                                      .arg(b->height())
                                      .arg(corner->width())
                                      .arg(corner->height());
            QVERIFY2(b->height() >= corner->height() - 1 && b->width() >= corner->width() - 1,
                     qPrintable(where));
            // Each button must lie wholly inside the offer's box, and below this loop the sentence
            // must stay clear of the continue button.
            QVERIFY(offer->rect().contains(b->geometry()));
        }
        QVERIFY(!offer->text()->geometry().intersects(offer->continueButton()->geometry()));
        // QFontInfo gives the pixel size the font actually resolves to, not the size that was
        // asked for.
        QVERIFY2(QFontInfo(offer->text()->font()).pixelSize() >= 9,
                 qPrintable(QString::number(QFontInfo(offer->text()->font()).pixelSize())));
    }
}

namespace {

double luminance(QColor c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
// Divides the lighter luminance by the darker, each raised by 0.05, so the ratio runs from 1 for
// equal colours to 21 for black on white (1.05 / 0.05); the order of the arguments does not
// matter.
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The offer made in the light windows keeps its cream box and black text; switched to dark
// (as the settings or the desktop do while it shows), its box is dark, its sentence light and
// readable on it, and its buttons dark like the rest; back to light, exactly as it was.
void HomeWindowTest::theOfferFollowsTheWindowsColours() {
    Program p;
    HomeWindow& home = p.home();
    home.showNormal();
    home.resize(800, 600);
    ResumeOffer* offer = home.resumeOffer();
    offer->offer(QStringLiteral("Unfinished game: Words, 5 letters, line 3 of 6"));
    QTest::qWait(1);
    // The box's own colour inside its border, and the sentence's ink: the pixel of the text
    // that stands out most from the box.
    const auto look = [&] {
        const QImage box = offer->grab().toImage();
        const QColor back = box.pixelColor(2, box.height() - 3);
        const QImage text = offer->text()->grab().toImage();
        QColor ink = back;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                if (contrast(text.pixelColor(x, y), back) > contrast(ink, back))
                    ink = text.pixelColor(x, y);
        return std::pair{back, ink};
    };
    // These are the settings in force before the switch; they are put back at the end so the
    // restored look can be compared exactly.
    const ViewSettings before = viewSettings();
    const auto [lightBack, lightInk] = look();
    QCOMPARE(lightBack, QColor(0xFF, 0xFF, 0xF0));
    QCOMPARE(lightInk, QColor(Qt::black));

    ViewSettings dark = before;
    dark.scheme = WindowScheme::Dark;
    applyViewSettings(dark);
    QTest::qWait(1);
    const auto [darkBack, darkInk] = look();
    // A lightness under 96 counts as dark, and the sentence must reach a contrast of at least 4.5
    // against that box.
    QVERIFY2(darkBack.lightness() < 96, qPrintable(darkBack.name()));
    QVERIFY2(contrast(darkInk, darkBack) >= 4.5,
             qPrintable(darkInk.name() + QStringLiteral(" on ") + darkBack.name()));
    const QImage button = offer->continueButton()->grab().toImage();
    // The continue button is sampled at its middle, three rows down, and must be darker than mid
    // grey.
    QVERIFY(button.pixelColor(button.width() / 2, 3).lightness() < 128);

    applyViewSettings(before);
    QTest::qWait(1);
    QCOMPARE(look(), std::pair(lightBack, lightInk));
}

// QTEST_MAIN builds the full QApplication that the windows and widgets here require.
QTEST_MAIN(HomeWindowTest)
#include "homewindow_qtest.moc"
