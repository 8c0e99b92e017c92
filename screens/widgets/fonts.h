#pragma once

#include "colours.h"

#include "rules/text.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace lexora {

// The game names its typefaces as a Windows desktop has them. Debian's fonts-liberation has
// metric-compatible faces for them, but fontconfig only aliases some names, and "MS Sans
// Serif" would end up in DejaVu Sans; so we ask for the Liberation family by name and keep the
// original name as the second choice for desktops that have the real face.
class Fonts {
  public:
    // The installed family that stands in for a typeface named by the game.
    static QString family(const QString& designFamily);

    // A font of the design face at a size in points (the size the layout gives, before any
    // scaling of the window).
    static QFont font(const QString& designFamily, qreal points, bool bold = false);
};

// The point sizes of the board windows' labels. The status line takes the smaller size once
// its trimmed caption is 65 characters or more, so that it stays on one line; the hint is
// larger once it shows the step.
constexpr int statusPointSize(std::string_view caption) {
    return trimmed(caption).size() < 65 ? 12 : 10;
}
constexpr int hintPointSize(bool revealed) {
    return revealed ? 18 : 12;
}

// Colours are stored 0xBBGGRR, blue in the high byte; QColor wants them the other way round.
inline QColor toQColor(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

} // namespace lexora
