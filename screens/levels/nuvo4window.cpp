/*
 * Builds a levels screen on a twip canvas with 34 level buttons in three columns, two read-only
 * lists sharing one rectangle, and a Home button. showFamily picks which list shows and how many
 * buttons. A level click looks up the level table of the session's own family and runs that
 * level's steps on the session's options panel. Home clears six one-game options, emits
 * homeRequested and hides the window. Closing through the frame keeps the window open and emits
 * quitRequested.
 */
#include "nuvo4window.h"

#include "levelbutton.h"
#include "leveltable.h"

#include "screens/widgets/fonts.h"
#include "screens/widgets/picturebutton.h"
#include "screens/widgets/twipcanvas.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace lexora {

namespace {

constexpr Colour ColourLevelsWindow = 0x808080;
constexpr Colour ColourListText = 0xC0C0C0;
constexpr Colour ColourListBack = 0x404040;

// Both lists fill the same rectangle; one of them shows.
const QRect ListTwips(8160, 2040, 6975, 8415);

// The buttons stand in three columns of 10, 12 and 12, each one 720 twips below the last.
QRect levelTwips(int level) {
    // Level 15, for example, falls in column 1, whose first level is 11, so it is placed at x =
    // 2880, y = 2040 + 720·4 = 4920.
    const int column = level <= 10 ? 0 : level <= 22 ? 1 : 2;
    const int first = column == 0 ? 1 : column == 1 ? 11 : 23;
    // Each button is 495 twips high, so consecutive buttons have a 225-twip gap between them.
    return {240 + 2640 * column, 2040 + 720 * (level - first), 2295, 495};
}

QPlainTextEdit* makeList(const std::string& crlfText, bool scrollBar, QWidget* parent) {
    auto* list = new QPlainTextEdit(parent);
    // The text keeps the list's CR LF line ends; the text area wants bare line feeds.
    list->setPlainText(
        QString::fromStdString(crlfText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    list->setReadOnly(true);
    // With no focus, the keyboard and clicks never leave the list holding focus.
    list->setFocusPolicy(Qt::NoFocus);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFrameShape(QFrame::NoFrame);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, toQColor(ColourListBack));
    pal.setColor(QPalette::Text, toQColor(ColourListText));
    list->setPalette(pal);
    list->setFont(Fonts::font(QStringLiteral("Arial"), 12));
    return list;
}

} // namespace

Nuvo4Window::Nuvo4Window(GameSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setWindowTitle(QStringLiteral("    Lexora"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    canvas_ = new TwipCanvas(DesignWidth, DesignHeight, this);
    canvas_->setBackground(toQColor(ColourLevelsWindow));
    box->addWidget(canvas_);

    for (int i = 1; i <= LevelCount; ++i) {
        auto* button = new LevelButton(i, canvas_);
        canvas_->place(button, levelTwips(i));
        // i is captured by value, so each button reports its own level.
        connect(button, &QAbstractButton::clicked, this, [this, i] { cmdLevelClick(i); });
        cmdLevel_[static_cast<std::size_t>(i - 1)] = button;
    }

    // Only the first list gets a permanent vertical scroll bar; the second has none.
    text1_ = makeList(normalLevelListText(), true, canvas_);
    text2_ = makeList(ufoLevelListText(), false, canvas_);
    canvas_->place(text1_, ListTwips);
    // Both lists sit in the same place, so only their visibility, set in showFamily, decides which
    // one is seen.
    canvas_->place(text2_, ListTwips);

    cmdBack_ = new PictureButton(PictureButton::Picture::Home, QStringLiteral("Home"), canvas_);
    cmdBack_->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 12, true));
    canvas_->place(cmdBack_, {720, 9960, 1335, 495});
    connect(cmdBack_, &QAbstractButton::clicked, this, &Nuvo4Window::cmdBackClick);

    // Sets the lists and buttons before the first show, so the window never appears with both
    // lists visible.
    showFamily(0);
    resize(canvas_->sizeHint());
}

void Nuvo4Window::showFamily(int family) {
    const bool ufo = family == FamilyUfo;
    text1_->setVisible(!ufo);
    text2_->setVisible(ufo);
    // Buttons beyond the family's level count are hidden. A family with 10 levels shows buttons 1
    // to 10 and hides 11 to 34.
    const int shown = static_cast<int>(levelsOfFamily(family).size());
    for (int i = 1; i <= LevelCount; ++i)
        levelButton(i)->setVisible(i <= shown);
}

LevelButton* Nuvo4Window::levelButton(int level) const {
    if (level < 1 || level > LevelCount) return nullptr;
    return cmdLevel_[static_cast<std::size_t>(level - 1)];
}

void Nuvo4Window::cmdLevelClick(int level) {
    // The table comes from session_.mNuvo(), not from the family last given to showFamily, so the
    // two must agree or a visible button may run another family's level.
    const std::vector<Level>& levels = levelsOfFamily(session_.mNuvo());
    // Out-of-range levels return without effect: with 10 levels, level 11 does nothing.
    if (level < 1 || level > static_cast<int>(levels.size())) return;
    runLevelSteps(session_.panel(), levels[static_cast<std::size_t>(level - 1)].steps);
}

void Nuvo4Window::cmdBackClick() {
    // Moves, increments, UFO and the board belong to one game: they are cleared in this order,
    // each through its own reaction as if the player had unticked it (a clear one is left alone).
    OptionsPanel& panel = session_.panel();
    for (const Control c : {Control::Check6, Control::Check7, Control::Check8, Control::Check9,
                            Control::Check12, Control::Check15})
        panel.setValue(c, 0);
    // Signalled after the options are cleared, so whoever handles it sees them already reset.
    emit homeRequested();
    hide();
}

void Nuvo4Window::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window; what happens next is left to the handler of
    // quitRequested.
    event->ignore();
    emit quitRequested();
}

} // namespace lexora
