#include "homepicturebutton.h"

#include "screens/widgets/accessible.h"
#include "screens/widgets/fonts.h"
#include "screens/widgets/qtext.h"

#include <QFontMetricsF>
#include <QHideEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lexora {

namespace {

// The pictures were drawn 45 pixels high; lines and offsets are measured against that.
constexpr qreal DesignHeight = 45.0;

std::optional<CellFace> sampleFace(HomeItem item) {
    switch (item) {
    case HomeItem::OrientPlain:
        return CellFace::Plain;
    case HomeItem::OrientLeft:
        return CellFace::SlantLeft;
    case HomeItem::OrientRight:
        return CellFace::SlantRight;
    case HomeItem::OrientUp:
        return CellFace::Up;
    case HomeItem::OrientMixed:
        return CellFace::Mixed;
    case HomeItem::OrientMirror:
        return CellFace::Mirror;
    default:
        return std::nullopt;
    }
}

QColor pictureColour(HomeItem item, PictureFamily family) {
    // The two families get their own colours so the first choice reads as a choice.
    if (item == HomeItem::UfoFamily) return QColor(0x7B, 0x3F, 0xC4);
    return HomePictureButton::familyColour(family);
}

// A bold sans face at a pixel size, made smaller if the text would not fit the width.
QFont fittedFont(const QString& text, qreal pixelSize, qreal maxWidth) {
    QFont f = Fonts::font(QStringLiteral("Arial"), 0, true);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    const qreal width = QFontMetricsF(f).horizontalAdvance(text);
    if (width > maxWidth && width > 0) {
        f.setPixelSize(std::max(1, static_cast<int>(std::floor(pixelSize * maxWidth / width))));
    }
    return f;
}

// Text centred on a point, by its capital height, so all-capital and mixed texts sit alike.
void drawCentredText(QPainter& p, const QString& text, const QPointF& centre, const QColor& colour,
                     qreal shadowOffset) {
    const QFontMetricsF fm(p.font());
    const QPointF baseline(centre.x() - fm.horizontalAdvance(text) / 2,
                           centre.y() + fm.capHeight() / 2);
    if (shadowOffset > 0) {
        p.setPen(QColor(0, 0, 0, 110));
        p.drawText(baseline + QPointF(shadowOffset, shadowOffset), text);
    }
    p.setPen(colour);
    p.drawText(baseline, text);
}

// A rounded face with depth: a soft shadow below, a gradient body, a gloss over the top half
// and a darker rim.
void paintFace(QPainter& p, const QRectF& face, const QColor& base, bool hovered, bool down) {
    const qreal unit = face.height() / (DesignHeight * 0.91);
    const qreal radius = face.height() * 0.30;
    const QColor body = down ? base.darker(118) : hovered ? base.lighter(112) : base;

    if (!down) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(face.translated(0, 1.5 * unit), radius, radius);
    }

    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, body.lighter(128));
    g.setColorAt(0.5, body);
    g.setColorAt(1, body.darker(122));
    p.setBrush(g);
    p.setPen(QPen(body.darker(165), std::max<qreal>(1.0, unit)));
    p.drawRoundedRect(face, radius, radius);

    // The gloss: a lighter band over the upper part, inside the rim.
    const qreal inset = 2 * unit;
    QRectF gloss = face.adjusted(inset, inset, -inset, 0);
    gloss.setHeight(face.height() * 0.42);
    QLinearGradient gl(gloss.topLeft(), gloss.bottomLeft());
    gl.setColorAt(0, QColor(255, 255, 255, 80));
    gl.setColorAt(1, QColor(255, 255, 255, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(gl);
    p.drawRoundedRect(gloss, radius * 0.8, radius * 0.8);
}

} // namespace

QColor HomePictureButton::familyColour(PictureFamily family) {
    switch (family) {
    case PictureFamily::Family:
        return QColor(0x2F, 0x6B, 0xD8);
    case PictureFamily::Quit:
        return QColor(0xC0, 0x39, 0x2B);
    case PictureFamily::Kind:
        return QColor(0x13, 0x8D, 0x75);
    case PictureFamily::Screen:
        return QColor(0xCA, 0x7E, 0x0E);
    case PictureFamily::Home:
        return QColor(0x5D, 0x6D, 0x7E);
    case PictureFamily::Board:
        return QColor(0x39, 0x49, 0xAB);
    case PictureFamily::Title:
        return QColor(0xE0, 0xE0, 0xE0);
    case PictureFamily::Orientation:
        return QColor(0x1E, 0x84, 0x49);
    case PictureFamily::Play:
        return QColor(0x22, 0xA8, 0x55);
    case PictureFamily::Length:
        return QColor(0x1E, 0x2B, 0x38);
    }
    return QColor(0x80, 0x80, 0x80);
}

HomePictureButton::HomePictureButton(const HomePicture& picture, QWidget* parent)
    : HoverButton(parent), item_(picture.item), family_(picture.family),
      sample_(sampleFace(picture.item)) {
    // The title and the Length plate read as text, not as buttons (set before the first
    // change, which already describes the picture to a listening screen reader).
    if (family_ == PictureFamily::Title || family_ == PictureFamily::Length)
        setAccessibleRole(this, QAccessible::StaticText);
    setText(QString::fromLatin1(picture.text));
    setObjectName(qs(homeItemName(picture.item)));
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    // The title and the Length plate are not buttons; the hand says which pictures are.
    if (family_ != PictureFamily::Title && family_ != PictureFamily::Length)
        setCursor(Qt::PointingHandCursor);
}

QRectF HomePictureButton::faceRect() const {
    // A small margin all round, so neighbouring pictures and the orientation frame stay apart.
    const qreal w = width(), h = height();
    return QRectF(w * 0.015, h * 0.045, w * 0.97, h * 0.91);
}

QRectF HomePictureButton::sampleChip(const QRectF& face) const {
    const qreal side = face.height() * 0.72;
    const qreal wide = *sample_ == CellFace::Mixed ? side * 1.55 : side;
    return QRectF(face.left() + face.height() * 0.30, face.center().y() - side / 2, wide, side);
}

PaintedText HomePictureButton::caption(const QRectF& face) const {
    const qreal w = width(), h = height();
    if (family_ == PictureFamily::Title) {
        const QFont f = fittedFont(text(), h * 0.44, w * 0.85);
        return {text(), f, QRectF(w * 0.075, 0, w * 0.85, h * 0.80)};
    }
    if (family_ == PictureFamily::Length) {
        // The plate's own word, left of the number's window.
        QFont f = Fonts::font(QStringLiteral("Arial"), 0, true);
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(h * 0.36))));
        const qreal left = w * 0.245;
        return {text(), f,
                QRectF(left, face.top(), lengthWindow(size()).left() - left, face.height())};
    }
    qreal textLeft = face.left(), textRight = face.right();
    if (sample_) {
        const QRectF chip = sampleChip(face);
        textLeft = chip.right();
        textRight = face.right() - (chip.right() - face.left());
    }
    const qreal pixelSize = h * (family_ == PictureFamily::Play ? 0.46 : 0.40);
    const qreal room = (textRight - textLeft) * 0.90;
    const qreal middle = (face.left() + face.right()) / 2;
    return {text(), fittedFont(text(), pixelSize, room),
            QRectF(middle - room / 2, face.top(), room, face.height())};
}

std::vector<PaintedText> HomePictureButton::paintedTexts(const QFont*) const {
    return {caption(faceRect())};
}

void HomePictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    if (family_ == PictureFamily::Title) return paintTitle(p);

    const qreal w = width(), h = height();
    QRectF face = faceRect();
    const bool down = isDown();
    if (down) face.translate(0, h / DesignHeight);

    // The number written over the plate's right end reaches its very edge: the plate takes
    // the picture's whole width.
    if (family_ == PictureFamily::Length)
        return paintLengthPlate(p, QRectF(0.5, face.top(), w - 1, face.height()));

    paintFace(p, face, pictureColour(item_, family_), hovered(), down);
    if (sample_) paintSample(p, sampleChip(face));

    const PaintedText text = caption(face);
    p.setFont(text.font);
    drawCentredText(p, text.text, QPointF((face.left() + face.right()) / 2, face.center().y()),
                    Qt::white, std::max<qreal>(1.0, h / DesignHeight));
}

void HomePictureButton::paintTitle(QPainter& p) {
    const qreal w = width(), h = height();
    const QColor light = familyColour(PictureFamily::Title);
    p.setFont(caption(faceRect()).font);
    drawCentredText(p, text(), QPointF(w / 2, h * 0.44), light,
                    std::max<qreal>(1.0, h / DesignHeight));
    // A short rule under the title.
    const qreal unit = std::max<qreal>(1.0, h / DesignHeight);
    p.setPen(QPen(light, unit, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.30, h * 0.80), QPointF(w * 0.70, h * 0.80));
}

void HomePictureButton::paintLengthPlate(QPainter& p, const QRectF& face) {
    const qreal unit = face.height() / (DesignHeight * 0.91);
    const qreal radius = face.height() * 0.22;
    const QColor base = familyColour(PictureFamily::Length);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(1, base);
    p.setBrush(g);
    p.setPen(QPen(QColor(0x8A, 0x9B, 0xAD), std::max<qreal>(1.0, unit)));
    p.drawRoundedRect(face, radius, radius);

    // "Maximum" is written over the upper left part for word games and the number over the
    // right end; the plate's own word sits under the one, and the number gets a sunken window.
    const qreal h = height();
    const PaintedText word = caption(faceRect());
    p.setFont(word.font);
    const QFontMetricsF fm(word.font);
    p.setPen(QColor(0xF4, 0xF6, 0xF8));
    p.drawText(QPointF(word.box.left(), h * 0.50 + fm.capHeight() * 0.95), word.text);

    const QRectF window = lengthWindow(size());
    p.setPen(QPen(QColor(255, 255, 255, 60), std::max<qreal>(1.0, unit)));
    p.setBrush(base.darker(150));
    p.drawRoundedRect(window, window.height() * 0.2, window.height() * 0.2);
}

QRectF HomePictureButton::lengthWindow(QSizeF picture) {
    const qreal w = picture.width(), h = picture.height();
    return QRectF(w * 0.775, h * 0.16, w * 0.205, h * 0.68);
}

void HomePictureButton::paintSample(QPainter& p, const QRectF& box) {
    // A light chip with a serif R: a letter that looks different every way it can be turned.
    const qreal r = box.height() * 0.22;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF7, 0xF3, 0xE8));
    p.drawRoundedRect(box, r, r);

    QFont f = Fonts::font(QStringLiteral("Times New Roman"), 0, true);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(box.height() * 0.78))));
    p.setFont(f);
    const QFontMetricsF fm(f);
    const QString letter = QStringLiteral("R");
    const QRectF ink = fm.tightBoundingRect(letter);

    const auto drawLetter = [&](CellFace face, const QPointF& centre) {
        p.save();
        p.translate(centre);
        p.setTransform(faceTransform(face), true);
        p.setPen(QColor(0x1E, 0x84, 0x49).darker(140));
        p.drawText(QPointF(-ink.center().x(), -ink.center().y()), letter);
        p.restore();
    };
    if (*sample_ == CellFace::Mixed) {
        // Two letters turned two different ways: the mix in small.
        drawLetter(CellFace::Up, QPointF(box.left() + box.width() * 0.30, box.center().y()));
        drawLetter(CellFace::Mirror, QPointF(box.left() + box.width() * 0.70, box.center().y()));
    } else {
        drawLetter(*sample_, box.center());
    }
}

ArrowButton::ArrowButton(Direction direction, QWidget* parent)
    : HoverButton(parent), direction_(direction) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setObjectName(direction == Direction::Left ? QStringLiteral("cmdLeft")
                                               : QStringLiteral("cmdRight"));
}

void ArrowButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    QRectF face(w * 0.04, h * 0.06, w * 0.92, h * 0.88);
    const bool down = isDown();
    if (down) face.translate(0, h / 33.0);
    paintFace(p, face, QColor(0xC8, 0xCE, 0xD6), hovered(), down);

    // The arrow: a solid triangle pointing the way the number moves.
    const qreal ah = face.height() * 0.50, aw = ah * 0.80;
    const QPointF c = face.center();
    const qreal dir = direction_ == Direction::Left ? -1 : 1;
    QPainterPath arrow;
    arrow.moveTo(c.x() + dir * aw / 2, c.y());
    arrow.lineTo(c.x() - dir * aw / 2, c.y() - ah / 2);
    arrow.lineTo(c.x() - dir * aw / 2, c.y() + ah / 2);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0x1F, 0x2D, 0x3A), std::max<qreal>(1.0, h / 33.0), Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x1F, 0x2D, 0x3A));
    p.drawPath(arrow);
}

} // namespace lexora
