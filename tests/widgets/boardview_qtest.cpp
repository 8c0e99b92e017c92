#include "screens/widgets/boardview.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QSignalSpy>
#include <QTest>

using namespace lexora;

namespace {

// The window behind a board: records presses that the board lets through.
class Window : public QWidget {
  public:
    Window() {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
        setPalette(pal);
    }
    int presses = 0;

  protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Cell rectangles worked out from the board formulas, independently of the view's own table.
QRect horizontalTwips(int row, int column) {
    return QRect(240 + 720 * column, 120 + 840 * row, 735, 735);
}
QRect verticalTwips(int column, int row) {
    return QRect(240 + 840 * column, 120 + 600 * row, 735, 615);
}

// A view at design scale (15 twips to the pixel) in a window, so pixel positions can be
// worked out by hand: both boards' cell areas start at twips (240, 120).
struct Fixture {
    explicit Fixture(bool vertical)
        : board(vertical ? 352 : 312),
          view(new BoardView(vertical ? CellLayout::vertical() : CellLayout::horizontal(),
                             &window)) {
        view->setBoard(&board);
        const QRect b = view->designBounds();
        view->setGeometry(0, 0, b.width() / 15, b.height() / 15);
        window.resize(view->size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    static QPoint pixelOf(QPoint twips) {
        return QPoint((twips.x() - 240) / 15, (twips.y() - 120) / 15);
    }
    static QPoint centreOf(const QRect& twips) { return pixelOf(twips.center()); }

    Board board;
    Window window;
    BoardView* view;
};

// Collects the areas a widget is asked to repaint.
class PaintWatcher : public QObject {
  public:
    explicit PaintWatcher(QWidget* w) { w->installEventFilter(this); }
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

QColor rgb(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// Where the dark ink of a letter lies in a cell painted with a light back.
struct Ink {
    QRectF cell;
    QRectF box;
    double left = 0, right = 0, top = 0, bottom = 0; // ink on each side of the cell's centre
    double topX = 0, bottomX = 0; // mean x of the ink in the top and bottom quarter of the box
};

Ink measureInk(const QImage& image, const QRect& cell) {
    Ink ink;
    ink.cell = cell;
    const QPointF centre = QRectF(cell).center();
    int x0 = cell.right(), x1 = cell.left(), y0 = cell.bottom(), y1 = cell.top();
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
                y1 = std::max(y1, y);
                (x + 0.5 < centre.x() ? ink.left : ink.right) += 1;
                (y + 0.5 < centre.y() ? ink.top : ink.bottom) += 1;
            }
    ink.box = QRectF(QPointF(x0, y0), QPointF(x1 + 1, y1 + 1));
    const int quarter = (y1 - y0 + 1) / 4;
    double topSum = 0, topN = 0, bottomSum = 0, bottomN = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (y < y0 + quarter) topSum += x, ++topN;
                if (y > y1 - quarter) bottomSum += x, ++bottomN;
            }
    ink.topX = topN ? topSum / topN : 0;
    ink.bottomX = bottomN ? bottomSum / bottomN : 0;
    return ink;
}

Ink inkOf(CellFace face, const char* letter) {
    Fixture f(false);
    Cell& c = f.board[1];
    c.letter = letter;
    c.visible = true;
    f.view->setFace(face);
    const QImage image = f.window.grab().toImage();
    return measureInk(image, f.view->cellRect(1));
}

} // namespace

class BoardViewTest : public QObject {
    Q_OBJECT
  private slots:
    void pressReportsCellAndButton_data();
    void pressReportsCellAndButton();
    void hiddenCellsCannotBePressed();
    void refreshRepaintsWhatChanged();
    void paintsShownCellsInTheirColours_data();
    void paintsShownCellsInTheirColours();
    void turnedFacesStayCentred_data();
    void turnedFacesStayCentred();
    void slantedFacesLean_data();
    void slantedFacesLean();
    void mixedFaceMixesTheOtherFour();
};

void BoardViewTest::pressReportsCellAndButton_data() {
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("first cell") << false << horizontalTwips(0, 0) << 1 << Qt::LeftButton;
    QTest::newRow("answer row starts at 287")
        << false << horizontalTwips(11, 0) << 287 << Qt::LeftButton;
    QTest::newRow("last cell of line 11 is 286")
        << false << horizontalTwips(10, 25) << 286 << Qt::RightButton;
    QTest::newRow("last horizontal cell")
        << false << horizontalTwips(11, 25) << 312 << Qt::LeftButton;
    QTest::newRow("vertical column 1 row 0 is 17")
        << true << verticalTwips(1, 0) << 17 << Qt::RightButton;
    QTest::newRow("vertical column 0 row 15 is 16")
        << true << verticalTwips(0, 15) << 16 << Qt::LeftButton;
    QTest::newRow("vertical answer column ends at 352")
        << true << verticalTwips(21, 15) << 352 << Qt::LeftButton;
}

void BoardViewTest::pressReportsCellAndButton() {
    QFETCH(bool, vertical);
    QFETCH(QRect, twips);
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, button);
    Fixture f(vertical);
    for (int i = 1; i <= f.board.lastIndex(); ++i)
        f.board[i].visible = true;
    QSignalSpy spy(f.view, &BoardView::cellPressed);
    QTest::mousePress(f.view, button, {}, Fixture::centreOf(twips));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), index);
    QCOMPARE(spy.at(0).at(1).value<Qt::MouseButton>(), button);
    QCOMPARE(f.window.presses, 0);
}

void BoardViewTest::hiddenCellsCannotBePressed() {
    Fixture f(false);
    f.board[1].visible = true;
    QSignalSpy spy(f.view, &BoardView::cellPressed);

    // A hidden cell is not there: the press goes on to the window.
    QTest::mousePress(f.view, Qt::LeftButton, {}, Fixture::centreOf(horizontalTwips(0, 1)));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(f.window.presses, 1);

    // Cells 1 and 2 overlap by 15 twips, one pixel at this scale. That pixel belongs to cell 1
    // while 2 is hidden, and to 2 (drawn on top) once it is shown.
    const QPoint shared = Fixture::pixelOf(QPoint(240 + 720, 500));
    QTest::mousePress(f.view, Qt::LeftButton, {}, shared);
    f.board[2].visible = true;
    QTest::mousePress(f.view, Qt::LeftButton, {}, shared);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(1).at(0).toInt(), 2);
}

void BoardViewTest::refreshRepaintsWhatChanged() {
    Fixture f(false);
    f.board[5].visible = true;
    f.view->refresh();
    QCoreApplication::processEvents();
    PaintWatcher watcher(f.view);

    // Reading the board, or writing what it already holds, repaints nothing.
    f.board[5].visible = true;
    f.view->refresh();
    QCoreApplication::processEvents();
    QVERIFY(watcher.painted.isEmpty());

    f.board[5].letter = std::string("D"); // GCC 12 -Wrestrict misfires on a literal here
    f.board[200].visible = true;
    f.view->refresh();
    QTRY_VERIFY(watcher.painted.contains(f.view->cellRect(5)));
    QVERIFY(watcher.painted.contains(f.view->cellRect(200)));
    QVERIFY(!watcher.painted.intersects(f.view->cellRect(100))); // far from both
}

void BoardViewTest::paintsShownCellsInTheirColours_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("letter");
    // The idle sample: DUET checked against CUTE above the answer row.
    QTest::newRow("5 grey D on light") << 5 << true << rgb(ColourGreyLight) << rgb(ColourGreyDark);
    QTest::newRow("6 green U on dark") << 6 << true << rgb(ColourGreyDark) << rgb(ColourCorrect);
    QTest::newRow("7 red E on light") << 7 << true << rgb(ColourGreyLight) << rgb(ColourWrongPlace);
    QTest::newRow("291 green C on light")
        << 291 << true << rgb(ColourGreyLight) << rgb(ColourCorrect);
    QTest::newRow("294 green E on dark")
        << 294 << true << rgb(ColourGreyDark) << rgb(ColourCorrect);
    // An absent letter takes the other grey than its cell's back, on either shade.
    QTest::newRow("10 grey X on dark") << 10 << true << rgb(ColourGreyDark) << rgb(ColourGreyLight);
    QTest::newRow("9 hidden with a letter") << 9 << false << QColor(0x40, 0x40, 0x40) << QColor();
}

void BoardViewTest::paintsShownCellsInTheirColours() {
    QFETCH(int, index);
    QFETCH(bool, shown);
    QFETCH(QColor, back);
    QFETCH(QColor, letter);
    Fixture f(false);
    const char* duet[] = {"D", "U", "E", "T"};
    const Mark checks[] = {Mark::Absent, Mark::Correct, Mark::Elsewhere, Mark::Elsewhere};
    const char* cute[] = {"C", "U", "T", "E"};
    for (int i = 0; i < 4; ++i) {
        f.board[5 + i] = Cell{duet[i], checks[i], true};
        f.board[291 + i] = Cell{cute[i], Mark::Correct, true};
    }
    f.board[9] = Cell{"W", Mark::Unchecked, false};
    f.board[10] = Cell{"X", Mark::Absent, true};
    f.view->refresh();

    const QImage image = f.window.grab().toImage();
    // Leave out the one-pixel columns that the neighbours (shown cell 8 beside 9) overlap.
    const QRect cell = f.view->cellRect(index).adjusted(1, 0, -1, 0);
    QCOMPARE(image.pixelColor(cell.topLeft() + QPoint(3, 3)), back);
    int letterPixels = 0, otherPixels = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == letter)
                ++letterPixels;
            else if (c != back)
                ++otherPixels;
        }
    if (shown) {
        // A 36-point capital has solid strokes several pixels wide in its exact colour.
        QVERIFY2(letterPixels > 40, qPrintable(QString::number(letterPixels)));
    } else {
        QCOMPARE(otherPixels, 0); // nothing of the hidden cell, letter or back, is drawn
    }
}

void BoardViewTest::turnedFacesStayCentred_data() {
    QTest::addColumn<CellFace>("face");
    QTest::addColumn<bool>("stemOnLeft");
    QTest::addColumn<bool>("barAtBottom");
    // An L tells every way round apart: its stem shows left or right, its bar top or bottom.
    QTest::newRow("plain") << CellFace::Plain << true << true;
    QTest::newRow("upside down") << CellFace::Up << false << false;
    QTest::newRow("mirrored") << CellFace::Mirror << false << true;
}

void BoardViewTest::turnedFacesStayCentred() {
    QFETCH(CellFace, face);
    QFETCH(bool, stemOnLeft);
    QFETCH(bool, barAtBottom);
    const Ink ink = inkOf(face, "L");
    QVERIFY(ink.left + ink.right > 100);
    QCOMPARE(ink.left > ink.right, stemOnLeft);
    QCOMPARE(ink.bottom > ink.top, barAtBottom);
    // However it is turned, the letter sits in the middle of its cell.
    QVERIFY2(std::abs(ink.box.center().x() - ink.cell.center().x()) <= 2, "off centre across");
    QVERIFY2(std::abs(ink.box.center().y() - ink.cell.center().y()) <= 2, "off centre down");
}

void BoardViewTest::slantedFacesLean_data() {
    QTest::addColumn<CellFace>("face");
    QTest::addColumn<int>("lean"); // -1 top to the left, 0 upright, 1 top to the right
    QTest::newRow("plain") << CellFace::Plain << 0;
    QTest::newRow("slant left") << CellFace::SlantLeft << -1;
    QTest::newRow("slant right") << CellFace::SlantRight << 1;
}

void BoardViewTest::slantedFacesLean() {
    QFETCH(CellFace, face);
    QFETCH(int, lean);
    const Ink ink = inkOf(face, "I");
    const double shift = ink.topX - ink.bottomX;
    if (lean == 0)
        QVERIFY2(std::abs(shift) < 1.5, qPrintable(QString::number(shift)));
    else
        QVERIFY2(shift * lean > 4, qPrintable(QString::number(shift)));
}

void BoardViewTest::mixedFaceMixesTheOtherFour() {
    // Within one line of the board every other face turns up, and never the plain one.
    QSet<int> seen;
    for (int i = 1; i <= 26; ++i) {
        const CellFace face = faceForCell(CellFace::Mixed, i);
        QVERIFY(face != CellFace::Plain && face != CellFace::Mixed);
        seen.insert(static_cast<int>(face));
    }
    QCOMPARE(seen.size(), 4);
}

QTEST_MAIN(BoardViewTest)
#include "boardview_qtest.moc"
