// The statistics screen: chosen with the keyboard, read by a screen reader, every text
// readable and inside its box at the smallest size the window takes.
#include "screens/stats/statswindow.h"

#include "history/history.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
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

// The last games as the history gives them: the latest first, every kind, a long id each.
std::vector<StoredGame> lastGames() {
    std::vector<StoredGame> games;
    const AnswerKind kinds[] = {AnswerKind::Extreme, AnswerKind::Reverse, AnswerKind::Numbers,
                                AnswerKind::Own,     AnswerKind::Words,   AnswerKind::Alphabet,
                                AnswerKind::Words,   AnswerKind::Numbers};
    for (int i = 0; i < StatsWindow::RecentCount; ++i) {
        GameIdentity id;
        id.family = i % 2 ? Family::Normal : Family::Ufo;
        id.ufo = id.family == Family::Ufo;
        id.kind = kinds[i];
        id.board = i % 3 ? BoardKind::Horizontal : BoardKind::Vertical;
        id.answer = id.kind == AnswerKind::Numbers ? "1234567" : "ABCDEFGHIJKL";
        id.minLength = id.maxLength = static_cast<int>(id.answer.size());
        id.step = AnswerStep::SuperPlus;
        id.increment = 3;
        StoredGame g;
        g.gameId = QString::fromStdString(encodeGameId(id));
        g.summary = game(id.family, id.maxLength, GameResult::OutOfLines, 21);
        g.summary.kind = id.kind;
        g.summary.dailyDate = i == 0 ? "2026-12-13" : "";
        g.summary.practice = i == 0;
        g.linesAvailable = 26;
        g.ended = QDateTime(QDate(2026, 12, 13), QTime(12, 0));
        games.push_back(g);
    }
    return games;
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
            QStringLiteral("1 line: 0 wins; 2 lines: 0 wins; 3 lines: 2 wins, today's among them; "
                           "4 lines: 1 win."));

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

    // Opened on the smallest screen and on a large one, the window lies inside the screen's
    // free area with room for a frame; nothing is squeezed, every control is reached with Tab
    // and scrolled into sight, and on the large screen nothing needs scrolling at all.
    void fitsTheScreenItOpensOn_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << true;
        QTest::newRow("800x600 under a panel") << QRect(0, 28, 800, 572) << true;
        QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024) << false;
    }
    void fitsTheScreenItOpensOn() {
        QFETCH(QRect, available);
        QFETCH(bool, scrolls);
        std::vector<GameSummary> games = someGames();
        for (int lines = 1; lines <= 9; ++lines)
            games.push_back(game(Family::Normal, 5, GameResult::Won, lines));
        StatsWindow w;
        w.setGames(games, QStringLiteral("2026-12-13"));
        w.setRecentGames(lastGames());
        w.setNotice(QStringLiteral("This run's games are not added: the history is read-only."));
        w.fitInto(available);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QRect outer(w.pos(), w.size() + QSize(8, 32)); // with a usual frame's room
        QVERIFY2(available.contains(outer), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(w.x())
                                                           .arg(w.y())
                                                           .arg(w.width())
                                                           .arg(w.height())));
        QVERIFY(w.width() >= 600);
        if (!scrolls) {
            QVERIFY(!w.scrollArea()->verticalScrollBar()->isVisible());
            // With the room, each last game stands on one line.
            const QWidget* recent = w.recentGames();
            QCOMPARE(recent->heightForWidth(recent->width()), recent->heightForWidth(100000));
        }
        QVERIFY(!w.scrollArea()->horizontalScrollBar()->isVisible());
        for (const QLabel* l : w.findChildren<QLabel*>()) {
            if (!l->isVisible()) continue;
            QVERIFY2(QFontInfo(l->font()).pixelSize() >= 9, qPrintable(l->text()));
            const bool inside = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                              : l->sizeHint().width() <= l->width() &&
                                                    l->sizeHint().height() <= l->height();
            QVERIFY2(inside, qPrintable(l->text()));
        }
        // The last games name each game's kind as everywhere else.
        const QString spoken = w.recentGames()->accessibleDescription();
        QVERIFY2(spoken.contains(QStringLiteral("UFO Extreme, 12 characters")), qPrintable(spoken));
        QVERIFY(spoken.contains(QStringLiteral("Words Reverse, 12 letters")));
        QVERIFY(spoken.contains(QStringLiteral("Own word, 12 letters")));

        // Tab goes round every control, and the one it reaches is in sight.
        auto* list = w.findChild<QListWidget*>();
        QCOMPARE(QApplication::focusWidget(), list);
        QList<QWidget*> reached;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            reached << f;
            if (!w.scrollArea()->isAncestorOf(f)) continue; // Close: checked below
            const QRect seen = w.scrollArea()->viewport()->rect();
            const QRect at(f->mapTo(w.scrollArea()->viewport(), QPoint(0, 0)),
                           f->size().boundedTo(seen.size()));
            QVERIFY2(seen.intersects(at), qPrintable(f->accessibleName()));
        }
        auto* close = w.findChild<QPushButton*>();
        QCOMPARE(reached, (QList<QWidget*>{w.chart(), w.recentGames(), close, list}));
        // Close is whole in the window, however short the screen, never scrolled to.
        QVERIFY(close->isVisible());
        QVERIFY(w.rect().contains(QRect(close->mapTo(&w, QPoint(0, 0)), close->size())));
        // Reached by Tab, the last games copy as text, a line per game.
        w.recentGames()->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(w.recentGames(), Qt::Key_C, Qt::ControlModifier);
        const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(copied.size(), static_cast<int>(StatsWindow::RecentCount));
        QVERIFY2(copied[0].contains(QStringLiteral("UFO Extreme, 12 characters\t")),
                 qPrintable(copied[0]));
        QTest::keyClick(close, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    // Read from a history, each selection lists its own last games; read in the background,
    // the same figures come once the window has shown. Today's daily win has its own bar.
    // A last game names the modes it was held to in its row and in what a screen reader hears,
    // and only a game the analysis can follow (list words whose answer neither moved nor
    // stepped) gets an Analyse button: its id tells, whatever the stored kind says.
    void theLastGamesNameTheirModesAndOfferOnlyWhatCanBeAnalysed() {
        struct Row {
            AnswerKind kind;
            AnswerMove move;
            AnswerStep step;
            GameModes modes;
            const char* marker; // after the kind, or empty
            bool analyse;
        };
        const Row table[] = {
            {AnswerKind::Words, AnswerMove::None, AnswerStep::None, {true, false}, " (Hard)", true},
            {AnswerKind::Reverse,
             AnswerMove::None,
             AnswerStep::None,
             {false, true},
             " (Strict)",
             true},
            {AnswerKind::Words,
             AnswerMove::None,
             AnswerStep::None,
             {true, true},
             " (Hard, Strict)",
             true},
            {AnswerKind::Words, AnswerMove::Left, AnswerStep::None, {}, "", false},
            {AnswerKind::Words, AnswerMove::None, AnswerStep::Plus, {}, "", false},
            {AnswerKind::Alphabet,
             AnswerMove::None,
             AnswerStep::None,
             {true, false},
             " (Hard)",
             false},
        };
        std::vector<StoredGame> games;
        for (const Row& row : table) {
            GameIdentity id;
            id.family = Family::Normal;
            id.kind = row.kind;
            id.answer = "EAGLE";
            id.minLength = id.maxLength = 5;
            id.move = row.move;
            id.step = row.step;
            id.increment = row.step == AnswerStep::Plus ? 1 : 0;
            id.modes = row.modes;
            StoredGame g;
            g.gameId = QString::fromStdString(encodeGameId(id));
            QVERIFY2(!g.gameId.isEmpty(), gameIdProblem(id).c_str());
            g.summary = summaryOf(id);
            g.summary.kind = AnswerKind::Words; // the stored kind alone cannot tell them apart
            g.summary.result = GameResult::Won;
            g.summary.linesUsed = 3;
            g.linesAvailable = 6;
            g.ended = QDateTime(QDate(2026, 12, 13), QTime(12, 0));
            games.push_back(g);
        }
        StatsWindow w;
        w.setAnalyseHandler([](qint64) {});
        w.setGames(someGames(), QStringLiteral("2026-12-13"));
        w.setRecentGames(games);
        const LastGames* recent = w.recentGames();
        const QStringList spoken = recent->accessibleDescription().split(QStringLiteral("; "));
        QCOMPARE(spoken.size(), static_cast<int>(std::size(table)));
        for (int r = 0; r < spoken.size(); ++r) {
            const Row& row = table[r];
            const QString marker = QString::fromLatin1(row.marker);
            const QString kind = QStringLiteral("5 letters") + marker + QStringLiteral(", id");
            QVERIFY2(spoken[r].contains(kind), qPrintable(spoken[r]));
            bool shown = false;
            for (const QLabel* cell : recent->findChildren<QLabel*>())
                shown = shown || cell->text().endsWith(QStringLiteral("5 letters") + marker);
            QVERIFY2(shown, row.marker);
            QCOMPARE(recent->analyseButton(r) != nullptr, row.analyse);
        }
        // With the room of a large screen, the marked rows stand on one line each.
        w.fitInto(QRect(0, 0, 1920, 1080));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(recent->heightForWidth(recent->width()), recent->heightForWidth(100000));
    }

    void theLastGamesFollowTheSelection() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        History history(path);
        QCOMPARE(history.open(), History::State::Writable);
        for (int i = 0; i < 12; ++i) {
            StoredGame g;
            g.record = QStringLiteral("r");
            g.gameId = QStringLiteral("1-GAME-%1").arg(i);
            g.summary = game(i % 3 ? Family::Normal : Family::Ufo, 5, GameResult::Won, 1 + i % 4);
            if (i % 4 == 0)
                g.summary.dailyDate = QStringLiteral("2026-12-%1").arg(10 + i / 4).toStdString();
            g.started = g.ended = QDateTime(QDate(2026, 12, 13), QTime(10, i));
            g.linesAvailable = 11;
            QVERIFY(history.recordGame(g));
        }
        StatsWindow w;
        fillStatistics(w, history, QStringLiteral("2026-12-12"));
        QCOMPARE(w.selectionTitle(1), QStringLiteral("Daily games"));
        w.select(1);
        QCOMPARE(w.recentGames()->text().split(QLatin1Char('\n')).size(), 3);
        for (const QString& row : w.recentGames()->text().split(QLatin1Char('\n')))
            QVERIFY2(row.contains(QStringLiteral(", daily")), qPrintable(row));
        QCOMPARE(valueOf(w, QStringLiteral("Current streak")), QStringLiteral("3"));
        // Game 8 is the daily of 2026-12-12, won on line 1: today's bar.
        QCOMPARE(w.chart()->todayLines(), 1);
        QVERIFY(w.chart()->accessibleDescription().contains(QStringLiteral("today's")));
        w.select(0);
        QCOMPARE(w.recentGames()->text().split(QLatin1Char('\n')).size(),
                 static_cast<int>(StatsWindow::RecentCount));

        StatsWindow later;
        later.readInBackground(path, QStringLiteral("2026-12-12"));
        QTRY_VERIFY(!later.counting());
        QCOMPARE(later.selectionCount(), w.selectionCount());
        later.select(1);
        w.select(1);
        QCOMPARE(later.figures(), w.figures());
        QCOMPARE(later.recentGames()->text(), w.recentGames()->text());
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
