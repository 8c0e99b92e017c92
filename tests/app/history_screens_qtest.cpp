// What the player's history adds to the screens, through the whole program: the statistics
// from every screen (F3, the home screen's button, a board's), a game started from its id (the
// home screen's dialog and --game), today's puzzle (counted once, practice afterwards), and
// the share of a finished game, which never holds a letter of the answer or of a guess.
#include "game/daily.h"
#include "game/gameid.h"
#include "game/recordid.h"
#include "screens/home/gameiddialog.h"
#include "screens/widgets/picturebutton.h"
#include "screens/widgets/twipcanvas.h"
#include "tests/support/appfixture.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

Q_DECLARE_METATYPE(lexora::GameIdentity)

using namespace lexora;
using lexora::testing::RecordingDisplay;
using lexora::testing::RecordingSink;

namespace {

// The word list the tests' puzzles come from: the build's, so that the daily game is real.
constexpr const char* WordFile = LEXORA_WORDS_DIC;

GameIdentity house() {
    GameIdentity g;
    g.family = Family::Normal;
    g.kind = AnswerKind::Words;
    g.minLength = 5;
    g.maxLength = 5;
    g.answer = "HOUSE";
    return g;
}

// Games of several kinds, variants and boards, as a start on a bare session makes them.
GameIdentity playedIdentity(void (*choose)(GameOptions&)) {
    RecordingSink sink;
    GameSession s(sink, 26, 11);
    for (const char* w : {"HOUSE", "PLANET", "KITCHEN", "ZEBRA", "CAT"})
        s.words().addField(w);
    s.startUp();
    GameOptions& o = s.panel().record();
    o = GameOptions{};
    choose(o);
    s.setFamily(o.ufo ? Family::Ufo : Family::Normal);
    s.pressStart();
    if (!s.record()) return {};
    return identityOf(*s.record());
}

// Runs `inside` on the first modal dialog that opens while `open` runs.
template <typename Dialog>
bool withDialog(const std::function<void()>& open, const std::function<void(Dialog&)>& inside) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            seen = true;
            inside(*d);
        }
    });
    open();
    return seen;
}

} // namespace

class HistoryScreensTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    RecordingSink sink;
    std::unique_ptr<RecordingDisplay> display;
    std::unique_ptr<Application> app;

    Application& start(Application::Options options = {},
                       DisplayMode mode = DisplayMode{1280, 1024, 32}) {
        app.reset();
        sink.shown.clear();
        display = std::make_unique<RecordingDisplay>(mode);
        options.seed = 5;
        if (options.wordFile.isEmpty()) options.wordFile = QString::fromLatin1(WordFile);
        options.display = display.get();
        if (options.database.isEmpty())
            options.database = dir.filePath(QStringLiteral("history-%1.sqlite").arg(++files_));
        app = std::make_unique<Application>(options, &sink);
        app->start();
        app->openHistory();
        return *app;
    }
    int files_ = 0;

    void type(BoardWindow& board, const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(board.startButton(), Qt::Key(Qt::Key_A + (*c - 'A')));
    }

    // The window in front for the keyboard, and F3 pressed on whatever has the focus there.
    bool f3OpensStatistics(QWidget& screen) {
        if (app->statistics()) app->statistics()->close();
        screen.activateWindow();
        if (!QTest::qWaitForWindowActive(&screen)) return false;
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &screen;
        QTest::keyClick(target, Qt::Key_F3);
        return app->statistics() && app->statistics()->isVisible();
    }

  private slots:
    void init() {
        QGuiApplication::clipboard()->clear();
        applyViewSettings(ViewSettings{});
    }
    void cleanup() {
        if (app) app->quit();
        app.reset();
    }

    // F3 opens the statistics over every screen (the boards send every other key to the
    // game), the home screen's and a finished board's buttons too; they show what was played.
    void statisticsFromEveryScreen() {
        Application& a = start();
        QVERIFY(f3OpensStatistics(a.home()));

        auto* homeButton = a.home().findChild<QPushButton*>(QStringLiteral("statisticsButton"));
        QVERIFY(homeButton && homeButton->isVisible());
        a.statistics()->close();
        QTest::mouseClick(homeButton, Qt::LeftButton);
        QVERIFY(a.statistics()->isVisible());

        a.go(Screen::Horizontal);                         // Custom: the options panel as it stands
        QVERIFY(f3OpensStatistics(a.horizontalWindow())); // the options panel

        QCOMPARE(a.playGameId(QString::fromStdString(encodeGameId(house()))), QString());
        HorizontalWindow& board = a.horizontalWindow();
        QVERIFY(board.isVisible());
        QVERIFY(f3OpensStatistics(board));
        const int checks = board.game().checksMade();
        type(board, "HOUSE");
        QCOMPARE(board.game().gameEnd().ending, Ending::Won);
        QCOMPARE(board.game().checksMade(), checks + 1); // F3 typed nothing
        QVERIFY(f3OpensStatistics(board));
        // The figures are read on a thread of their own and come a moment later.
        QTRY_COMPARE(a.statistics()->figures().played, 1);
        QCOMPARE(a.statistics()->figures().won, 1);
        // Esc closes them, and the board has the keyboard again: F6 copies its result.
        a.statistics()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a.statistics()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!a.statistics()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &board);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Lexora ")));
        QVERIFY(f3OpensStatistics(board));
        // The last games name the game by its id.
        QTRY_VERIFY(a.statistics()->recentGames()->text().contains(
            QString::fromStdString(encodeGameId(house()))));
        a.statistics()->close();
        QVERIFY(board.statisticsButton()->isVisible());
        QTest::mouseClick(board.statisticsButton(), Qt::LeftButton);
        QVERIFY(a.statistics()->isVisible());

        GameIdentity vertical = house();
        vertical.board = BoardKind::Vertical;
        QCOMPARE(a.playGameId(QString::fromStdString(encodeGameId(vertical))), QString());
        QVERIFY(f3OpensStatistics(a.verticalWindow()));

        a.go(Screen::Home);
        a.go(Screen::Levels);
        QVERIFY(a.levels().isVisible());
        QVERIFY(f3OpensStatistics(a.levels()));
        a.session().setFamily(Family::Normal);
        a.go(Screen::Help);
        QWidget* page = a.help().page(5);
        QVERIFY(page && page->isVisible());
        QVERIFY(f3OpensStatistics(*page));
    }

    // Without a history this run the window opens all the same and says why in one line.
    void statisticsWithoutAHistory() {
        Application::Options none;
        none.keepNoHistory = true;
        Application& a = start(none);
        QVERIFY(!a.history());
        QVERIFY(f3OpensStatistics(a.home()));
        QVERIFY(a.statistics()->notice()->isVisible());
        QVERIFY(a.statistics()->notice()->text().contains(QStringLiteral("No statistics")));
        QCOMPARE(a.statistics()->figures().played, 0);

        // A file that cannot be a database: the same, with the history's own reason.
        Application::Options broken;
        broken.database = dir.filePath(QStringLiteral("a-folder"));
        QVERIFY(QDir().mkpath(broken.database));
        Application& b = start(broken);
        QCOMPARE(b.history()->state(), History::State::Unavailable);
        b.openStatistics();
        QVERIFY(b.statistics()->notice()->isVisible());
        QVERIFY2(b.statistics()->notice()->text().contains(QStringLiteral("is a folder")),
                 qPrintable(b.statistics()->notice()->text()));
    }

    // The id under the board lies over no other control, on a small screen and a large one,
    // beside a level's long caption, on both boards.
    void theIdOverlapsNothing_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("level");
        for (const QSize size : {QSize(800, 600), QSize(1920, 1080)})
            for (const int level : {1, 7, 16, 28}) // 28 and 16: the vertical board
                QTest::addRow("%dx%d level %d", size.width(), size.height(), level)
                    << size << level;
    }
    void theIdOverlapsNothing() {
        QFETCH(QSize, size);
        QFETCH(int, level);
        Application& a = start({}, DisplayMode{size.width(), size.height(), 32});
        a.session().setFamily(Family::Normal);
        a.go(a.session().playLevel(level));
        BoardWindow& board = a.session().activeGame().isVertical()
                                 ? static_cast<BoardWindow&>(a.verticalWindow())
                                 : static_cast<BoardWindow&>(a.horizontalWindow());
        board.setMinimumSize(0, 0);
        board.resize(size);
        QTRY_COMPARE(board.size(), size);
        board.refresh();
        QLabel* id = board.gameIdLabel();
        QVERIFY(board.game().started());
        QVERIFY(id->isVisible());
        QVERIFY(!id->text().isEmpty());
        QVERIFY(board.levelCaption()->isVisible());
        const QRect place = id->geometry();
        for (QWidget* w : board.canvas()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == id || !w->isVisible() || w->width() <= 1 || w->height() <= 1) continue;
            QVERIFY2(!place.intersects(w->geometry()),
                     qPrintable(w->objectName() + QStringLiteral(" ") +
                                QString::fromLatin1(w->metaObject()->className())));
        }
    }

    // A malformed, foreign or unplayable id is refused with a reason, and nothing else happens:
    // no game, no board, the same screen, the game in hand untouched.
    void aBadIdChangesNothing_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("narrowScreen");
        const QString good = QString::fromStdString(encodeGameId(house()));
        QString changed = good;
        changed[changed.size() - 1] = changed.back() == u'Z' ? u'Y' : u'Z';
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("garbage") << QStringLiteral("hello world") << false;
        QTest::newRow("truncated") << good.left(good.size() - 3) << false;
        QTest::newRow("one character changed") << changed << false;
        QTest::newRow("another version") << QStringLiteral("9") + good.mid(1) << false;
        GameIdentity wide;
        wide.family = Family::Normal;
        wide.kind = AnswerKind::Alphabet;
        wide.minLength = 3;
        wide.maxLength = 24;
        wide.answer = "ABCDEFGHIJKLMNOPQRSTUVWX";
        QTest::newRow("longer than an 800-pixel screen's board")
            << QString::fromStdString(encodeGameId(wide)) << true;
    }
    void aBadIdChangesNothing() {
        QFETCH(QString, id);
        QFETCH(bool, narrowScreen);
        Application& a =
            start({}, narrowScreen ? DisplayMode{800, 600, 32} : DisplayMode{1280, 1024, 32});
        // A game in hand on the horizontal board, one line typed.
        QCOMPARE(a.playGameId(QString::fromStdString(encodeGameId(house()))), QString());
        HorizontalWindow& board = a.horizontalWindow();
        type(board, "SHOUT");
        a.go(Screen::Home);
        const GameRecord before = *a.session().record();
        const int starts = board.game().gamesStarted();

        QVERIFY(!a.playGameId(id).isEmpty());
        // Through the dialog: the reason in it, the dialog still open.
        auto* button = a.home().findChild<QPushButton*>(QStringLiteral("gameIdButton"));
        QVERIFY(button && button->isVisible());
        QString said;
        bool stillOpen = false;
        QVERIFY(withDialog<GameIdDialog>([&] { QTest::mouseClick(button, Qt::LeftButton); },
                                         [&](GameIdDialog& d) {
                                             d.idBox()->setText(id);
                                             QTest::mouseClick(d.playButton(), Qt::LeftButton);
                                             said = d.problem()->text();
                                             stillOpen = d.isVisible();
                                             d.reject();
                                         }));
        QVERIFY(stillOpen);
        QVERIFY(!said.isEmpty());
        QVERIFY(a.session().record());
        QCOMPARE(*a.session().record(), before);
        QCOMPARE(board.game().gamesStarted(), starts);
        QVERIFY(a.home().isVisible());
        QVERIFY(!board.isVisible());
        QVERIFY(!a.session().vertical().started());
        QVERIFY(sink.shown.empty());
    }

    // A good id starts exactly its game on its board, from the dialog or from --game: the same
    // answer, lengths, kind, variants and board, and the board shows the same id.
    void aGoodIdStartsExactlyThatGame_data() {
        QTest::addColumn<GameIdentity>("identity");
        QTest::newRow("words") << playedIdentity([](GameOptions& o) {
            o.minLength = 5;
            o.maxLength = 7;
        });
        QTest::newRow("vertical numbers moving") << playedIdentity([](GameOptions& o) {
            o.words = false;
            o.numbers = true;
            o.vertical = true;
            o.moveRight = true;
            o.allBlank = false;
            o.minLength = 4;
            o.maxLength = 6;
        });
        QTest::newRow("UFO alphabet super plus") << playedIdentity([](GameOptions& o) {
            o.words = false;
            o.alphabet = true;
            o.ufo = true;
            o.superPlus = true;
            o.minLength = 6;
            o.maxLength = 8;
        });
        QTest::newRow("reversed with clue letters") << playedIdentity([](GameOptions& o) {
            o.reverse = true;
            o.allBlank = false;
            o.minLength = 5;
            o.maxLength = 6;
        });
    }
    void aGoodIdStartsExactlyThatGame() {
        QFETCH(GameIdentity, identity);
        const QString id = QString::fromStdString(encodeGameId(identity));
        QVERIFY2(!id.isEmpty(), gameIdProblem(identity).c_str());
        const bool vertical = identity.board == BoardKind::Vertical;

        Application& a = start();
        auto* button = a.home().findChild<QPushButton*>(QStringLiteral("gameIdButton"));
        QVERIFY(withDialog<GameIdDialog>([&] { QTest::mouseClick(button, Qt::LeftButton); },
                                         [&](GameIdDialog& d) {
                                             // As a player may type it: lower case, blanks.
                                             d.idBox()->setText(QStringLiteral(" ") + id.toLower() +
                                                                QStringLiteral(" "));
                                             QTest::mouseClick(d.playButton(), Qt::LeftButton);
                                         }));
        const auto check = [&](Application& app) {
            QVERIFY(app.session().record());
            QCOMPARE(identityOf(*app.session().record()), identity);
            BoardWindow& board = vertical ? static_cast<BoardWindow&>(app.verticalWindow())
                                          : static_cast<BoardWindow&>(app.horizontalWindow());
            QTRY_VERIFY(board.isVisible());
            QVERIFY(!app.home().isVisible());
            QVERIFY(board.game().started());
            QCOMPARE(board.gameIdLabel()->text(), id);
            QVERIFY(board.gameIdLabel()->isVisible());
            QVERIFY(board.gameIdLabel()->accessibleName().contains(id));
        };
        check(a);

        // --game: played once the window is up.
        Application::Options fromCommandLine;
        fromCommandLine.gameId = id;
        Application& b = start(fromCommandLine);
        b.home().show();
        QTRY_VERIFY(b.session().record());
        check(b);
    }

    // On the command line a bad id ends the program before any window, with one line.
    void aBadIdOnTheCommandLineEndsAtOnce() {
        QProcess lexora;
        lexora.start(QStringLiteral(LEXORA_EXE), {QStringLiteral("--game"), QStringLiteral("X-1")});
        QVERIFY(lexora.waitForFinished(10000));
        QCOMPARE(lexora.exitCode(), 2);
        const QByteArray err = lexora.readAllStandardError();
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.startsWith("lexora: --game X-1: "), err.constData());
        QVERIFY(lexora.readAllStandardOutput().isEmpty());
    }

    // After a won game Share (the button or F6) copies the result in the palette's glyphs, or
    // in plain characters when the player chose them, and says so; outside the id there is no
    // letter at all (but the plain set's 'o'), so none of the answer or a guess.
    void shareAfterAWonGame_data() {
        QTest::addColumn<int>("palette");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("elsewhere");
        QTest::newRow("classic") << int(PaletteChoice::Classic) << false
                                 << QStringLiteral("\U0001F7E9") << QStringLiteral("\U0001F7E5");
        QTest::newRow("high contrast")
            << int(PaletteChoice::HighContrast) << false << QStringLiteral("\U0001F7E6")
            << QStringLiteral("\U0001F7E7");
        QTest::newRow("plain over high contrast") << int(PaletteChoice::HighContrast) << true
                                                  << QStringLiteral("#") << QStringLiteral("o");
    }
    void shareAfterAWonGame() {
        QFETCH(int, palette);
        QFETCH(bool, plain);
        QFETCH(QString, correct);
        QFETCH(QString, elsewhere);
        Application& a = start();
        // As the settings dialog puts a palette and the share's characters in force.
        ViewSettings view;
        view.palette = static_cast<PaletteChoice>(palette);
        view.plainShare = plain;
        applyViewSettings(view);
        const QString id = QString::fromStdString(encodeGameId(house()));
        QCOMPARE(a.playGameId(id), QString());
        HorizontalWindow& board = a.horizontalWindow();
        board.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board));

        // Before the end the key shares nothing and types nothing.
        QVERIFY(!board.shareButton()->isVisible());
        QTest::keyClick(board.startButton(), Qt::Key_F6);
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        type(board, "SHOUT");
        type(board, "HOUSE");
        QCOMPARE(board.game().gameEnd().ending, Ending::Won);
        QVERIFY(board.shareButton()->isVisible());

        QTest::keyClick(board.startButton(), Qt::Key_F6);
        const QString text = QGuiApplication::clipboard()->text();
        const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Lexora %1 2/11").arg(id));
        QCOMPARE(lines[2], correct.repeated(5));
        // S, H, O and U are in the answer, each elsewhere; T is not.
        QVERIFY(!lines[1].contains(correct));
        QCOMPARE(lines[1].count(elsewhere), 4);
        QString outsideTheId = text;
        outsideTheId.remove(id).remove(QStringLiteral("Lexora"));
        if (plain) {
            outsideTheId.remove(elsewhere);
            QCOMPARE(lines[1], QStringLiteral("oooo."));
        }
        QVERIFY2(!outsideTheId.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                 qPrintable(text));
        QCOMPARE(board.shareButton()->text(), QStringLiteral("Copied"));
        QVERIFY(board.spokenShare()->accessibleName().startsWith(QStringLiteral("Copied")));

        // The button copies the same.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(board.shareButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        // A new game: nothing to share until it ends.
        board.startClick();
        QVERIFY(!board.shareButton()->isVisible());
    }

    // Today's puzzle: the date's game, counted the first time; the second time the day's
    // finished board with the time to the next puzzle; pressed again there, practice, which
    // the board and the share say, and the history keeps apart.
    void todaysPuzzleTwiceIsPractice() {
        Application& a = start();
        const QString date = QStringLiteral("2026-12-13");
        const DailyChoice daily = dailyGame(date.toStdString(), a.session().words());
        QVERIFY(daily.identity);
        QCOMPARE(a.playDaily(date), QString());
        HorizontalWindow& board = a.horizontalWindow();
        QVERIFY(board.isVisible());
        QCOMPARE(identityOf(*a.session().record()), *daily.identity);
        QCOMPARE(board.levelCaption()->text(),
                 QStringLiteral("Today's puzzle, 2026-12-13 (No. 347)"));
        const std::string answer = daily.identity->answer;
        type(board, answer.c_str());
        QCOMPARE(board.game().gameEnd().ending, Ending::Won);
        QVERIFY(board.share());
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(
            QStringLiteral("Lexora daily 2026-12-13 1-")));

        a.go(Screen::Home);
        QCOMPARE(a.playDaily(date), QString());
        QVERIFY(board.isVisible());
        QCOMPARE(board.game().gameEnd().ending, Ending::Won); // the day's board, as it ended
        QVERIFY(board.levelCaption()->text().contains(QStringLiteral("next puzzle in")));
        QCOMPARE(a.history()->games().size(), std::size_t(1));
        QCOMPARE(a.playDaily(date), QString());
        QVERIFY(board.levelCaption()->text().contains(QStringLiteral("practice")));
        type(board, answer.c_str());
        QVERIFY(
            board.shareResult().startsWith(QStringLiteral("Lexora daily 2026-12-13 practice 1-")));
        const std::vector<StoredGame> games = a.history()->games();
        QCOMPARE(games.size(), std::size_t(2));
        QVERIFY(!games[0].summary.practice);
        QVERIFY(games[1].summary.practice);
        QCOMPARE(games[1].summary.dailyDate, std::string("2026-12-13"));
        // A game of another kind afterwards is no daily game, nor is its share.
        a.go(Screen::Home);
        QCOMPARE(a.playGameId(QString::fromStdString(encodeGameId(house()))), QString());
        QVERIFY(board.levelCaption()->text().isEmpty());
        type(board, "HOUSE");
        QVERIFY(board.shareResult().startsWith(QStringLiteral("Lexora 1-")));
        QVERIFY(sink.shown.empty());
    }

    // Without a word list there is no puzzle: a message, and nothing else happens.
    void noPuzzleWithoutAWordList() {
        Application::Options options;
        options.wordFile = dir.filePath(QStringLiteral("no-such-list.dic"));
        Application& a = start(options);
        const QString said = a.playDaily(QStringLiteral("2026-12-13"));
        QVERIFY(!said.isEmpty());
        QCOMPARE(sink.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(sink.shown[0].text), said);
        QVERIFY(!a.session().record());
        QVERIFY(a.home().isVisible());
        // Nor is the next game taken for a daily one.
        QCOMPARE(a.playGameId(QString::fromStdString(encodeGameId(house()))), QString());
        type(a.horizontalWindow(), "HOUSE");
        QVERIFY(a.history()->games().at(0).summary.dailyDate.empty());
    }
};

QTEST_MAIN(HistoryScreensTest)
#include "history_screens_qtest.moc"
