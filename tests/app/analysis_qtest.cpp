// The analysis of a game that is over, through the whole program: from the end of a game (only
// one the analysis applies to, never while it is played) and from the statistics' last games;
// worked out off the window's thread, closed mid-way without harm, keyboard and screen reader
// usable (four-letter games: the list's 1 939 answers make a quick first solver). And Hard and
// Strict beside the options panel, the settings' own choice.
#include "game/gameid.h"
#include "screens/board/panelwidgets.h"
#include "screens/stats/statswindow.h"
#include "screens/widgets/picturebutton.h"
#include "tests/support/appfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <string>

using namespace lexora;
using lexora::testing::RecordingDisplay;
using lexora::testing::RecordingSink;

namespace {

GameIdentity wordGame(const char* answer, AnswerKind kind = AnswerKind::Words) {
    GameIdentity g;
    g.family = Family::Normal;
    g.kind = kind;
    g.minLength = g.maxLength = static_cast<int>(std::string(answer).size());
    g.answer = answer;
    return g;
}

} // namespace

class AnalysisTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    RecordingSink sink;
    std::unique_ptr<RecordingDisplay> display;
    std::unique_ptr<Application> app;
    int files_ = 0;

    Application& start() {
        app.reset();
        display = std::make_unique<RecordingDisplay>(DisplayMode{1280, 1024, 32});
        Application::Options options;
        options.seed = 5;
        options.wordFile = QStringLiteral(LEXORA_WORDS_DIC);
        options.display = display.get();
        options.database = dir.filePath(QStringLiteral("history-%1.sqlite").arg(++files_));
        app = std::make_unique<Application>(options, &sink);
        app->start();
        app->openHistory();
        return *app;
    }

    HorizontalWindow& play(const GameIdentity& game) {
        if (!app->playGameId(QString::fromStdString(encodeGameId(game))).isEmpty())
            QTest::qFail("the id did not start", __FILE__, __LINE__);
        HorizontalWindow& board = app->horizontalWindow();
        board.activateWindow();
        return board;
    }
    static void type(BoardWindow& board, const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(board.startButton(), Qt::Key(Qt::Key_A + (*c - 'A')));
    }
    // The analysis window once its lines have come (the first solver of a run takes seconds).
    AnalysisWindow* finished() {
        AnalysisWindow* w = app->analysis();
        if (!w || !QTest::qWaitFor([w] { return !w->working(); }, 120000)) return nullptr;
        return w;
    }

  private slots:
    void init() {
        // Each run starts from the settings as shipped: the mode boxes keep theirs in the file.
        ViewSettings{}.save();
        applyViewSettings(ViewSettings{});
    }
    void cleanup() {
        if (app) app->quit();
        app.reset();
    }

    // Analysis shows only once a game of list words has ended; its window says it works, stays
    // responsive, then gives a paragraph per checked line; Esc closes it.
    void fromTheEndOfAWonGame() {
        start();
        HorizontalWindow& board = play(wordGame("TIDE"));
        QVERIFY(QTest::qWaitForWindowActive(&board));
        type(board, "EDIT");
        QVERIFY(!board.analysisButton()->isVisible());
        type(board, "TIDE");
        QCOMPARE(board.game().gameEnd().ending, Ending::Won);
        QVERIFY(board.analysisButton()->isVisible());
        QVERIFY(!board.analysisButton()->accessibleDescription().isEmpty());

        QTest::mouseClick(board.analysisButton(), Qt::LeftButton);
        // The click returns with the work still going on elsewhere.
        AnalysisWindow* w = app->analysis();
        QVERIFY(w && w->isVisible());
        QVERIFY(w->working());
        QVERIFY(w->status()->text().startsWith(QStringLiteral("Working")));
        // The window's own thread keeps turning while the lines are worked out.
        bool ticked = false;
        QTimer::singleShot(10, w, [&ticked] { ticked = true; });
        QTRY_VERIFY(ticked);
        QVERIFY(w->working());
        QVERIFY(finished());
        QVERIFY(w->status()->text().startsWith(QStringLiteral("Done: 2 lines checked")));
        const QString text = w->reportText();
        QVERIFY2(text.contains(QStringLiteral("Line 1")) && text.contains(QStringLiteral("Line 2")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Line 3")));
        QVERIFY2(text.contains(QStringLiteral("1 after: TIDE")), qPrintable(text));
        // The marks in words too, for a reader that does not see colour.
        QVERIFY2(text.contains(QStringLiteral("elsewhere: E 1st, D 2nd, I 3rd, T 4th")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("the analysis would have played")));
        for (QWidget* named :
             {static_cast<QWidget*>(w->report()), static_cast<QWidget*>(w->closeButton())})
            QVERIFY(!named->accessibleName().isEmpty());
        QVERIFY(w->status()->accessibleName() == w->status()->text());
        // No text under 9 pixels.
        for (QWidget* child : w->findChildren<QWidget*>())
            QVERIFY(QFontInfo(child->font()).pixelSize() >= 9);

        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());

        // A new game: nothing to analyse until it ends, and the route refuses it meanwhile.
        board.startClick();
        QVERIFY(!board.analysisButton()->isVisible());
        app->openEndedGameAnalysis();
        QVERIFY(!app->analysis()->working());
        QVERIFY(app->analysis()->status()->text().contains(QStringLiteral("not over")));
        QVERIFY(app->analysis()->reportText().isEmpty());
    }

    // A game whose answer does not come from the list has no Analysis; a lost one has.
    void onlyGamesItAppliesTo() {
        start();
        GameIdentity numbers = wordGame("12345", AnswerKind::Numbers);
        HorizontalWindow& board = play(numbers);
        QVERIFY(QTest::qWaitForWindowActive(&board));
        QTest::keyClick(board.startButton(), Qt::Key_Escape);
        QVERIFY(board.game().gameEnd().ending != Ending::None);
        QVERIFY(board.shareButton()->isVisible());
        QVERIFY(!board.analysisButton()->isVisible());

        HorizontalWindow& again = play(wordGame("HOUSE"));
        QVERIFY(QTest::qWaitForWindowActive(&again));
        for (int i = 0; i < 11 && again.game().gameEnd().ending == Ending::None; ++i)
            type(again, "MOUSE");
        QCOMPARE(again.game().gameEnd().ending, Ending::OutOfLines);
        QVERIFY(again.analysisButton()->isVisible());
    }

    // Closed while it works, the window drops the run (which stops at its next line); opened
    // again, it works the game out anew; the program then quits with nothing left running.
    void closedMidWay() {
        start();
        HorizontalWindow& board = play(wordGame("CARE"));
        QVERIFY(QTest::qWaitForWindowActive(&board));
        type(board, "RATE");
        type(board, "CARE");
        QTest::mouseClick(board.analysisButton(), Qt::LeftButton);
        AnalysisWindow* w = app->analysis();
        QVERIFY(w->working());
        w->close();
        QVERIFY(!w->working());
        QTest::mouseClick(board.analysisButton(), Qt::LeftButton);
        QVERIFY(finished());
        QVERIFY(w->reportText().contains(QStringLiteral("Line 2")));
        // And once more mid-way, then the program ends under it.
        QTest::mouseClick(board.analysisButton(), Qt::LeftButton);
        app->quit();
        app.reset();
    }

    // The statistics' last games: an Analyse button for each game of list words, which
    // analyses the stored record; the keyboard reaches it.
    void fromTheStatistics() {
        start();
        HorizontalWindow& board = play(wordGame("TIDE"));
        QVERIFY(QTest::qWaitForWindowActive(&board));
        type(board, "EDIT");
        type(board, "TIDE");
        HorizontalWindow& numbers = play(wordGame("12345", AnswerKind::Numbers));
        QVERIFY(QTest::qWaitForWindowActive(&numbers));
        QTest::keyClick(numbers.startButton(), Qt::Key_Escape);
        app->openStatistics();
        StatsWindow* stats = app->statistics();
        QTRY_VERIFY_WITH_TIMEOUT(!stats->counting(), 10000);
        LastGames* recent = stats->recentGames();
        // The latest first: the numbers game has none, the words game one.
        QVERIFY(!recent->analyseButton(0));
        QPushButton* analyse = recent->analyseButton(1);
        QVERIFY(analyse && analyse->isVisible());
        QVERIFY(analyse->accessibleName().startsWith(QStringLiteral("Analyse the game of")));
        QVERIFY(analyse->focusPolicy() & Qt::TabFocus);
        analyse->setFocus();
        QTest::keyClick(analyse, Qt::Key_Space);
        AnalysisWindow* w = finished();
        QVERIFY(w && w->isVisible());
        QVERIFY2(w->reportText().contains(QStringLiteral("1 after: TIDE")),
                 qPrintable(w->reportText()));
        QVERIFY(w->findChild<QLabel*>(QStringLiteral("analysisHeading"))
                    ->text()
                    .startsWith(QStringLiteral("TIDE: won in 2 lines")));
    }

    // Hard and Strict beside the panel: the settings' choice, shown only with the panel, and
    // the game's to hold from its start.
    void modeBoxesBesideThePanel() {
        start();
        HorizontalWindow& h = app->horizontalWindow();
        app->session().panel().showIntroSample();
        h.refresh();
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        QVERIFY(h.hardModeBox()->isVisible() && h.strictModeBox()->isVisible());
        QVERIFY(!h.hardModeBox()->isChecked());
        QTest::mouseClick(h.hardModeBox(), Qt::LeftButton);
        QVERIFY(h.hardModeBox()->isChecked());
        QVERIFY(app->session().chosenModes().hard);
        QVERIFY(viewSettings().hardMode);
        // The walk reaches them after the panel and the buttons under it.
        h.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h));
        h.homeButton()->setFocus();
        QTest::keyClick(h.homeButton(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h.hardModeBox());
        QTest::keyClick(h.hardModeBox(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h.strictModeBox());
        // Space on the focused box is a click on it, not the game's Space.
        QTest::keyClick(h.strictModeBox(), Qt::Key_Space);
        QVERIFY(viewSettings().strictMode && app->session().chosenModes().strict);
        QTest::keyClick(h.strictModeBox(), Qt::Key_Space);
        QVERIFY(!viewSettings().strictMode && !app->session().chosenModes().strict);

        // A game takes the mode from its start, and the boxes go with the panel.
        HorizontalWindow& board = play(wordGame("EAGLE"));
        QVERIFY(QTest::qWaitForWindowActive(&board));
        QVERIFY(!h.hardModeBox()->isVisible());
        QVERIFY(app->session().modes().inForce().hard);
        type(board, "SERVE");
        type(board, "BLADE");
        QCOMPARE(app->session().modes().lines().size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(app->session().modes().refusal()),
                 QStringLiteral("The line must contain two Es"));
    }
};

QTEST_MAIN(AnalysisTest)
#include "analysis_qtest.moc"
