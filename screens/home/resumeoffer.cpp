#include "resumeoffer.h"

#include "screens/settings/viewsettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace lexora {

ResumeOffer::ResumeOffer(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("resumeOffer"));
    setAccessibleName(QStringLiteral("Unfinished game"));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("resumeOfferText"));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    continue_ = new QPushButton(QStringLiteral("&Continue"), this);
    continue_->setObjectName(QStringLiteral("continueGame"));
    continue_->setAccessibleName(QStringLiteral("Continue the unfinished game"));
    setAside_ = new QPushButton(QStringLiteral("Set &aside"), this);
    setAside_->setObjectName(QStringLiteral("setGameAside"));
    setAside_->setAccessibleName(QStringLiteral("Set the unfinished game aside"));
    for (QPushButton* b : {continue_, setAside_})
        b->setFocusPolicy(Qt::StrongFocus);
    connect(continue_, &QPushButton::clicked, this, &ResumeOffer::continueRequested);
    connect(setAside_, &QPushButton::clicked, this, &ResumeOffer::setAsideRequested);
    QCoreApplication::instance()->installEventFilter(this);
    hide();
}

void ResumeOffer::offer(const QString& description) {
    // Its style sheet is set the first time it is offered, after the home screen's first frame
    // (the offer waits for the history): the first style sheet of the program costs that frame
    // a few milliseconds.
    followScheme();
    text_->setText(description);
    setAccessibleDescription(description);
    continue_->setAccessibleDescription(description);
    setAside_->setAccessibleDescription(description);
    arrange();
    show();
}

void ResumeOffer::withdraw() {
    // The focus on a button about to go goes back to the screen.
    if (continue_->hasFocus() || setAside_->hasFocus()) parentWidget()->setFocus();
    hide();
}

void ResumeOffer::setLeastButtonSize(std::function<QSize()> least) {
    leastButton_ = std::move(least);
    arrange();
}

QString ResumeOffer::description() const {
    return isVisibleTo(parentWidget()) ? text_->text() : QString();
}

void ResumeOffer::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    arrange();
}

void ResumeOffer::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange) arrange();
}

bool ResumeOffer::eventFilter(QObject* watched, QEvent* event) {
    // The windows' colours changed (the settings, or the desktop followed live): an offer
    // already made takes the new ones; one not made yet takes them when it is. A widget with a
    // style sheet hears of it only through the application.
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange && !styleSheet().isEmpty())
        followScheme();
    return QFrame::eventFilter(watched, event);
}

void ResumeOffer::followScheme() {
    // Light: the cream box the home screen has always had. Dark: a box a shade above the dark
    // window with light text (about 13:1), beside buttons that follow the dark palette.
    const QString sheet =
        windowsAreDark()
            ? QStringLiteral("#resumeOffer { background: #383838; border: 1px solid #A0A0A0; }"
                             "#resumeOffer QLabel { color: #F2F2F2; }")
            : QStringLiteral("#resumeOffer { background: #FFFFF0; border: 1px solid #404040; }"
                             "#resumeOffer QLabel { color: #000000; }");
    // Setting a sheet sends change events of its own: only a different one is set.
    if (sheet != styleSheet()) setStyleSheet(sheet);
}

void ResumeOffer::arrange() {
    // The box's font is the screen's scaled design font; the buttons keep it, and the text
    // takes it or, when the sentence would not fit above them, the largest size that fits.
    const QFont base = font();
    const QFontMetrics fm(base);
    // The buttons are at least the size the screen gives its corner buttons
    // (setLeastButtonSize), so that they are as easy to hit and read at every screen size.
    const int pad = std::max(2, fm.height() / 3);
    const QSize corner = leastButton_ ? leastButton_() : QSize();
    const int buttonHeight =
        std::min(std::max(fm.height() + pad, corner.height()), std::max(1, height() / 2));
    const int least = std::min(corner.width(), (width() - 3 * pad) / 2);
    int x = pad;
    for (QPushButton* b : {continue_, setAside_}) {
        b->setFont(base);
        const int w =
            std::max(fm.horizontalAdvance(b->text().remove(u'&')) + 2 * fm.height(), least);
        b->setGeometry(x, height() - pad - buttonHeight, w, buttonHeight);
        x += w + pad;
    }
    const QRect room(pad, pad, std::max(1, width() - 2 * pad),
                     std::max(1, height() - 3 * pad - buttonHeight));
    QFont f = base;
    // Never below 9 px: a sentence that would need less is cut rather than made unreadable.
    for (int px = QFontInfo(base).pixelSize(); px > MinimumTextPixels; --px) {
        f.setPixelSize(px);
        const QRect need = QFontMetrics(f).boundingRect(room.adjusted(0, 0, 0, 10000),
                                                        Qt::TextWordWrap, text_->text());
        if (need.height() <= room.height() && need.width() <= room.width()) break;
    }
    text_->setFont(f);
    text_->setGeometry(room);
}

} // namespace lexora
