#include "helppagewindow.h"

#include "pagebutton.h"

#include "rules/board.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/celllayout.h"
#include "screens/widgets/fonts.h"
#include "screens/widgets/picturebutton.h"
#include "screens/widgets/twipcanvas.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lexora {

namespace {

using namespace helpgeom;

// Title strips: four, 720 twips apart.
constexpr int TitleLeft = 360;
constexpr std::array<int, 4> TitleTops = {120, 840, 1560, 2280};
constexpr int TitleHeight = 615;
constexpr int TitleInset = 120; // before a title's text, where the strip has room for it
constexpr int TextInset = 120;  // between a note's frame and its text
constexpr int NoteRadius = 120;
constexpr int ButtonTop = 10080;
const QSize ButtonSize(1335, 495);
constexpr int HomeLeft = 5520;
constexpr int NextLeft = 12000;
constexpr int BackLeft = 13680;
// The example letters are Times New Roman 26.25 pt; a board cell's size is whole points, and
// at the design scale 26 and 26.25 points come to the same 35 pixels.
constexpr int CellPoints = 26;
constexpr qreal ArrowheadLength = 150;

QRectF rectF(const QRect& r) {
    return QRectF(r.x(), r.y(), r.width(), r.height());
}

QPointF anchorPoint(const QRectF& r, Anchor a) {
    switch (a) {
    case Anchor::Top:
        return {r.center().x(), r.top()};
    case Anchor::Bottom:
        return {r.center().x(), r.bottom()};
    case Anchor::Left:
        return {r.left(), r.center().y()};
    case Anchor::Right:
        return {r.right(), r.center().y()};
    case Anchor::TopLeft:
        return r.topLeft();
    case Anchor::TopRight:
        return r.topRight();
    case Anchor::BottomLeft:
        return r.bottomLeft();
    case Anchor::BottomRight:
        return r.bottomRight();
    case Anchor::Auto:
        break;
    }
    return r.center();
}

// Where a join meets its spot: the anchor asked for, or the side that faces the note. A cell
// or a line is met in the middle of that side; a whole board level with (or straight across
// from) the note.
QPointF spotEnd(const QRectF& spot, bool wholeBoard, Anchor anchor, const QRectF& note) {
    if (anchor != Anchor::Auto) return anchorPoint(spot, anchor);
    const auto across = [&](qreal noteMiddle, qreal low, qreal high, qreal middle) {
        return wholeBoard ? std::clamp(noteMiddle, low, high) : middle;
    };
    if (note.left() >= spot.right())
        return {spot.right(),
                across(note.center().y(), spot.top(), spot.bottom(), spot.center().y())};
    if (note.right() <= spot.left())
        return {spot.left(),
                across(note.center().y(), spot.top(), spot.bottom(), spot.center().y())};
    const qreal x = across(note.center().x(), spot.left(), spot.right(), spot.center().x());
    return note.bottom() <= spot.top() ? QPointF(x, spot.top()) : QPointF(x, spot.bottom());
}

// Where a join leaves its note: the anchor asked for (corners on the rounded outline), or the
// point of the outline nearest to the far end.
QPointF noteStart(const QRectF& note, Anchor anchor, QPointF end) {
    const qreal r = NoteRadius;
    const qreal cut = r * (1 - std::sqrt(0.5)); // from the box corner in to the arc
    switch (anchor) {
    case Anchor::TopLeft:
        return note.topLeft() + QPointF(cut, cut);
    case Anchor::TopRight:
        return note.topRight() + QPointF(-cut, cut);
    case Anchor::BottomLeft:
        return note.bottomLeft() + QPointF(cut, -cut);
    case Anchor::BottomRight:
        return note.bottomRight() + QPointF(-cut, -cut);
    case Anchor::Auto:
        break;
    default:
        return anchorPoint(note, anchor);
    }
    const qreal dx = end.x() < note.left()    ? note.left() - end.x()
                     : end.x() > note.right() ? end.x() - note.right()
                                              : 0;
    const qreal dy = end.y() < note.top()      ? note.top() - end.y()
                     : end.y() > note.bottom() ? end.y() - note.bottom()
                                               : 0;
    if (dx == 0 && dy == 0) return note.center();
    if (dx >= dy)
        return {end.x() < note.left() ? note.left() : note.right(),
                std::clamp(end.y(), note.top() + r, note.bottom() - r)};
    return {std::clamp(end.x(), note.left() + r, note.right() - r),
            end.y() < note.top() ? note.top() : note.bottom()};
}

// A filled arrowhead with its tip at `tip`, pointing along `direction`.
void drawArrowhead(QPainter& p, QPointF tip, QPointF direction, qreal length) {
    const qreal norm = std::hypot(direction.x(), direction.y());
    if (norm == 0) return;
    const QPointF u = direction / norm;
    const QPointF n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * length + n * length * 0.4);
    head.lineTo(tip - u * length * 0.75);
    head.lineTo(tip - u * length - n * length * 0.4);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

// The page's drawing around the cells, in two layers: under the cells the title strips and
// the boards' frames and grid lines; over them the notes' frames, the joins and the arrows, so
// that a line crossing a cell stays whole. Both cover the whole design and let clicks through.
class HelpArtwork : public QWidget {
  public:
    enum class Layer { Under, Over };
    HelpArtwork(const HelpPage& page, Layer layer, QWidget* parent)
        : QWidget(parent), page_(page), layer_(layer) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const TwipTransform t = TwipTransform::fit(
            QSizeF(HelpPageWindow::DesignWidth, HelpPageWindow::DesignHeight), QSizeF(size()));
        p.translate(t.origin());
        p.scale(t.pixelsPerTwip(), t.pixelsPerTwip());
        // One pixel at the design scale, never thinner than one on the screen.
        const qreal hairline = std::max<qreal>(GridLine, 1.0 / t.pixelsPerTwip());
        if (layer_ == Layer::Under) {
            paintUnder(p, hairline);
            p.resetTransform();
            paintTitles(p, t);
        } else {
            paintOver(p, hairline);
        }
    }

  private:
    void paintUnder(QPainter& p, qreal hairline) {
        for (int top : TitleTops)
            p.fillRect(QRectF(TitleLeft, top, page_.titleWidth, TitleHeight),
                       toQColor(ColourHelpTitle));
        for (const HelpBoard& board : page_.boards) {
            const QRectF frame = rectF(helpFrameRect(board));
            const int lines = static_cast<int>(board.lines.size());
            const int columns = static_cast<int>(parseHelpLine(board.lines.front()).size());
            const QColor grid(0x80, 0x80, 0x80);
            for (int c = 1; c < columns; ++c)
                p.fillRect(
                    QRectF(frame.left() + ColumnPitch * c, frame.top(), hairline, frame.height()),
                    grid);
            for (int l = 1; l < lines; ++l)
                p.fillRect(
                    QRectF(frame.left(), frame.top() + LinePitch * l, frame.width(), hairline),
                    grid);
            // The frame's own edge, drawn inside its rectangle.
            const QColor edge(0x20, 0x20, 0x20);
            p.fillRect(QRectF(frame.left(), frame.top(), frame.width(), hairline), edge);
            p.fillRect(QRectF(frame.left(), frame.bottom() - hairline, frame.width(), hairline),
                       edge);
            p.fillRect(QRectF(frame.left(), frame.top(), hairline, frame.height()), edge);
            p.fillRect(QRectF(frame.right() - hairline, frame.top(), hairline, frame.height()),
                       edge);
        }
    }

    // The title texts, white on their strips, in the window's pixels so that the type is hinted
    // at the size it is shown. The longest title nearly fills its strip; where the type set at
    // some scale comes out a little wider than the strip, it is narrowed to fit rather than cut.
    void paintTitles(QPainter& p, const TwipTransform& t) {
        p.setPen(Qt::white);
        for (std::size_t i = 0; i < TitleTops.size(); ++i) {
            const HelpTitle& title = page_.titles[i];
            QFont font = Fonts::font(QStringLiteral("Arial"), 0);
            font.setPixelSize(t.fontPixelSize(title.points));
            const QFontMetricsF fm(font);
            const QRectF strip =
                t.toPixelsF(QRectF(TitleLeft, TitleTops[i], page_.titleWidth, TitleHeight));
            const qreal advance = fm.horizontalAdvance(title.text);
            const qreal inset =
                std::clamp((strip.width() - advance) / 2, 0.0, TitleInset * t.pixelsPerTwip());
            const qreal room = strip.width() - inset;
            const qreal baseline = strip.center().y() + (fm.ascent() - fm.descent()) / 2;
            p.save();
            p.setFont(font);
            p.translate(strip.left() + inset, baseline);
            if (advance > room) p.scale(room / advance, 1);
            p.drawText(QPointF(0, 0), title.text);
            p.restore();
        }
    }

    void paintOver(QPainter& p, qreal hairline) {
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::black, hairline);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (const HelpNote& note : page_.notes) {
            const QRectF box = rectF(note.twips);
            p.drawRoundedRect(
                box.adjusted(hairline / 2, hairline / 2, -hairline / 2, -hairline / 2), NoteRadius,
                NoteRadius);
            for (const NoteJoin& join : note.joins) {
                const QRectF spot = rectF(helpSpotRect(page_, join.to));
                const QPointF end = spotEnd(spot, join.to.line == 0, join.to.anchor, box);
                p.drawLine(noteStart(box, join.from, end), end);
            }
        }
        for (const HelpArrow& arrow : page_.arrows) {
            const QPointF from =
                anchorPoint(rectF(helpSpotRect(page_, arrow.from)), arrow.from.anchor);
            const QPointF to = anchorPoint(rectF(helpSpotRect(page_, arrow.to)), arrow.to.anchor);
            p.drawLine(from, to - (to - from) / std::hypot((to - from).x(), (to - from).y()) *
                                      ArrowheadLength * 0.7);
            drawArrowhead(p, to, to - from, ArrowheadLength);
        }
        for (const BoardSpot& spot : page_.arrowheads)
            drawArrowhead(p, anchorPoint(rectF(helpSpotRect(page_, spot)), spot.anchor),
                          QPointF(0, 1), ArrowheadLength);
    }

    const HelpPage& page_;
    Layer layer_;
};

QLabel* textLabel(const QString& text, const QFont& font, Qt::Alignment alignment,
                  const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

} // namespace

HelpPageWindow::HelpPageWindow(const HelpPage& page, QWidget* parent)
    : QWidget(parent), page_(page) {
    setWindowTitle(QStringLiteral("    Lexora"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    canvas_ = new TwipCanvas(DesignWidth, DesignHeight, this);
    canvas_->setBackground(toQColor(ColourHelpPage));
    box->addWidget(canvas_);
    const QRect whole(0, 0, DesignWidth, DesignHeight);

    // Bottom to top: titles and frames, the cells, then notes' frames, joins and arrows, then
    // the captions and notes' text.
    canvas_->place(new HelpArtwork(page_, HelpArtwork::Layer::Under, canvas_), whole);
    for (const HelpBoard& described : page_.boards) {
        CellLayout layout;
        std::vector<std::vector<HelpCell>> lines;
        for (std::string_view line : described.lines)
            lines.push_back(parseHelpLine(line));
        const int columns = static_cast<int>(lines.front().size());
        auto board =
            std::make_unique<Board>(columns * static_cast<int>(lines.size()), "", CellPoints);
        for (int l = 1; l <= static_cast<int>(lines.size()); ++l) {
            for (int c = 1; c <= columns; ++c) {
                const int index = columns * (l - 1) + c;
                const HelpCell& given =
                    lines[static_cast<std::size_t>(l - 1)].at(static_cast<std::size_t>(c - 1));
                Cell& cell = board->at(index);
                cell.letter = given.text.toStdString();
                cell.letterColour = given.colour;
                cell.backColour = ColourHelpCell;
                cell.visible = true;
                layout.setRect(index, helpCellRect(described, l, c));
            }
        }
        auto* view = new BoardView(layout, canvas_);
        view->setBoard(board.get());
        view->setFocusPolicy(Qt::NoFocus);
        canvas_->place(view, view->designBounds());
        boards_.push_back(std::move(board));
    }
    canvas_->place(new HelpArtwork(page_, HelpArtwork::Layer::Over, canvas_), whole);

    for (const HelpBoard& described : page_.boards) {
        if (described.caption.isEmpty()) continue;
        const QRect frame = helpFrameRect(described);
        canvas_->place(textLabel(described.caption, Fonts::font(QStringLiteral("Arial"), 18),
                                 Qt::AlignCenter, Qt::black, canvas_),
                       {frame.left(), frame.bottom() + 60, frame.width(), 480});
    }
    for (const HelpNote& note : page_.notes)
        canvas_->place(textLabel(note.text, Fonts::font(QStringLiteral("Arial"), note.points),
                                 Qt::AlignLeft | Qt::AlignVCenter, Qt::black, canvas_),
                       note.twips.adjusted(TextInset, TextInset / 2, -TextInset, -TextInset / 2));

    home_ = new PictureButton(PictureButton::Picture::Home, QStringLiteral("Home"), canvas_);
    canvas_->place(home_, QRect(QPoint(HomeLeft, ButtonTop), ButtonSize));
    connect(home_, &QAbstractButton::clicked, this, &HelpPageWindow::homeClick);
    if (page_.next != 0) {
        next_ = new PageButton(PageButton::Direction::Forward, QStringLiteral("Next"), canvas_);
        canvas_->place(next_, QRect(QPoint(NextLeft, ButtonTop), ButtonSize));
        connect(next_, &QAbstractButton::clicked, this, &HelpPageWindow::nextClick);
    }
    if (page_.back != 0) {
        back_ = new PageButton(PageButton::Direction::Backward, QStringLiteral("Back"), canvas_);
        canvas_->place(back_, QRect(QPoint(BackLeft, ButtonTop), ButtonSize));
        connect(back_, &QAbstractButton::clicked, this, &HelpPageWindow::backClick);
    }
    resize(canvas_->sizeHint());
}

HelpPageWindow::~HelpPageWindow() = default;

void HelpPageWindow::nextClick() {
    if (page_.next == 0) return;
    hide();
    emit pageRequested(page_.next);
}

void HelpPageWindow::backClick() {
    if (page_.back == 0) return;
    hide();
    emit pageRequested(page_.back);
}

void HelpPageWindow::homeClick() {
    emit homeRequested();
    hide();
}

void HelpPageWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit quitRequested();
}

HelpPages::HelpPages(std::function<void(QWidget&)> present, QObject* parent)
    : QObject(parent), present_(std::move(present)) {
    if (!present_) {
        present_ = [](QWidget& w) {
            w.show();
            w.raise();
            w.activateWindow();
        };
    }
    for (int number : HelpPageNumbers) {
        auto window = std::make_unique<HelpPageWindow>(helpPage(number));
        connect(window.get(), &HelpPageWindow::pageRequested, this, &HelpPages::open);
        connect(window.get(), &HelpPageWindow::homeRequested, this, &HelpPages::homeRequested);
        connect(window.get(), &HelpPageWindow::quitRequested, this, &HelpPages::quitRequested);
        pages_.emplace(number, std::move(window));
    }
}

HelpPages::~HelpPages() = default;

HelpPageWindow* HelpPages::page(int number) const {
    const auto it = pages_.find(number);
    return it == pages_.end() ? nullptr : it->second.get();
}

void HelpPages::open(int number) {
    if (HelpPageWindow* window = page(number)) present_(*window);
}

int HelpPages::openForFamily(Family family) {
    const int first = firstHelpPage(family);
    open(first);
    return first;
}

int HelpPages::visiblePage() const {
    for (const auto& [number, window] : pages_)
        if (window->isVisible()) return number;
    return 0;
}

} // namespace lexora
