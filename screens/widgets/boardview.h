#pragma once

#include "cellface.h"
#include "celllayout.h"
#include "colours.h"
#include "palette.h"
#include "twips.h"

#include "game/boardspeech.h"
#include "rules/board.h"

#include <QFont>
#include <QHash>
#include <QHashFunctions>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lexora {

// One painted widget for a whole board: every shown cell is a filled rectangle of its shade
// with its letter centred in the colour of its mark, at the place the layout gives it, both as
// the current palette draws them (palette.h). The view reads the Board the rules write and
// never changes it; call refresh() after the rules have run and it repaints the cells that
// changed.
//
// Place it over its layout's bounds() (TwipCanvas::place(view, view->designBounds())): it
// scales its twips to whatever size it gets. It paints nothing where no cell is shown, so the
// window shows through and presses there go on to the window.
class BoardView : public QWidget {
    Q_OBJECT
  public:
    explicit BoardView(CellLayout layout, QWidget* parent = nullptr);

    // The board to draw; not owned, may be null (nothing is drawn).
    void setBoard(const Board* board);
    const Board* board() const { return board_; }

    const CellLayout& layout() const { return layout_; }

    // How the cells' backs are shaded: alternating by index (odd light, even dark), as on the
    // game's boards, or all light, as in the help pages' examples.
    enum class Shading { Alternating, Light };
    void setShading(Shading shading);
    Shading shading() const { return shading_; }
    // The shade of cell `index`'s back.
    Shade shadeAt(int index) const;
    // Drawn always in this scheme rather than the one in force (the help pages' examples,
    // which stand on the pages' own light artwork).
    void keepScheme(Scheme scheme) { kept_ = scheme; }

    // The size of the letters in points, before any scaling of the window (36 at first).
    void setLetterPoints(int points);
    int letterPoints() const { return letterPoints_; }
    // Where the view belongs in its window's design (twips).
    QRect designBounds() const { return layout_.bounds(); }

    // The typeface of the letters by the game's name for it ("Times New Roman" at first).
    void setFontFamily(const QString& designFamily);
    QString fontFamily() const { return family_; }

    // How the letters of cells 1 and up are turned; the extra label at index 0 (the legend)
    // always reads plainly.
    void setFace(CellFace face);
    CellFace face() const { return face_; }
    // The board's face by the name the home screen uses: a slanted face's name turns the
    // letters, any other name is a typeface and makes them plain in it.
    void setFaceName(const QString& faceName);

    // Compares the board with what was last drawn and repaints the cells that differ. Cheap
    // when nothing changed (one revision number is compared).
    void refresh();

    // The shown cell under a point of this widget, or -1. Where two shown cells overlap, the
    // one drawn on top (the higher index) is hit.
    int cellAt(QPoint pixel) const;
    // A cell's rectangle in this widget's pixels at the current size.
    QRect cellRect(int index) const;

    QSize sizeHint() const override;

    // How the board is cut into lines, asked afresh each time (the running answer's length
    // changes with every game). Without it the board has no lines to read out.
    void setLineShape(std::function<LineShape()> shape) { lineShape_ = std::move(shape); }
    // The shown lines in words, as a screen reader gets them.
    std::vector<SpokenLine> spokenLines() const;

  signals:
    // A mouse button went down on a shown cell.
    void cellPressed(int index, Qt::MouseButton button);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // What a cell looked like when last compared: enough to tell whether it needs a repaint.
    struct Drawn {
        bool visible = false;
        Mark mark = Mark::Unchecked;
        std::string letter;
        bool operator==(const Drawn&) const = default;
    };
    // A letter size at the current scale, and where its letters' ink lies, worked out once.
    struct SizedFont {
        QFont font;
        qreal capHeight = 0;
        QHash<QString, QRectF> ink; // tight bounds of each text drawn in this size
    };
    // A letter drawn once in its colour and face, ready to be copied into any cell: large type
    // (and any turned type) is slow to draw glyph by glyph, a copy of pixels is not.
    struct GlyphKey {
        QString text;
        int points = 0;
        QRgb colour = 0; // as drawn, after the palette
        CellFace face = CellFace::Plain;
        bool operator==(const GlyphKey&) const = default;
        friend size_t qHash(const GlyphKey& k, size_t seed = 0) {
            return qHashMulti(seed, k.text, k.points, k.colour, static_cast<int>(k.face));
        }
    };
    struct Glyph {
        QImage image;
        QPoint offset; // from the cell's centre to the image's top-left corner
    };

    bool shown(int index) const;
    Drawn drawnOf(int index) const;
    void snapshot();
    SizedFont& sizedFont(int points);
    const Glyph& glyph(const QString& text, int points, const QColor& colour, CellFace face);
    void dropFontCaches();
    void paintCell(QPainter& painter, int index, const Cell& cell, const QRect& r);

    CellLayout layout_;
    const Board* board_ = nullptr;
    QString family_ = QStringLiteral("Times New Roman");
    CellFace face_ = CellFace::Plain;
    Shading shading_ = Shading::Alternating;
    std::optional<Scheme> kept_;
    int letterPoints_ = 36;
    TwipTransform transform_;
    unsigned seenRevision_ = 0;
    std::vector<Drawn> drawn_;
    QHash<int, SizedFont> fonts_;
    QHash<GlyphKey, Glyph> glyphs_;
    qreal glyphPixelRatio_ = 1;
    std::function<LineShape()> lineShape_;
};

} // namespace lexora
