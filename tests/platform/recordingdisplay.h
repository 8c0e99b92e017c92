#pragma once

#include "platform/display.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace lexora::testing {

inline QString modeText(const DisplayMode& m) {
    return QStringLiteral("%1x%2x%3").arg(m.width).arg(m.height).arg(m.bitsPerPixel);
}

// A desktop that records what the program asks of it. It holds a list of modes it can show;
// a change to one of them takes effect, a change to any other is refused and the display stays
// as it was (what a real display does with a mode it cannot show).
class RecordingDisplay : public DisplayPlatform {
  public:
    // By default the display lists the common modes at the depth it starts with.
    explicit RecordingDisplay(DisplayMode start)
        : RecordingDisplay(start, commonModes(start.bitsPerPixel)) {}
    RecordingDisplay(DisplayMode start, std::vector<DisplayMode> modes)
        : current(start), modes(std::move(modes)) {}

    // Modes a desktop typically lists, at one depth. 640 x 768 is not among them.
    static std::vector<DisplayMode> commonModes(int depth = 32) {
        std::vector<DisplayMode> list;
        for (const auto& [w, h] : {std::pair{640, 480},
                                   {800, 600},
                                   {1024, 600},
                                   {1024, 768},
                                   {1280, 720},
                                   {1280, 768},
                                   {1280, 1024},
                                   {1366, 768}})
            list.push_back({w, h, depth});
        return list;
    }

    DisplayMode currentMode() override { return current; }
    bool enumerateMode(int index) override {
        enumerated.push_back(index);
        return index >= 0 && index < static_cast<int>(modes.size());
    }
    void changeMode(const DisplayMode& mode) override {
        log << QStringLiteral("mode ") + modeText(mode);
        if (std::find(modes.begin(), modes.end(), mode) != modes.end()) current = mode;
    }
    void setTaskBarVisible(bool visible) override {
        log << (visible ? QStringLiteral("task bar shown") : QStringLiteral("task bar hidden"));
    }

    DisplayMode current;
    std::vector<DisplayMode> modes;
    QStringList log;             // mode changes asked for and task bar calls, in order
    std::vector<int> enumerated; // every mode index asked for
};

} // namespace lexora::testing
