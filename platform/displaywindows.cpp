// Built only for Windows; on other desktops this file is empty. platform/check-windows-build.sh
// compiles it with the MinGW-w64 cross compiler.
#ifdef _WIN32

#include "displaywindows.h"

#include <cstring>

namespace lexora {

namespace {

// The fields a mode change applies: pixels per inch, bits per pixel, width and height.
constexpr DWORD AppliedFields = DM_LOGPIXELS | DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
static_assert(AppliedFields == 0x1E0000);
static_assert(SWP_SHOWWINDOW == 0x40 && SWP_HIDEWINDOW == 0x80);

void clearRecord(DEVMODEA& mode) {
    std::memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
}

} // namespace

WindowsDisplay::WindowsDisplay() {
    clearRecord(record_);
}

DisplayMode WindowsDisplay::currentMode() {
    DEVMODEA mode;
    clearRecord(mode);
    // No device name: the primary display. ENUM_CURRENT_SETTINGS is mode index -1.
    EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode);
    return DisplayMode{static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight),
                       static_cast<int>(mode.dmBitsPerPel)};
}

bool WindowsDisplay::enumerateMode(int index) {
    record_.dmSize = sizeof record_;
    return EnumDisplaySettingsA(nullptr, static_cast<DWORD>(index), &record_) != FALSE;
}

void WindowsDisplay::changeMode(const DisplayMode& mode) {
    record_.dmSize = sizeof record_;
    record_.dmFields = AppliedFields;
    record_.dmPelsWidth = static_cast<DWORD>(mode.width);
    record_.dmPelsHeight = static_cast<DWORD>(mode.height);
    record_.dmBitsPerPel = static_cast<DWORD>(mode.bitsPerPixel);
    // Flags 0: for this session only, never written to the registry. The result is not
    // checked: a mode the display cannot take leaves it as it was.
    ChangeDisplaySettingsA(&record_, 0);
}

void WindowsDisplay::setTaskBarVisible(bool visible) {
    // The task bar is the top-level window of class "Shell_traywnd" with an empty title (an
    // empty title, not a missing one).
    HWND bar = FindWindowA("Shell_traywnd", "");
    if (bar == nullptr) return;
    SetWindowPos(bar, nullptr, 0, 0, 0, 0, visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
}

} // namespace lexora

#endif // _WIN32
