/*
 * Paints a help page's drawing around the cells onto a widget covering the whole design, mapping
 * twips to pixels with a TwipTransform fitted to the widget's size. The Under layer fills the
 * title strips and draws each board's grid and edge as hairline fills, then drops the transform
 * and sets the titles in window pixels. The Over layer strokes the notes' rounded frames, the
 * joins from notes to spots, the arrows and the lone arrowheads. title() serves both painting and
 * paintedTexts(), so the reported fonts and boxes match what is drawn.
 */
#include "helpartwork.h"

#include "helpgeometry.h"

#include "screens/widgets/fonts.h"
#include "screens/widgets/twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lexora {

namespace {

using namespace helpgeom;

// Tip to the back of the barbs, in twips; an arrow's shaft stops 0.7 of this short of its target
// so that its end hides inside the head.
constexpr qreal ArrowheadLength = 150;

// A filled arrowhead with its tip at `tip`, pointing along `direction`.
void drawArrowhead(QPainter& p, QPointF tip, QPointF direction, qreal length) {
    const qreal norm = std::hypot(direction.x(), direction.y());
    // A zero direction has no unit vector, so nothing is drawn rather than dividing by zero.
    if (norm == 0) return;
    const QPointF u = direction / norm;
    // n is u turned a quarter turn. Example: length 150 pointing along (0, 1) with the tip at the
    // origin gives barbs at (-60, -150) and (60, -150) and the notch at (0, -112.5).
    const QPointF n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * length + n * length * 0.4);
    head.lineTo(tip - u * length * 0.75);
    head.lineTo(tip - u * length - n * length * 0.4);
    head.closeSubpath();
    // Filled in the pen's colour, so a head matches its shaft.
    p.fillPath(head, p.pen().color());
}

} // namespace

HelpArtwork::HelpArtwork(const HelpPage& page, Layer layer, QWidget* parent)
    : QWidget(parent), page_(page), layer_(layer) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HelpArtwork::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // From here on the painter works in design twips.
    const TwipTransform t = TwipTransform::fit(QSizeF(DesignWidth, DesignHeight), QSizeF(size()));
    p.translate(t.origin());
    p.scale(t.pixelsPerTwip(), t.pixelsPerTwip());
    // One pixel at the design scale, never thinner than one on the screen.
    const qreal hairline = std::max<qreal>(GridLine, 1.0 / t.pixelsPerTwip());
    if (layer_ == Layer::Under) {
        paintUnder(p, hairline);
        // The titles are set in window pixels, so the twip scale is dropped first.
        p.resetTransform();
        paintTitles(p, t);
    } else {
        paintOver(p, hairline);
    }
}

void HelpArtwork::paintUnder(QPainter& p, qreal hairline) {
    for (int top : TitleTops)
        p.fillRect(QRectF(TitleLeft, top, page_.titleWidth, TitleHeight),
                   toQColor(ColourHelpTitle));
    for (const HelpBoard& board : page_.boards) {
        const QRectF frame = toRectF(helpFrameRect(board));
        const int lines = static_cast<int>(board.lines.size());
        // The first line's cell count sets the columns; c and l start at 1 because the outer edge
        // is drawn separately below.
        const int columns = static_cast<int>(parseHelpLine(board.lines.front()).size());
        const QColor grid(0x80, 0x80, 0x80);
        for (int c = 1; c < columns; ++c)
            p.fillRect(
                QRectF(frame.left() + ColumnPitch * c, frame.top(), hairline, frame.height()),
                grid);
        for (int l = 1; l < lines; ++l)
            p.fillRect(QRectF(frame.left(), frame.top() + LinePitch * l, frame.width(), hairline),
                       grid);
        // The frame's own edge, drawn inside its rectangle.
        const QColor edge(0x20, 0x20, 0x20);
        // Each edge is a hairline fill laid inside the frame's rectangle, so nothing spills past
        // it.
        p.fillRect(QRectF(frame.left(), frame.top(), frame.width(), hairline), edge);
        p.fillRect(QRectF(frame.left(), frame.bottom() - hairline, frame.width(), hairline), edge);
        p.fillRect(QRectF(frame.left(), frame.top(), hairline, frame.height()), edge);
        p.fillRect(QRectF(frame.right() - hairline, frame.top(), hairline, frame.height()), edge);
    }
}

// The title texts, white on their strips, in the window's pixels so that the type is hinted
// at the size it is shown. Every title keeps its strip's padding at both ends; the longest
// ones, which the stand-in face sets wider than the strip, are set just small enough to fit.
PaintedText HelpArtwork::title(std::size_t i, const TwipTransform& t) const {
    const HelpTitle& title = page_.titles[i];
    QFont font = Fonts::font(QStringLiteral("Arial"), 0);
    const QRectF strip =
        t.toPixelsF(QRectF(TitleLeft, TitleTops[i], page_.titleWidth, TitleHeight));
    const qreal inset = TitleInset * t.pixelsPerTwip();
    const QRectF room = strip.adjusted(inset, 0, -inset, 0);
    // Starts at the title's point size in pixels and steps down one pixel at a time until the text
    // fits between the insets; it stops at 1 pixel even if still too wide.
    for (int px = t.fontPixelSize(title.points);; --px) {
        font.setPixelSize(px);
        if (px <= 1 || QFontMetricsF(font).horizontalAdvance(title.text) <= room.width()) break;
    }
    return {title.text, font, room};
}

std::vector<PaintedText> HelpArtwork::paintedTexts(const QFont*) const {
    std::vector<PaintedText> texts;
    // The Over layer draws no text.
    if (layer_ != Layer::Under) return texts;
    const TwipTransform t = TwipTransform::fit(QSizeF(DesignWidth, DesignHeight), QSizeF(size()));
    for (std::size_t i = 0; i < TitleTops.size(); ++i)
        texts.push_back(title(i, t));
    return texts;
}

void HelpArtwork::paintTitles(QPainter& p, const TwipTransform& t) {
    p.setPen(Qt::white);
    for (std::size_t i = 0; i < TitleTops.size(); ++i) {
        const PaintedText text = title(i, t);
        const QFontMetricsF fm(text.font);
        // Centres the glyphs on the strip: the baseline sits half of (ascent - descent) below the
        // box's middle.
        const qreal baseline = text.box.center().y() + (fm.ascent() - fm.descent()) / 2;
        p.setFont(text.font);
        p.drawText(QPointF(text.box.left(), baseline), text.text);
    }
}

void HelpArtwork::paintOver(QPainter& p, qreal hairline) {
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, hairline);
    // Flat caps end each line exactly at its computed point.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (const HelpNote& note : page_.notes) {
        const QRectF box = toRectF(note.twips);
        // Inset by half the stroke so the line lies inside the note's rectangle.
        p.drawRoundedRect(box.adjusted(hairline / 2, hairline / 2, -hairline / 2, -hairline / 2),
                          HelpNoteRadius, HelpNoteRadius);
        for (const NoteJoin& join : note.joins) {
            const QRectF spot = toRectF(helpSpotRect(page_, join.to));
            const QPointF end = spotEnd(spot, join.to.line == 0, join.to.anchor, box);
            p.drawLine(noteStart(box, join.from, end), end);
        }
    }
    for (const HelpArrow& arrow : page_.arrows) {
        const QPointF from =
            anchorPoint(toRectF(helpSpotRect(page_, arrow.from)), arrow.from.anchor);
        const QPointF to = anchorPoint(toRectF(helpSpotRect(page_, arrow.to)), arrow.to.anchor);
        p.drawLine(from, to - (to - from) / std::hypot((to - from).x(), (to - from).y()) *
                                  ArrowheadLength * 0.7);
        drawArrowhead(p, to, to - from, ArrowheadLength);
    }
    // A lone head always points straight down onto its spot's anchor.
    for (const BoardSpot& spot : page_.arrowheads)
        drawArrowhead(p, anchorPoint(toRectF(helpSpotRect(page_, spot)), spot.anchor),
                      QPointF(0, 1), ArrowheadLength);
}

} // namespace lexora
