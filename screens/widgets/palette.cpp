#include "palette.h"

#include "fonts.h"

namespace lexora {

namespace {

PaletteChoice current = PaletteChoice::Classic;

QColor rgb(unsigned value) {
    return QColor::fromRgb(static_cast<QRgb>(value));
}

// Colours as 0xRRGGBB. High contrast: the letters dark enough to stand at 4.5 : 1 against the
// darker of the two (lightened) cell shades; blue and orange rather than green and red, so
// that they also differ for a red-green colour-blind player.
constexpr unsigned HighContrastLightBack = 0xFFFFFF;
constexpr unsigned HighContrastDarkBack = 0xE4E4E4;
constexpr unsigned HighContrastCorrect = 0x0050B0;
constexpr unsigned HighContrastWrongPlace = 0xA84300;
constexpr unsigned HighContrastAbsent = 0x606060;
// Colour-blind safe keeps the cells' shades: the same blue, an orange that reads on the grey,
// and an absent grey darker than the cells' so that it can be read at all.
constexpr unsigned ColourBlindCorrect = 0x0050B0;
constexpr unsigned ColourBlindWrongPlace = 0xB04A00;
constexpr unsigned ColourBlindAbsent = 0x707070;

} // namespace

QColor backPaint(PaletteChoice palette, Shade back) {
    if (palette == PaletteChoice::HighContrast)
        return rgb(back == Shade::Light ? HighContrastLightBack : HighContrastDarkBack);
    return toQColor(backColourOf(back));
}

LetterPaint letterPaint(PaletteChoice palette, Mark mark, Shade back) {
    const QColor classic = toQColor(letterColourOf(mark, back));
    if (palette == PaletteChoice::Classic) return {classic, false};
    const bool contrast = palette == PaletteChoice::HighContrast;
    switch (mark) {
    case Mark::Correct:
        return {rgb(contrast ? HighContrastCorrect : ColourBlindCorrect)};
    case Mark::Elsewhere:
        return {rgb(contrast ? HighContrastWrongPlace : ColourBlindWrongPlace), !contrast};
    case Mark::Absent:
        return {rgb(contrast ? HighContrastAbsent : ColourBlindAbsent)};
    case Mark::Unchecked:
    case Mark::UfoLetter:
        break;
    }
    return {classic, false};
}

PaletteChoice currentPalette() {
    return current;
}

void setCurrentPalette(PaletteChoice palette) {
    if (palette == current) return;
    current = palette;
    emit PaletteNotifier::instance().changed();
}

QString paletteKey(PaletteChoice palette) {
    switch (palette) {
    case PaletteChoice::HighContrast:
        return QStringLiteral("high-contrast");
    case PaletteChoice::ColourBlind:
        return QStringLiteral("colour-blind");
    case PaletteChoice::Classic:
        break;
    }
    return QStringLiteral("classic");
}

QString paletteTitle(PaletteChoice palette) {
    switch (palette) {
    case PaletteChoice::HighContrast:
        return QStringLiteral("High contrast");
    case PaletteChoice::ColourBlind:
        return QStringLiteral("Colour-blind safe");
    case PaletteChoice::Classic:
        break;
    }
    return QStringLiteral("Classic");
}

std::optional<PaletteChoice> paletteFromKey(const QString& key) {
    for (PaletteChoice p : AllPalettes)
        if (paletteKey(p) == key) return p;
    return std::nullopt;
}

PaletteNotifier& PaletteNotifier::instance() {
    static PaletteNotifier notifier;
    return notifier;
}

} // namespace lexora
