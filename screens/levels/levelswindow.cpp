#include "levelswindow.h"

#include "game/levels.h"
#include "levelbutton.h"

#include "screens/widgets/fonts.h"
#include "screens/widgets/guarded.h"
#include "screens/widgets/keyboardnav.h"
#include "screens/widgets/picturebutton.h"
#include "screens/widgets/qtext.h"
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
    const int column = level <= 10 ? 0 : level <= 22 ? 1 : 2;
    const int first = column == 0 ? 1 : column == 1 ? 11 : 23;
    return {240 + 2640 * column, 2040 + 720 * (level - first), 2295, 495};
}

QPlainTextEdit* makeList(const std::string& crlfText, bool scrollBar, QWidget* parent) {
    auto* list = new QPlainTextEdit(parent);
    // The text keeps the list's CR LF line ends; the text area wants bare line feeds.
    list->setPlainText(qs(crlfText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    list->setReadOnly(true);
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

LevelsWindow::LevelsWindow(GameSession& session, QWidget* parent)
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
        connect(button, &QAbstractButton::clicked, this,
                [this, i] { guarded([this, i] { levelClick(i); }); });
        cmdLevel_[static_cast<std::size_t>(i - 1)] = button;
    }

    normalList_ = makeList(normalLevelListText(), true, canvas_);
    ufoList_ = makeList(ufoLevelListText(), false, canvas_);
    // Named for a screen reader, with the scroll bars that move them.
    for (const auto& [list, name] : {std::pair{normalList_, QStringLiteral("Normal Nuvo levels")},
                                     std::pair{ufoList_, QStringLiteral("UFO Nuvo levels")}}) {
        list->setAccessibleName(name);
        list->verticalScrollBar()->setAccessibleName(name + QStringLiteral(", up and down"));
        list->horizontalScrollBar()->setAccessibleName(name + QStringLiteral(", left and right"));
    }
    canvas_->place(normalList_, ListTwips);
    canvas_->place(ufoList_, ListTwips);
    // Every entry is read whole: a list whose longest line would not fit is set smaller.
    canvas_->setFitsText(normalList_);
    canvas_->setFitsText(ufoList_);
    canvas_->setSmallestTextPoints(11.5);

    homeButton_ = new PictureButton(PictureButton::Picture::Home, QStringLiteral("Home"), canvas_);
    homeButton_->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 12, true));
    canvas_->place(homeButton_, {720, 9960, 1335, 495});
    connect(homeButton_, &QAbstractButton::clicked, this,
            [this] { guarded([this] { homeClick(); }); });

    // The keyboard takes the levels in their order, then Home; Esc is Home.
    keyboard_ = new KeyboardNavigator(
        this,
        [this] {
            std::vector<QAbstractButton*> order(cmdLevel_.begin(), cmdLevel_.end());
            order.push_back(homeButton_);
            return order;
        },
        [this] { homeClick(); });

    showFamily(Family::Unchosen);
    resize(canvas_->sizeHint());
}

void LevelsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    keyboard_->focusFirst();
}

void LevelsWindow::showFamily(Family family) {
    const bool ufo = family == Family::Ufo;
    normalList_->setVisible(!ufo);
    ufoList_->setVisible(ufo);
    const std::vector<Level>& levels = levelsOfFamily(family);
    const int shown = static_cast<int>(levels.size());
    for (int i = 1; i <= LevelCount; ++i) {
        levelButton(i)->setVisible(i <= shown);
        // Named by its level and its entry in the list beside it, the number left out once.
        if (i > shown) continue;
        QString entry = qs(std::string(levels[static_cast<std::size_t>(i - 1)].entry));
        entry = entry.mid(entry.indexOf(QLatin1Char('.')) + 1).simplified();
        levelButton(i)->setAccessibleName(QStringLiteral("Level %1: %2").arg(i).arg(entry));
    }
}

LevelButton* LevelsWindow::levelButton(int level) const {
    if (level < 1 || level > LevelCount) return nullptr;
    return cmdLevel_[static_cast<std::size_t>(level - 1)];
}

void LevelsWindow::levelClick(int level) {
    if (const Screen to = session_.playLevel(level); to != Screen::Same) emit routeTo(to);
}

void LevelsWindow::homeClick() {
    emit routeTo(session_.homeFromLevels());
}

void LevelsWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit routeTo(session_.quit());
}

} // namespace lexora
