#include "screens/widgets/fonts.h"
#include "screens/widgets/twipcanvas.h"

#include <QImage>
#include <QTest>

using namespace lexora;

class TwipCanvasTest : public QObject {
    Q_OBJECT
  private slots:
    void scalesAndCentresTheDesign();
};

void TwipCanvasTest::scalesAndCentresTheDesign() {
    // The horizontal window's design with its Start button: 240, 10200, 1335 x 495 twips,
    // "MS Sans Serif" 12 points.
    TwipCanvas canvas(19200, 11400);
    auto* button = new QWidget;
    button->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 12, true));
    canvas.place(button, 240, 10200, 1335, 495);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));

    struct Case {
        QSize window;
        QRect button;   // worked out by hand from the scale and the bars
        int fontPixels; // 12 points = 240 twips at that scale
        QPoint inBar;   // a pixel outside the design, or (-1, -1) when it fills the window
    };
    const Case cases[] = {
        // 15 twips to the pixel, the design exactly.
        {{1280, 760}, {16, 680, 89, 33}, 16, {-1, -1}},
        // Full HD is wider than the design: scale 1080 / 11400, bars of 50.5 pixels left and
        // right. Left 50.53 + 22.74, right 50.53 + 149.21, top 966.32, bottom 1013.21.
        {{1920, 1080}, {73, 966, 127, 47}, 23, {20, 540}},
        // Narrower than the design: scale 1 / 20, 570 pixels high, bars of 15 above and below.
        {{960, 600}, {12, 525, 67, 25}, 12, {480, 5}},
    };
    for (const Case& c : cases) {
        canvas.resize(c.window);
        const QString where =
            QStringLiteral("%1 x %2").arg(c.window.width()).arg(c.window.height());
        QVERIFY2(button->geometry() == c.button,
                 qPrintable(where + QStringLiteral(": got %1,%2 %3x%4")
                                        .arg(button->x())
                                        .arg(button->y())
                                        .arg(button->width())
                                        .arg(button->height())));
        QVERIFY2(button->font().pixelSize() == c.fontPixels, qPrintable(where));
        QVERIFY2(button->font().bold(), qPrintable(where));
        if (c.inBar.x() >= 0)
            QCOMPARE(canvas.grab().toImage().pixelColor(c.inBar), QColor(0x40, 0x40, 0x40));
    }

    // The status line drops to 10 points for long captions while the window keeps its size.
    canvas.setDesignPointSize(button, 10);
    QCOMPARE(button->font().pixelSize(), 10);
    QVERIFY(button->font().bold());
}

QTEST_MAIN(TwipCanvasTest)
#include "twipcanvas_qtest.moc"
