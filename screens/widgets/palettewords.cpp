/*
 * Keeps a fixed table of the game's texts that name letter colours, each paired with one
 * blue-and-orange wording that High contrast and Colour-blind safe share. Texts are looked up in
 * it by exact equality. paletteText() returns either the replacement or the text unchanged, so
 * callers can pass every text through it.
 */
#include "palettewords.h"

namespace lexora {

// The table is built once, on the first call, and the returned reference stays valid for the rest
// of the run. Matching is exact, so a caller's string must carry the same spacing as these keys,
// including the first text's leading space and trailing run of spaces, or it is not replaced.
const std::vector<PaletteWording>& paletteWordings() {
    // Grey letters stay grey in every palette; green becomes blue and red orange. (The
    // colour-blind palette also underlines orange letters; the samples beside the texts show
    // it, and the texts keep the length their boxes were laid out for.)
    static const std::vector<PaletteWording> all = {
        {QStringLiteral(" Red   - Wrong place   Grey  - Unnecessary   Green - Correct           "),
         QStringLiteral(
             " Orange - Wrong place   Grey  - Unnecessary   Blue  - Correct           ")},
        {QStringLiteral(
             "  Add  Beyond Imagination.    Displays only number of Grey, Green, Red.  "),
         QStringLiteral("  Add  Beyond Imagination.    Displays only number of Grey, Blue, "
                        "Orange.  ")},
        {QStringLiteral("Letter in RED indicates it is there in the word but in wrong position."),
         QStringLiteral("Letter in ORANGE indicates it is there in the word but in wrong "
                        "position.")},
        {QStringLiteral("Letter in Green indicates it is in correct position."),
         QStringLiteral("Letter in Blue indicates it is in correct position.")},
        {QStringLiteral(
             "Now Guess the word OR change positions of Reds and continue till you get Answer."),
         QStringLiteral("Now Guess the word OR change positions of Oranges and continue till you "
                        "get Answer.")},
        {QStringLiteral("Keep Greens in same place - 2 is not there in first and second position "
                        "as per 1st and 2nd rows. So begin with 6, 8 and interchange reds. Upto "
                        "3rd row all numbers are displayed in grey except 9. So try with 9 for "
                        "remaining empty digits."),
         QStringLiteral("Keep Blues in same place - 2 is not there in first and second position "
                        "as per 1st and 2nd rows. So begin with 6, 8 and interchange oranges. "
                        "Upto 3rd row all numbers are displayed in grey except 9. So try with 9 "
                        "for remaining empty digits.")},
        {QStringLiteral("Two 9s are in wrong position. And they can not fit in 3rd, 4th, 5th, "
                        "9th columns as they are shown as reds in these columns.  So they are in "
                        "1st, 2nd places.  Change the places of other reds without repeating "
                        "them in same column."),
         QStringLiteral("Two 9s are in wrong position. And they can not fit in 3rd, 4th, 5th, "
                        "9th columns as they are shown as oranges in these columns.  So they are "
                        "in 1st, 2nd places.  Change the places of other oranges without "
                        "repeating them in same column.")},
    };
    return all;
}

QString paletteText(const QString& classic, PaletteChoice palette) {
    // Classic returns at once without searching, so its texts are never replaced even when they
    // appear as keys.
    if (palette == PaletteChoice::Classic) return classic;
    // A linear search of seven entries; the first exact match wins.
    for (const PaletteWording& w : paletteWordings())
        if (w.classic == classic) return w.blueAndOrange;
    // A text not in the table, such as one naming no colour, comes back as given under every
    // palette.
    return classic;
}

QString paletteText(const QString& classic) {
    // The palette is read at the moment of the call. A text fetched earlier keeps its old wording
    // until the caller asks again, for example on PaletteNotifier::changed().
    return paletteText(classic, currentPalette());
}

} // namespace lexora
