// The statistics screen: chosen with the keyboard, read by a screen reader, every text
// readable and inside its box at the smallest size the window takes.
#include "screens/stats/statswindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

using namespace lexora;

namespace {

GameSummary game(Family family, int length, GameResult result, int lines) {
    GameSummary g;
    g.family = family;
    g.length = length;
    g.result = result;
    g.linesUsed = lines;
    return g;
}

std::vector<GameSummary> someGames() {
    std::vector<GameSummary> games{game(Family::Normal, 5, GameResult::Won, 3),
                                   game(Family::Normal, 5, GameResult::Won, 4),
                                   game(Family::Ufo, 7, GameResult::OutOfLines, 11),
                                   game(Family::Normal, 5, GameResult::Won, 3)};
    games[1].dailyDate = "2026-12-12";
    games[3].dailyDate = "2026-12-13";
    return games;
}

QString valueOf(const StatsWindow& w, const QString& name) {
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (l->accessibleName().startsWith(name + QStringLiteral(": ")))
            return l->accessibleName().mid(name.size() + 2);
    return {};
}

} // namespace

class StatsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void theKeyboardChoosesWhatIsShown() {
        StatsWindow w;
        w.setGames(someGames(), QStringLiteral("2026-12-13"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList titles;
        for (int i = 0; i < w.selectionCount(); ++i)
            titles << w.selectionTitle(i);
        QCOMPARE(titles, (QStringList{"All games", "Daily games", "Normal Nuvo", "UFO Nuvo",
                                      "Words", "Length 5", "Length 7", "Horizontal board"}));
        QCOMPARE(valueOf(w, QStringLiteral("Played")), QStringLiteral("4"));
        QCOMPARE(valueOf(w, QStringLiteral("Win %")), QStringLiteral("75 %"));
        QCOMPARE(
            w.chart()->accessibleDescription(),
            QStringLiteral("1 line: 0 wins; 2 lines: 0 wins; 3 lines: 2 wins; 4 lines: 1 win."));

        // The arrows choose from the first moment, without a click.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* list = w.findChild<QListWidget*>();
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Down); // the daily games
        QCOMPARE(valueOf(w, QStringLiteral("Played")), QStringLiteral("2"));
        QCOMPARE(valueOf(w, QStringLiteral("Daily streak")), QStringLiteral("2 (best 2)"));
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down); // UFO Nuvo
        QCOMPARE(valueOf(w, QStringLiteral("Won")), QStringLiteral("0"));
        QCOMPARE(valueOf(w, QStringLiteral("Average lines to a win")), QStringLiteral("-"));
        QCOMPARE(w.chart()->accessibleDescription(), QStringLiteral("No wins yet."));

        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(w.chart()->hasFocus());
        QTest::keyClick(w.chart(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    void everyTextIsReadableAndFits() {
        // Wins on every line of a long vertical game, the most the chart draws.
        std::vector<GameSummary> games;
        for (int lines = 1; lines <= 31; ++lines)
            for (int n = 0; n < lines * 37; ++n)
                games.push_back(game(Family::Normal, 5, GameResult::Won, lines));
        StatsWindow w;
        w.setGames(games, QStringLiteral("2026-12-13"));
        // A screen or window manager may make it smaller than it asks for: it scrolls then,
        // rather than squeezing its texts into each other.
        w.setMinimumSize(1, 1);
        w.resize(320, 240);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.height(), 240);
        QCOMPARE(w.chart()->wins().size(), std::size_t{31});
        QVERIFY(w.chart()->textPixels() >= 9);
        QFont chartText;
        chartText.setPixelSize(w.chart()->textPixels());
        QVERIFY(w.chart()->height() / 31 >= QFontMetrics(chartText).height()); // rows apart
        for (const QLabel* l : w.findChildren<QLabel*>()) {
            QVERIFY2(QFontInfo(l->font()).pixelSize() >= 9, qPrintable(l->text()));
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(),
                     qPrintable(l->text()));
        }
    }
};

QTEST_MAIN(StatsWindowTest)
#include "statswindow_qtest.moc"
