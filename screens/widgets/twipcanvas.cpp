#include "twipcanvas.h"

#include "fonts.h"
#include "paintedtext.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <cmath>
#include <map>

namespace lexora {

namespace {

// Design size in points of a font that may have been given in pixels (at 96 dots per inch a
// pixel is 3/4 of a point).
qreal designPoints(const QFont& f) {
    if (f.pointSizeF() > 0) return f.pointSizeF();
    return f.pixelSize() > 0 ? f.pixelSize() * 0.75 : 0;
}

// Whether a widget's text, set in `font`, stays inside its box. Upright, a single line's ink
// must stay in; wrapped text needs its whole lines.
bool textFits(QWidget* w, const QFont& font) {
    const QFontMetricsF fm(font);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const int m = label->margin();
        const QRectF box = QRectF(label->contentsRect()).adjusted(m, m, -m, -m);
        if (label->wordWrap()) {
            const QRectF need = fm.boundingRect(box, Qt::TextWordWrap, label->text());
            return need.width() <= box.width() && need.height() <= box.height();
        }
        return fm.horizontalAdvance(label->text()) <= box.width() &&
               fm.tightBoundingRect(label->text()).height() <= box.height();
    }
    if (auto* list = qobject_cast<QPlainTextEdit*>(w)) {
        // The viewport is sized only once the list is on screen; work it out from the list's
        // own width. A blank's width stays free before the scroll bar.
        qreal room = list->width() - 2 * list->frameWidth() -
                     2 * list->document()->documentMargin() - fm.horizontalAdvance(QChar(' '));
        if (list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
            room -= list->verticalScrollBar()->sizeHint().width();
        for (QTextBlock b = list->document()->begin(); b.isValid(); b = b.next())
            if (fm.horizontalAdvance(b.text()) > room) return false;
        return true;
    }
    if (auto* painted = dynamic_cast<const PaintsText*>(w)) {
        for (const PaintedText& t : painted->paintedTexts(&font))
            if (QFontMetricsF(t.font).horizontalAdvance(t.text) > t.box.width()) return false;
        return true;
    }
    return true;
}

// What a fitted child shows, as far as its fit depends on it.
QString wordsOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* list = qobject_cast<const QPlainTextEdit*>(w))
        return QString::number(list->document()->revision());
    return {};
}

// The largest pixel size, up to the design's, at which the text fits.
int fittedPixels(QWidget* w, QFont font) {
    int px = font.pixelSize();
    while (px > 1) {
        font.setPixelSize(px);
        if (textFits(w, font)) break;
        --px;
    }
    return px;
}

} // namespace

TwipCanvas::TwipCanvas(QSize designTwips, QWidget* parent)
    : QWidget(parent), design_(designTwips), background_(toQColor(ColourWindow)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    transform_ = TwipTransform::fit(QSizeF(design_), QSizeF(size()));
}

void TwipCanvas::setFitsText(QWidget* child, int group) {
    Placed* p = find(child);
    if (!p) return;
    p->fits = true;
    p->group = group;
    apply(*p);
    fitTexts();
}

void TwipCanvas::setSmallestTextPoints(qreal points) {
    smallestPoints_ = points;
    updateGeometry();
}

void TwipCanvas::setLeastDesignSize(QSize designTwips) {
    leastDesign_ = designTwips;
    updateGeometry();
}

QSize TwipCanvas::minimumSizeHint() const {
    if (smallestPoints_ <= 0) return QWidget::minimumSizeHint();
    const qreal scale = SmallestTextPixels / (smallestPoints_ * TwipsPerPoint);
    const QSize design = leastDesign_.isValid() ? leastDesign_ : design_;
    return QSize(static_cast<int>(std::ceil(design.width() * scale)),
                 static_cast<int>(std::ceil(design.height() * scale)));
}

QSize TwipCanvas::sizeHint() const {
    return QSize(design_.width() / TwipsPerDesignPixel, design_.height() / TwipsPerDesignPixel);
}

void TwipCanvas::setBackground(const QColor& colour) {
    if (colour == background_) return;
    background_ = colour;
    // Children without a background of their own (labels, check boxes) sit on this colour.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    update();
}

TwipCanvas::Placed* TwipCanvas::find(const QWidget* child) {
    auto it = std::find_if(placed_.begin(), placed_.end(),
                           [child](const Placed& p) { return p.widget == child; });
    return it == placed_.end() ? nullptr : &*it;
}

const TwipCanvas::Placed* TwipCanvas::find(const QWidget* child) const {
    return const_cast<TwipCanvas*>(this)->find(child);
}

void TwipCanvas::place(QWidget* child, const QRect& twips) {
    if (!child) return;
    if (child->parentWidget() != this) {
        // setParent() hides a widget; bring it back unless somebody hid it deliberately.
        const bool hiddenOnPurpose = child->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                                     child->testAttribute(Qt::WA_WState_Hidden);
        child->setParent(this);
        if (!hiddenOnPurpose) child->show();
    }
    Placed* p = find(child);
    if (!p) {
        // Drop entries of widgets that have gone, so the list does not grow with dead pointers.
        std::erase_if(placed_, [](const Placed& e) { return e.widget.isNull(); });
        placed_.push_back(Placed{child, twips, std::nullopt, false, 0, {}, 0});
        p = &placed_.back();
        if (child->testAttribute(Qt::WA_SetFont) && designPoints(child->font()) > 0)
            p->designFont = child->font();
    }
    p->twips = twips;
    apply(*p);
}

QRect TwipCanvas::placement(const QWidget* child) const {
    const Placed* p = find(child);
    return p ? p->twips : QRect();
}

void TwipCanvas::setDesignFont(QWidget* child, const QFont& designFont) {
    Placed* p = find(child);
    if (!p) {
        // Not placed yet: remember the font now; place() will keep it.
        child->setFont(designFont);
        return;
    }
    p->designFont = designFont;
    apply(*p);
}

void TwipCanvas::setDesignPointSize(QWidget* child, qreal points) {
    Placed* p = find(child);
    if (!p) return;
    QFont f = p->designFont.value_or(child->font());
    f.setPointSizeF(points);
    p->designFont = f;
    apply(*p);
    if (p->fits) fitTexts();
}

void TwipCanvas::apply(Placed& p) const {
    QWidget* w = p.widget;
    if (!w) return;
    w->setGeometry(transform_.toPixels(p.twips));
    if (p.designFont) {
        QFont f = *p.designFont;
        f.setPixelSize(transform_.fontPixelSize(designPoints(*p.designFont)));
        if (w->font() != f) w->setFont(f);
    }
}

void TwipCanvas::setDesignSize(QSize designTwips) {
    if (designTwips == design_) return;
    design_ = designTwips;
    relayout();
    update();
}

void TwipCanvas::relayout() {
    const TwipTransform t = TwipTransform::fit(QSizeF(design_), QSizeF(size()));
    const bool changed = !(t == transform_);
    transform_ = t;
    for (Placed& p : placed_)
        apply(p);
    fitTexts();
    if (changed) emit scaleChanged(transform_.pixelsPerTwip());
}

void TwipCanvas::fitTexts() {
    // Each fitted child at its design size first; then every one (or its group) at the size
    // that fits.
    std::map<int, int> groupPixels;
    std::vector<std::pair<Placed*, int>> sizes;
    for (Placed& p : placed_) {
        if (!p.fits || !p.widget || !p.designFont) continue;
        QFont f = *p.designFont;
        f.setPixelSize(transform_.fontPixelSize(designPoints(*p.designFont)));
        // Measuring is the costly part: it is done again only when the box, the design size
        // or the words have changed.
        const FitKey key{p.widget->size(), f.pixelSize(), wordsOf(p.widget)};
        if (!(key == p.fitKey)) {
            p.fitKey = key;
            p.fittedPixels = fittedPixels(p.widget, f);
        }
        const int px = p.fittedPixels;
        sizes.emplace_back(&p, px);
        if (p.group > 0) {
            auto [it, fresh] = groupPixels.emplace(p.group, px);
            if (!fresh) it->second = std::min(it->second, px);
        }
    }
    for (auto [p, px] : sizes) {
        QFont f = *p->designFont;
        f.setPixelSize(p->group > 0 ? groupPixels[p->group] : px);
        if (p->widget->font() != f) p->widget->setFont(f);
    }
}

void TwipCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void TwipCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), background_);
}

} // namespace lexora
