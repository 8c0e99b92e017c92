#include "cellface.h"

#include <cstdint>

namespace lexora {

namespace {

// How far a slanted letter leans: horizontal shift per unit of height. A quarter keeps the
// letters clearly slanted but as readable as an italic.
constexpr qreal Lean = 0.27;

} // namespace

CellFace cellFaceFromName(const QString& faceName) {
    if (faceName == u"SlantLT") return CellFace::SlantLeft;
    if (faceName == u"SlantRT") return CellFace::SlantRight;
    if (faceName == u"SlantUP") return CellFace::Up;
    if (faceName == u"SlantMX") return CellFace::Mixed;
    if (faceName == u"SlantMR") return CellFace::Mirror;
    return CellFace::Plain;
}

CellFace faceForCell(CellFace face, int index) {
    if (face != CellFace::Mixed) return face;
    // A multiplicative hash rather than index % 4: with 26 or 16 cells to a line a plain modulo
    // would repeat the same stripes on every line and read as a pattern, not a mix.
    const std::uint32_t h = static_cast<std::uint32_t>(index) * 2654435761u;
    static constexpr CellFace Choices[] = {CellFace::SlantLeft, CellFace::SlantRight, CellFace::Up,
                                           CellFace::Mirror};
    return Choices[(h >> 16) % 4];
}

QTransform faceTransform(CellFace face) {
    switch (face) {
    case CellFace::SlantLeft:
        // y grows downwards: a positive shear moves the top of the letter (negative y) left.
        return QTransform(1, 0, Lean, 1, 0, 0);
    case CellFace::SlantRight:
        return QTransform(1, 0, -Lean, 1, 0, 0);
    case CellFace::Up:
        return QTransform(-1, 0, 0, -1, 0, 0);
    case CellFace::Mirror:
        return QTransform(-1, 0, 0, 1, 0, 0);
    case CellFace::Mixed:
    case CellFace::Plain:
        break;
    }
    return QTransform();
}

} // namespace lexora
