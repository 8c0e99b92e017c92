#include "horizontalwindow.h"

#include "rules/linegame.h"
#include "screens/board/panelwidgets.h"
#include "screens/settings/viewsettings.h"
#include "screens/widgets/accessible.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/celllayout.h"
#include "screens/widgets/fonts.h"
#include "screens/widgets/guarded.h"
#include "screens/widgets/lifetoken.h"
#include "screens/widgets/palettewords.h"
#include "screens/widgets/picturebutton.h"
#include "screens/widgets/qtext.h"
#include "screens/widgets/twipcanvas.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <tuple>

namespace lexora {

namespace {

const QColor Window = toQColor(ColourWindow);
const QColor LightGrey = toQColor(ColourGreyLight);
const QColor White = toQColor(ColourWhite);

QString labelStyle(const QColor& text) {
    return QStringLiteral("QLabel { color: %1; background-color: %2; }")
        .arg(text.name(), Window.name());
}

// The colour legend as Classic draws the letters; the other palettes name their own colours.
constexpr const char* LegendText =
    " Red   - Wrong place   Grey  - Unnecessary   Green - Correct           ";

// The check boxes' captions share one type size.
constexpr int PanelCaptions = 1;

struct CheckPlace {
    Control control;
    QRect twips;
};

// The check boxes where the layout puts them. "UFO  Nuvo", the widest caption for its box in
// the stand-in face, reaches 60 twips further right than the layout's box, to its frame's
// inner edge, so that the captions' common size can be as large as possible.
constexpr CheckPlace CheckPlaces[] = {
    {Control::Reverse, {360, 795, 1215, 300}},       {Control::Words, {360, 1080, 1335, 375}},
    {Control::Numbers, {360, 1560, 1335, 375}},      {Control::Alphabet, {360, 2040, 1335, 375}},
    {Control::Own, {360, 2520, 855, 300}},           {Control::Extreme, {360, 3000, 1335, 300}},
    {Control::Ufo, {360, 3480, 1395, 300}},          {Control::Vertical, {360, 4080, 1215, 300}},
    {Control::AutoIncrement, {360, 4680, 855, 300}}, {Control::AllBlank, {240, 7440, 1455, 375}},
    {Control::MoveLeft, {240, 8160, 1455, 300}},     {Control::MoveRight, {240, 8520, 1575, 300}},
    {Control::Plus, {240, 9000, 855, 300}},          {Control::SuperPlus, {240, 9360, 1575, 300}},
};

// The length bars stand the other way up from a plain scroll bar: the longest length at the
// top, so the arrow pointing up raises the number. A position on the bar and the length it
// stands for mirror each other across the range, so only the drawing and which arrow steps
// which way change; the values, ranges and steps stay the panel's.
int lengthOfPosition(const QScrollBar& bar, int position) {
    return bar.minimum() + bar.maximum() - position;
}

// The window's own key codes for the own-word box: what its key-down and key-press carry.
OwnKey ownKeyOf(const QKeyEvent& e) {
    OwnKey key;
    const int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        key.keyCode = k;
    else if (k >= Qt::Key_0 && k <= Qt::Key_9 && !(e.modifiers() & Qt::KeypadModifier))
        key.keyCode = k;
    else if (k == Qt::Key_Backspace)
        key.keyCode = KeyBackspace;
    else if (k == Qt::Key_Delete)
        key.keyCode = KeyDelete;
    else if (k == Qt::Key_Return || k == Qt::Key_Enter)
        key.keyCode = KeyEnter;
    else if (k == Qt::Key_Escape)
        key.keyCode = KeyEsc;
    else if (k == Qt::Key_Space)
        key.keyCode = KeySpace;
    else if (k == Qt::Key_Left)
        key.keyCode = 37;
    else if (k == Qt::Key_Up)
        key.keyCode = 38;
    else if (k == Qt::Key_Right)
        key.keyCode = 39;
    else if (k == Qt::Key_Down)
        key.keyCode = 40;
    else
        key.keyCode = 255; // any other key: the box's filter cancels it

    if (key.keyCode == KeyBackspace || key.keyCode == KeyEnter || key.keyCode == KeyEsc)
        key.character = key.keyCode;
    else if (const QString text = e.text();
             text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 127)
        key.character = text[0].unicode();
    return key;
}

} // namespace

BoardWindow::Layout horizontalLayout(int maxLimit) {
    BoardWindow::Layout l;
    // Built at the width refresh() keeps, so that nothing is laid out twice.
    l.design = {maxLimit <= HorizontalWindow::NarrowColumns ? HorizontalWindow::NarrowDesignWidth
                                                            : HorizontalWindow::DesignWidth,
                HorizontalWindow::DesignHeight};
    l.start = {240, 10200, 1335, 495};
    l.home = {1800, 10200, 1335, 495};
    l.status = {3240, 10200, 6615, 495};
    l.hint = {13800, 10200, 855, 375};
    l.tokensTop = 10200;
    l.fiveTokensLeft = 9840;
    l.oneTokensLeft = 11880;
    return l;
}

HorizontalWindow::HorizontalWindow(GameSession& session, QWidget* parent)
    : BoardWindow(session, session.horizontal(), CellLayout::horizontal(),
                  horizontalLayout(session.panel().maxLimit()), parent),
      panel_(session.panel()), focusSeen_(session.screens().focusRequests()) {
    setObjectName(QStringLiteral("Nuvo1"));
    setWindowTitle(QStringLiteral("Lexora"));

    const auto label = [this](const char* text, const QRect& twips, const QFont& font,
                              const QColor& colour, Qt::Alignment align) {
        auto* l = new QLabel(QString::fromLatin1(text), canvas_);
        l->setAlignment(align);
        l->setWordWrap(true);
        l->setStyleSheet(labelStyle(colour));
        l->setFont(font);
        canvas_->place(l, twips);
        canvas_->setFitsText(l);
        l->lower();
        board_->lower();
        return l;
    };
    const QFont legendFont = Fonts::font(QStringLiteral("Times New Roman"), 20.25);
    items_[ScreenItem::Legend] =
        label(LegendText, {7080, 120, 3615, 1455}, legendFont, LightGrey, Qt::AlignCenter);
    items_[ScreenItem::PracticeHelp] =
        label("For practice press Esc key (answer) Type letters and observe",
              {5640, 3840, 6255, 975}, legendFont, LightGrey, Qt::AlignCenter);
    items_[ScreenItem::ScoreKeyHelp] =
        label("Press  F5  for Score ON / OFF", {5640, 6720, 6255, 495}, legendFont, LightGrey,
              Qt::AlignCenter);
    items_[ScreenItem::AnswerHelp] = label("Answer (Esc key)", {7080, 9480, 3375, 495}, legendFont,
                                           LightGrey, Qt::AlignLeft | Qt::AlignVCenter);

    buildPanel();
    buildModeBoxes();

    exitButton_ = new PictureButton(PictureButton::Picture::Exit, QStringLiteral("Exit"), canvas_);
    exitButton_->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 12, true));
    exitButton_->setFocusPolicy(Qt::StrongFocus);
    canvas_->place(exitButton_, {360, 120, 1335, 495});
    items_[ScreenItem::ExitButton] = exitButton_;
    connect(exitButton_, &QAbstractButton::clicked, this, &HorizontalWindow::exitClick);

    // The length caption's type is the window's smallest.
    canvas_->setSmallestTextPoints(9.75);
    finishBuilding();
    refresh();
}

HorizontalWindow::~HorizontalWindow() = default;

void HorizontalWindow::buildPanel() {
    // The frames lie under the controls they group.
    items_[ScreenItem::KindFrame] = new RoundedFrame(LightGrey, canvas_);
    items_[ScreenItem::LengthFrame] = new RoundedFrame(LightGrey, canvas_);
    items_[ScreenItem::MoveFrame] = new RoundedFrame(LightGrey, canvas_);
    canvas_->place(items_[ScreenItem::KindFrame], {120, 720, 1695, 3135});
    canvas_->place(items_[ScreenItem::LengthFrame], {120, 4560, 1695, 2775});
    canvas_->place(items_[ScreenItem::MoveFrame], {120, 7920, 1815, 1935});

    const QFont checkFont = Fonts::font(QStringLiteral("MS Sans Serif"), 12);
    for (const CheckPlace& place : CheckPlaces) {
        auto* box = new PanelCheckBox(QString(), canvas_);
        box->setFont(checkFont);
        canvas_->place(box, place.twips);
        canvas_->setFitsText(box, PanelCaptions);
        // Tab reaches it; a click leaves the focus where the panel's rules put it.
        box->setFocusPolicy(Qt::TabFocus);
        const Control c = place.control;
        connect(box, &QAbstractButton::clicked, this, [this, c] {
            guarded([this, c] { panel_.click(c); });
            refresh();
        });
        checks_[c] = box;
    }

    const QFont lengthFont = Fonts::font(QStringLiteral("MS Sans Serif"), 12, true);
    const auto lengthLabel = [&](const QRect& twips) {
        auto* l = new QLabel(QStringLiteral("3"), canvas_);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(labelStyle(LightGrey));
        l->setFont(lengthFont);
        canvas_->place(l, twips);
        return l;
    };
    items_[ScreenItem::MinLengthLabel] = lengthLabel({360, 5040, 255, 255});
    items_[ScreenItem::MaxLengthLabel] = lengthLabel({1200, 5040, 255, 255});

    auto* word = new QLabel(QStringLiteral("  Min            Max      Word   Length"), canvas_);
    word->setWordWrap(true);
    word->setStyleSheet(labelStyle(White));
    word->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 9.75));
    // Wrapped at the blanks, the caption reads "Min" and "Max" under their bars and "Word
    // Length" below: two lines, which its box holds at the size that fits its width.
    canvas_->place(word, {240, 6720, 1455, 495});
    canvas_->setFitsText(word);
    items_[ScreenItem::LengthCaption] = word;

    const auto scrollBar = [this](Control c, const QRect& twips) {
        auto* bar = new QScrollBar(Qt::Vertical, canvas_);
        bar->setFocusPolicy(Qt::TabFocus);
        bar->setSingleStep(1);
        bar->setPageStep(1);

        canvas_->place(bar, twips);
        connect(bar, &QScrollBar::valueChanged, this, [this, bar, c](int position) {
            if (syncing_) return;
            const int value = lengthOfPosition(*bar, position);
            // Dragging the thumb runs the Scroll reaction; arrows and trough clicks a change.
            guarded([&] {
                if (bar->isSliderDown())
                    panel_.scroll(c, value);
                else
                    panel_.setValue(c, value);
            });
            refresh();
        });
        return bar;
    };
    minLengthBar_ = scrollBar(Control::MinLength, {360, 5400, 255, 1215});
    maxLengthBar_ = scrollBar(Control::MaxLength, {1200, 5400, 255, 1215});
    // Said by a screen reader for what they set (their object names stay the controls' names).
    minLengthBar_->setAccessibleName(QStringLiteral("Min word length"));
    maxLengthBar_->setAccessibleName(QStringLiteral("Max word length"));
    // Read by a screen reader as the lengths shown, not the mirrored positions.
    setMirroredValue(minLengthBar_);
    setMirroredValue(maxLengthBar_);

    ownBox_ = new QLineEdit(canvas_);
    ownBox_->setAccessibleName(QStringLiteral("Own word or number"));
    ownBox_->setAlignment(Qt::AlignCenter);
    ownBox_->setFont(Fonts::font(QStringLiteral("Times New Roman"), 24));
    ownBox_->setStyleSheet(QStringLiteral("QLineEdit { color: #C0C0C0; background-color: %1; "
                                          "border: 1px solid #808080; }")
                               .arg(Window.name()));
    ownBox_->setContextMenuPolicy(Qt::NoContextMenu);
    ownBox_->setFocusPolicy(Qt::ClickFocus);
    canvas_->place(ownBox_, {3120, 2640, 11535, 660});
}

QWidget* HorizontalWindow::control(Control c) const {
    if (c == Control::MinLength) return minLengthBar_;
    if (c == Control::MaxLength) return maxLengthBar_;
    if (c == Control::OwnWord) return ownBox_;
    const auto it = checks_.find(c);
    return it == checks_.end() ? nullptr : it->second;
}

void HorizontalWindow::buildModeBoxes() {
    // In the free room right of the length frame, under the practice help: none of the panel's
    // own controls moves for them.
    // They look and read like the panel's own boxes, at the size the panel's captions take.
    const auto box = [this](const char* name, const char* text, const char* tip, int top,
                            bool hard) {
        auto* b = new PanelCheckBox(QString::fromLatin1(text), canvas_);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(b->text());
        b->setToolTip(QString::fromLatin1(tip));
        b->setAccessibleDescription(b->toolTip());
        b->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 12));
        b->setFocusPolicy(Qt::TabFocus);
        canvas_->place(b, {2160, top, 2400, 300});
        canvas_->setFitsText(b, PanelCaptions);
        connect(b, &QAbstractButton::clicked, this,
                [this, hard] { guarded([this, hard] { modesClicked(hard); }); });
        return b;
    };
    hardBox_ =
        box("hardModeBox", "Hard mode",
            "Letters found must be used again: a right letter stays in its place", 5040, true);
    strictBox_ = box("strictModeBox", "Strict mode",
                     "Every line must be a possible answer after the lines before it", 5460, false);
}

void HorizontalWindow::modesClicked(bool hard) {
    // The box shows the choice; a click turns its mode over.
    GameModes wanted = session_.chosenModes();
    (hard ? wanted.hard : wanted.strict) = !(hard ? wanted.hard : wanted.strict);
    session_.setModes(wanted);
    // The same setting as the settings' rows: kept for the next start the way they keep it.
    ViewSettings kept = viewSettings();
    kept.hardMode = wanted.hard;
    kept.strictMode = wanted.strict;
    applyViewSettings(kept);
    kept.save();
    refresh();
}

void HorizontalWindow::refresh() {
    syncing_ = true;
    // Where the display allows 20 columns, the six the game never fills are left out of the
    // design, so that everything else shows larger (the vertical board does the same).
    canvas_->setDesignSize(withStrip(
        {panel_.maxLimit() <= NarrowColumns ? NarrowDesignWidth : DesignWidth, DesignHeight}));

    for (auto& [c, box] : checks_) {
        box->setText(qs(panel_.caption(c)));
        // UFO's tooltip names the counts' colours, which follow the palette.
        box->setToolTip(paletteText(qs(panel_.tooltip(c))));
        box->setChecked(panel_.value(c) != 0);
        box->setVisible(panel_.visible(c));
        box->update();
    }
    minLengthBar_->setRange(3, 9);
    minLengthBar_->setValue(lengthOfPosition(*minLengthBar_, panel_.value(Control::MinLength)));
    minLengthBar_->setVisible(panel_.visible(Control::MinLength));
    maxLengthBar_->setRange(3, panel_.maxLengthMax());
    maxLengthBar_->setValue(lengthOfPosition(*maxLengthBar_, panel_.value(Control::MaxLength)));
    maxLengthBar_->setVisible(panel_.visible(Control::MaxLength));
    static_cast<QLabel*>(items_[ScreenItem::MinLengthLabel])
        ->setText(qs(panel_.caption(Control::MinLength)));
    static_cast<QLabel*>(items_[ScreenItem::MaxLengthLabel])
        ->setText(qs(panel_.caption(Control::MaxLength)));

    const QString own = qs(panel_.ownText());
    if (ownBox_->text() != own) ownBox_->setText(own);
    ownBox_->setCursorPosition(static_cast<int>(own.size()));
    ownBox_->setVisible(panel_.visible(Control::OwnWord));

    auto* legend = static_cast<QLabel*>(items_[ScreenItem::Legend]);
    if (const QString words = paletteText(QString::fromLatin1(LegendText)); legend->text() != words)
        legend->setText(words);
    for (auto& [item, widget] : items_)
        widget->setVisible(panel_.showing(item));
    // With the panel; a mode cannot be switched on once a line of the game in play is checked
    // (switching off stays possible).
    const GameModes chosen = session_.chosenModes();
    const GameModes inForce = session_.modes().inForce();
    const bool linesChecked = session_.gameOpen() && !session_.modes().lines().empty();
    const bool panelShown = panel_.showing(ScreenItem::ExitButton);
    for (const auto& [b, on, held] : {std::tuple{hardBox_, chosen.hard, inForce.hard},
                                      std::tuple{strictBox_, chosen.strict, inForce.strict}}) {
        b->setChecked(on);
        b->setEnabled(!linesChecked || held);
        b->setVisible(panelShown);
    }
    canvas_->fitTexts();

    BoardWindow::refresh();
    syncing_ = false;
    takeFocusAsAsked();
}

void HorizontalWindow::takeFocusAsAsked() {
    const ScreenState& screens = session_.screens();
    if (screens.focusRequests() == focusSeen_) return;
    focusSeen_ = screens.focusRequests();
    if (screens.focusWanted() == FocusWanted::OwnWord) {
        // Also on a window not shown yet (Play with the own word unfinished): the box has the
        // keyboard once the window comes forward.
        ownBox_->show();
        ownBox_->setFocus();
    } else {
        focusStart(); // a hidden window takes no focus: the request lapses
    }
}

void HorizontalWindow::startClick() {
    const Screen to = session_.pressStart();
    refresh();
    // With Vertical set the game has gone to the vertical board, which comes forward in place
    // of this window. A refused start has put the focus into the own-word box; it stays there.
    if (to == Screen::Vertical)
        emit routeTo(to);
    else if (to == Screen::Horizontal)
        focusStart();
}

void HorizontalWindow::homeClick() {
    const Screen to = session_.homeFromHorizontal();
    if (to == Screen::Same) return;
    refresh();
    focusStart();
    emit routeTo(to);
}

void HorizontalWindow::exitClick() {
    emit routeTo(session_.quit());
}

bool HorizontalWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == ownBox_ && walking() &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::OtherFocusReason) {
        // Reached with Tab, the box is ready for typing as a click into it makes it.
        guarded([this] { panel_.ownClick(); });
        refresh();
    }
    if (event->type() == QEvent::MouseButtonPress && watched == ownBox_) {
        ownBox_->setFocus(Qt::MouseFocusReason);
        guarded([this] { panel_.ownClick(); });
        refresh();
        return true;
    }
    return BoardWindow::eventFilter(watched, event);
}

std::vector<QWidget*> HorizontalWindow::tabOrder() const {
    // Down the panel (the own-word box stands right of Own), then along the bottom row.
    std::vector<QWidget*> order{exitButton_};
    for (Control c :
         {Control::Reverse, Control::Words, Control::Numbers, Control::Alphabet, Control::Own,
          Control::OwnWord, Control::Extreme, Control::Ufo, Control::Vertical,
          Control::AutoIncrement, Control::MinLength, Control::MaxLength, Control::AllBlank,
          Control::MoveLeft, Control::MoveRight, Control::Plus, Control::SuperPlus})
        order.push_back(control(c));
    for (QWidget* w : BoardWindow::tabOrder())
        order.push_back(w);
    // The mode boxes came after the panel's own controls: the walk reaches them last, so that
    // the panel's walk stays as players know it.
    order.push_back(hardBox_);
    order.push_back(strictBox_);
    return order;
}

bool HorizontalWindow::panelKey(QObject* target, QKeyEvent* event) {
    const int k = event->key();
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    std::optional<Control> toggled;
    for (const auto& [c, box] : checks_)
        if (box == target && k == Qt::Key_Space) toggled = c;
    QScrollBar* bar = target == minLengthBar_   ? minLengthBar_
                      : target == maxLengthBar_ ? maxLengthBar_
                                                : nullptr;
    const bool step = bar && (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp ||
                              k == Qt::Key_PageDown);
    if (!toggled && !step) return false;
    if (event->type() != QEvent::KeyPress || (event->isAutoRepeat() && toggled)) return true;
    guarded([&] {
        if (toggled) {
            // Space on a check box is a click on it.
            panel_.click(*toggled);
        } else {
            // Up raises the length, as the bar's upper arrow does.
            const Control c = bar == minLengthBar_ ? Control::MinLength : Control::MaxLength;
            const int up = k == Qt::Key_Up || k == Qt::Key_PageUp ? 1 : -1;
            const int value = panel_.value(c) + up;
            const int top = c == Control::MinLength ? 9 : panel_.maxLengthMax();
            if (value >= 3 && value <= top) panel_.setValue(c, value);
        }
    });
    // A change made from the keyboard keeps the focus on its control, so that the walk goes
    // on from there (only the own-word box ever asks otherwise, and no key here reaches it);
    // typing reaches the game wherever the focus is.
    focusSeen_ = session_.screens().focusRequests();
    refresh();
    return true;
}

bool HorizontalWindow::modeBoxKey(QObject* target, QKeyEvent* event) {
    if ((target != hardBox_ && target != strictBox_) || event->key() != Qt::Key_Space ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // Space on a mode box is a click on it, never the game's Space.
    if (event->type() == QEvent::KeyPress && !event->isAutoRepeat())
        static_cast<QAbstractButton*>(target)->click();
    return true;
}

bool HorizontalWindow::subclassKeyPress(QObject* target, QKeyEvent* event, bool& consumed) {
    if (modeBoxKey(target, event)) return true;
    if (panelKey(target, event)) return true;
    if (target == ownBox_ && ownBox_->isVisible()) {
        // The own word takes only what the panel's filters let through.
        panel_.ownKey(ownKeyOf(*event));
        refresh();
        if (!ownBox_->isVisible()) focusStart();
        return true;
    }
    if (target == exitButton_) {
        consumed = event->key() != Qt::Key_Space;
        return true;
    }
    return false;
}

bool HorizontalWindow::subclassKeyRelease(QObject* target, QKeyEvent* event, bool&) {
    if (modeBoxKey(target, event)) return true;
    if (panelKey(target, event)) return true;
    if (target == ownBox_ && ownBox_->isVisible()) return true;
    if (target == exitButton_) {
        // A key released on Exit hands the typing back to Start and marks the next Home click.
        session_.play(board(), Move::space()); // the key's click is its own, as after Space
        focusStart();
        return true;
    }
    return false;
}

void HorizontalWindow::showEvent(QShowEvent* event) {
    session_.screens().setHorizontalShown(true);
    BoardWindow::showEvent(event);
}

void HorizontalWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) session_.screens().setHorizontalShown(false);
    QWidget::hideEvent(event);
}

void HorizontalWindow::closeEvent(QCloseEvent* event) {
    // Closing the window through its frame is an orderly exit, like Exit.
    event->ignore();
    emit routeTo(session_.quit());
}

} // namespace lexora
