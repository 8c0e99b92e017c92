// The end of every game through the board windows: the banner saying how it ended, the
// Answer caption beside the shown answer, both gone at the next start and at Home; and
// Backspace taking back the last typed letter.
#include "screens/horizontal/horizontalwindow.h"
#include "screens/settings/viewsettings.h"
#include "screens/vertical/verticalwindow.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/picturebutton.h"
#include "screens/widgets/twipcanvas.h"
#include "tests/support/input.h"
#include "tests/support/recordingsink.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>

#include <optional>

using namespace lexora;

namespace {
using lexora::testing::click;
using lexora::testing::key;
using lexora::testing::RecordingSink;

enum class Which { Horizontal, HorizontalNarrow, VerticalWide, VerticalNarrow };
enum class Play { Win, Loss, Esc, EscOnLastLine };
} // namespace

Q_DECLARE_METATYPE(Which)
Q_DECLARE_METATYPE(Play)

class EndingsTest : public QObject {
    Q_OBJECT

    RecordingSink sink;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<HorizontalWindow> horizontal;
    std::unique_ptr<VerticalWindow> vertical;
    BoardWindow* window = nullptr;

    const LineGame& game() const { return window->game(); }

    // A numbers game on the board asked for, at a size where both boards fit side by side,
    // five digits long unless a length is given (0: the longest the board takes).
    void startOn(Which board, QSize size = {1280, 760}, std::optional<int> length = 5) {
        const bool narrow = board == Which::VerticalNarrow || board == Which::HorizontalNarrow;
        session = std::make_unique<GameSession>(sink, narrow ? 20 : 26, 5);
        horizontal = std::make_unique<HorizontalWindow>(*session);
        vertical = std::make_unique<VerticalWindow>(*session);
        // The game is on the vertical board already; only the windows change places.
        connect(horizontal.get(), &BoardWindow::routeTo, vertical.get(), [this](Screen to) {
            if (to != Screen::Vertical) return;
            horizontal->hide();
            vertical->show();
            vertical->activateWindow();
        });
        session->panel().showIntroSample();
        horizontal->refresh();
        horizontal->resize(size);
        vertical->resize(size);
        horizontal->show();
        QVERIFY(QTest::qWaitForWindowExposed(horizontal.get()));
        click(horizontal->control(Control::Numbers));
        const bool onVertical = board == Which::VerticalWide || board == Which::VerticalNarrow;
        if (onVertical) click(horizontal->control(Control::Vertical));
        session->panel().setValue(Control::MaxLength,
                                  length ? *length : session->panel().maxLengthMax());
        click(horizontal->startButton());
        window = onVertical ? static_cast<BoardWindow*>(vertical.get())
                            : static_cast<BoardWindow*>(horizontal.get());
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(game().started());
    }
    // Types into the free places of the open line: the answer's digit there, or another one.
    void typeLine(bool right) {
        const BoardGeometry g = game().geometry();
        int s = 1;
        for (int line = 0; line < g.trialLines; ++line)
            if (game().board()[g.lineStart(line)].visible) s = g.lineStart(line);
        const std::string& answer = game().state().answer;
        QString keys;
        for (int i = 0; i < static_cast<int>(answer.size()); ++i) {
            if (!game().board()[s + i].letter.empty()) continue;
            const char digit =
                right ? answer[i] : static_cast<char>('0' + (answer[i] - '0' + 1) % 10);
            keys += QLatin1Char(digit);
        }
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }
    bool showing(const QWidget* widget) const { return widget->isVisibleTo(window); }

    // The shown cells that lie under a widget of the board window, by number.
    QStringList cellsUnder(const QWidget* widget) const {
        QStringList under;
        if (!showing(widget)) return under;
        const BoardView* view = window->boardView();
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        const BoardGeometry g = game().geometry();
        for (int i = 1; i <= g.lastCell; ++i) {
            if (!game().board()[i].visible) continue;
            const QRect cell(view->mapTo(window, view->cellRect(i).topLeft()),
                             view->cellRect(i).size());
            if (cell.adjusted(1, 1, -1, -1).intersects(area)) under << QString::number(i);
        }
        return under;
    }

  private slots:
    void cleanup() {
        applyViewSettings({});
        window = nullptr;
        vertical.reset();
        horizontal.reset();
        session.reset();
        sink.shown.clear();
    }

    void everyEndingOnEveryBoard_data() {
        QTest::addColumn<Which>("board");
        QTest::addColumn<Play>("play");
        QTest::addColumn<QString>("banner");
        const struct {
            const char* name;
            Which board;
        } boards[] = {{"horizontal", Which::Horizontal},
                      {"vertical wide", Which::VerticalWide},
                      {"vertical narrow", Which::VerticalNarrow}};
        for (const auto& b : boards) {
            QTest::addRow("%s win", b.name) << b.board << Play::Win << "Won in 3 lines: scored";
            QTest::addRow("%s loss", b.name) << b.board << Play::Loss << "Out of lines";
            QTest::addRow("%s Esc", b.name)
                << b.board << Play::Esc << "Answer shown: this game no longer scores";
        }
    }
    void everyEndingOnEveryBoard() {
        QFETCH(Which, board);
        QFETCH(Play, play);
        QFETCH(QString, banner);
        startOn(board);
        QLabel* bannerLabel = window->endBanner();
        QLabel* caption = window->answerCaption();
        QVERIFY(!showing(bannerLabel));
        QVERIFY(!showing(caption));

        const int lines = play == Play::Win   ? 2
                          : play == Play::Esc ? 1
                                              : game().geometry().trialLines;
        for (int i = 0; i < lines; ++i) {
            QVERIFY(!showing(bannerLabel));
            typeLine(false);
        }
        if (play == Play::Win) typeLine(true);
        if (play == Play::Esc) key(Qt::Key_Escape);

        QVERIFY(showing(bannerLabel));
        QVERIFY(showing(window->shareButton()));
        QVERIFY(!window->shareButton()->geometry().intersects(bannerLabel->geometry()));
        const QString text = QTextDocumentFragment::fromHtml(bannerLabel->text()).toPlainText();
        QVERIFY2(text.simplified().startsWith(banner), qPrintable(text));
        QVERIFY(showing(caption));
        QCOMPARE(caption->text(), QStringLiteral("Answer"));
        QCOMPARE(game().state().score, play == Play::Win ? 1 : 0);

        // Where they lie: the banner over no shown cell unless every place is in use, the
        // caption beside the answer and over no cell at all.
        const BoardView* view = window->boardView();
        const auto onCanvas = [&](const QRect& r) {
            return QRect(view->mapTo(window->canvas(), r.topLeft()), r.size());
        };
        const BoardGeometry g = game().geometry();
        for (int i = 1; i <= g.lastCell; ++i) {
            if (!game().board()[i].visible) continue;
            const QRect cell = onCanvas(view->cellRect(i)).adjusted(1, 1, -1, -1);
            QVERIFY2(!cell.intersects(bannerLabel->geometry()), qPrintable(QString::number(i)));
            // Share and Statistics under it, over no cell either.
            QVERIFY2(!cell.intersects(window->shareButton()->geometry()),
                     qPrintable(QString::number(i)));
            QVERIFY2(!cell.intersects(window->statisticsButton()->geometry()),
                     qPrintable(QString::number(i)));
            QVERIFY2(!cell.intersects(caption->geometry()), qPrintable(QString::number(i)));
        }
        const QRect answer = onCanvas(view->cellRect(g.answerCell(1)));
        const QRect last =
            onCanvas(view->cellRect(g.answerCell(int(game().state().answer.size()))));
        const int reach = answer.width(); // one cell's width from the answer at most
        QVERIFY(caption->geometry().intersects(
            answer.united(last).adjusted(-reach, -reach, reach, reach)));

        // The next game clears both; so does Home.
        click(window->startButton());
        QVERIFY(!showing(bannerLabel));
        QVERIFY(!showing(caption));
        typeLine(true);
        QVERIFY(showing(bannerLabel));
        click(window->homeButton());
        QVERIFY(!bannerLabel->isVisibleTo(window));
        QVERIFY(!caption->isVisibleTo(window));
    }

    // However full the board, at the sizes players' screens have: how the game ended, Share and
    // Statistics lie over no cell of it. After Esc the last line stays open and takes typing.
    void nothingOfTheEndCoversACell_data() {
        QTest::addColumn<Which>("board");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Play>("play");
        const struct {
            const char* name;
            Which board;
        } boards[] = {{"horizontal", Which::Horizontal},
                      {"horizontal narrow", Which::HorizontalNarrow},
                      {"vertical wide", Which::VerticalWide},
                      {"vertical narrow", Which::VerticalNarrow}};
        for (const auto& b : boards)
            for (QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
                // An 800-pixel screen has the narrow boards only.
                const bool wide = b.board == Which::Horizontal || b.board == Which::VerticalWide;
                if (wide && size.width() == 800) continue;
                QTest::addRow("%s %dx%d lost", b.name, size.width(), size.height())
                    << b.board << size << Play::Loss;
                QTest::addRow("%s %dx%d Esc", b.name, size.width(), size.height())
                    << b.board << size << Play::EscOnLastLine;
            }
    }
    void nothingOfTheEndCoversACell() {
        QFETCH(Which, board);
        QFETCH(QSize, size);
        QFETCH(Play, play);
        startOn(board, size, std::nullopt);
        QCOMPARE(window->size(), size);
        const int lines = game().geometry().trialLines - (play == Play::EscOnLastLine ? 1 : 0);
        for (int i = 0; i < lines; ++i)
            typeLine(false);
        if (play == Play::EscOnLastLine) key(Qt::Key_Escape);
        QCOMPARE(game().gameEnd().ending,
                 play == Play::Loss ? Ending::OutOfLines : Ending::AnswerShown);
        QVERIFY(showing(window->endBanner()));
        QVERIFY(showing(window->shareButton()));
        for (const QWidget* w : {static_cast<const QWidget*>(window->endBanner()),
                                 static_cast<const QWidget*>(window->shareButton()),
                                 static_cast<const QWidget*>(window->statisticsButton()),
                                 static_cast<const QWidget*>(window->analysisButton()),
                                 static_cast<const QWidget*>(window->answerCaption())}) {
            const QStringList under = cellsUnder(w);
            QVERIFY2(
                under.isEmpty(),
                qPrintable(w->objectName() + QStringLiteral(" covers cells ") + under.join(u' ')));
        }
        // The sentence keeps the room of the three buttons (Analysis shows for a game of list
        // words, whose room is kept for it on every board) and stays easy to read on the
        // smallest screen: 10 pixels or more.
        const QLabel* banner = window->endBanner();
        const int pixels = QFontInfo(banner->font()).pixelSize();
        QVERIFY2(pixels >= 10, qPrintable(QString::number(pixels)));
        if (play == Play::EscOnLastLine) {
            const int typed = game().state().typedCount;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
            QCOMPARE(game().state().typedCount, typed + 1);
        }
    }

    void aWinAfterEscSaysItDidNotScore() {
        startOn(Which::Horizontal);
        key(Qt::Key_Escape);
        typeLine(true);
        const QString text =
            QTextDocumentFragment::fromHtml(window->endBanner()->text()).toPlainText();
        QCOMPARE(text.simplified(),
                 QStringLiteral("Won in 1 line: not scored, the answer had been shown"));
    }

    void theBannerCanBeTurnedOffTheCaptionStays() {
        ViewSettings off;
        off.endBanner = false;
        applyViewSettings(off);
        startOn(Which::VerticalWide);
        typeLine(true);
        QCOMPARE(game().gameEnd().ending, Ending::Won);
        QVERIFY(!showing(window->endBanner()));
        QVERIFY(showing(window->answerCaption()));
    }

    // Backspace through the window: the last typed, unchecked letter of the open line.
    void backspaceTakesBackTheLastTypedLetter() {
        startOn(Which::Horizontal);
        const int n = static_cast<int>(game().state().answer.size());
        QVERIFY(n >= 3);
        int clues = 0;
        for (int i = 1; i <= n; ++i)
            clues += !game().board()[i].letter.empty();
        key(Qt::Key_Backspace); // nothing typed: nothing happens
        QCOMPARE(game().state().typedCount, clues);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QCOMPARE(game().state().typedCount, clues + 2);
        key(Qt::Key_Backspace);
        QCOMPARE(game().state().typedCount, clues + 1);
        std::string typed;
        for (int i = 1; i <= n; ++i)
            if (game().board()[i].mark == Mark::Unchecked) typed += game().board()[i].letter;
        QCOMPARE(typed, std::string("1"));
        typeLine(false); // completes and checks line 1
        key(Qt::Key_Backspace);
        for (int i = 1; i <= n; ++i)
            QVERIFY(!game().board()[i].letter.empty()); // checked letters stay
        QCOMPARE(game().state().checkedLine, 1);
    }
};

QTEST_MAIN(EndingsTest)
#include "endings_qtest.moc"
