#pragma once

#ifdef _WIN32

#include "display.h"

#include <windows.h>

namespace lexora {

// The display mode and the task bar of a Windows desktop, through the calls the decisions were
// written for: EnumDisplaySettingsA, ChangeDisplaySettingsA, FindWindowA and SetWindowPos.
class WindowsDisplay : public DisplayPlatform {
  public:
    WindowsDisplay();

    DisplayMode currentMode() override;
    bool enumerateMode(int index) override;
    void changeMode(const DisplayMode& mode) override;
    void setTaskBarVisible(bool visible) override;

  private:
    // The mode record: what the last enumeration left in it is what a change starts from.
    DEVMODEA record_;
};

} // namespace lexora

#endif // _WIN32
