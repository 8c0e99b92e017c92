#include "twipcanvas.h"

#include "fonts.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace lexora {

namespace {

// Design size in points of a font that may have been given in pixels (at 96 dots per inch a
// pixel is 3/4 of a point).
qreal designPoints(const QFont& f) {
    if (f.pointSizeF() > 0) return f.pointSizeF();
    return f.pixelSize() > 0 ? f.pixelSize() * 0.75 : 0;
}

} // namespace

TwipCanvas::TwipCanvas(QSize designTwips, QWidget* parent)
    : QWidget(parent), design_(designTwips), background_(toQColor(ColourWindow)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    transform_ = TwipTransform::fit(QSizeF(design_), QSizeF(size()));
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
        placed_.push_back(Placed{child, twips, std::nullopt});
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
    if (changed) emit scaleChanged(transform_.pixelsPerTwip());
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
