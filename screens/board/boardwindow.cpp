/*
 * Builds the controls every board window shares on one TwipCanvas, whose design is the board's
 * area plus the strip's height, and keeps them in step with the LineGame and GameSession. Clicks
 * and letter-row moves are played through session_.play on this window's board kind, then
 * refresh() rereads every caption, tooltip and visibility from the models and ends with
 * refreshStrip(). Keyboard events reach the KeyRouter through eventFilter, so subclasses call
 * finishBuilding() once their own controls exist, and they supply what Start and Home do.
 */
#include "boardwindow.h"

#include "game/boardpresenter.h"
#include "game/boardspeech.h"
#include "screens/board/panelwidgets.h"
#include "screens/widgets/accessible.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/fonts.h"
#include "screens/widgets/guarded.h"
#include "screens/widgets/lifetoken.h"
#include "screens/widgets/picturebutton.h"
#include "screens/widgets/qtext.h"
#include "screens/widgets/twipcanvas.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexora {

BoardWindow::BoardWindow(GameSession& session, LineGame& game, const CellLayout& cells,
                         const Layout& layout, QWidget* parent)
    : QWidget(parent), session_(session), game_(game) {
    const QColor window = toQColor(ColourWindow);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    // The board's design height is kept apart from the canvas's, which withStrip() makes taller by
    // stripHeight(); the strip places its rows below this height.
    boardHeight_ = layout.design.height();
    canvas_ = new TwipCanvas(withStrip(layout.design), this);
    canvas_->setBackground(window);
    box->addWidget(canvas_);
    // The status line's smaller type, for long captions.
    canvas_->setSmallestTextPoints(10);

    // The board first: every other control lies above it.
    board_ = new BoardView(cells, canvas_);
    board_->setBoard(&game_.board());
    board_->setLetterPoints(layout.letterPoints);
    board_->setFocusPolicy(Qt::NoFocus);
    // The line shape is asked of game_ through this lambda on each use, so it follows the game
    // without the view being reset.
    board_->setLineShape([this] { return lineShape(game_); });
    canvas_->place(board_, board_->designBounds());
    connect(board_, &BoardView::cellPressed, this, [this](int index, Qt::MouseButton button) {
        // Only the right button takes a letter back; the left one only brings the focus home.
        if (button == Qt::RightButton) guarded([&] { session_.play(board(), Move::erase(index)); });
        focusStart();
        refresh();
    });

    const QFont buttonFont = Fonts::font(QStringLiteral("MS Sans Serif"), 12, true);
    // Picture buttons take keyboard focus with StrongFocus, unlike the board, and are placed in
    // twips on the canvas.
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
        // A hint request is a move like any other, played on this window's board, followed by
        // focus to Start and a redraw.
        guarded([this] { session_.play(board(), Move::hint()); });
        focusStart();
        refresh();
    });

    // Five-line tokens on the left (9 down to 5), one-line tokens on the right (0 to 4).
    for (int i = 0; i < TokenCount; ++i) {
        // Indices 5 to 9 are five-line tokens and 0 to 4 one-line tokens.
        const bool five = i >= 5;
        auto* token =
            new LifeToken(five ? LifeToken::Kind::FiveLines : LifeToken::Kind::OneLine, canvas_);
        setAccessibleRole(token, QAccessible::Button);
        token->setToolTip(QString::fromLatin1(BoardPresenter::tokenTooltip(i)));
        token->setAccessibleName(five ? QStringLiteral("Five extra lines")
                                      : QStringLiteral("Extra line"));
        // The pitch is 360 twips for a 375-twip token. Five-line token 9 sits at fiveTokensLeft
        // and token 5 at +1440; one-line token 0 sits at oneTokensLeft and token 4 at +1440.
        const int left =
            five ? layout.fiveTokensLeft + 360 * (9 - i) : layout.oneTokensLeft + 360 * i;
        canvas_->place(token, {left, layout.tokensTop, 375, 345});
        // Here focus goes to Start before the move is played, and the redraw follows it.
        connect(token, &LifeToken::clicked, this, [this, i] {
            focusStart();
            guarded([this, i] { session_.play(board(), Move::token(i)); });
            refresh();
        });
        // Merely hovering a token also brings focus to Start.
        connect(token, &LifeToken::hovered, this, &BoardWindow::focusStart);
        tokens_[static_cast<std::size_t>(i)] = token;
    }

    // Unseen and silent on screen: a screen reader hears each checked line from it.
    spokenCheck_ = new QWidget(canvas_);
    setAccessibleRole(spokenCheck_, QAccessible::StatusBar);
    spokenCheck_->setObjectName(QStringLiteral("spokenCheck"));
    spokenCheck_->setAttribute(Qt::WA_TransparentForMouseEvents);
    spokenCheck_->setAccessibleDescription(QStringLiteral("The last checked line"));
    // A 1×1 widget that ignores the mouse; only the text announce() gives it carries the sentence.
    spokenCheck_->setGeometry(0, 0, 1, 1);
    // Under the board: the counter, the id and the letter row; then the end of a game in the
    // room the strip leaves for it.
    strip_ = new BoardStrip(*canvas_, session_, game_, boardHeight_, *this);
    connect(strip_, &BoardStrip::typed, this,
            [this](Move move) { guarded([&] { playMove(move); }); });
    connect(strip_, &BoardStrip::rowBuilt, this, [this] {
        // The focus ring was created before the row's keys, so it is raised again to stay above
        // them.
        if (keys_.ring()) keys_.ring()->raise();
    });
    // end_ draws in the room the strip leaves; refreshStrip() hands it endRoom() each time.
    end_ = new EndOfGame(*canvas_, *board_, session_, game_, this);
    connect(end_, &EndOfGame::shareClicked, this, [this] {
        guarded([this] { share(); });
        focusStart();
    });
    connect(end_, &EndOfGame::statisticsClicked, this, [this] {
        focusStart();
        emit statisticsRequested();
    });
    connect(end_, &EndOfGame::analysisClicked, this, [this] {
        focusStart();
        emit analysisRequested();
    });
}

int BoardWindow::stripHeight() {
    return BoardStrip::height();
}

LetterKey* BoardWindow::letterKey(char character) const {
    return strip_->key(character);
}

// Order matters: the strip refreshes and recomputes its end room first, the end-of-game controls
// take that room, and only then are the canvas's texts fitted.
void BoardWindow::refreshStrip() {
    strip_->refresh();
    end_->place(strip_->endRoom());
    canvas_->fitTexts();
}

void BoardWindow::setGameNote(const QString& text) {
    strip_->setNote(text);
    refreshStrip();
}

bool BoardWindow::share() {
    return end_->share();
}

// Not wrapped in guarded() here; the handler of the strip's typed() signal wraps the call.
void BoardWindow::playMove(Move move) {
    session_.play(board(), move);
    refresh();
}

void BoardWindow::finishBuilding() {
    keys_.finishBuilding();
}

// rowStop() is null while the letter row is hidden.
std::vector<QWidget*> BoardWindow::tabOrder() const {
    return {startButton_,           homeButton_,         hint_,
            end_->analysisButton(), end_->shareButton(), end_->statisticsButton(),
            strip_->rowStop()};
}

void BoardWindow::refresh() {
    setWindowTitle(qs(BoardPresenter::windowCaption(game_)));
    board_->refresh();

    const std::string statusCaption = BoardPresenter::statusCaption(game_);
    status_->setText(qs(statusCaption));
    // The status text's point size is chosen from the caption itself.
    canvas_->setDesignPointSize(status_, statusPointSize(statusCaption));
    status_->setVisible(game_.statusLine().visible);

    const Hint& hint = game_.hint();
    const std::string hintTooltip = BoardPresenter::hintTooltip(hint);
    hint_->setText(qs(BoardPresenter::hintCaption(hint)));
    hint_->setToolTip(qs(hintTooltip));
    // A screen reader hears what the button is for, and once pressed, the step as a sentence.
    const bool isStep = hint.says == HintSays::Step;
    const QString spoken =
        isStep ? hintSentence(hint.step) : QStringLiteral("Hint: the step of Plus or Super Plus");
    // Announced only when the spoken text changes, so a refresh with the same hint stays silent;
    // outside a step, the description is the tooltip with its whitespace collapsed.
    if (hint_->accessibleName() != spoken) {
        hint_->setAccessibleDescription(isStep ? QString()
                                               : QString::fromStdString(hintTooltip).simplified());
        announce(hint_, spoken);
    }
    canvas_->setDesignPointSize(hint_, hintPointSize(BoardPresenter::hintLarge(hint)));
    hint_->setVisible(hint.offered);

    for (int i = 0; i < TokenCount; ++i)
        tokens_[static_cast<std::size_t>(i)]->setVisible(game_.tokenVisible(i));
    startButton_->setText(qs(BoardPresenter::startCaption(game_)));

    // On a new game, checksSaid_ takes the current count as its baseline, so the carried-over
    // count is not read as a new check, and the spoken item is emptied.
    if (game_.gamesStarted() != gamesSeen_) {
        // A new game: the status item no longer speaks of the last one.
        gamesSeen_ = game_.gamesStarted();
        checksSaid_ = game_.checksMade();
        announce(spokenCheck_, QString());
    }
    // A changed check count says the latest checked line; the refusal note is cleared only while
    // it is still the note shown, leaving other notes alone.
    if (game_.checksMade() != checksSaid_) {
        checksSaid_ = game_.checksMade();
        announce(spokenCheck_, qs(checkSentence(game_)));
        // A line went through: the sentence of a refused one no longer applies.
        if (refusalsSaid_ > 0 && strip_->note() == qs(session_.modes().refusal())) setGameNote({});
    }
    // A full line Hard or Strict refused: why, on the board and to the screen reader.
    if (session_.modes().refusals() != refusalsSaid_) {
        // setGameNote() stores the note in the strip first, so announcing strip_->note() speaks
        // the new refusal.
        refusalsSaid_ = session_.modes().refusals();
        setGameNote(qs(session_.modes().refusal()));
        announce(spokenCheck_, strip_->note());
    }
    end_->refresh();
    refreshStrip();
}

// Character arithmetic on the codes: step 2 gives "A becomes C and 1 becomes 3".
QString hintSentence(int step) {
    return QStringLiteral("The increment is %1: at every line each character of the answer moves "
                          "%1 forward, so A becomes %2 and 1 becomes %3.")
        .arg(step)
        .arg(QChar(u'A' + step))
        .arg(QChar(u'1' + step));
}

void BoardWindow::pressHome() {
    // Move::clearSpace is played on this board before homeClick() runs.
    session_.play(board(), Move::clearSpace());
    homeClick();
}

void BoardWindow::setCellFace(const QString& faceName) {
    board_->setFaceName(faceName);
}

void BoardWindow::focusStart() {
    // Does nothing while the window or Start is hidden, so clicks and hovers never move focus into
    // a hidden window.
    if (isVisible() && startButton_->isVisible()) startButton_->setFocus(Qt::OtherFocusReason);
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event) {
    // Every filtered event, from child controls and letter-row keys alike, is decided by the
    // KeyRouter.
    return keys_.route(watched, event);
}

// The base window claims no keys of its own; a subclass overrides these to claim its own controls'
// keys.
bool BoardWindow::subclassKeyPress(QObject*, QKeyEvent*, bool&) {
    return false;
}
bool BoardWindow::subclassKeyRelease(QObject*, QKeyEvent*, bool&) {
    return false;
}

void BoardWindow::mousePressEvent(QMouseEvent* event) {
    focusStart(); // a click on the window's background
    QWidget::mousePressEvent(event);
}

void BoardWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The KeyRouter hears of the showing only after Qt's own show handling.
    keys_.shown();
}

} // namespace lexora
