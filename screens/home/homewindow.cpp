#include "homewindow.h"

#include "homepicturebutton.h"
#include "resumeoffer.h"
#include "screens/board/panelwidgets.h"
#include "screens/widgets/fonts.h"
#include "screens/widgets/guarded.h"
#include "screens/widgets/keyboardnav.h"
#include "screens/widgets/qtext.h"
#include "screens/widgets/twipcanvas.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace lexora {

namespace {

// The corner's buttons (Settings, Statistics, ...) and the unfinished-game offer (twips).
constexpr QSize CornerButton{1980, 420};
constexpr int OfferHeight = 1380;

// Where the Length row's pieces sit, relative to the column's left edge (twips).
constexpr QRect Shape1Place{0, 2160, 3015, 5055};
constexpr QRect CmdLeftPlace{-720, 8760, 615, 495};
// "Maximum" is given the room up to the number's window, which the stand-in face needs.
constexpr QRect MaximumCaptionPlace{720, 8640, 945, 255};
constexpr QRect LblLengthPlace{2380, 8640, 645, 600};
constexpr QRect CmdRightPlace{3120, 8760, 615, 495};

int halfToEven(int v) {
    return static_cast<int>(std::nearbyint(v / 2.0));
}

// The maximum length, written over the Length picture's number window. It is centred in that
// window and on the digits' own height (a line's height leaves room for descenders digits do not
// have and would set the number high); a two-digit number at the full size would touch the
// window's sides, so it is made just small enough to keep a margin.
class NumberLabel : public QLabel {
  public:
    NumberLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}
    void setPlate(const QWidget* plate) { plate_ = plate; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QRectF area = rect();
        if (plate_)
            area =
                HomePictureButton::lengthWindow(plate_->size()).translated(plate_->pos() - pos());
        QFont f = font();
        const QString t = text();
        const qreal room = area.width() * 0.84;
        const qreal advance = QFontMetricsF(f).horizontalAdvance(t);
        if (advance > room && f.pixelSize() > 0)
            f.setPixelSize(
                std::max(1, static_cast<int>(std::floor(f.pixelSize() * room / advance))));
        const QFontMetricsF fm(f);
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QPointF(area.center().x() - fm.horizontalAdvance(t) / 2,
                           area.center().y() + fm.capHeight() / 2),
                   t);
    }

  private:
    const QWidget* plate_ = nullptr;
};

template <typename Label = QLabel>
QLabel* overlayLabel(const QString& text, qreal points, Qt::Alignment align, QWidget* parent) {
    auto* l = new Label(text, parent);
    l->setAlignment(align);
    l->setFont(Fonts::font(QStringLiteral("Arial"), points));
    // White on whatever the Length picture shows beneath: the label fills no background of its
    // own, and presses go through to the picture. A palette rather than a style sheet: the
    // first style sheet costs the home screen's first frame a few milliseconds.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    l->setAutoFillBackground(false);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

int HomeWindow::columnLeft(int screenWidthTwips, int pictureWidthTwips) {
    return halfToEven(screenWidthTwips) - halfToEven(pictureWidthTwips);
}

HomeWindow::HomeWindow(GameSession& session, QWidget* parent)
    : QWidget(parent), session_(session), menu_(session) {
    setObjectName(QStringLiteral("NuvoHome"));
    setWindowTitle(QStringLiteral("    Lexora"));

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    canvas_ = new TwipCanvas(DesignWidth, DesignHeight, this);
    box->addWidget(canvas_);

    // The frame lies under the pictures it encloses.
    auto* orientationFrame = new RoundedFrame(QColor(0xE0, 0xE0, 0xE0), canvas_);
    controls_[HomeItem::OrientationFrame] = orientationFrame;

    for (const HomePicture& picture : HomePictures) {
        auto* button = new HomePictureButton(picture, canvas_);
        const HomeItem item = picture.item;
        connect(button, &QAbstractButton::clicked, this, [this, item] {
            const std::string faceBefore = menu_.cellFace();
            Screen to = Screen::Same;
            guarded([&] { to = menu_.click(item); });
            refresh();
            // The boards and the levels screen follow the choice before any of them comes up.
            if (menu_.cellFace() != faceBefore) emit cellFaceChosen(qs(menu_.cellFace()));
            if (item == HomeItem::NormalFamily || item == HomeItem::UfoFamily)
                emit familyChosen(menu_.family());
            if (to != Screen::Same) emit routeTo(to);
        });
        controls_[item] = button;
    }

    maximumCaption_ =
        overlayLabel(QStringLiteral("Maximum"), 9.75, Qt::AlignLeft | Qt::AlignVCenter, canvas_);
    maximumCaption_->setObjectName(QStringLiteral("Label1"));
    lblLength_ = overlayLabel<NumberLabel>(QStringLiteral("3"), 26.25, Qt::AlignCenter, canvas_);
    lblLength_->setObjectName(QStringLiteral("lblLength"));
    static_cast<NumberLabel*>(lblLength_)->setPlate(controls_.at(HomeItem::Length));
    controls_[HomeItem::MaximumCaption] = maximumCaption_;
    controls_[HomeItem::LengthValue] = lblLength_;

    for (const auto& [item, direction] :
         {std::pair{HomeItem::LengthDown, ArrowButton::Direction::Left},
          std::pair{HomeItem::LengthUp, ArrowButton::Direction::Right}}) {
        auto* arrow = new ArrowButton(direction, canvas_);
        // Held down, an arrow steps on as a key does; each step is one click.
        arrow->setAutoRepeat(true);
        const HomeItem which = item;
        connect(arrow, &QAbstractButton::clicked, this, [this, which] {
            guarded([this, which] { menu_.click(which); });
            refresh();
        });
        controls_[item] = arrow;
    }

    // The arrows have no text of their own.
    controls_.at(HomeItem::LengthDown)->setAccessibleName(QStringLiteral("Shorter maximum length"));
    controls_.at(HomeItem::LengthUp)->setAccessibleName(QStringLiteral("Longer maximum length"));

    // The keyboard walks the shown pictures top to bottom, then the Length row's arrows left
    // to right; Esc after the first menu goes back to it.
    keyboard_ = new KeyboardNavigator(
        this,
        [this] {
            std::vector<QAbstractButton*> order;
            for (const HomePicture& picture : HomePictures)
                if (picture.family != PictureFamily::Title &&
                    picture.family != PictureFamily::Length)
                    order.push_back(static_cast<QAbstractButton*>(controls_.at(picture.item)));
            for (HomeItem arrow : {HomeItem::LengthDown, HomeItem::LengthUp})
                order.push_back(static_cast<QAbstractButton*>(controls_.at(arrow)));
            // Then the offer of an unfinished game, when it shows (Shift+Tab from the first
            // picture reaches it).
            if (resumeOffer_) {
                order.push_back(resumeOffer_->continueButton());
                order.push_back(resumeOffer_->setAsideButton());
            }
            // Last, for Tab alone, the buttons of the corner: Today's puzzle and Play a game id
            // have no key of their own.
            if (settings_) order.push_back(settings_);
            for (QPushButton* b : cornerButtons_)
                order.push_back(b);
            return order;
        },
        [this] {
            Screen to = Screen::Same;
            guarded([&] { to = menu_.backToTopMenu(); });
            refresh();
            if (to != Screen::Same) emit routeTo(to);
        });

    // The wheel over the Length row steps the length, one click's rule a notch.
    for (HomeItem item : {HomeItem::Length, HomeItem::LengthDown, HomeItem::LengthUp})
        controls_.at(item)->installEventFilter(this);

    // The view settings, out of the menu's way in the top right corner (F2 anywhere as well).
    settings_ = new QPushButton(QStringLiteral("Settings (F2)"), canvas_);
    settings_->setObjectName(QStringLiteral("settingsButton"));
    settings_->setFocusPolicy(Qt::TabFocus);
    canvas_->setDesignFont(settings_, Fonts::font(QStringLiteral("MS Sans Serif"), 9.75));
    connect(settings_, &QAbstractButton::clicked, this, &HomeWindow::settingsRequested);
    // What the player's history adds, under Settings and as small, outside the menu's column.
    const struct {
        const char* name;
        const char* caption;
        void (HomeWindow::*signal)();
    } corner[] = {
        {"statisticsButton", "Statistics (F3)", &HomeWindow::statisticsRequested},
        {"dailyButton", "Today's puzzle", &HomeWindow::dailyRequested},
        {"gameIdButton", "Play a game id\u2026", &HomeWindow::gameIdRequested},
    };
    for (const auto& c : corner) {
        auto* b = new QPushButton(QString::fromUtf8(c.caption), canvas_);
        b->setObjectName(QString::fromLatin1(c.name));
        b->setFocusPolicy(Qt::TabFocus);
        canvas_->setDesignFont(b, Fonts::font(QStringLiteral("MS Sans Serif"), 9.75));
        connect(b, &QAbstractButton::clicked, this, c.signal);
        cornerButtons_.push_back(b);
    }
    keyboard_->setTabOnly(settings_);
    for (QPushButton* b : cornerButtons_)
        keyboard_->setTabOnly(b);
    // The design is as wide as the window's shape makes it: the column stays centred on the
    // window, the settings button keeps to its top right corner, and the screen's height alone
    // sets the scale, so a 5:4 or a 21:9 screen shows no bars and the text is as large as the
    // height allows.
    canvas_->installEventFilter(this);

    canvas_->setSmallestTextPoints(9.75); // "Maximum"
    canvas_->setLeastDesignSize({MinimumDesignWidth, DesignHeight});
    layOutHome();
    canvas_->setFitsText(maximumCaption_);
    refresh();
}

HomeWindow::~HomeWindow() = default;

void HomeWindow::setNotice(const QString& text) {
    if (!notice_) {
        if (text.isEmpty()) return;
        notice_ = new QLabel(canvas_);
        notice_->setObjectName(QStringLiteral("homeNotice"));
        notice_->setWordWrap(true);
        notice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Left of the column of pictures, which starts a little under the middle's 8100 twips.
        canvas_->place(notice_, {120, 120, 7200, 1800});
        canvas_->setDesignFont(notice_, Fonts::font(QStringLiteral("Arial"), 9.75, true));
    }
    notice_->setText(text);
    notice_->setAccessibleName(text);
    notice_->setVisible(!text.isEmpty());
}

void HomeWindow::layOutHome() {
    columnLeft_ = columnLeft(canvas_->designSize().width(), PictureWidth);
    const int x = columnLeft_;
    for (const HomePicture& picture : HomePictures)
        canvas_->place(controls_.at(picture.item), {x, picture.top, PictureWidth, PictureHeight});
    canvas_->place(controls_.at(HomeItem::OrientationFrame), Shape1Place.translated(x, 0));
    canvas_->place(controls_.at(HomeItem::LengthDown), CmdLeftPlace.translated(x, 0));
    canvas_->place(maximumCaption_, MaximumCaptionPlace.translated(x, 0));
    canvas_->place(lblLength_, LblLengthPlace.translated(x, 0));
    canvas_->place(controls_.at(HomeItem::LengthUp), CmdRightPlace.translated(x, 0));
    canvas_->place(settings_, {canvas_->designSize().width() - 2100, 120, CornerButton.width(),
                               CornerButton.height()});
    for (std::size_t i = 0; i < cornerButtons_.size(); ++i)
        canvas_->place(cornerButtons_[i],
                       {canvas_->designSize().width() - 2100, 660 + 480 * static_cast<int>(i),
                        CornerButton.width(), CornerButton.height()});
    if (resumeOffer_) canvas_->place(resumeOffer_, resumeOfferPlace());
    // The overlays are drawn over the Length picture, the frame under the pictures.
    controls_.at(HomeItem::OrientationFrame)->lower();
    maximumCaption_->raise();
    lblLength_->raise();
}

QRect HomeWindow::resumeOfferPlace() const {
    // Between the notice's corner and the settings' one, above the pictures (from 2160).
    return {7440, 660, canvas_->designSize().width() - 9660, OfferHeight};
}

ResumeOffer* HomeWindow::resumeOffer() {
    if (!resumeOffer_) {
        // Hidden until offered; the last child of the canvas, as it was made after the corner
        // buttons, so the focus chain and the stacking stay those of the screen built whole.
        resumeOffer_ = new ResumeOffer(canvas_);
        canvas_->setDesignFont(resumeOffer_, Fonts::font(QStringLiteral("Arial"), 9.75));
        keyboard_->watch(resumeOffer_->continueButton());
        keyboard_->watch(resumeOffer_->setAsideButton());
        canvas_->place(resumeOffer_, resumeOfferPlace());
        // Its buttons at least as large as the corner's, at every size of the screen.
        resumeOffer_->setLeastButtonSize(
            [this] { return canvas_->toPixels(canvas_->placement(settings_)).size(); });
        connect(resumeOffer_, &ResumeOffer::continueRequested, this,
                &HomeWindow::continueGameRequested);
        connect(resumeOffer_, &ResumeOffer::setAsideRequested, this,
                &HomeWindow::setGameAsideRequested);
    }
    return resumeOffer_;
}

void HomeWindow::withdrawResumeOffer() {
    if (resumeOffer_) resumeOffer_->withdraw();
}

int HomeWindow::designWidthFor(QSize pixels) {
    if (pixels.height() <= 0) return DesignWidth;
    const double width = double(DesignHeight) * pixels.width() / pixels.height();
    return std::max(MinimumDesignWidth, static_cast<int>(std::lround(width)));
}

bool HomeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_) {
        if (event->type() == QEvent::Resize) {
            const int width = designWidthFor(canvas_->size());
            if (width != canvas_->designSize().width()) {
                canvas_->setDesignSize({width, DesignHeight});
                layOutHome();
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::Wheel) return QWidget::eventFilter(watched, event);
    wheelAngle_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
    for (; wheelAngle_ >= WheelNotch; wheelAngle_ -= WheelNotch)
        menu_.click(HomeItem::LengthUp);
    for (; wheelAngle_ <= -WheelNotch; wheelAngle_ += WheelNotch)
        menu_.click(HomeItem::LengthDown);
    refresh();
    return true;
}

void HomeWindow::resetHomeToTopMenu() {
    menu_.resetHomeToTopMenu();
    refresh();
    showInFront();
}

void HomeWindow::refresh() {
    canvas_->setBackground(toQColor(menu_.background()));
    lblLength_->setText(QString::number(menu_.shownLength()));
    for (const auto& [item, widget] : controls_)
        widget->setVisible(menu_.visible(item));
    controls_.at(HomeItem::Length)
        ->setAccessibleName(QStringLiteral("Maximum length %1").arg(menu_.shownLength()));
    // A new stage: its first picture has the keyboard focus.
    if (menu_.stage() != focusedStage_) {
        focusedStage_ = menu_.stage();
        keyboard_->focusFirst();
    }
}

QWidget* HomeWindow::control(HomeItem item) const {
    const auto it = controls_.find(item);
    return it == controls_.end() ? nullptr : it->second;
}

void HomeWindow::showInFront() {
    // Still maximised on screen, it keeps the size the window manager gave it.
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && !(isVisible() && isMaximized()))
        resize(screen->availableGeometry().size());
    showMaximized();
    raise();
    activateWindow();
}

void HomeWindow::showEvent(QShowEvent* event) {
    lblLength_->setText(QString::number(menu_.shownLength()));
    QWidget::showEvent(event);
    const std::vector<QAbstractButton*> shown = keyboard_->shown();
    if (std::find(shown.begin(), shown.end(), focusWidget()) == shown.end())
        keyboard_->focusFirst();
}

void HomeWindow::closeEvent(QCloseEvent* event) {
    // Closing the window through its frame ends the program the orderly way, as Quit does.
    event->ignore();
    emit routeTo(session_.quit());
}

} // namespace lexora
