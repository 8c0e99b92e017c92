#include "displayscreen.h"

#ifdef _WIN32
#include "displaywindows.h"
#endif

#include <QGuiApplication>
#include <QScreen>

namespace lexora {

DisplayMode ScreenDisplay::currentMode() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, the size the board was laid out for.
    if (!screen) return DisplayMode{1280, 1024, 32};
    // A display mode counts device pixels; Qt's geometry is in scaled ones.
    const QSizeF size = QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
    return DisplayMode{qRound(size.width()), qRound(size.height()), screen->depth()};
}

std::unique_ptr<DisplayPlatform> makeDesktopDisplay() {
#ifdef _WIN32
    return std::make_unique<WindowsDisplay>();
#else
    return std::make_unique<ScreenDisplay>();
#endif
}

} // namespace lexora
