#pragma once

#include <QString>
#include <QTransform>

namespace lexora {

// How the letters of a board are turned. The home screen's orientation pictures give the
// boards one of five slanted faces besides the plain one; we draw them all from the plain face
// with a transform instead of shipping five fonts.
enum class CellFace {
    Plain,      // "Times New Roman": the board's own face
    SlantLeft,  // "SlantLT": leaning to the left
    SlantRight, // "SlantRT": leaning to the right
    Up,         // "SlantUP": upside down
    Mixed,      // "SlantMX": every cell one of the other four, fixed by its index
    Mirror,     // "SlantMR": mirrored left to right
};

// The face a typeface name stands for; any name that is not one of the five slanted faces is
// the plain face.
CellFace cellFaceFromName(const QString& faceName);

// The face a cell of a Mixed board shows: one of SlantLeft, SlantRight, Up and Mirror, the same
// for the same index every time, so a board does not change its look when it repaints. Any
// other face is returned unchanged.
CellFace faceForCell(CellFace face, int index);

// The transform that turns a letter drawn around the origin (its visual centre at 0, 0) into
// the given face. For Mixed, pass the face of the cell (faceForCell).
QTransform faceTransform(CellFace face);

} // namespace lexora
