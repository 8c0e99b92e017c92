#include "rules/board.h"
#include "screens/help/helpnavigator.h"
#include "screens/help/helppages.h"
#include "screens/help/helppagewindow.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/picturebutton.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

#include <set>

using namespace lexora;

namespace {

enum Button { Next, Back, Home };

QAbstractButton* button(HelpPageWindow& page, Button b) {
    switch (b) {
    case Next:
        return page.nextButton();
    case Back:
        return page.backButton();
    case Home:
        return page.homeButton();
    }
    return nullptr;
}

// The pages Next and Back lead to from a page, found by pressing them.
std::set<int> reachable(HelpNavigator& pages, int from) {
    std::set<int> seen{from};
    std::vector<int> todo{from};
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        for (Button b : {Next, Back}) {
            for (int n : HelpPageNumbers)
                pages.page(n)->hide();
            pages.open(at);
            QAbstractButton* pressed = button(*pages.page(at), b);
            if (!pressed) continue;
            pressed->click();
            const int to = pages.visiblePage();
            if (seen.insert(to).second) todo.push_back(to);
        }
    }
    return seen;
}

// Pages come on screen by show() alone: the offscreen platform cannot raise a window.
void present(QWidget& w) {
    w.show();
}

} // namespace

Q_DECLARE_METATYPE(Button)
Q_DECLARE_METATYPE(lexora::Mark)

class HelpPagesTest : public QObject {
    Q_OBJECT
  private slots:
    void navigation_data();
    void navigation();
    void familyOpensItsFirstPage();
    void ufoPageIsApartFromNormalPages();
    void boardsHoldTheirCells_data();
    void boardsHoldTheirCells();
    void badBoardCellIsRefused();
};

// Each page's buttons: where each leads (a page, 0 for the home screen), or -1 for a button the
// page does not have.
void HelpPagesTest::navigation_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<Button>("pressed");
    QTest::addColumn<int>("target");
    const int rows[][4] = {
        // page, Next, Back, Home
        {5, 6, -1, 0}, {6, 7, 5, 0}, {7, 9, 6, 0}, {9, -1, 7, 0}, {8, -1, -1, 0},
    };
    for (const auto& r : rows) {
        QTest::addRow("%d next", r[0]) << r[0] << Next << r[1];
        QTest::addRow("%d back", r[0]) << r[0] << Back << r[2];
        QTest::addRow("%d home", r[0]) << r[0] << Home << r[3];
    }
}

void HelpPagesTest::navigation() {
    QFETCH(int, page);
    QFETCH(Button, pressed);
    QFETCH(int, target);

    HelpNavigator pages(present);
    QSignalSpy home(&pages, &HelpNavigator::homeRequested);
    int visibleAtHome = -1;
    connect(&pages, &HelpNavigator::homeRequested, this,
            [&] { visibleAtHome = pages.visiblePage(); });
    pages.open(page);
    QCOMPARE(pages.visiblePage(), page);

    QAbstractButton* b = button(*pages.page(page), pressed);
    if (target < 0) {
        QVERIFY(b == nullptr);
        return;
    }
    QVERIFY(b != nullptr);
    QVERIFY(b->isVisible());
    b->click();
    QCOMPARE(pages.visiblePage(), target);
    for (int n : HelpPageNumbers)
        QCOMPARE(pages.page(n)->isVisible(), n == target);
    QCOMPARE(home.count(), target == 0 ? 1 : 0);
    // Home asks for the home screen while its page still shows, then the page goes.
    if (target == 0) QCOMPARE(visibleAtHome, page);
}

void HelpPagesTest::familyOpensItsFirstPage() {
    const int rows[][2] = {{1, 5}, {2, 8}, {0, 0}}; // family, first page (0: none)
    for (const auto& [family, first] : rows) {
        HelpNavigator pages(present);
        QCOMPARE(pages.openForFamily(static_cast<Family>(family)), first);
        QCOMPARE(pages.visiblePage(), first);
    }
}

void HelpPagesTest::ufoPageIsApartFromNormalPages() {
    HelpNavigator pages(present);
    QCOMPARE(reachable(pages, 5), (std::set<int>{5, 6, 7, 9}));
    QCOMPARE(reachable(pages, 8), (std::set<int>{8}));
    HelpPageWindow& ufo = *pages.page(8);
    QVERIFY(!ufo.nextButton() && !ufo.backButton() && ufo.homeButton());
}

// Cells read from the page descriptions land on the boards with their colours: a sample of
// each colour letter, the teal UFO letters and coloured counts, and the last cell of the
// ten-column board.
void HelpPagesTest::boardsHoldTheirCells_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<Mark>("mark");
    QTest::addColumn<Colour>("colour");
    constexpr Colour Red = 0x0000C0, Green = 0x008000, Grey = 0xC0C0C0, Teal = 0x404000;
    QTest::newRow("5 left N red") << 5 << 0 << 5 << 2 << "N" << Mark::Elsewhere << Red;
    QTest::newRow("5 left S green") << 5 << 0 << 7 << 1 << "S" << Mark::Correct << Green;
    QTest::newRow("5 right S red") << 5 << 1 << 7 << 1 << "S" << Mark::Elsewhere << Red;
    QTest::newRow("5 right C grey") << 5 << 1 << 1 << 3 << "C" << Mark::Absent << Grey;
    // Cell 6: on the game's boards an even cell's absent letter is the light grey.
    QTest::newRow("5 right F grey on an even cell")
        << 5 << 1 << 2 << 3 << "F" << Mark::Absent << Grey;
    QTest::newRow("8 left M teal") << 8 << 0 << 8 << 3 << "M" << Mark::UfoLetter << Teal;
    QTest::newRow("8 left N green") << 8 << 0 << 9 << 3 << "N" << Mark::Correct << Green;
    QTest::newRow("8 right red count") << 8 << 1 << 5 << 2 << "1" << Mark::Elsewhere << Red;
    QTest::newRow("8 right green count") << 8 << 1 << 8 << 3 << "2" << Mark::Correct << Green;
    QTest::newRow("9 last cell") << 9 << 0 << 6 << 10 << "9" << Mark::Correct << Green;
    QTest::newRow("9 line 3 column 7") << 9 << 0 << 3 << 7 << "0" << Mark::Absent << Grey;
}

void HelpPagesTest::boardsHoldTheirCells() {
    QFETCH(int, page);
    QFETCH(int, board);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, letter);
    QFETCH(Mark, mark);
    QFETCH(Colour, colour);
    HelpPageWindow window(helpPage(page));
    const int columns = page == 9 ? 10 : 3;
    const int index = columns * (line - 1) + column;
    const Cell& cell = window.board(board).at(index);
    QCOMPARE(QString::fromStdString(cell.letter), letter);
    QCOMPARE(cell.mark, mark);
    // Drawn on the light grey, whatever the cell's place.
    const Shade back = window.boardView(board).shadeAt(index);
    QCOMPARE(letterColourOf(cell.mark, back), colour);
    QCOMPARE(backColourOf(back), Colour{0xE0E0E0});
    QVERIFY(cell.visible);
}

void HelpPagesTest::badBoardCellIsRefused() {
    for (const char* bad : {"A g, B x", "A g,, B g", "AB g", "A g, B"})
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, parseHelpLine(bad));
    QCOMPARE(parseHelpLine("9 G, 0 t").size(), std::size_t{2});
}

QTEST_MAIN(HelpPagesTest)
#include "helppages_qtest.moc"
