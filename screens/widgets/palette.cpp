#include "palette.h"

#include "fonts.h"

namespace lexora {

namespace {

PaletteChoice current = PaletteChoice::Classic;
Scheme currentDark = Scheme::Light;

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

// The dark forms. The two cell shades stay apart (about 1.3 : 1) and the window's own grey
// (0x404040) frames them. Classic keeps green, red and teal, lightened to read on dark cells,
// and an absent grey that recedes as the light form's does; High contrast puts every mark at
// 4.5 : 1 or more against both shades; Colour-blind safe keeps its blue and orange.
constexpr unsigned DarkLightBack = 0x3C3C3C;
constexpr unsigned DarkDarkBack = 0x2A2A2A;
constexpr unsigned DarkUnchecked = 0xF2F2F2;
constexpr unsigned DarkCorrect = 0x5CC85C;
constexpr unsigned DarkWrongPlace = 0xFF6A6A;
constexpr unsigned DarkAbsent = 0x6A6A6A;
constexpr unsigned DarkUfoLetter = 0x5CC8C8;
constexpr unsigned HighContrastDarkLightBack = 0x1E1E1E;
constexpr unsigned HighContrastDarkDarkBack = 0x000000;
constexpr unsigned HighContrastDarkCorrect = 0x6CB4FF;
constexpr unsigned HighContrastDarkWrongPlace = 0xFFA040;
constexpr unsigned HighContrastDarkAbsent = 0xA0A0A0;
constexpr unsigned HighContrastDarkUnchecked = 0xFFFFFF;
constexpr unsigned HighContrastDarkUfoLetter = 0x7FE0E0;
constexpr unsigned ColourBlindDarkCorrect = 0x5AA8FF;
constexpr unsigned ColourBlindDarkWrongPlace = 0xFF9A3C;
constexpr unsigned ColourBlindDarkAbsent = 0x8A8A8A;

// Letter-row keys: the light form's absent key is near black on a light row; the dark form's
// untried key is a mid grey and its absent key near black, darker still.
constexpr unsigned KeyAbsentFace = 0x2A2A2A;
constexpr unsigned KeyAbsentLetter = 0x9A9A9A;
constexpr unsigned DarkKeyUntriedFace = 0x555555;
constexpr unsigned DarkKeyAbsentFace = 0x1A1A1A;
constexpr unsigned DarkKeyAbsentLetter = 0x8A8A8A;
constexpr unsigned DarkKeyFilledLetter = 0x101010;

QColor darkBack(PaletteChoice palette, Shade back) {
    const bool light = back == Shade::Light;
    if (palette == PaletteChoice::HighContrast)
        return rgb(light ? HighContrastDarkLightBack : HighContrastDarkDarkBack);
    return rgb(light ? DarkLightBack : DarkDarkBack);
}

LetterPaint darkLetter(PaletteChoice palette, Mark mark) {
    const bool contrast = palette == PaletteChoice::HighContrast;
    const bool blind = palette == PaletteChoice::ColourBlind;
    switch (mark) {
    case Mark::Correct:
        return {rgb(contrast ? HighContrastDarkCorrect
                             : (blind ? ColourBlindDarkCorrect : DarkCorrect))};
    case Mark::Elsewhere:
        return {rgb(contrast ? HighContrastDarkWrongPlace
                             : (blind ? ColourBlindDarkWrongPlace : DarkWrongPlace)),
                blind};
    case Mark::Absent:
        return {
            rgb(contrast ? HighContrastDarkAbsent : (blind ? ColourBlindDarkAbsent : DarkAbsent))};
    case Mark::UfoLetter:
        return {rgb(contrast ? HighContrastDarkUfoLetter : DarkUfoLetter)};
    case Mark::Unchecked:
        break;
    }
    return {rgb(contrast ? HighContrastDarkUnchecked : DarkUnchecked)};
}

} // namespace

QColor backPaint(PaletteChoice palette, Shade back, Scheme scheme) {
    if (scheme == Scheme::Dark) return darkBack(palette, back);
    if (palette == PaletteChoice::HighContrast)
        return rgb(back == Shade::Light ? HighContrastLightBack : HighContrastDarkBack);
    return toQColor(backColourOf(back));
}

LetterPaint letterPaint(PaletteChoice palette, Mark mark, Shade back, Scheme scheme) {
    if (scheme == Scheme::Dark) return darkLetter(palette, mark);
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

KeyPaint keyPaint(PaletteChoice palette, KeyMark mark, Scheme scheme) {
    const bool dark = scheme == Scheme::Dark;
    const auto filled = [&](Mark board) {
        const LetterPaint paint = letterPaint(palette, board, Shade::Light, scheme);
        return KeyPaint{paint.colour, dark ? rgb(DarkKeyFilledLetter) : QColor(Qt::white),
                        paint.underline};
    };
    switch (mark) {
    case KeyMark::Correct:
        return filled(Mark::Correct);
    case KeyMark::Elsewhere:
        return filled(Mark::Elsewhere);
    case KeyMark::Tried:
        return filled(Mark::UfoLetter);
    case KeyMark::Absent:
        return dark ? KeyPaint{rgb(DarkKeyAbsentFace), rgb(DarkKeyAbsentLetter)}
                    : KeyPaint{rgb(KeyAbsentFace), rgb(KeyAbsentLetter)};
    case KeyMark::Untried:
        break;
    }
    return dark ? KeyPaint{rgb(DarkKeyUntriedFace), QColor(Qt::white)}
                : KeyPaint{backPaint(palette, Shade::Light), QColor(Qt::black)};
}

PaletteChoice currentPalette() {
    return current;
}

Scheme currentScheme() {
    return currentDark;
}

void setCurrentScheme(Scheme scheme) {
    if (scheme == currentDark) return;
    currentDark = scheme;
    emit PaletteNotifier::instance().changed();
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
