#include "helppagewindow.h"

#include "helpartwork.h"
#include "pagebutton.h"
#include "shortcutswindow.h"

#include "rules/board.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/celllayout.h"
#include "screens/widgets/fonts.h"
#include "screens/widgets/keyboardnav.h"
#include "screens/widgets/palettewords.h"
#include "screens/widgets/picturebutton.h"
#include "screens/widgets/twipcanvas.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace lexora {

namespace {

using namespace helpgeom;

constexpr int TextInset = 120; // between a note's frame and its text
constexpr int ButtonTop = 10080;
const QSize ButtonSize(1335, 495);
constexpr int HomeLeft = 5520;
constexpr int NextLeft = 12000;
constexpr int BackLeft = 13680;
// Between the left board's caption (page 5) and Home.
constexpr int ReturnLeft = 3960;
// The keyboard shortcuts and About, in the top right corner, above every page's notes and
// clear of the title strips (which end at 11295 on the widest page).
constexpr int CornerTop = 60;
const QRect ShortcutsPlace(11415, CornerTop, 2385, 495);
const QRect AboutPlace(13920, CornerTop, 1095, 495);
// The example letters are Times New Roman 26.25 pt; a board cell's size is whole points, and
// at the design scale 26 and 26.25 points come to the same 35 pixels.
constexpr int CellPoints = 26;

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
        auto board = std::make_unique<Board>(columns * static_cast<int>(lines.size()));
        for (int l = 1; l <= static_cast<int>(lines.size()); ++l) {
            for (int c = 1; c <= columns; ++c) {
                const int index = columns * (l - 1) + c;
                const HelpCell& given =
                    lines[static_cast<std::size_t>(l - 1)].at(static_cast<std::size_t>(c - 1));
                Cell& cell = board->at(index);
                cell.letter = given.text.toStdString();
                cell.mark = given.mark;
                cell.visible = true;
                layout.setRect(index, helpCellRect(described, l, c));
            }
        }
        auto* view = new BoardView(layout, canvas_);
        // Every example letter stands on the light grey, whatever its place.
        view->setShading(BoardView::Shading::Light);
        view->keepScheme(Scheme::Light);
        view->setLetterPoints(CellPoints);
        view->setBoard(board.get());
        views_.push_back(view);
        // Read out as the example's lines, top to bottom.
        view->setLineShape(
            [columns, last = board->lastIndex(), lines = static_cast<int>(lines.size())] {
                return LineShape{columns, last, lines, 0};
            });
        if (!described.caption.isEmpty()) view->setAccessibleName(described.caption);
        view->setFocusPolicy(Qt::NoFocus);
        canvas_->place(view, view->designBounds());
        boards_.push_back(std::move(board));
    }
    canvas_->place(new HelpArtwork(page_, HelpArtwork::Layer::Over, canvas_), whole);

    for (const HelpBoard& described : page_.boards) {
        if (described.caption.isEmpty()) continue;
        const QRect frame = helpFrameRect(described);
        QLabel* caption = textLabel(described.caption, Fonts::font(QStringLiteral("Arial"), 18),
                                    Qt::AlignCenter, Qt::black, canvas_);
        canvas_->place(caption, {frame.left(), frame.bottom() + 60, frame.width(), 480});
        canvas_->setFitsText(caption);
    }
    for (const HelpNote& note : page_.notes) {
        QLabel* text =
            textLabel(paletteText(note.text), Fonts::font(QStringLiteral("Arial"), note.points),
                      Qt::AlignLeft | Qt::AlignVCenter, Qt::black, canvas_);
        // The text may use the frame's height to its rounded corners' start.
        canvas_->place(text,
                       note.twips.adjusted(TextInset, TextInset / 4, -TextInset, -TextInset / 4));
        canvas_->setFitsText(text);
        notes_.push_back(text);
    }
    canvas_->setSmallestTextPoints(12); // the notes
    // The notes that name the letters' colours name the palette's.
    connect(&PaletteNotifier::instance(), &PaletteNotifier::changed, this, [this] {
        for (std::size_t i = 0; i < notes_.size(); ++i)
            notes_[i]->setText(paletteText(page_.notes[i].text));
        canvas_->fitTexts();
    });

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
    return_ = new PageButton(PageButton::Direction::Backward, QStringLiteral("Return"), canvas_);
    return_->setObjectName(QStringLiteral("returnButton"));
    canvas_->place(return_, QRect(QPoint(ReturnLeft, ButtonTop), QSize(1455, 495)));
    return_->hide();
    connect(return_, &QAbstractButton::clicked, this, &HelpPageWindow::returnClick);
    shortcuts_ =
        new PageButton(PageButton::Direction::None, QStringLiteral("Keyboard shortcuts"), canvas_);
    shortcuts_->setObjectName(QStringLiteral("shortcutsButton"));
    canvas_->place(shortcuts_, ShortcutsPlace);
    connect(shortcuts_, &QAbstractButton::clicked, this, [this] {
        ShortcutsWindow window(this);
        window.exec();
    });
    about_ = new PageButton(PageButton::Direction::None, QStringLiteral("About"), canvas_);
    about_->setObjectName(QStringLiteral("aboutButton"));
    about_->setAccessibleName(QStringLiteral("About Lexora"));
    canvas_->place(about_, AboutPlace);
    // The pair's captions in one size, small enough for "Keyboard shortcuts" to show whole.
    canvas_->setFitsText(shortcuts_, 1);
    canvas_->setFitsText(about_, 1);
    connect(about_, &QAbstractButton::clicked, this, [this] {
        AboutBox box(this);
        box.exec();
    });
    // The buttons in the order they stand, left to right; Esc is Home, or Return when shown.
    keyboard_ = new KeyboardNavigator(
        this,
        [this] {
            std::vector<QAbstractButton*> order{return_, home_};
            if (next_) order.push_back(next_);
            if (back_) order.push_back(back_);
            order.push_back(shortcuts_);
            order.push_back(about_);
            return order;
        },
        [this] {
            if (return_->isVisibleTo(this))
                returnClick();
            else
                homeClick();
        });
    // The shortcuts and About are reached by Tab only, after the page's own buttons: the
    // arrows keep to those.
    keyboard_->setTabOnly(shortcuts_);
    keyboard_->setTabOnly(about_);
    resize(canvas_->sizeHint());
}

HelpPageWindow::~HelpPageWindow() = default;

void HelpPageWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    keyboard_->focusFirst();
}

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

void HelpPageWindow::setReturnTo(const QString& where) {
    return_->setVisible(!where.isEmpty());
    return_->setToolTip(QStringLiteral("Back to %1 (Esc or F1)").arg(where));
    return_->setAccessibleName(QStringLiteral("Return to %1").arg(where));
}

void HelpPageWindow::returnClick() {
    if (!return_->isVisibleTo(this)) return;
    emit returnRequested();
}

void HelpPageWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit quitRequested();
}

} // namespace lexora
