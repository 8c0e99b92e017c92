#include "display.h"

#include <cmath>

namespace lexora {

namespace {

// The mode index is a 16-bit counter: a platform that never says "no more modes" stops here
// rather than keeping the program in the loop for ever.
constexpr int LastModeIndex = 32767;

int wholePixels(float v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

void DisplaySetup::readCurrentMode() {
    const DisplayMode mode = platform_.currentMode();
    oldWidth_ = static_cast<float>(mode.width);
    oldHeight_ = static_cast<float>(mode.height);
    oldBPP_ = mode.bitsPerPixel;
}

void DisplaySetup::setUpDisplay() {
    readCurrentMode();
    columnLimit_ = 26;
    if (oldWidth_ == 800.0f) {
        // Twenty columns fit once the screen is 1024 wide; the task bar would cover the bottom
        // row of a 768-line screen.
        columnLimit_ = 20;
        setDisplayMode(1024.0f, 768.0f, oldBPP_);
        taskBarVisible(false);
        return;
    }
    if (oldWidth_ == 1024.0f) columnLimit_ = 20;
    if (oldWidth_ == 1280.0f) columnLimit_ = 26;
    if (oldHeight_ < 768.0f) setDisplayMode(oldWidth_, 768.0f, oldBPP_);
}

void DisplaySetup::setDisplayMode(float width, float height, int depth) {
    // The Old values become the mode in force just before this change; restoreDisplay()
    // relies on that to find its way back.
    readCurrentMode();
    // The record handed to the change is the last one the enumeration filled.
    for (int index = 0; index <= LastModeIndex && platform_.enumerateMode(index); ++index) {
    }
    platform_.changeMode(DisplayMode{wholePixels(width), wholePixels(height), depth});
}

void DisplaySetup::taskBarVisible(bool visible) {
    platform_.setTaskBarVisible(visible);
}

void DisplaySetup::restoreDisplay() {
    // Each call overwrites the Old values, so the second test sees what the first left: after
    // an 800 x 600 start the first call restores and leaves the height at 768, and the second
    // does nothing; after a short screen of another width only the second call acts.
    if (oldWidth_ == 800.0f) setDisplayMode(oldWidth_, oldHeight_, oldBPP_);
    if (oldHeight_ < 768.0f) setDisplayMode(oldWidth_, oldHeight_, oldBPP_);
}

} // namespace lexora
