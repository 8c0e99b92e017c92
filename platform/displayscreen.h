#pragma once

#include "display.h"

#include <memory>

namespace lexora {

// The display as Qt sees it: the primary screen's size and depth. The windows scale their
// designs to whatever screen they get, so there is no mode to change and no panel to hide;
// both stay with the desktop.
class ScreenDisplay : public DisplayPlatform {
  public:
    DisplayMode currentMode() override;
    // The screen in use is the only mode there is.
    bool enumerateMode(int index) override { return index == 0; }
    void changeMode(const DisplayMode&) override {}
    void setTaskBarVisible(bool) override {}
};

// The desktop's own display: the Windows calls on Windows, the Qt screen elsewhere.
std::unique_ptr<DisplayPlatform> makeDesktopDisplay();

} // namespace lexora
