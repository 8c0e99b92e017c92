/*
 * Lays out and updates the strip of widgets under a board on a TwipCanvas: the line counter with
 * the level caption or note, the game id with its caption, and a clickable letter row. The
 * constructor creates the labels hidden at placeholder places. refresh() reads the LineGame and
 * GameSession, sets texts and visibility, and then placeTexts() gives the labels their real
 * rectangles and records endRoom_. The letter row is built on the first refresh that shows it and
 * re-laid out only when the typable alphabet or canvas width changes. Start counts stored in
 * members reset notes, marks and the id per game.
 */
#include "boardstrip.h"

#include "game/recordid.h"
#include "screens/board/letterkey.h"
#include "screens/settings/viewsettings.h"
#include "screens/widgets/accessible.h"
#include "screens/widgets/fonts.h"
#include "screens/widgets/guarded.h"
#include "screens/widgets/palette.h"
#include "screens/widgets/qtext.h"
#include "screens/widgets/twipcanvas.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace lexora {

// Measures at a fixed 200-pixel size and scales the advance to the design font's points, so the
// result does not depend on screen resolution: an advance of 1000 pixels is 5 ems, and at 12
// points that is 5 × 12 × 20 = 1200 twips, rounded up. Empty text returns 0 without measuring.
int textTwips(const QFont& designFont, const QString& text) {
    if (text.isEmpty()) return 0;
    QFont f = designFont;
    f.setPixelSize(200);
    const qreal advance = QFontMetricsF(f).horizontalAdvance(text);
    return static_cast<int>(std::ceil(advance / 200 * designFont.pointSizeF() * 20));
}

BoardStrip::BoardStrip(TwipCanvas& canvas, const GameSession& session, const LineGame& game,
                       int boardHeight, QWidget& owner)
    : QObject(&owner), canvas_(canvas), session_(session), game_(game), owner_(owner),
      boardHeight_(boardHeight) {
    // Every strip label shares this style, white text on the window colour, so the labels sit
    // flush on the canvas background.
    const QString labelStyle = QStringLiteral("QLabel { color: #FFFFFF; background-color: %1; }")
                                   .arg(toQColor(ColourWindow).name());
    // Where the player stands.
    const QFont stripFont = Fonts::font(QStringLiteral("Arial"), 12, true);
    // The counter's rectangle is fixed from 240 to 3000 twips across, just below the board; the
    // level caption starts at 3120, and placeTexts() later stretches it to the right edge.
    counter_ = new QLabel(&canvas_);
    counter_->setObjectName(QStringLiteral("lineCounter"));
    setAccessibleRole(counter_, QAccessible::StatusBar);
    counter_->setAccessibleDescription(QStringLiteral("The line being typed"));
    counter_->setStyleSheet(labelStyle);
    canvas_.place(counter_, {240, boardHeight_ + Gap, 2760, CounterHeight});
    canvas_.setDesignFont(counter_, stripFont);
    counter_->hide();
    levelCaption_ = new QLabel(&canvas_);
    levelCaption_->setObjectName(QStringLiteral("levelCaption"));
    levelCaption_->setStyleSheet(labelStyle);
    canvas_.place(levelCaption_, {3120, boardHeight_ + Gap, 6000, CounterHeight});
    canvas_.setDesignFont(levelCaption_, stripFont);
    canvas_.setFitsText(levelCaption_);
    levelCaption_->hide();

    // The game's id. The mouse selects it (and its menu copies it); the keyboard stays the
    // game's, so it never takes the focus.
    gameIdCaption_ = new QLabel(QStringLiteral("Game id"), &canvas_);
    gameIdCaption_->setObjectName(QStringLiteral("gameIdCaption"));
    gameIdCaption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gameIdCaption_->setStyleSheet(labelStyle);
    // The id row's labels start at a 1×1 placeholder; placeTexts() gives them their place once
    // there is an id to show.
    canvas_.place(gameIdCaption_, {0, 0, 1, 1});
    canvas_.setDesignFont(gameIdCaption_, Fonts::font(QStringLiteral("Arial"), 10.5));
    canvas_.setFitsText(gameIdCaption_);
    gameIdCaption_->hide();
    gameId_ = new QLabel(&canvas_);
    gameId_->setObjectName(QStringLiteral("gameId"));
    gameId_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gameId_->setStyleSheet(labelStyle);
    gameId_->setTextFormat(Qt::PlainText);
    gameId_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    gameId_->setFocusPolicy(Qt::NoFocus);
    gameId_->setToolTip(QStringLiteral(
        "This game's id: Play a game id on the home screen starts exactly this game again"));
    gameId_->setAccessibleName(QStringLiteral("Game id"));
    canvas_.place(gameId_, {0, 0, 1, 1});
    canvas_.setDesignFont(gameId_, Fonts::font(QStringLiteral("Arial"), 10.5, true));
    canvas_.setFitsText(gameId_);
    gameId_->hide();

    // On a palette change each letter-row key repaints so its mark takes the new colours; before
    // the row is built keys_ is empty and nothing happens.
    connect(&PaletteNotifier::instance(), &PaletteNotifier::changed, this, [this] {
        for (LetterKey* key : keys_)
            key->update();
    });
}

// Without the letter row this is 45 + 300 + 45 + 390 + 180 = 960 twips; with it, another 45 + 480
// makes 1485. It is static, so the window can size its design before any strip exists.
int BoardStrip::height() {
    return Gap + CounterHeight + Gap + EndRowHeight +
           (viewSettings().letterRow ? Gap + KeyHeight : 0) + BottomMargin;
}

// Linear search over the keys; null before the row is built or for a character without a key. The
// Backspace key is the one built with '\0'.
LetterKey* BoardStrip::key(char character) const {
    for (LetterKey* key : keys_)
        if (key->character() == character) return key;
    return nullptr;
}

// Tags the note with the current start count, so refresh() stops showing it once another game
// starts without anyone clearing it.
void BoardStrip::setNote(const QString& text) {
    note_ = text;
    noteGame_ = game_.gamesStarted();
}

void BoardStrip::refresh() {
    const bool playing = game_.started();
    const int width = canvas_.designSize().width();
    if (playing) {
        const LineGame::LineCount count = game_.lineCount();
        const QString text = QStringLiteral("Line %1 of %2").arg(count.line).arg(count.total);
        // Only a changed text is set and announced, so a refresh on the same line says nothing new
        // to a screen reader.
        if (counter_->text() != text) {
            counter_->setText(text);
            announce(counter_, text);
        }
    }
    counter_->setVisible(playing);

    // The level's caption, or else the note about the game in hand, beside the counter.
    QString level = qs(session_.levelCaption());
    // The note shows only when the session gives no level caption and the note was set during the
    // current game; an older note stays in note_ but is not shown.
    if (level.isEmpty() && noteGame_ == game_.gamesStarted()) level = note_;
    if (levelCaption_->text() != level) levelCaption_->setText(level);
    levelCaption_->setVisible(playing && !level.isEmpty());
    // The id's text must be current before placeTexts(), which sizes the id's place from that
    // text.
    refreshGameId();
    placeTexts();

    const bool row = playing && viewSettings().letterRow;
    // Keys are built once, the first time a started game shows the row; afterwards turning the row
    // off only hides them, so the early return is taken only while no row was ever built.
    if (row && keys_.empty()) buildLetterRow();
    if (keys_.empty()) return;
    // Gathered marks belong to one game: a new start count empties them before the board's marks
    // are taken again.
    if (game_.gamesStarted() != marksGame_) {
        marksGame_ = game_.gamesStarted();
        marks_.clear();
    }
    const bool ufo = session_.panel().options().ufo;
    marks_.take(game_.board(), game_.geometry().trialEnd, ufo);
    // Lines a bought line pushed off the board keep what they earned, a resumed game's too.
    for (const CheckedLine& line : session_.checkedLines().lines)
        for (std::size_t i = 0; i < line.letters.size() && i < line.marks.size(); ++i)
            marks_.take(Cell{std::string(1, line.letters[i]), line.marks[i], true}, ufo);
    // The alphabet is the accepted letters, then the accepted digits, in that fixed order, which
    // is also the keys' order on screen.
    std::string alphabet;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (game_.typesKey(c)) alphabet += c;
    for (char c = '0'; c <= '9'; ++c)
        if (game_.typesKey(c)) alphabet += c;
    // Re-layout happens only when the accepted characters or the canvas width changed, so most
    // refreshes just update marks and visibility.
    if (alphabet != rowAlphabet_ || width != rowWidth_) {
        rowAlphabet_ = alphabet;
        rowWidth_ = width;
        placeLetterRow(alphabet);
    }
    for (LetterKey* key : keys_) {
        // Backspace shows whenever the row does; any other key shows only if its character is in
        // the current alphabet.
        const bool shown =
            row && (key->isBackspace() || alphabet.find(key->character()) != std::string::npos);
        if (!key->isBackspace()) key->setMark(marks_.of(key->character()));
        key->setVisible(shown);
    }
}

void BoardStrip::placeTexts() {
    // The counter's row: the counter, then the level's caption (or the note) to the right edge.
    const int top = boardHeight_ + Gap;
    const int right = canvas_.designSize().width() - 240;
    // The caption runs from 3120 twips to 240 short of the right edge, and is never narrower than
    // 1 twip on a narrow canvas.
    canvas_.place(levelCaption_, {3120, top, std::max(1, right - 3120), CounterHeight});

    // The row under it: the game's id with its caption at the left; the rest of the row is the
    // end of a game's, so that nothing of it ever lies over the board, however full.
    const int row = top + CounterHeight + Gap;
    // Labels are 300 twips high in a 390-twip row, so this centres them with 45 twips above and
    // below.
    const int textTop = row + (EndRowHeight - CounterHeight) / 2;
    const bool id = game_.started() && !gameId_->text().isEmpty();
    int left = 240;
    if (id) {
        // The id gets at least 2400 twips, or its measured width plus 90. Example: an id measuring
        // 2000 twips gets 2400, and the end room then starts at 240 + 1050 + 90 + 2400 + 240 =
        // 4020.
        const int idNeed = std::max(
            2400,
            textTwips(Fonts::font(QStringLiteral("Arial"), 10.5, true), gameId_->text()) + 90);
        canvas_.place(gameIdCaption_, {left, textTop, GameIdCaptionWidth, CounterHeight});
        left += GameIdCaptionWidth + 90;
        canvas_.place(gameId_, {left, textTop, idNeed, CounterHeight});
        left += idNeed + 240;
    }
    gameIdCaption_->setVisible(id);
    // endRoom_ is handed on for the end-of-game controls; it stays in the id row, starts at 240
    // when no id shows, and is at least 1 twip wide.
    endRoom_ = QRect(left, row, std::max(1, right - left), EndRowHeight);
}

void BoardStrip::refreshGameId() {
    const std::optional<GameRecord>& record = session_.record();
    const bool vertical = game_.isVertical();
    // A record counts for this strip only when its board kind matches this window's orientation.
    const bool ours = record && (record->board == LineGame::Kind::Vertical) == vertical;
    // The id is recomputed when a new game started, or when this board's record appeared after the
    // id was left empty for the current game.
    if (game_.gamesStarted() != gameIdGame_ || (ours && gameId_->text().isEmpty())) {
        gameIdGame_ = game_.gamesStarted();
        const QString id = ours ? qs(encodeGameId(identityOf(*record))) : QString();
        gameId_->setText(id);
        gameId_->setAccessibleName(id.isEmpty() ? QStringLiteral("Game id")
                                                : QStringLiteral("Game id ") + id);
    }
    gameId_->setVisible(game_.started() && !gameId_->text().isEmpty());
}

void BoardStrip::buildLetterRow() {
    // Built the first time a game shows it, so that neither start-up nor a window's first
    // opening pays for it.
    const QFont keyFont = Fonts::font(QStringLiteral("Arial"), 12, true);
    // The 26 letters and 10 digits, then '\0' for the Backspace key, which is therefore last in
    // keys_.
    std::string characters;
    for (char c = 'A'; c <= 'Z'; ++c)
        characters += c;
    for (char c = '0'; c <= '9'; ++c)
        characters += c;
    characters += '\0';
    for (char c : characters) {
        auto* key = new LetterKey(c, &canvas_);
        key->setObjectName(c ? QStringLiteral("key%1").arg(QChar::fromLatin1(c))
                             : QStringLiteral("keyBackspace"));
        canvas_.place(key, {0, 0, 1, 1});
        canvas_.setDesignFont(key, keyFont);
        key->hide();
        // The owner's event filter sees each key's events, which is how rowKey() and the window's
        // key routing reach them.
        key->installEventFilter(&owner_);
        connect(key, &QAbstractButton::clicked, this, [this, key] {
            // A click becomes Move::backspace() for the Backspace key, or Move::type with the
            // key's character; the listener plays it.
            emit typed(key->isBackspace() ? Move::backspace() : Move::type(key->character()));
        });
        keys_.push_back(key);
    }
    // Emitted after all keys exist, so widgets that must stay above them can be raised again.
    emit rowBuilt();
}

void BoardStrip::placeLetterRow(const std::string& alphabet) {
    // One row, centred under the board: the alphabet's keys, then a Backspace key twice as wide.
    const int width = canvas_.designSize().width();
    // Each character key takes one unit and Backspace two, so the units are the alphabet's size
    // plus 2.
    const int units = static_cast<int>(alphabet.size()) + 2;
    // The unit is capped at KeyPitch and otherwise shrinks to fit inside 240-twip margins.
    // Example: 36 characters give 38 units; on a 9000-twip canvas (9000 - 480) / 38 = 224, and the
    // row starts at (9000 - 224 × 38) / 2 = 244.
    const int unit = std::min(KeyPitch, (width - 480) / units);
    const int top = boardHeight_ + Gap + CounterHeight + Gap + EndRowHeight + Gap;
    int left = (width - unit * units) / 2;
    for (char c : alphabet) {
        // KeyGap comes off each key's width so neighbours stay apart; key(c) finds a key for every
        // alphabet character because the row holds all letters and digits.
        canvas_.place(key(c), {left, top, unit - KeyGap, KeyHeight});
        left += unit;
    }
    canvas_.place(key('\0'), {left, top, 2 * unit - KeyGap, KeyHeight});
}

// Keys visible relative to the owner window, in keys_ order; this is the order the arrows walk.
std::vector<LetterKey*> BoardStrip::shownKeys() const {
    std::vector<LetterKey*> shown;
    for (LetterKey* key : keys_)
        if (key->isVisibleTo(&owner_)) shown.push_back(key);
    return shown;
}

QWidget* BoardStrip::rowStop() const {
    if (keys_.empty()) return nullptr;
    const std::vector<LetterKey*> shown = shownKeys();
    if (shown.empty()) return nullptr;
    // rowFocus_ is clamped into keys_' range; if the last focused key is now hidden, Tab lands on
    // the first shown key instead.
    const auto at =
        static_cast<std::size_t>(std::clamp(rowFocus_, 0, static_cast<int>(keys_.size()) - 1));
    if (keys_[at]->isVisibleTo(&owner_)) return keys_[at];
    return shown.front();
}

bool BoardStrip::rowKey(QObject* target, QKeyEvent* event) {
    // Only events on a row key are handled here; anything else returns false for the window to
    // route.
    const auto it = std::find(keys_.begin(), keys_.end(), target);
    if (it == keys_.end()) return false;
    const int k = event->key();
    if (k == Qt::Key_Left || k == Qt::Key_Right) {
        // Along the row, as along any toolbar; the row is one stop of the Tab walk.
        if (event->type() != QEvent::KeyPress) return true;
        const std::vector<LetterKey*> shown = shownKeys();
        auto at = std::find(shown.begin(), shown.end(), *it);
        if (at == shown.end() || shown.empty()) return true;
        const int count = static_cast<int>(shown.size());
        int i = static_cast<int>(at - shown.begin());
        // The walk stops at either end rather than wrapping: Left on the first shown key leaves
        // focus there.
        if (k == Qt::Key_Left) i = std::max(0, i - 1);
        if (k == Qt::Key_Right) i = std::min(count - 1, i + 1);
        LetterKey* next = shown[static_cast<std::size_t>(i)];
        // rowFocus_ stores the index in keys_, not in the shown list, so it still names the same
        // key after the alphabet changes.
        rowFocus_ = static_cast<int>(std::find(keys_.begin(), keys_.end(), next) - keys_.begin());
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
        // The focused key is pressed like any button; the key itself is not the game's.
        if (event->type() == QEvent::KeyPress && !event->isAutoRepeat()) (*it)->click();
        return true;
    }
    return false;
}

} // namespace lexora
