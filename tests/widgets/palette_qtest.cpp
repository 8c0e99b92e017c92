// The board palettes: contrast of every letter state against both cell shades, red-green
// colour blindness through simulation matrices, and what a board view paints under each.
#include "rules/board.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/palette.h"

#include <QImage>
#include <QTest>

#include <array>
#include <cmath>
#include <string>

using namespace lexora;

Q_DECLARE_METATYPE(lexora::PaletteChoice)
Q_DECLARE_METATYPE(lexora::Scheme)

namespace {

using Vec = std::array<double, 3>;
using Matrix = std::array<Vec, 3>;

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
Vec linearOf(const QColor& c) {
    return {linear(c.red()), linear(c.green()), linear(c.blue())};
}
double luminance(const Vec& v) {
    return 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
}
// The usual contrast ratio of two colours: (lighter + 0.05) / (darker + 0.05).
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(linearOf(a)), lb = luminance(linearOf(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
constexpr Matrix Protanopia = {{{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix Deuteranopia = {{{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Normal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

Vec simulate(const Matrix& m, const Vec& v) {
    Vec out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2], 0.0, 1.0);
    return out;
}
// CIE L*a*b* of a linear sRGB colour (D65).
Vec lab(const Vec& v) {
    const double x = (0.4124 * v[0] + 0.3576 * v[1] + 0.1805 * v[2]) / 0.95047;
    const double y = 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
    const double z = (0.0193 * v[0] + 0.1192 * v[1] + 0.9505 * v[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
// How far apart two colours look (CIE 1976 delta E) to a viewer the matrix stands for.
double difference(const Matrix& m, const QColor& a, const QColor& b) {
    const Vec p = lab(simulate(m, linearOf(a))), q = lab(simulate(m, linearOf(b)));
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}
// Colours this far apart are told apart at a glance; classic green and red under
// deuteranopia are 7 apart.
constexpr double Distinct = 40;

struct State {
    const char* name;
    Mark mark;
};
constexpr State States[] = {
    {"unchecked", Mark::Unchecked},   {"correct", Mark::Correct},
    {"wrong place", Mark::Elsewhere}, {"absent", Mark::Absent},
    {"UFO letter", Mark::UfoLetter},
};
constexpr Mark AllMarks[] = {Mark::Unchecked, Mark::Correct, Mark::Elsewhere, Mark::Absent,
                             Mark::UfoLetter};

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        setCurrentPalette(PaletteChoice::Classic);
        setCurrentScheme(Scheme::Light);
    }

    // Every palette x scheme x state x cell shade, measured here; the figures are printed as
    // a table.
    void contrastOfEveryLetterState_data() {
        QTest::addColumn<PaletteChoice>("palette");
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<double>("least"); // the ratio every state must reach; 0 for none
        for (Scheme scheme : {Scheme::Light, Scheme::Dark}) {
            const char* dark = scheme == Scheme::Dark ? ", dark" : "";
            QTest::addRow("classic%s", dark) << PaletteChoice::Classic << scheme << 0.0;
            QTest::addRow("high contrast%s", dark) << PaletteChoice::HighContrast << scheme << 4.5;
            // Board letters are large type, for which 3 : 1 is the usual floor; only the
            // absent grey, which stays in the background by design, goes below it on the
            // darker shade.
            QTest::addRow("colour-blind safe%s", dark)
                << PaletteChoice::ColourBlind << scheme << 2.7;
        }
    }
    void contrastOfEveryLetterState() {
        QFETCH(PaletteChoice, palette);
        QFETCH(Scheme, scheme);
        QFETCH(double, least);
        const auto backPaint = [&](PaletteChoice p, Shade back) {
            return lexora::backPaint(p, back, scheme);
        };
        const auto letterPaint = [&](PaletteChoice p, Mark mark, Shade back) {
            return lexora::letterPaint(p, mark, back, scheme);
        };
        QString table;
        for (const State& s : States) {
            table += QStringLiteral("\n  %1").arg(QString::fromLatin1(s.name), -12);
            for (Shade back : {Shade::Dark, Shade::Light}) {
                const double ratio =
                    contrast(letterPaint(palette, s.mark, back).colour, backPaint(palette, back));
                table += QStringLiteral("  on %1: %2 : 1")
                             .arg(backPaint(palette, back).name())
                             .arg(ratio, 5, 'f', 2);
                QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1 on %2: %3")
                                                        .arg(QString::fromLatin1(s.name))
                                                        .arg(backPaint(palette, back).name())
                                                        .arg(ratio)));
            }
        }
        qInfo().noquote() << paletteTitle(palette) << table;
        // The two cell shades still differ, so the cells stay apart.
        QVERIFY(contrast(backPaint(palette, Shade::Dark), backPaint(palette, Shade::Light)) > 1.2);
        // Dark is dark: both shades below the light form's, and below mid grey.
        for (Shade back : {Shade::Dark, Shade::Light})
            QVERIFY((backPaint(palette, back).lightness() < 100) == (scheme == Scheme::Dark));
    }

    // The letter row: an absent key is darker than an untried one in every palette and
    // scheme (it recedes; a dark scheme must not make it stand out lighter), and its letter
    // still reads on it. Checked keys take the board's mark colour.
    void absentKeysAreDarkerThanUntriedOnes() {
        for (Scheme scheme : {Scheme::Light, Scheme::Dark}) {
            for (PaletteChoice p : AllPalettes) {
                const KeyPaint untried = keyPaint(p, KeyMark::Untried, scheme);
                const KeyPaint absent = keyPaint(p, KeyMark::Absent, scheme);
                const QString where =
                    paletteTitle(p) + (scheme == Scheme::Dark ? QStringLiteral(" dark") : "");
                QVERIFY2(luminance(linearOf(absent.face)) < luminance(linearOf(untried.face)),
                         qPrintable(where));
                QVERIFY2(contrast(absent.letter, absent.face) >= 3, qPrintable(where));
                QVERIFY2(contrast(untried.letter, untried.face) >= 4.5, qPrintable(where));
                QCOMPARE(keyPaint(p, KeyMark::Correct, scheme).face,
                         letterPaint(p, Mark::Correct, Shade::Light, scheme).colour);
            }
        }
    }

    // Classic draws the game's own colours: each mark in its colour, the absent letter in the
    // other grey than its back, odd cells light and even cells dark in every row.
    void classicColoursAreTheGamesOwn() {
        const QColor light(0xE0, 0xE0, 0xE0), dark(0xC0, 0xC0, 0xC0);
        const struct {
            Mark mark;
            QColor onLight, onDark;
        } cases[] = {
            {Mark::Unchecked, QColor(0, 0, 0), QColor(0, 0, 0)},
            {Mark::Correct, QColor(0, 128, 0), QColor(0, 128, 0)},
            {Mark::Elsewhere, QColor(192, 0, 0), QColor(192, 0, 0)},
            {Mark::Absent, dark, light},
            {Mark::UfoLetter, QColor(0, 64, 64), QColor(0, 64, 64)},
        };
        for (const auto& c : cases) {
            QCOMPARE(letterPaint(PaletteChoice::Classic, c.mark, Shade::Light).colour, c.onLight);
            QCOMPARE(letterPaint(PaletteChoice::Classic, c.mark, Shade::Dark).colour, c.onDark);
            QVERIFY(!letterPaint(PaletteChoice::Classic, c.mark, Shade::Light).underline);
        }
        QCOMPARE(backPaint(PaletteChoice::Classic, Shade::Light), light);
        QCOMPARE(backPaint(PaletteChoice::Classic, Shade::Dark), dark);
        // Cell 1 light, cell 2 dark; 26 columns (and the vertical board's 16 rows) keep the
        // pattern in every line: cell 27 light, cell 17 light.
        for (const auto& [index, shade] :
             {std::pair{1, Shade::Light}, std::pair{2, Shade::Dark}, std::pair{27, Shade::Light},
              std::pair{28, Shade::Dark}, std::pair{17, Shade::Light}, std::pair{312, Shade::Dark}})
            QCOMPARE(shadeOf(index), shade);
    }

    // Correct, wrong place and absent as a red-green colour-blind player sees them.
    void statesStayApartUnderRedGreenColourBlindness_data() {
        QTest::addColumn<PaletteChoice>("palette");
        QTest::addColumn<bool>("apart");
        QTest::newRow("classic") << PaletteChoice::Classic << false;
        QTest::newRow("high contrast") << PaletteChoice::HighContrast << true;
        QTest::newRow("colour-blind safe") << PaletteChoice::ColourBlind << true;
    }
    void statesStayApartUnderRedGreenColourBlindness() {
        QFETCH(PaletteChoice, palette);
        QFETCH(bool, apart);
        const QColor correct = letterPaint(palette, Mark::Correct, Shade::Dark).colour;
        const QColor wrong = letterPaint(palette, Mark::Elsewhere, Shade::Dark).colour;
        const QColor absent = letterPaint(palette, Mark::Absent, Shade::Dark).colour;
        QVERIFY(difference(Normal, correct, wrong) > Distinct);
        bool allApart = true;
        for (const auto& [name, m] :
             {std::pair{"deuteranopia", Deuteranopia}, std::pair{"protanopia", Protanopia}}) {
            const double cw = difference(m, correct, wrong);
            qInfo("%s, %s: correct/wrong place %.1f, correct/absent %.1f, wrong/absent %.1f",
                  qPrintable(paletteTitle(palette)), name, cw, difference(m, correct, absent),
                  difference(m, wrong, absent));
            allApart = allApart && cw > Distinct && difference(m, correct, absent) > Distinct &&
                       difference(m, wrong, absent) > Distinct;
        }
        QCOMPARE(allApart, apart);
    }

    // Without any colour at all: the colour-blind palette underlines wrong-place letters only.
    void wrongPlaceHasAShapeCue() {
        for (Mark m : AllMarks)
            for (Shade back : {Shade::Dark, Shade::Light})
                QCOMPARE(letterPaint(PaletteChoice::ColourBlind, m, back).underline,
                         m == Mark::Elsewhere);
    }

    void keysRoundTripAndUnknownKeysGiveNothing() {
        for (PaletteChoice p : AllPalettes)
            QCOMPARE(paletteFromKey(paletteKey(p)), std::optional<PaletteChoice>(p));
        QCOMPARE(paletteFromKey(QStringLiteral("neon")), std::optional<PaletteChoice>());
        QCOMPARE(paletteFromKey(QString()), std::optional<PaletteChoice>());
    }

    // What the view paints: the mapped back, the mapped letter, the underline; the board's
    // marks untouched. A palette change repaints without any call from outside.
    void viewPaintsThroughThePalette() {
        Board board(312);
        const auto put = [&](int i, const std::string& letter, Mark mark) {
            Cell& c = board.at(i);
            c.letter = letter;
            c.mark = mark;
            c.visible = true;
        };
        put(1, "T", Mark::Elsewhere); // light cell; no wide stroke in its lower half
        put(2, "E", Mark::Correct);   // dark cell
        QWidget window;
        auto* view = new BoardView(CellLayout::horizontal(), &window);
        view->setBoard(&board);
        const QRect b = view->designBounds();
        view->setGeometry(0, 0, b.width() / 15, b.height() / 15);
        window.resize(view->size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const auto count = [&](const QImage& image, const QRect& r, const QColor& colour) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += image.pixelColor(x, y).rgb() == colour.rgb();
            return n;
        };
        for (const auto& [p, scheme] : {std::pair{PaletteChoice::Classic, Scheme::Light},
                                        std::pair{PaletteChoice::HighContrast, Scheme::Light},
                                        std::pair{PaletteChoice::ColourBlind, Scheme::Light},
                                        std::pair{PaletteChoice::Classic, Scheme::Dark},
                                        std::pair{PaletteChoice::HighContrast, Scheme::Dark},
                                        std::pair{PaletteChoice::ColourBlind, Scheme::Dark}}) {
            setCurrentPalette(p);
            setCurrentScheme(scheme);
            const auto backPaint = [&](PaletteChoice pc, Shade back) {
                return lexora::backPaint(pc, back, scheme);
            };
            const auto letterPaint = [&](PaletteChoice pc, Mark mark, Shade back) {
                return lexora::letterPaint(pc, mark, back, scheme);
            };
            QTest::qWait(0);
            const QImage image = view->grab().toImage();
            const QRect cell1 = view->cellRect(1), cell2 = view->cellRect(2);
            QCOMPARE(image.pixelColor(cell1.topLeft() + QPoint(2, 2)).rgb(),
                     backPaint(p, Shade::Light).rgb());
            QCOMPARE(image.pixelColor(cell2.topLeft() + QPoint(2, 2)).rgb(),
                     backPaint(p, Shade::Dark).rgb());
            const QColor wrong = letterPaint(p, Mark::Elsewhere, Shade::Light).colour;
            QVERIFY(count(image, cell1, wrong) > 20);
            QVERIFY(count(image, cell2, letterPaint(p, Mark::Correct, Shade::Dark).colour) > 20);
            // In the lower half of the cell a T has only its stem: a row wider than that is
            // an underline.
            const auto widestRow = [&](const QRect& r, const QColor& colour) {
                int widest = 0;
                for (int y = r.center().y(); y <= r.bottom(); ++y)
                    widest =
                        std::max(widest, count(image, QRect(r.left(), y, r.width(), 1), colour));
                return widest;
            };
            QCOMPARE(widestRow(cell1, wrong) > cell1.width() / 3, p == PaletteChoice::ColourBlind);
        }
        QCOMPARE(board.at(1).mark, Mark::Elsewhere);
    }
};

QTEST_MAIN(PaletteTest)
#include "palette_qtest.moc"
