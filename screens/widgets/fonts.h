#pragma once

#include "colours.h"
#include "labelsizes.h"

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

// Colours are stored 0xBBGGRR, blue in the high byte; QColor wants them the other way round.
inline QColor toQColor(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

} // namespace lexora
