// Every text of every screen, measured with the real fonts at the window sizes players have:
// each caption, title, list line and label must fit inside its box, none may be smaller than
// 9 pixels, and a text inside a frame keeps clear of its line. The windows are the program's
// own, in each state they can show.
#include "screens/board/letterkey.h"
#include "screens/board/panelwidgets.h"
#include "screens/help/helppagewindow.h"
#include "screens/home/homewindow.h"
#include "screens/horizontal/horizontalwindow.h"
#include "screens/levels/levelswindow.h"
#include "screens/vertical/verticalwindow.h"
#include "screens/widgets/paintedtext.h"
#include "screens/widgets/palette.h"
#include "screens/widgets/twipcanvas.h"
#include "tests/support/recordingsink.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextBlock>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace lexora;

namespace {

constexpr int SmallestTextPixels = 9;
// Measured advances and line heights are fractional; a box rounded to whole pixels may be
// this much short of the exact figure without anything being cut.
constexpr qreal Slack = 0.5;
// What a board keeps between its lowest control and the screen's bottom edge.
constexpr int LeastBottomMargin = 8;
// The room a text keeps from the line of the frame it stands in, so that it never touches it.
constexpr qreal LeastFramePadding = 2;

// Screens players have, and the room a maximised window gets on the smallest of them under a
// window manager's title bar. A window must take each of these sizes whole: its readable
// minimum may not be larger.
const QSize Sizes[] = {{800, 600},  {800, 570},   {1024, 768},  {1280, 1024}, {1366, 768},
                       {1440, 900}, {1920, 1080}, {2560, 1080}, {3840, 2160}, {613, 457}};
// Smaller than any screen: a window stays at its minimum.
const QSize BelowEveryScreen(613, 457);

// The columns the display allows a non-word answer, as start-up decides them.
int maxLimitFor(QSize screen) {
    return screen.width() == 800 || screen.width() == 1024 ? 20 : 26;
}

int pixelsOf(const QFont& f) {
    return QFontInfo(f).pixelSize();
}

QString where(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
    return name;
}

// What is wrong with the texts of one window at its present size; empty when all is well.
QStringList faults(QWidget& window) {
    QStringList found;
    const auto fault = [&](const QWidget* w, const QString& text, const QString& what) {
        found << QStringLiteral("%1 \"%2\": %3").arg(where(w), text.simplified(), what);
    };
    const auto checkText = [&](const QWidget* w, const QString& text, const QFont& font,
                               const QRectF& box, bool wrap) {
        const int px = pixelsOf(font);
        if (px < SmallestTextPixels) fault(w, text, QStringLiteral("%1 px type").arg(px));
        const QFontMetricsF fm(font);
        if (wrap) {
            const QRectF need = fm.boundingRect(box, Qt::TextWordWrap, text);
            if (need.height() > box.height() + Slack || need.width() > box.width() + Slack)
                fault(w, text,
                      QStringLiteral("needs %1 x %2, box %3 x %4")
                          .arg(need.width())
                          .arg(need.height())
                          .arg(box.width())
                          .arg(box.height()));
        } else {
            // Blanks take their room as letters do; upright, the letters' ink must stay in.
            const qreal advance = fm.horizontalAdvance(text);
            const qreal ink = fm.tightBoundingRect(text).height();
            if (advance > box.width() + Slack || ink > box.height() + Slack)
                fault(w, text,
                      QStringLiteral("needs %1 x %2, box %3 x %4")
                          .arg(advance)
                          .arg(ink)
                          .arg(box.width())
                          .arg(box.height()));
        }
    };

    // The panel's captions read as one set: one type size for all of them.
    QSet<int> captionSizes;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window)) continue;
        if (auto* box = qobject_cast<PanelCheckBox*>(w))
            for (const PaintedText& t : box->paintedTexts())
                captionSizes.insert(pixelsOf(t.font));
        if (auto* painted = dynamic_cast<const PaintsText*>(w)) {
            for (const PaintedText& t : painted->paintedTexts())
                checkText(w, t.text, t.font, t.box, false);
        } else if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            const int m = label->margin();
            const QRectF box = QRectF(label->contentsRect()).adjusted(m, m, -m, -m);
            checkText(w, label->text(), label->font(), box, label->wordWrap());
        } else if (auto* list = qobject_cast<QPlainTextEdit*>(w)) {
            const QFont font = list->document()->defaultFont();
            const qreal margin = list->document()->documentMargin();
            const qreal room = list->viewport()->width() - 2 * margin;
            for (QTextBlock b = list->document()->begin(); b.isValid(); b = b.next())
                if (!b.text().trimmed().isEmpty())
                    checkText(w, b.text(), font, QRectF(0, 0, room, list->viewport()->height()),
                              false);
        }
    }
    if (captionSizes.size() > 1) {
        QStringList sizes;
        for (int px : captionSizes)
            sizes << QString::number(px);
        found << QStringLiteral("the panel's captions come in sizes %1").arg(sizes.join(u", "));
    }
    return found;
}

// The strip under a board (the line counter, the level's caption and the letter row) lies clear
// of the board's cells and of every other control, and its keys clear of each other.
QStringList stripOverlaps(BoardWindow& window) {
    QStringList found;
    std::vector<QWidget*> strip{window.lineCounter(), window.levelCaption()};
    for (LetterKey* key : window.letterKeys())
        strip.push_back(key);
    std::erase_if(strip, [&](QWidget* w) { return !w->isVisibleTo(&window); });
    for (std::size_t i = 0; i < strip.size(); ++i)
        for (QWidget* other : window.canvas()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == strip[i] || !other->isVisibleTo(&window) || other == window.focusRing() ||
                other == window.spokenCheck())
                continue;
            const auto later = std::find(strip.begin(), strip.end(), other);
            if (later != strip.end() && later < strip.begin() + static_cast<long>(i)) continue;
            if (strip[i]->geometry().intersects(other->geometry()))
                found << QStringLiteral("%1 overlaps %2").arg(where(strip[i]), where(other));
        }
    return found;
}

// Where a text's letters lie in its widget: a painted caption is set in one line, centred up
// and down; a label's lines are placed by its alignment.
QRectF inkOf(const PaintedText& t) {
    const QFontMetricsF fm(t.font);
    const QRectF tight = fm.tightBoundingRect(t.text);
    const qreal baseline = t.box.top() + (t.box.height() - fm.height()) / 2 + fm.ascent();
    return {t.box.left() + tight.left(), baseline + tight.top(), tight.width(), tight.height()};
}

QRectF inkOf(const QLabel& label) {
    const int m = label.margin();
    const QRectF box = QRectF(label.contentsRect()).adjusted(m, m, -m, -m);
    const int wrap = label.wordWrap() ? int(Qt::TextWordWrap) : 0;
    return QFontMetricsF(label.font())
        .boundingRect(box, int(label.alignment()) | wrap, label.text());
}

// The texts standing in a rounded frame that come closer to its line than LeastFramePadding.
QStringList textsOnTheirFrames(QWidget& window) {
    QStringList found;
    std::vector<const RoundedFrame*> frames;
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (auto* frame = dynamic_cast<const RoundedFrame*>(w); frame && frame->isVisible())
            frames.push_back(frame);
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window)) continue;
        std::vector<std::pair<QString, QRectF>> inks;
        if (auto* painted = dynamic_cast<const PaintsText*>(w))
            for (const PaintedText& t : painted->paintedTexts())
                inks.emplace_back(t.text, inkOf(t));
        else if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
            inks.emplace_back(label->text(), inkOf(*label));
        for (const auto& [text, ink] : inks) {
            const QRectF there = ink.translated(w->mapTo(&window, QPoint(0, 0)));
            for (const RoundedFrame* frame : frames) {
                const QRect around(frame->mapTo(&window, QPoint(0, 0)), frame->size());
                if (!around.contains(there.center().toPoint())) continue;
                const QPainterPath inside = frame->inside().translated(around.topLeft());
                const qreal p = LeastFramePadding;
                if (!inside.contains(there.adjusted(-p, -p, p, p)))
                    found << QStringLiteral("\"%1\" at %2,%3 %4 x %5 on its frame's line")
                                 .arg(text.simplified())
                                 .arg(there.x())
                                 .arg(there.y())
                                 .arg(there.width())
                                 .arg(there.height());
            }
        }
    }
    return found;
}

} // namespace

class FitTest : public QObject {
    Q_OBJECT

    lexora::testing::RecordingSink sink;
    std::unique_ptr<GameSession> session;

    // One screen in one of its states, built fresh.
    using Build = std::function<std::unique_ptr<QWidget>(GameSession&)>;

    void check(const Build& build) {
        QFETCH(QSize, size);
        session->panel().setMaxLimit(maxLimitFor(size));
        std::unique_ptr<QWidget> window = build(*session);
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // On every screen the window takes the room it is given and the design scales whole;
        // below every screen it stays at its minimum.
        QCOMPARE(window->size(),
                 size == BelowEveryScreen ? size.expandedTo(window->minimumSize()) : size);
        // LEXORA_FIT_SHOTS=folder keeps a picture of every case, for a person to look at.
        if (const QString shots = qEnvironmentVariable("LEXORA_FIT_SHOTS"); !shots.isEmpty())
            window->grab().save(QStringLiteral("%1/%2-%3.png")
                                    .arg(shots, QString::fromLatin1(QTest::currentTestFunction()),
                                         QString::fromLatin1(QTest::currentDataTag())
                                             .replace(QLatin1Char(' '), QLatin1Char('_'))));
        QStringList found = faults(*window);
        found << textsOnTheirFrames(*window);
        if (auto* board = qobject_cast<BoardWindow*>(window.get())) {
            found << stripOverlaps(*board);
            // A board with a game shows where the player stands.
            if (board->game().started())
                found << (board->lineCounter()->isVisible() ? QStringList()
                                                            : QStringList{"no line counter"});
            if (session->levelInPlay() != 0 && !board->levelCaption()->isVisible())
                found << QStringLiteral("no level caption");
            // The id keeps its caption, and the strip's last row stays off the screen's edge.
            auto* idCaption = board->findChild<QLabel*>(QStringLiteral("gameIdCaption"));
            if (board->gameIdLabel()->isVisible() && !(idCaption && idCaption->isVisible()))
                found << QStringLiteral("the game id without its caption");
            int bottom = 0;
            for (QWidget* w : board->canvas()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible() && w != board->focusRing())
                    bottom = std::max(bottom, w->mapTo(board, QPoint(0, w->height())).y());
            if (board->height() - bottom < LeastBottomMargin)
                found << QStringLiteral("%1 px from the bottom edge").arg(board->height() - bottom);
        }
        QVERIFY2(
            found.isEmpty(),
            qPrintable(QStringLiteral("%1 x %2:\n  ").arg(window->width()).arg(window->height()) +
                       found.join(QStringLiteral("\n  "))));
    }

    static void sizes() {
        QTest::addColumn<QSize>("size");
        for (QSize s : Sizes)
            QTest::addRow("%dx%d", s.width(), s.height()) << s;
    }

    static std::unique_ptr<QWidget> home(GameSession& s, std::initializer_list<HomeItem> path) {
        auto w = std::make_unique<HomeWindow>(s);
        for (HomeItem item : path)
            w->menu().click(item);
        w->refresh();
        return w;
    }

    // A game whose status line is long enough to be set in the smaller type.
    static void longStatus(GameSession& s) {
        OptionsPanel& p = s.panel();
        for (OptionCommand c : {OptionCommand::SelectWords, OptionCommand::MoveLeftOn,
                                OptionCommand::SuperPlusOn, OptionCommand::UfoOn})
            p.runOptionCommand(c);
        p.setValue(Control::Reverse, 1);
    }

  private slots:
    void init() {
        session = std::make_unique<GameSession>(sink, 26, 11);
        for (const char* w : {"GAMES", "PLANT", "CAB", "SUN", "TREE"})
            session->words().addField(w);
        session->startUp();
    }
    void cleanup() {
        session.reset();
        setCurrentPalette(PaletteChoice::Classic);
    }

    void homeTopMenu_data() { sizes(); }
    void homeTopMenu() {
        check([](GameSession& s) { return home(s, {}); });
    }
    // Whatever the screen's shape, the settings button keeps to the window's top right corner:
    // as far from the top as from the right, both a small part of the height.
    void homeSettingsInTheCorner_data() { sizes(); }
    void homeSettingsInTheCorner() {
        QFETCH(QSize, size);
        HomeWindow w(*session);
        w.resize(size);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* button = w.findChild<QWidget*>(QStringLiteral("settingsButton"));
        QVERIFY(button && button->isVisible());
        const QRect r(button->mapTo(&w, QPoint(0, 0)), button->size());
        const int top = r.top();
        const int right = w.width() - 1 - r.right();
        QVERIFY2(std::abs(top - right) <= 2 && top <= w.height() / 30,
                 qPrintable(QStringLiteral("%1 px from the top, %2 px from the right of %3 x %4")
                                .arg(top)
                                .arg(right)
                                .arg(w.width())
                                .arg(w.height())));
    }
    void homeModeMenu_data() { sizes(); }
    void homeModeMenu() {
        check([](GameSession& s) { return home(s, {HomeItem::NormalFamily}); });
    }
    void homeBoardMenu_data() { sizes(); }
    void homeBoardMenu() {
        check([](GameSession& s) {
            return home(s, {HomeItem::NormalFamily, HomeItem::WordsNormal});
        });
    }
    void homeOrientationMenu_data() { sizes(); }
    void homeOrientationMenu() {
        check([](GameSession& s) {
            return home(s,
                        {HomeItem::NormalFamily, HomeItem::WordsNormal, HomeItem::HorizontalBoard});
        });
    }
    void homePlayMenu_data() { sizes(); }
    void homePlayMenu() {
        check([](GameSession& s) {
            return home(s, {HomeItem::NormalFamily, HomeItem::WordsNormal,
                            HomeItem::HorizontalBoard, HomeItem::OrientPlain});
        });
    }

    static std::unique_ptr<QWidget> panel(GameSession& s) {
        // Move Right is the panel's longest caption; Own shows the own-word box.
        s.panel().showIntroSample();
        auto w = std::make_unique<HorizontalWindow>(s);
        w->refresh();
        return w;
    }
    void horizontalPanel_data() { sizes(); }
    void horizontalPanel() { check(panel); }
    // The blue and orange wordings of the legend and the help notes fit as the classic ones do.
    void blueAndOrangeTexts_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("page"); // 0: the options panel
        for (int page : {0, 5, 6, 9})
            for (QSize s : Sizes)
                QTest::addRow("%d at %dx%d", page, s.width(), s.height()) << s << page;
    }
    void blueAndOrangeTexts() {
        QFETCH(int, page);
        setCurrentPalette(PaletteChoice::HighContrast);
        if (page == 0)
            check(panel);
        else
            check(
                [page](GameSession&) { return std::make_unique<HelpPageWindow>(helpPage(page)); });
    }
    void horizontalBoard_data() { sizes(); }
    void horizontalBoard() {
        check([](GameSession& s) {
            auto w = std::make_unique<HorizontalWindow>(s);
            longStatus(s);
            w->startClick();
            w->refresh();
            return w;
        });
    }
    void verticalIdle_data() { sizes(); }
    void verticalIdle() {
        check([](GameSession& s) {
            auto w = std::make_unique<VerticalWindow>(s);
            w->refresh();
            return w;
        });
    }
    void verticalBoard_data() { sizes(); }
    void verticalBoard() {
        check([](GameSession& s) {
            auto w = std::make_unique<VerticalWindow>(s);
            longStatus(s);
            s.panel().runOptionCommand(OptionCommand::VerticalOn);
            w->startClick();
            w->refresh();
            return w;
        });
    }
    // Levels with the longest captions and the whole alphabet of letters and digits on the row,
    // on both boards.
    void levelBoards_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("level");
        for (int level : {7, 31, 16, 33})
            for (QSize s : Sizes)
                QTest::addRow("level %d %dx%d", level, s.width(), s.height()) << s << level;
    }
    void levelBoards() {
        QFETCH(int, level);
        check([level](GameSession& s) -> std::unique_ptr<QWidget> {
            s.setFamily(Family::Normal);
            const Screen to = s.playLevel(level);
            std::unique_ptr<BoardWindow> w;
            if (to == Screen::Vertical)
                w = std::make_unique<VerticalWindow>(s);
            else
                w = std::make_unique<HorizontalWindow>(s);
            w->refresh();
            return w;
        });
    }
    // The longest note a game can have under the board, on both boards.
    void noteBoards_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("vertical");
        for (bool vertical : {false, true})
            for (QSize s : Sizes)
                QTest::addRow("%s %dx%d", vertical ? "vertical" : "horizontal", s.width(),
                              s.height())
                    << s << vertical;
    }
    void noteBoards() {
        QFETCH(bool, vertical);
        check([vertical](GameSession& s) -> std::unique_ptr<QWidget> {
            std::unique_ptr<BoardWindow> w;
            if (vertical) {
                s.panel().runOptionCommand(OptionCommand::VerticalOn);
                w = std::make_unique<VerticalWindow>(s);
            } else {
                w = std::make_unique<HorizontalWindow>(s);
            }
            w->startClick();
            w->setGameNote(QStringLiteral("Today's puzzle, 2026-12-14: played already, so this "
                                          "is practice and not counted"));
            w->refresh();
            return w;
        });
    }

    void levelsNormal_data() { sizes(); }
    void levelsNormal() {
        check([](GameSession& s) {
            auto w = std::make_unique<LevelsWindow>(s);
            w->showFamily(Family::Normal);
            return w;
        });
    }
    void levelsUfo_data() { sizes(); }
    void levelsUfo() {
        check([](GameSession& s) {
            auto w = std::make_unique<LevelsWindow>(s);
            w->showFamily(Family::Ufo);
            return w;
        });
    }

    void helpPages_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("page");
        for (int page : HelpPageNumbers)
            for (QSize s : Sizes)
                QTest::addRow("page %d at %dx%d", page, s.width(), s.height()) << s << page;
    }
    void helpPages() {
        QFETCH(int, page);
        check([page](GameSession&) { return std::make_unique<HelpPageWindow>(helpPage(page)); });
    }
    // The keyboard shortcuts and About stand clear of the page's title strips.
    void helpCornerButtons_data() { helpPages_data(); }
    void helpCornerButtons() {
        QFETCH(QSize, size);
        QFETCH(int, page);
        HelpPageWindow w(helpPage(page));
        w.resize(size);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList found;
        for (QAbstractButton* button : {w.shortcutsButton(), w.aboutButton()}) {
            const QRect place(button->mapTo(&w, QPoint(0, 0)), button->size());
            for (QWidget* other : w.findChildren<QWidget*>()) {
                auto* painted = dynamic_cast<const PaintsText*>(other);
                if (!painted || other == button || !other->isVisible()) continue;
                for (const PaintedText& t : painted->paintedTexts())
                    if (QRectF(place).intersects(t.box.translated(other->mapTo(&w, QPoint(0, 0)))))
                        found << QStringLiteral("%1 over \"%2\"").arg(button->text(), t.text);
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

QTEST_MAIN(FitTest)
#include "fit_qtest.moc"
