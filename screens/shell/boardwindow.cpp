#include "boardwindow.h"

#include "rules/boardspeech.h"
#include "screens/shell/keys.h"
#include "screens/shell/panelwidgets.h"
#include "screens/shell/viewsettings.h"
#include "screens/widgets/accessible.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/celllayout.h"
#include "screens/widgets/fonts.h"
#include "screens/widgets/guarded.h"
#include "screens/widgets/lifetoken.h"
#include "screens/widgets/picturebutton.h"
#include "screens/widgets/qtext.h"
#include "screens/widgets/twipcanvas.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lexora {

BoardWindow::BoardWindow(GameSession& session, LineGame& game, const CellLayout& cells,
                         const Layout& layout, QWidget* parent)
    : QWidget(parent), session_(session), game_(game) {
    const QColor window = toQColor(ColourWindow);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    canvas_ = new TwipCanvas(layout.design, this);
    canvas_->setBackground(window);
    box->addWidget(canvas_);
    // The status line's smaller type, for long captions.
    canvas_->setSmallestTextPoints(10);

    // The board first: every other control lies above it.
    board_ = new BoardView(cells, canvas_);
    board_->setBoard(&game_.board());
    board_->setLetterPoints(layout.letterPoints);
    board_->setFocusPolicy(Qt::NoFocus);
    board_->setLineShape([this] { return lineShape(game_); });
    canvas_->place(board_, board_->designBounds());
    connect(board_, &BoardView::cellPressed, this, [this](int index, Qt::MouseButton button) {
        // Only the right button takes a letter back; the left one only brings the focus home.
        if (button == Qt::RightButton) guarded([&] { session_.play(board(), Move::erase(index)); });
        focusStart();
        refresh();
    });

    const QFont buttonFont = Fonts::font(QStringLiteral("MS Sans Serif"), 12, true);
    const auto button = [this, &buttonFont](PictureButton::Picture picture, const char* caption,
                                            const QRect& twips) {
        auto* b = new PictureButton(picture, QString::fromLatin1(caption), canvas_);
        b->setFont(buttonFont);
        b->setFocusPolicy(Qt::StrongFocus);
        canvas_->place(b, twips);
        return b;
    };
    startButton_ = button(PictureButton::Picture::Play, "Start", layout.start);
    homeButton_ = button(PictureButton::Picture::Home, "Home", layout.home);
    connect(startButton_, &QAbstractButton::clicked, this,
            [this] { guarded([this] { startClick(); }); });
    connect(homeButton_, &QAbstractButton::clicked, this,
            [this] { guarded([this] { homeClick(); }); });

    const QString labelStyle =
        QStringLiteral("QLabel { color: #FFFFFF; background-color: %1; }").arg(window.name());
    const QFont statusFont = Fonts::font(QStringLiteral("MS Sans Serif"), 12);
    // Roles first: a widget's first change already describes it to a listening screen reader.
    status_ = new QLabel(canvas_);
    setAccessibleRole(status_, QAccessible::StatusBar);
    status_->setText(QStringLiteral("Score:    0"));
    status_->setAlignment(Qt::AlignCenter);
    status_->setStyleSheet(labelStyle);
    status_->setFont(statusFont);
    status_->setToolTip(QStringLiteral("   Click here to know unknown increment number   "));
    canvas_->place(status_, layout.status);
    canvas_->setFitsText(status_);

    hint_ = new HintButton(canvas_);
    hint_->setObjectName(QStringLiteral("Label2"));
    setAccessibleRole(hint_, QAccessible::Button);
    hint_->setText(QStringLiteral("  Hint ?"));
    hint_->setFont(statusFont);
    canvas_->place(hint_, layout.hint);
    canvas_->setFitsText(hint_);
    connect(hint_, &QAbstractButton::clicked, this, [this] {
        guarded([this] { session_.play(board(), Move::hint()); });
        focusStart();
        refresh();
    });

    // Five-line tokens on the left (9 down to 5), one-line tokens on the right (0 to 4).
    for (int i = 0; i < TokenCount; ++i) {
        const bool five = i >= 5;
        auto* token =
            new LifeToken(five ? LifeToken::Kind::FiveLines : LifeToken::Kind::OneLine, canvas_);
        setAccessibleRole(token, QAccessible::Button);
        token->setToolTip(QString::fromLatin1(five ? TooltipFiveLines : TooltipOneLine));
        token->setAccessibleName(five ? QStringLiteral("Five extra lines")
                                      : QStringLiteral("Extra line"));
        const int left =
            five ? layout.fiveTokensLeft + 360 * (9 - i) : layout.oneTokensLeft + 360 * i;
        canvas_->place(token, {left, layout.tokensTop, 375, 345});
        connect(token, &LifeToken::clicked, this, [this, i] {
            focusStart();
            guarded([this, i] { session_.play(board(), Move::token(i)); });
            refresh();
        });
        connect(token, &LifeToken::hovered, this, &BoardWindow::focusStart);
        tokens_[static_cast<std::size_t>(i)] = token;
    }

    // Unseen and silent on screen: a screen reader hears each checked line from it.
    spokenCheck_ = new QWidget(canvas_);
    setAccessibleRole(spokenCheck_, QAccessible::StatusBar);
    spokenCheck_->setObjectName(QStringLiteral("spokenCheck"));
    spokenCheck_->setAttribute(Qt::WA_TransparentForMouseEvents);
    spokenCheck_->setAccessibleDescription(QStringLiteral("The last checked line"));
    spokenCheck_->setGeometry(0, 0, 1, 1);
    // How the game ended, over a part of the board the game leaves empty; nothing to click.
    banner_ = new QLabel(canvas_);
    banner_->setObjectName(QStringLiteral("endBanner"));
    banner_->setAlignment(Qt::AlignCenter);
    banner_->setWordWrap(true);
    banner_->setTextFormat(Qt::RichText);
    banner_->setAttribute(Qt::WA_TransparentForMouseEvents);
    banner_->setStyleSheet(QStringLiteral("QLabel { color: #FFFFFF; background-color: #202020; "
                                          "border: 2px solid #E0E0E0; border-radius: 6px; }"));
    canvas_->place(banner_, {0, 0, 6000, 1400});
    canvas_->setDesignFont(banner_, Fonts::font(QStringLiteral("Arial"), 15.75));
    banner_->hide();
    // Names the answer row (column) whenever it shows, so that it does not read as a guess.
    answerCaption_ = new QLabel(QStringLiteral("Answer"), canvas_);
    answerCaption_->setObjectName(QStringLiteral("answerCaption"));
    answerCaption_->setAlignment(Qt::AlignCenter);
    answerCaption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    answerCaption_->setStyleSheet(labelStyle);
    canvas_->place(answerCaption_, {0, 0, 1800, 450});
    canvas_->setDesignFont(answerCaption_, Fonts::font(QStringLiteral("Arial"), 12, true));
    answerCaption_->hide();
}

void BoardWindow::finishBuilding() {
    ring_ = new FocusRing(canvas_);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    installEventFilter(this);
    startButton_->setFocus();
}

std::vector<QWidget*> BoardWindow::tabOrder() const {
    return {startButton_, homeButton_, hint_};
}

void BoardWindow::walk(int step) {
    std::vector<QWidget*> shown;
    for (QWidget* w : tabOrder())
        if (w && w->isVisibleTo(this) && w->isEnabled()) shown.push_back(w);
    if (shown.empty()) return;
    walking_ = true;
    const auto at = std::find(shown.begin(), shown.end(), focusWidget());
    const int count = static_cast<int>(shown.size());
    int next = step > 0 ? 0 : count - 1;
    if (at != shown.end()) next = (static_cast<int>(at - shown.begin()) + step + count) % count;
    shown[static_cast<std::size_t>(next)]->setFocus(step > 0 ? Qt::TabFocusReason
                                                             : Qt::BacktabFocusReason);
    updateRing();
}

void BoardWindow::updateRing() {
    if (!ring_) return;
    QWidget* focused = focusWidget();
    const std::vector<QWidget*> order = tabOrder();
    const bool member = std::find(order.begin(), order.end(), focused) != order.end();
    ring_->follow(walking_ && member && isVisible() ? focused : nullptr);
}

void BoardWindow::refresh() {
    setWindowTitle(qs(game_.windowCaption()));
    board_->refresh();

    const StatusLabel& status = game_.statusLabel();
    status_->setText(qs(status.caption));
    canvas_->setDesignPointSize(status_, statusPointSize(status.caption));
    status_->setVisible(status.visible);

    const HintLabel& hint = game_.hintLabel();
    hint_->setText(qs(hint.caption));
    hint_->setToolTip(qs(hint.tooltip));
    // A screen reader hears what the button is for, and once pressed, the step as a sentence.
    bool isStep = false;
    const int step = QString::fromStdString(hint.caption).trimmed().toInt(&isStep);
    const QString spoken =
        isStep ? hintSentence(step) : QStringLiteral("Hint: the step of Plus or Super Plus");
    if (hint_->accessibleName() != spoken) {
        hint_->setAccessibleDescription(isStep ? QString()
                                               : QString::fromStdString(hint.tooltip).simplified());
        announce(hint_, spoken);
    }
    canvas_->setDesignPointSize(hint_, hintPointSize(hint.revealed));
    hint_->setVisible(hint.visible);

    for (int i = 0; i < TokenCount; ++i)
        tokens_[static_cast<std::size_t>(i)]->setVisible(game_.tokenVisible(i));
    startButton_->setText(qs(game_.newCaption()));

    if (game_.gamesStarted() != gamesSeen_) {
        // A new game: the status item no longer speaks of the last one.
        gamesSeen_ = game_.gamesStarted();
        checksSaid_ = game_.checksMade();
        announce(spokenCheck_, QString());
    }
    if (game_.checksMade() != checksSaid_) {
        checksSaid_ = game_.checksMade();
        announce(spokenCheck_, qs(checkSentence(game_)));
    }
    refreshEnding();
}

QString hintSentence(int step) {
    return QStringLiteral("The increment is %1: at every line each character of the answer moves "
                          "%1 forward, so A becomes %2 and 1 becomes %3.")
        .arg(step)
        .arg(QChar(u'A' + step))
        .arg(QChar(u'1' + step));
}

namespace {

QString bannerText(const GameEnd& end, bool vertical) {
    const QString lines =
        end.lines == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(end.lines);
    switch (end.ending) {
    case Ending::Won:
        return QStringLiteral("<b>Won in %1</b><br>%2")
            .arg(lines, end.scored ? QStringLiteral("Scored")
                                   : QStringLiteral("Not scored: the answer had been shown"));
    case Ending::OutOfLines:
        return QStringLiteral("<b>Out of lines</b><br>The answer is in the %1 marked Answer")
            .arg(vertical ? QStringLiteral("column") : QStringLiteral("row"));
    case Ending::AnswerShown:
        return QStringLiteral("<b>Answer shown</b><br>This game no longer scores");
    case Ending::None:
        break;
    }
    return {};
}

// The largest of the candidate areas, or an empty rectangle when none is large enough.
QRect largest(std::initializer_list<QRect> areas, QSize least) {
    QRect best;
    for (const QRect& a : areas)
        if (a.width() >= least.width() && a.height() >= least.height() &&
            (best.isEmpty() || a.width() * a.height() > best.width() * best.height()))
            best = a;
    return best;
}

} // namespace

void BoardWindow::refreshEnding() {
    const GameEnd& end = game_.gameEnd();
    const bool banner = end.ending != Ending::None && viewSettings().endBanner;
    if (banner) {
        banner_->setText(bannerText(end, game_.isVertical()));
        canvas_->place(banner_, bannerPlace());
        banner_->raise();
    }
    banner_->setVisible(banner);

    const BoardGeometry g = game_.geometry();
    const bool answerShown = game_.started() && !game_.state().answer.empty() &&
                             game_.board().at(g.answerCell(1)).visible;
    if (answerShown) canvas_->place(answerCaption_, answerCaptionPlace());
    answerCaption_->setVisible(answerShown);
}

QRect BoardWindow::bannerPlace() const {
    const BoardGeometry g = game_.geometry();
    const CellLayout& cells = board_->layout();
    const int n = std::min(static_cast<int>(game_.state().answer.size()), g.stride);
    // A UFO line has its counts two places after its letters.
    const int used = std::min(g.stride, n + (session_.panel().options().ufo ? 5 : 0));
    int lastLine = 0;
    for (int line = 0; line < g.trialLines; ++line)
        if (game_.board().at(g.lineStart(line)).visible) lastLine = line;
    // The trial area: from the first cell to the last line's last place.
    const QRect first = cells.rect(1);
    QRect trial = first.united(cells.rect(g.lineStart(g.trialLines - 1) + g.stride - 1));
    const int gap = 120;
    // A narrowed design leaves the columns beyond its edge out.
    trial.setRight(std::min(trial.right(), canvas_->designSize().width() - gap));
    QRect area;
    if (!g.vertical) {
        // Right of the lines, or below the last one shown.
        const int right = cells.rect(used > 0 ? used : 1).right() + gap;
        const int below = cells.rect(g.lineStart(lastLine)).bottom() + gap;
        area = largest({QRect(QPoint(right, trial.top()), trial.bottomRight()),
                        QRect(QPoint(trial.left(), below), trial.bottomRight())},
                       {3600, 900});
    } else {
        // Below the columns' places, or right of the last column shown (before the answer).
        const int below = cells.rect(used > 0 ? used : 1).bottom() + gap;
        const int right = cells.rect(g.lineStart(lastLine)).right() + gap;
        const int answerLeft = cells.rect(g.answerCell(1)).left() - gap;
        area = largest({QRect(QPoint(trial.left(), below), QPoint(answerLeft, trial.bottom())),
                        QRect(QPoint(right, trial.top()), QPoint(answerLeft, trial.bottom()))},
                       {3600, 900});
    }
    // With every place in use the banner lies over the middle of the board.
    if (area.isEmpty()) area = trial;
    const QSize size(std::min(area.width(), 7200), std::min(area.height(), 1400));
    return QRect(
        QPoint(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2), size);
}

QRect BoardWindow::answerCaptionPlace() const {
    const BoardGeometry g = game_.geometry();
    const CellLayout& cells = board_->layout();
    const int n = std::min(static_cast<int>(game_.state().answer.size()), g.stride);
    const QRect first = cells.rect(g.answerCell(1));
    const QRect last = cells.rect(g.answerCell(std::max(n, 1)));
    const int design = canvas_->designSize().width();
    const QSize size(1800, 450);
    if (!g.vertical) {
        // Right of the answer row, or under its right end where the row reaches the edge.
        if (last.right() + 120 + size.width() <= design)
            return QRect(QPoint(last.right() + 120, last.center().y() - size.height() / 2), size);
        return QRect(QPoint(last.right() - size.width(), last.bottom() + 90), size);
    }
    // Under the answer column, kept inside the design.
    const int left = std::min(first.center().x() - size.width() / 2, design - size.width());
    return QRect(QPoint(left, last.bottom() + 30), size);
}

void BoardWindow::pressHome() {
    session_.play(board(), Move::clearSpace());
    homeClick();
}

void BoardWindow::setCellFace(const QString& faceName) {
    board_->setFaceName(faceName);
}

void BoardWindow::focusStart() {
    if (isVisible() && startButton_->isVisible()) startButton_->setFocus(Qt::OtherFocusReason);
}

bool BoardWindow::subclassKeyPress(QObject*, QKeyEvent*, bool&) {
    return false;
}
bool BoardWindow::subclassKeyRelease(QObject*, QKeyEvent*, bool&) {
    return false;
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && walking_) {
        // The mouse again: the ring goes until the next Tab.
        walking_ = false;
        updateRing();
    }
    if (type == QEvent::FocusIn ||
        (ring_ && watched == ring_->target() &&
         (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Hide)))
        updateRing();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int k = key->key();
    const bool modifier =
        k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt || k == Qt::Key_Meta;
    if (type == QEvent::KeyRelease && modifier && tabChord_) {
        // Letting go of Shift after Shift+Tab has reached Home or Exit is part of the walk,
        // not a key released on that button (which hands the focus back to Start).
        tabChord_ = false;
        return true;
    }
    if (type == QEvent::KeyPress && !modifier)
        tabChord_ =
            (k == Qt::Key_Tab || k == Qt::Key_Backtab) && key->modifiers() != Qt::NoModifier;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Tab walks the controls; only its press moves, and its release, which lands on the
        // control just reached, is no key typed there.
        const bool back = key->key() == Qt::Key_Backtab || key->modifiers() & Qt::ShiftModifier;
        if (type == QEvent::KeyPress &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            walk(back ? -1 : 1);
        return true;
    }
    if (watched == hint_ && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                             key->key() == Qt::Key_Enter)) {
        // The focused hint is pressed like any button; the key is not the game's.
        if (type == QEvent::KeyPress && !key->isAutoRepeat()) hint_->click();
        return true;
    }
    if (type == QEvent::KeyPress && buttonKey(watched, key)) return true;
    bool consumed = true;
    guarded([&] {
        if (type == QEvent::KeyPress) {
            if (!subclassKeyPress(watched, key, consumed)) keyPressed(watched, key, consumed);
        } else {
            if (!subclassKeyRelease(watched, key, consumed)) keyReleased(watched, key, consumed);
        }
    });
    return consumed;
}

bool BoardWindow::buttonKey(QObject* target, QKeyEvent* event) {
    // A text box keeps its own editing keys.
    if (qobject_cast<QLineEdit*>(target)) return false;
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if ((!enter || target != startButton_) && key != Qt::Key_Home) return false;
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    if (event->isAutoRepeat()) return true;
    // Pressed on purpose, these are not the Space the game keeps for itself: an earlier Space
    // does not swallow them.
    session_.play(board(), Move::clearSpace());
    if (enter)
        startClick();
    else if (homeButton_->isVisible())
        homeClick();
    return true;
}

void BoardWindow::keyPressed(QObject* target, QKeyEvent* event, bool& consumed) {
    if (target == homeButton_) {
        // A character typed on Home: its next click is the key's, and the typing goes back to
        // Start. Other keys (Shift, F5, the arrows) type nothing and leave Home as it is.
        if (typesCharacter(*event)) {
            session_.play(board(), Move::space()); // the key's click is its own, as after Space
            focusStart();
        }
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        session_.play(board(), Move::backspace());
        refresh();
        return;
    }
    const int code = gameCharCode(*event);
    if (code == 0) return;
    session_.play(board(), code == KeyEsc ? Move::esc() : Move::space());
    // Space also clicks the focused Start button when released; Start swallows that click.
    if (code == KeySpace && target == startButton_) consumed = false;
    refresh();
}

void BoardWindow::keyReleased(QObject* target, QKeyEvent* event, bool& consumed) {
    if (target == homeButton_) {
        focusStart();
        return;
    }
    if (event->key() == Qt::Key_Space && target == startButton_) {
        consumed = false;
        return;
    }
    if (const int code = gameKeyCode(*event); code != 0) {
        session_.play(board(), code == KeyF5 ? Move::f5() : Move::type(code));
        refresh();
    }
}

void BoardWindow::mousePressEvent(QMouseEvent* event) {
    focusStart(); // a click on the window's background
    QWidget::mousePressEvent(event);
}

void BoardWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    walking_ = false;
    focusStart();
    updateRing();
}

} // namespace lexora
