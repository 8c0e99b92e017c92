#pragma once

#include "colours.h"

#include "rules/lettermarks.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace lexora {

// The colours a board is drawn in. The game stores and compares marks; a palette only changes
// how a mark and a cell's back look on screen, so everything the rules read back stays as it
// was whichever palette is chosen.
enum class PaletteChoice {
    Classic,      // the game's own colours (colours.h)
    HighContrast, // white cells; every letter state at 4.5 : 1 or more against both shades
    ColourBlind,  // blue and orange in place of green and red, and wrong-place underlined
};

inline constexpr std::array<PaletteChoice, 3> AllPalettes = {
    PaletteChoice::Classic, PaletteChoice::HighContrast, PaletteChoice::ColourBlind};

// Light is the game's own look; Dark draws the same palette on dark cells, for a player who
// asks for it or whose desktop is dark. Marks keep their meaning and their hue family.
enum class Scheme { Light, Dark };

// How a letter of a given mark is drawn.
struct LetterPaint {
    QColor colour;
    bool underline = false; // a cue that does not depend on seeing colour
};

// The drawn colour of a cell's back and of a letter on it, under a palette.
QColor backPaint(PaletteChoice palette, Shade back, Scheme scheme = Scheme::Light);
LetterPaint letterPaint(PaletteChoice palette, Mark mark, Shade back,
                        Scheme scheme = Scheme::Light);

// A key of the letter row: its face, its letter and whether the letter is underlined. A
// checked mark fills the face with the colour the board gives that mark's letters; an absent
// key is always darker than an untried one, so that it recedes in both schemes.
struct KeyPaint {
    QColor face;
    QColor letter;
    bool underline = false;
};
KeyPaint keyPaint(PaletteChoice palette, KeyMark mark, Scheme scheme = Scheme::Light);

// The palette every board of the program is drawn in (Classic until changed).
PaletteChoice currentPalette();
// Changes it and tells every view (PaletteNotifier::changed) so they repaint.
void setCurrentPalette(PaletteChoice palette);
// The scheme every board is drawn in (Light until changed); a change is announced the same way.
Scheme currentScheme();
void setCurrentScheme(Scheme scheme);

// The key kept in the settings file, the name shown to the player, and back.
QString paletteKey(PaletteChoice palette);
QString paletteTitle(PaletteChoice palette);
std::optional<PaletteChoice> paletteFromKey(const QString& key);

// Announces a change of the current palette.
class PaletteNotifier : public QObject {
    Q_OBJECT
  public:
    static PaletteNotifier& instance();
  signals:
    void changed();
};

} // namespace lexora
