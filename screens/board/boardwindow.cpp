#include "boardwindow.h"

#include "game/recordid.h"
#include "game/share.h"
#include "rules/boardspeech.h"
#include "screens/board/keys.h"
#include "screens/board/letterkey.h"
#include "screens/board/panelwidgets.h"
#include "screens/settings/viewsettings.h"
#include "screens/widgets/accessible.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/celllayout.h"
#include "screens/widgets/fonts.h"
#include "screens/widgets/guarded.h"
#include "screens/widgets/lifetoken.h"
#include "screens/widgets/picturebutton.h"
#include "screens/widgets/qtext.h"
#include "screens/widgets/twipcanvas.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace lexora {

BoardWindow::BoardWindow(GameSession& session, LineGame& game, const CellLayout& cells,
                         const Layout& layout, QWidget* parent)
    : QWidget(parent), session_(session), game_(game) {
    const QColor window = toQColor(ColourWindow);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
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

    // Under the board, clear of every cell and control: where the player stands.
    const QFont stripFont = Fonts::font(QStringLiteral("Arial"), 12, true);
    counter_ = new QLabel(canvas_);
    counter_->setObjectName(QStringLiteral("lineCounter"));
    setAccessibleRole(counter_, QAccessible::StatusBar);
    counter_->setAccessibleDescription(QStringLiteral("The line being typed"));
    counter_->setStyleSheet(labelStyle);
    canvas_->place(counter_, {240, boardHeight_ + StripGap, 2760, CounterHeight});
    canvas_->setDesignFont(counter_, stripFont);
    counter_->hide();
    levelCaption_ = new QLabel(canvas_);
    levelCaption_->setObjectName(QStringLiteral("levelCaption"));
    levelCaption_->setStyleSheet(labelStyle);
    canvas_->place(levelCaption_, {3120, boardHeight_ + StripGap, 6000, CounterHeight});
    canvas_->setDesignFont(levelCaption_, stripFont);
    canvas_->setFitsText(levelCaption_);
    levelCaption_->hide();

    // The game's id at the strip's right end. The mouse selects it (and its menu copies it);
    // the keyboard stays the game's, so it never takes the focus.
    const QFont idFont = Fonts::font(QStringLiteral("Arial"), 10.5);
    gameIdCaption_ = new QLabel(QStringLiteral("Game id"), canvas_);
    gameIdCaption_->setObjectName(QStringLiteral("gameIdCaption"));
    gameIdCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gameIdCaption_->setStyleSheet(labelStyle);
    canvas_->place(gameIdCaption_, {0, 0, 1, 1});
    canvas_->setDesignFont(gameIdCaption_, idFont);
    canvas_->setFitsText(gameIdCaption_);
    gameIdCaption_->hide();
    gameId_ = new QLabel(canvas_);
    gameId_->setObjectName(QStringLiteral("gameId"));
    gameId_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gameId_->setStyleSheet(labelStyle);
    gameId_->setTextFormat(Qt::PlainText);
    gameId_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    gameId_->setFocusPolicy(Qt::NoFocus);
    gameId_->setToolTip(QStringLiteral(
        "This game's id: Play a game id on the home screen starts exactly this game again"));
    gameId_->setAccessibleName(QStringLiteral("Game id"));
    canvas_->place(gameId_, {0, 0, 1, 1});
    canvas_->setDesignFont(gameId_, Fonts::font(QStringLiteral("Arial"), 10.5, true));
    canvas_->setFitsText(gameId_);
    gameId_->hide();

    // Share, under the end banner once a game has ended (F6 too).
    share_ = new QPushButton(QStringLiteral("Share (F6)"), canvas_);
    share_->setObjectName(QStringLiteral("shareButton"));
    share_->setFocusPolicy(Qt::TabFocus);
    share_->setToolTip(QStringLiteral("Copy the result, without the answer or any guess"));
    share_->setAccessibleDescription(share_->toolTip());
    canvas_->place(share_, {0, 0, 1, 1});
    canvas_->setDesignFont(share_, Fonts::font(QStringLiteral("MS Sans Serif"), 9.75));
    share_->hide();
    connect(share_, &QAbstractButton::clicked, this, [this] {
        guarded([this] { share(); });
        focusStart();
    });
    statistics_ = new QPushButton(QStringLiteral("Statistics (F3)"), canvas_);
    statistics_->setObjectName(QStringLiteral("boardStatisticsButton"));
    statistics_->setFocusPolicy(Qt::TabFocus);
    canvas_->place(statistics_, {0, 0, 1, 1});
    canvas_->setDesignFont(statistics_, Fonts::font(QStringLiteral("MS Sans Serif"), 9.75));
    statistics_->hide();
    connect(statistics_, &QAbstractButton::clicked, this, [this] {
        focusStart();
        emit statisticsRequested();
    });
    spokenShare_ = new QWidget(canvas_);
    setAccessibleRole(spokenShare_, QAccessible::StatusBar);
    spokenShare_->setObjectName(QStringLiteral("spokenShare"));
    spokenShare_->setAttribute(Qt::WA_TransparentForMouseEvents);
    spokenShare_->setAccessibleDescription(QStringLiteral("The result copied"));
    spokenShare_->setGeometry(0, 0, 1, 1);
    // "Copied" stays on the button for a moment, then it reads Share again.
    copiedTimer_ = new QTimer(this);
    copiedTimer_->setSingleShot(true);
    copiedTimer_->setInterval(2500);
    connect(copiedTimer_, &QTimer::timeout, this,
            [this] { share_->setText(QStringLiteral("Share (F6)")); });
    connect(&PaletteNotifier::instance(), &PaletteNotifier::changed, this, [this] {
        for (LetterKey* key : keys_)
            key->update();
    });
}

int BoardWindow::stripHeight() {
    return StripGap + CounterHeight + (viewSettings().letterRow ? StripGap + KeyHeight : 0) +
           StripGap;
}

LetterKey* BoardWindow::letterKey(char character) const {
    for (LetterKey* key : keys_)
        if (key->character() == character) return key;
    return nullptr;
}

void BoardWindow::refreshStrip() {
    const bool playing = game_.started();
    const int width = canvas_->designSize().width();
    if (playing) {
        const LineGame::LineCount count = game_.lineCount();
        const QString text = QStringLiteral("Line %1 of %2").arg(count.line).arg(count.total);
        if (counter_->text() != text) {
            counter_->setText(text);
            announce(counter_, text);
        }
    }
    counter_->setVisible(playing);

    // The level's caption, or else the note about the game in hand, between the counter and
    // the game's id.
    QString level = qs(session_.levelCaption());
    if (level.isEmpty() && noteGame_ == game_.gamesStarted()) level = note_;
    if (levelCaption_->text() != level) levelCaption_->setText(level);
    levelCaption_->setVisible(playing && !level.isEmpty());
    refreshGameId();
    placeStripTexts();
    canvas_->fitTexts();

    const bool row = playing && viewSettings().letterRow;
    if (row && keys_.empty()) buildLetterRow();
    if (keys_.empty()) return;
    if (game_.gamesStarted() != marksGame_) {
        marksGame_ = game_.gamesStarted();
        marks_.clear();
    }
    const bool ufo = session_.panel().options().ufo;
    marks_.take(game_.board(), game_.geometry().trialEnd, ufo);
    std::string alphabet;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (game_.typesKey(c)) alphabet += c;
    for (char c = '0'; c <= '9'; ++c)
        if (game_.typesKey(c)) alphabet += c;
    if (alphabet != rowAlphabet_ || width != rowWidth_) {
        rowAlphabet_ = alphabet;
        rowWidth_ = width;
        placeLetterRow(alphabet);
    }
    for (LetterKey* key : keys_) {
        const bool shown =
            row && (key->isBackspace() || alphabet.find(key->character()) != std::string::npos);
        if (!key->isBackspace()) key->setMark(marks_.of(key->character()));
        key->setVisible(shown);
    }
}

namespace {

// How wide a text is in a design font, in twips (a font of P points is 20 P twips to the em).
int textTwips(const QFont& designFont, const QString& text) {
    if (text.isEmpty()) return 0;
    QFont f = designFont;
    f.setPixelSize(200);
    const qreal advance = QFontMetricsF(f).horizontalAdvance(text);
    return static_cast<int>(std::ceil(advance / 200 * designFont.pointSizeF() * 20));
}

} // namespace

void BoardWindow::placeStripTexts() {
    // Between the counter and the right edge: the level's caption (or the note), then the
    // game's id with its caption. Each gets the room its text needs where the strip has it;
    // where it has not (a long id beside a level's caption on a small screen) the id's caption
    // goes first (the id keeps its name for a screen reader and its tooltip), then both share
    // what is left in proportion, and the canvas fits their type to it.
    const int top = boardHeight_ + StripGap;
    const int left = 3120, right = canvas_->designSize().width() - 240, gap = 240;
    const int room = std::max(0, right - left);
    const bool id = game_.started() && !gameId_->text().isEmpty();
    const int levelNeed =
        levelCaption_->text().isEmpty()
            ? 0
            : textTwips(Fonts::font(QStringLiteral("Arial"), 12, true), levelCaption_->text()) + 60;
    int levelWidth = room, idWidth = 0;
    bool caption = false;
    if (id) {
        const int idNeed = std::max(
            2400,
            textTwips(Fonts::font(QStringLiteral("Arial"), 10.5, true), gameId_->text()) + 90);
        const int captionRoom = GameIdCaptionWidth + 90;
        caption = levelNeed + gap + captionRoom + idNeed <= room;
        const int rest = room - (caption ? captionRoom : 0) - gap;
        if (levelNeed + idNeed <= rest) {
            idWidth = idNeed;
        } else {
            const int need = std::max(1, levelNeed + idNeed);
            idWidth = static_cast<int>(static_cast<long long>(rest) * idNeed / need);
        }
        idWidth = std::clamp(idWidth, 0, std::max(0, rest));
        levelWidth = std::max(0, rest - idWidth);
    }
    canvas_->place(levelCaption_, {left, top, levelWidth, CounterHeight});
    canvas_->place(gameId_, {right - idWidth, top, std::max(1, idWidth), CounterHeight});
    canvas_->place(gameIdCaption_, {right - idWidth - 90 - GameIdCaptionWidth, top,
                                    GameIdCaptionWidth, CounterHeight});
    gameIdCaption_->setVisible(id && caption);
}

void BoardWindow::refreshGameId() {
    const std::optional<GameRecord>& record = session_.record();
    const bool ours = record && record->board == board();
    if (game_.gamesStarted() != gameIdGame_ || (ours && gameId_->text().isEmpty())) {
        gameIdGame_ = game_.gamesStarted();
        const QString id = ours ? qs(encodeGameId(identityOf(*record))) : QString();
        gameId_->setText(id);
        gameId_->setAccessibleName(id.isEmpty() ? QStringLiteral("Game id")
                                                : QStringLiteral("Game id ") + id);
    }
    gameId_->setVisible(game_.started() && !gameId_->text().isEmpty());
}

void BoardWindow::setGameNote(const QString& text) {
    note_ = text;
    noteGame_ = game_.gamesStarted();
    refreshStrip();
}

QString BoardWindow::shareResult() const {
    const std::optional<GameRecord>& record = session_.record();
    const GameEnd& end = game_.gameEnd();
    if (!record || record->board != board() || end.ending == Ending::None || !game_.started())
        return {};
    SharedGame shared;
    shared.identity = identityOf(*record);
    if (dailyDate_) shared.dailyDate = dailyDate_().toStdString();
    shared.won = end.ending == Ending::Won;
    shared.linesUsed = end.lines;
    shared.linesAvailable = game_.lineCount().total;
    shared.lines = sharedLinesOf(game_, shared.identity.ufo);
    shared.modes = record->countedModes();
    // The glyphs of the palette the board is drawn in, so the copy looks like the board;
    // plain characters when the player chose them, for where emoji do not show.
    ShareGlyphs glyphs = ShareGlyphs::Classic;
    if (viewSettings().plainShare)
        glyphs = ShareGlyphs::Plain;
    else
        switch (viewSettings().palette) {
        case PaletteChoice::Classic:
            glyphs = ShareGlyphs::Classic;
            break;
        case PaletteChoice::HighContrast:
            glyphs = ShareGlyphs::HighContrast;
            break;
        case PaletteChoice::ColourBlind:
            glyphs = ShareGlyphs::ColourBlind;
            break;
        }
    return QString::fromStdString(shareText(shared, glyphs));
}

bool BoardWindow::share() {
    const QString text = shareResult();
    if (text.isEmpty()) return false;
    QGuiApplication::clipboard()->setText(text);
    share_->setText(QStringLiteral("Copied"));
    announce(spokenShare_, QStringLiteral("Copied: the result is on the clipboard"));
    copiedTimer_->start();
    return true;
}

void BoardWindow::buildLetterRow() {
    // Built the first time a game shows it, so that neither start-up nor a window's first
    // opening pays for it.
    const QFont keyFont = Fonts::font(QStringLiteral("Arial"), 12, true);
    std::string characters;
    for (char c = 'A'; c <= 'Z'; ++c)
        characters += c;
    for (char c = '0'; c <= '9'; ++c)
        characters += c;
    characters += '\0';
    for (char c : characters) {
        auto* key = new LetterKey(c, canvas_);
        key->setObjectName(c ? QStringLiteral("key%1").arg(QChar::fromLatin1(c))
                             : QStringLiteral("keyBackspace"));
        canvas_->place(key, {0, 0, 1, 1});
        canvas_->setDesignFont(key, keyFont);
        key->hide();
        key->installEventFilter(this);
        connect(key, &QAbstractButton::clicked, this, [this, key] {
            guarded([&] {
                if (key->isBackspace())
                    eraseTyped();
                else
                    typeKey(key->character());
            });
        });
        keys_.push_back(key);
    }
    if (ring_) ring_->raise();
}

void BoardWindow::placeLetterRow(const std::string& alphabet) {
    // One row, centred under the board: the alphabet's keys, then a Backspace key twice as wide.
    const int width = canvas_->designSize().width();
    const int units = static_cast<int>(alphabet.size()) + 2;
    const int unit = std::min(KeyPitch, (width - 480) / units);
    const int top = boardHeight_ + StripGap + CounterHeight + StripGap;
    int left = (width - unit * units) / 2;
    for (char c : alphabet) {
        canvas_->place(letterKey(c), {left, top, unit - KeyGap, KeyHeight});
        left += unit;
    }
    canvas_->place(letterKey('\0'), {left, top, 2 * unit - KeyGap, KeyHeight});
}

QWidget* BoardWindow::rowStop() const {
    if (keys_.empty()) return nullptr;
    std::vector<LetterKey*> shown;
    for (LetterKey* key : keys_)
        if (key->isVisibleTo(this)) shown.push_back(key);
    if (shown.empty()) return nullptr;
    const auto at =
        static_cast<std::size_t>(std::clamp(rowFocus_, 0, static_cast<int>(keys_.size()) - 1));
    if (keys_[at]->isVisibleTo(this)) return keys_[at];
    return shown.front();
}

bool BoardWindow::rowKey(QObject* target, QKeyEvent* event) {
    const auto it = std::find(keys_.begin(), keys_.end(), target);
    if (it == keys_.end()) return false;
    const int k = event->key();
    if (k == Qt::Key_Left || k == Qt::Key_Right) {
        // Along the row, as along any toolbar; the row is one stop of the Tab walk.
        if (event->type() != QEvent::KeyPress) return true;
        std::vector<LetterKey*> shown;
        for (LetterKey* key : keys_)
            if (key->isVisibleTo(this)) shown.push_back(key);
        auto at = std::find(shown.begin(), shown.end(), *it);
        if (at == shown.end() || shown.empty()) return true;
        const int count = static_cast<int>(shown.size());
        int i = static_cast<int>(at - shown.begin());
        if (k == Qt::Key_Left) i = std::max(0, i - 1);
        if (k == Qt::Key_Right) i = std::min(count - 1, i + 1);
        LetterKey* next = shown[static_cast<std::size_t>(i)];
        rowFocus_ = static_cast<int>(std::find(keys_.begin(), keys_.end(), next) - keys_.begin());
        next->setFocus(Qt::TabFocusReason);
        updateRing();
        return true;
    }
    if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
        // The focused key is pressed like any button; the key itself is not the game's.
        if (event->type() == QEvent::KeyPress && !event->isAutoRepeat()) (*it)->click();
        return true;
    }
    return false;
}

void BoardWindow::typeKey(int keyCode) {
    session_.play(board(), keyCode == KeyF5 ? Move::f5() : Move::type(keyCode));
    refresh();
}

void BoardWindow::eraseTyped() {
    session_.play(board(), Move::backspace());
    refresh();
}

void BoardWindow::finishBuilding() {
    ring_ = new FocusRing(canvas_);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    installEventFilter(this);
    startButton_->setFocus();
}

std::vector<QWidget*> BoardWindow::tabOrder() const {
    return {startButton_, homeButton_, hint_, share_, statistics_, rowStop()};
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
        // A line went through: the sentence of a refused one no longer applies.
        if (refusalsSaid_ > 0 && note_ == qs(session_.modes().refusal())) setGameNote({});
    }
    // A full line Hard or Strict refused: why, on the board and to the screen reader.
    if (session_.modes().refusals() != refusalsSaid_) {
        refusalsSaid_ = session_.modes().refusals();
        setGameNote(qs(session_.modes().refusal()));
        announce(spokenCheck_, note_);
    }
    refreshEnding();
    refreshStrip();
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

    const bool shareable = end.ending != Ending::None && !shareResult().isEmpty();
    if (shareable) {
        const QRect place = sharePlace();
        canvas_->place(share_, place);
        canvas_->place(statistics_, place.translated(ShareWidth + 120, 0));
        share_->raise();
        statistics_->raise();
    } else {
        copiedTimer_->stop();
        share_->setText(QStringLiteral("Share (F6)"));
    }
    share_->setVisible(shareable);
    statistics_->setVisible(shareable);

    const BoardGeometry g = game_.geometry();
    const bool answerShown = game_.started() && !game_.state().answer.empty() &&
                             game_.board().at(g.answerCell(1)).visible;
    if (answerShown) canvas_->place(answerCaption_, answerCaptionPlace());
    answerCaption_->setVisible(answerShown);
}

QRect BoardWindow::bannerPlace() const {
    const QRect area = endArea({3600, 900});
    // The share button goes under the banner where the area has room for both.
    const bool below = area.height() - ShareRoom >= 900;
    const QSize size(std::min(area.width(), 7200),
                     std::min(below ? area.height() - ShareRoom : area.height(), 1400));
    const int block = size.height() + (below ? ShareRoom : 0);
    return QRect(QPoint(area.center().x() - size.width() / 2, area.center().y() - block / 2), size);
}

QRect BoardWindow::sharePlace() const {
    const QRect area = endArea({3600, 900});
    const QRect banner = bannerPlace();
    // Share, then Statistics beside it: the pair centred under the banner.
    const QSize size(ShareWidth, ShareRoom - 90);
    const int left = banner.center().x() - (2 * ShareWidth + 120) / 2;
    if (area.height() - ShareRoom >= 900)
        return QRect(QPoint(left, banner.top() + banner.height() + 90), size);
    // No room under it: inside the banner's foot.
    return QRect(QPoint(left, banner.top() + banner.height() - size.height() - 60), size);
}

QRect BoardWindow::endArea(QSize least) const {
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
                       least);
    } else {
        // Below the columns' places, or right of the last column shown (before the answer).
        const int below = cells.rect(used > 0 ? used : 1).bottom() + gap;
        const int right = cells.rect(g.lineStart(lastLine)).right() + gap;
        const int answerLeft = cells.rect(g.answerCell(1)).left() - gap;
        area = largest({QRect(QPoint(trial.left(), below), QPoint(answerLeft, trial.bottom())),
                        QRect(QPoint(right, trial.top()), QPoint(answerLeft, trial.bottom()))},
                       least);
    }
    // With every place in use the banner lies over the middle of the board.
    if (area.isEmpty()) area = trial;
    return area;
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
    if ((watched == hint_ || watched == share_ || watched == statistics_) &&
        (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
         key->key() == Qt::Key_Enter)) {
        // The focused hint or Share is pressed like any button; the key is not the game's.
        if (type == QEvent::KeyPress && !key->isAutoRepeat())
            static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
    if (key->key() == ShareKey && !(key->modifiers() & ~Qt::KeypadModifier)) {
        // A key the game never reads: it shares the ended game, and does nothing otherwise.
        if (type == QEvent::KeyPress && !key->isAutoRepeat()) guarded([this] { share(); });
        return true;
    }
    if (rowKey(watched, key)) return true;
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
        eraseTyped();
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
    if (const int code = gameKeyCode(*event); code != 0) typeKey(code);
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
