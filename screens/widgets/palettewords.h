#pragma once

#include "palette.h"

#include <QString>

#include <vector>

namespace lexora {

// The game's own texts that name the colours of the letters ("Red - Wrong place", "Letter in
// Green ..."). Classic draws the letters in those colours and keeps every text as it is; the
// other palettes draw them blue and orange, so there the texts name what the player sees.
//
// Returns the wording of `classic` for `palette`: the text itself for Classic and for any text
// that names no colour.
QString paletteText(const QString& classic, PaletteChoice palette);
// The same under the palette in force.
QString paletteText(const QString& classic);

// Every text that changes, with its wording in each palette, for a person (or a test) to read.
struct PaletteWording {
    QString classic, blueAndOrange; // Classic; High contrast and Colour-blind safe
};
const std::vector<PaletteWording>& paletteWordings();

} // namespace lexora
