#pragma once

// The display mode and the desktop task bar. The horizontal board was laid out for a screen
// 1280 pixels wide and at least 768 high; at start-up the program decides how many columns a
// non-word answer may use and, on small screens, switches to a larger mode and hides the task
// bar for as long as it runs; at exit it puts both back.
//
// This header is plain C++ (no Qt), so the decisions build with any compiler, the Windows
// cross compiler included, and are tested against a recording platform.

namespace lexora {

// One display mode as the platform reports it.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    bool operator==(const DisplayMode&) const = default;
};

// What the program asks of the desktop. No result is ever checked: a platform that cannot
// change the mode or has no task bar simply does nothing.
class DisplayPlatform {
  public:
    virtual ~DisplayPlatform() = default;

    // The primary display's mode now in force.
    virtual DisplayMode currentMode() = 0;
    // Enumerates mode number `index` (0, 1, 2, ...) into the platform's mode record; false
    // when there is no mode with that number. The record keeps whatever the last enumeration
    // left in it, and changeMode() starts from that record.
    virtual bool enumerateMode(int index) = 0;
    // Switches to the record with width, height and depth replaced (pixels per inch, depth,
    // width and height are the fields applied). The change is temporary: the desktop's own
    // setting is not touched.
    virtual void changeMode(const DisplayMode& mode) = 0;
    // Shows or hides the desktop's task bar; nothing when there is none.
    virtual void setTaskBarVisible(bool visible) = 0;
};

// The decisions, with the saved mode they work from. The saved width and height are held as
// single-precision numbers and compared with 800, 1024, 1280 and 768 exactly, as the layout
// rules state them.
class DisplaySetup {
  public:
    explicit DisplaySetup(DisplayPlatform& platform) : platform_(platform) {}

    // At start-up: reads the mode, chooses the column limit (mMaxLimit), and on small screens
    // switches the mode (and, 800 wide, hides the task bar).
    void setUpDisplay();
    // Reads the mode in force into the Old values, then asks for width x height at depth.
    void setDisplayMode(float width, float height, int depth);
    // Shows (true) or hides (false) the task bar.
    void taskBarVisible(bool visible);
    // At exit: puts back the mode start-up changed, if it changed one.
    void restoreDisplay();

    // The longest answer of a non-word kind on the horizontal board, and the own word's limit.
    int columnLimit() const { return columnLimit_; }
    float oldWidth() const { return oldWidth_; }
    float oldHeight() const { return oldHeight_; }
    int oldBPP() const { return oldBPP_; }

  private:
    void readCurrentMode();

    DisplayPlatform& platform_;
    float oldWidth_ = 0;
    float oldHeight_ = 0;
    int oldBPP_ = 0;
    int columnLimit_ = 26;
};

} // namespace lexora
