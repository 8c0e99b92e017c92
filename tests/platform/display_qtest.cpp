// The display decisions at start-up and at exit, against a desktop that records every request.
#include "platform/display.h"
#include "tests/platform/recordingdisplay.h"

#include <QTest>

#include <numeric>

using namespace lexora;
using lexora::testing::RecordingDisplay;

Q_DECLARE_METATYPE(lexora::DisplayMode)

namespace {

QString modeOf(float width, float height) {
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

} // namespace

class DisplayTest : public QObject {
    Q_OBJECT
  private slots:
    void startAndExit_data();
    void startAndExit();
    void enumeratesEveryModeBeforeEachChange();
    void enumerationEndsEvenIfThePlatformNeverSaysNo();
};

void DisplayTest::startAndExit_data() {
    QTest::addColumn<DisplayMode>("start");
    QTest::addColumn<int>("maxLimit");
    QTest::addColumn<QStringList>("atStart");  // requests made by setUpDisplay
    QTest::addColumn<QString>("whileRunning"); // the display after start-up
    QTest::addColumn<QStringList>("atExit");   // requests made by restoreDisplay
    QTest::addColumn<QString>("afterExit");    // the display after restoreDisplay
    QTest::addColumn<QString>("oldAfterExit"); // OldWidth x OldHeight after restoreDisplay

    const QStringList none;
    QTest::newRow("800x600: 1024x768 without the task bar, and back")
        << DisplayMode{800, 600, 32} << 20 << QStringList{"mode 1024x768x32", "task bar hidden"}
        << "1024x768x32" << QStringList{"mode 800x600x32"}
        << "800x600x32"
        // The first restoring step read 1024 x 768 before its change; the second then sees a
        // full height and does nothing.
        << "1024x768";
    QTest::newRow("800x600 at 16 bits: the depth is kept both ways")
        << DisplayMode{800, 600, 16} << 20 << QStringList{"mode 1024x768x16", "task bar hidden"}
        << "1024x768x16" << QStringList{"mode 800x600x16"} << "800x600x16"
        << "1024x768";
    QTest::newRow("800x480: one restoring step is enough")
        << DisplayMode{800, 480, 32} << 20 << QStringList{"mode 1024x768x32", "task bar hidden"}
        << "1024x768x32" << QStringList{"mode 800x480x32"} << "800x480x32"
        << "1024x768";
    QTest::newRow("1024x768: twenty columns, nothing changes")
        << DisplayMode{1024, 768, 32} << 20 << none << "1024x768x32" << none << "1024x768x32"
        << "1024x768";
    QTest::newRow("1280x1024: twenty-six columns, nothing changes")
        << DisplayMode{1280, 1024, 32} << 26 << none << "1280x1024x32" << none << "1280x1024x32"
        << "1280x1024";
    QTest::newRow("1280x720: raised to 768 lines, and back")
        << DisplayMode{1280, 720, 32} << 26 << QStringList{"mode 1280x768x32"} << "1280x768x32"
        << QStringList{"mode 1280x720x32"} << "1280x720x32"
        << "1280x768";
    QTest::newRow("1366x768: any other width is twenty-six")
        << DisplayMode{1366, 768, 32} << 26 << none << "1366x768x32" << none << "1366x768x32"
        << "1366x768";
    QTest::newRow("1024x600: twenty columns, raised to 768 lines, and back")
        << DisplayMode{1024, 600, 32} << 20 << QStringList{"mode 1024x768x32"} << "1024x768x32"
        << QStringList{"mode 1024x600x32"} << "1024x600x32"
        << "1024x768";
    QTest::newRow("640x480: 640x768 is asked for, refused, and 640x480 asked for at exit")
        << DisplayMode{640, 480, 32} << 26 << QStringList{"mode 640x768x32"} << "640x480x32"
        << QStringList{"mode 640x480x32"} << "640x480x32"
        << "640x480";
}

void DisplayTest::startAndExit() {
    QFETCH(DisplayMode, start);
    QFETCH(int, maxLimit);
    QFETCH(QStringList, atStart);
    QFETCH(QString, whileRunning);
    QFETCH(QStringList, atExit);
    QFETCH(QString, afterExit);
    QFETCH(QString, oldAfterExit);

    // The 800 x 480 row needs a display that can show 800 x 480 (and what it restores to).
    std::vector<DisplayMode> modes = RecordingDisplay::commonModes(start.bitsPerPixel);
    modes.push_back({800, 480, start.bitsPerPixel});
    RecordingDisplay platform(start, modes);
    DisplaySetup display(platform);

    display.setUpDisplay();
    QCOMPARE(display.columnLimit(), maxLimit);
    QCOMPARE(platform.log, atStart);
    QCOMPARE(testing::modeText(platform.current), whileRunning);

    platform.log.clear();
    display.restoreDisplay();
    QCOMPARE(platform.log, atExit);
    QCOMPARE(testing::modeText(platform.current), afterExit);
    QCOMPARE(modeOf(display.oldWidth(), display.oldHeight()), oldAfterExit);
    // The limit chosen at start-up holds for the whole run.
    QCOMPARE(display.columnLimit(), maxLimit);
}

void DisplayTest::enumeratesEveryModeBeforeEachChange() {
    RecordingDisplay platform({800, 600, 32});
    DisplaySetup display(platform);
    display.setUpDisplay();
    // 0, 1, 2, ... up to the first index the platform has no mode for.
    std::vector<int> expected(platform.modes.size() + 1);
    std::iota(expected.begin(), expected.end(), 0);
    QCOMPARE(platform.enumerated, expected);

    platform.enumerated.clear();
    display.restoreDisplay();
    QCOMPARE(platform.enumerated, expected);
}

void DisplayTest::enumerationEndsEvenIfThePlatformNeverSaysNo() {
    struct Endless : RecordingDisplay {
        using RecordingDisplay::RecordingDisplay;
        bool enumerateMode(int index) override {
            RecordingDisplay::enumerateMode(index);
            return true;
        }
    } platform({1280, 720, 32});
    DisplaySetup display(platform);
    display.setUpDisplay();
    // The index is a 16-bit counter; the change is still made.
    QCOMPARE(platform.enumerated.back(), 32767);
    QCOMPARE(platform.log, QStringList{"mode 1280x768x32"});
}

QTEST_GUILESS_MAIN(DisplayTest)
#include "display_qtest.moc"
