#include "boardview.h"

#include "accessible.h"
#include "fonts.h"
#include "palette.h"
#include "screens/widgets/qtext.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace lexora {

BoardView::BoardView(CellLayout layout, QWidget* parent)
    : QWidget(parent), layout_(std::move(layout)) {
    // Only the shown cells are painted; everything else is the window's own background.
    setAutoFillBackground(false);
    transform_ = TwipTransform::fit(QRectF(designBounds()), QSizeF(size()));
    installAccessibleFactory();
    // Another palette draws every cell anew; the glyphs are keyed by their drawn colour.
    connect(&PaletteNotifier::instance(), &PaletteNotifier::changed, this,
            qOverload<>(&QWidget::update));
}

std::vector<SpokenLine> BoardView::spokenLines() const {
    if (!board_ || !lineShape_) return {};
    return lexora::spokenLines(*board_, lineShape_());
}

QSize BoardView::sizeHint() const {
    const QRect b = designBounds();
    return QSize(b.width() / TwipsPerDesignPixel, b.height() / TwipsPerDesignPixel);
}

void BoardView::setBoard(const Board* board) {
    board_ = board;
    snapshot();
    update();
}

void BoardView::setFontFamily(const QString& designFamily) {
    if (designFamily == family_) return;
    family_ = designFamily;
    dropFontCaches();
    update();
}

void BoardView::setShading(Shading shading) {
    if (shading == shading_) return;
    shading_ = shading;
    update();
}

Shade BoardView::shadeAt(int index) const {
    return shading_ == Shading::Light ? Shade::Light : shadeOf(index);
}

void BoardView::setLetterPoints(int points) {
    if (points == letterPoints_) return;
    letterPoints_ = points;
    update();
}

void BoardView::setFace(CellFace face) {
    if (face == face_) return;
    face_ = face;
    update();
}

void BoardView::setFaceName(const QString& faceName) {
    const CellFace face = cellFaceFromName(faceName);
    if (face == CellFace::Plain) setFontFamily(faceName);
    setFace(face);
}

bool BoardView::shown(int index) const {
    return board_ && board_->contains(index) && layout_.has(index) && board_->at(index).visible;
}

BoardView::Drawn BoardView::drawnOf(int index) const {
    if (!board_ || !board_->contains(index)) return {};
    const Cell& c = board_->at(index);
    return Drawn{c.visible, c.mark, c.letter};
}

void BoardView::snapshot() {
    drawn_.assign(static_cast<std::size_t>(layout_.lastIndex() + 1), Drawn{});
    for (int i = 0; i <= layout_.lastIndex(); ++i)
        drawn_[static_cast<std::size_t>(i)] = drawnOf(i);
    seenRevision_ = board_ ? board_->revision() : 0;
}

void BoardView::refresh() {
    if (!board_ || board_->revision() == seenRevision_) return;
    seenRevision_ = board_->revision();
    QRegion dirty;
    for (int i = 0; i <= layout_.lastIndex(); ++i) {
        if (!layout_.has(i)) continue;
        Drawn now = drawnOf(i);
        Drawn& before = drawn_[static_cast<std::size_t>(i)];
        if (now == before) continue;
        before = std::move(now);
        // A slanted letter may lean a little past its cell's edge; repaint a margin with it.
        const QRect r = cellRect(i);
        const int margin = r.width() / 6 + 1;
        dirty += r.adjusted(-margin, -margin, margin, margin);
    }
    if (!dirty.isEmpty()) update(dirty);
    notifyBoardChanged(this);
}

QRect BoardView::cellRect(int index) const {
    return transform_.toPixels(layout_.rect(index));
}

int BoardView::cellAt(QPoint pixel) const {
    // From the top of the drawing order down, so overlapping edges go to the cell one sees.
    for (int i = layout_.lastIndex(); i >= 0; --i)
        if (shown(i) && cellRect(i).contains(pixel)) return i;
    return -1;
}

void BoardView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    transform_ = TwipTransform::fit(QRectF(designBounds()), QSizeF(size()));
    dropFontCaches();
}

void BoardView::dropFontCaches() {
    fonts_.clear();
    glyphs_.clear();
}

BoardView::SizedFont& BoardView::sizedFont(int points) {
    auto it = fonts_.find(points);
    if (it != fonts_.end()) return *it;
    SizedFont sf;
    sf.font = Fonts::font(family_, 0);
    sf.font.setPixelSize(transform_.fontPixelSize(points));
    sf.capHeight = QFontMetricsF(sf.font).capHeight();
    return *fonts_.insert(points, sf);
}

const BoardView::Glyph& BoardView::glyph(const QString& text, int points, const QColor& colour,
                                         CellFace face) {
    const GlyphKey key{text, points, colour.rgba(), face};
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return *it;
    // A board shows a few dozen distinct letters at a time; if a long session piles up more
    // than this, start again rather than keep them all.
    if (glyphs_.size() > 1024) glyphs_.clear();

    SizedFont& sf = sizedFont(points);
    auto ink = sf.ink.find(text);
    if (ink == sf.ink.end())
        ink = sf.ink.insert(text, QFontMetricsF(sf.font).tightBoundingRect(text));
    // Centre the ink, not the advance, so a turned or mirrored letter stays where the plain one
    // was. Vertically we centre on the capital height rather than each glyph's ink, so the
    // letters of a line share one baseline.
    const QPointF origin(-ink->center().x(), sf.capHeight / 2);
    const QTransform turn = faceTransform(face);
    const QRect bounds =
        turn.mapRect(ink->translated(origin)).toAlignedRect().adjusted(-2, -2, 2, 2);

    Glyph g;
    g.offset = bounds.topLeft();
    g.image = QImage(bounds.size() * glyphPixelRatio_, QImage::Format_ARGB32_Premultiplied);
    g.image.setDevicePixelRatio(glyphPixelRatio_);
    g.image.fill(Qt::transparent);
    QPainter p(&g.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-bounds.topLeft());
    p.setTransform(turn, true);
    p.setFont(sf.font);
    p.setPen(colour);
    p.drawText(origin, text);
    p.end();
    // An image that has been painted on keeps its raster engine (about 2.3 KiB, the size of
    // the letter again) for as long as it lives; a copy of the pixels keeps only the pixels.
    g.image = g.image.copy();
    return *glyphs_.emplace(key, std::move(g));
}

void BoardView::paintCell(QPainter& painter, int index, const Cell& cell, const QRect& r) {
    const PaletteChoice palette = currentPalette();
    const Shade back = shadeAt(index);
    const Scheme scheme = kept_.value_or(currentScheme());
    painter.fillRect(r, backPaint(palette, back, scheme));
    if (cell.letter.empty()) return;
    const QString text = qs(cell.letter);
    const LetterPaint paint = letterPaint(palette, cell.mark, back, scheme);

    if (index == 0) {
        // The extra label (the legend) is a sentence, not a letter: wrap it inside its box.
        painter.setFont(sizedFont(letterPoints_).font);
        painter.setPen(paint.colour);
        painter.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
        return;
    }
    const Glyph& g = glyph(text, letterPoints_, paint.colour, faceForCell(face_, index));
    const QPoint centre(r.left() + r.width() / 2, r.top() + r.height() / 2);
    painter.drawImage(centre + g.offset, g.image);
    if (paint.underline) {
        // A bar under the letter, below its baseline and inside the cell, whatever the face.
        const SizedFont& sf = sizedFont(letterPoints_);
        const qreal width = std::min<qreal>(sf.ink.value(text).width() + 4, r.width() * 0.8);
        const qreal thickness = std::max<qreal>(2, r.height() / 18.0);
        const qreal top = std::min<qreal>(centre.y() + sf.capHeight / 2 + thickness * 1.5,
                                          r.bottom() - thickness * 1.5);
        painter.fillRect(QRectF(centre.x() - width / 2, top, width, thickness), paint.colour);
    }
}

void BoardView::paintEvent(QPaintEvent* event) {
    if (!board_) return;
    if (devicePixelRatioF() != glyphPixelRatio_) {
        glyphPixelRatio_ = devicePixelRatioF();
        glyphs_.clear();
    }
    QPainter painter(this);
    const QRect area = event->rect();
    const Board& board = *board_;
    const int last = std::min(layout_.lastIndex(), board.lastIndex());
    for (int i = 0; i <= last; ++i) {
        if (!layout_.has(i)) continue;
        const Cell& cell = board.at(i);
        if (!cell.visible) continue;
        const QRect r = cellRect(i);
        if (!r.intersects(area)) continue;
        paintCell(painter, i, cell, r);
    }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    const int index = cellAt(event->position().toPoint());
    if (index < 0) {
        // Not on a shown cell: let the window have it, as a click on the window itself.
        event->ignore();
        return;
    }
    event->accept();
    emit cellPressed(index, event->button());
}

bool BoardView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The cells carry no tooltip.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

} // namespace lexora
