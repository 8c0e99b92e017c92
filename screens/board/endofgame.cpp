#include "endofgame.h"

#include "game/analysis.h"
#include "game/routes.h"
#include "screens/board/boardstrip.h"
#include "screens/settings/viewsettings.h"
#include "screens/widgets/accessible.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/celllayout.h"
#include "screens/widgets/fonts.h"
#include "screens/widgets/twipcanvas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace lexora {

namespace {

QString bannerText(const GameEnd& end, bool vertical) {
    const QString lines =
        end.lines == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(end.lines);
    switch (end.ending) {
    case Ending::Won:
        return QStringLiteral("Won in %1: %2")
            .arg(lines, end.scored ? QStringLiteral("scored")
                                   : QStringLiteral("not scored, the answer had been shown"));
    case Ending::OutOfLines:
        return QStringLiteral("Out of lines: the answer is in the %1 marked Answer")
            .arg(vertical ? QStringLiteral("column") : QStringLiteral("row"));
    case Ending::AnswerShown:
        return QStringLiteral("Answer shown: this game no longer scores");
    case Ending::None:
        break;
    }
    return {};
}

} // namespace

EndOfGame::EndOfGame(TwipCanvas& canvas, const BoardView& board, const GameSession& session,
                     const LineGame& game, QObject* parent)
    : QObject(parent), canvas_(canvas), board_(board), session_(session), game_(game) {
    const QString labelStyle = QStringLiteral("QLabel { color: #FFFFFF; background-color: %1; }")
                                   .arg(toQColor(ColourWindow).name());
    // How the game ended, in the strip under the board beside Share and Statistics, so that
    // it never lies over a cell however full the board; nothing to click.
    banner_ = new QLabel(&canvas_);
    banner_->setObjectName(QStringLiteral("endBanner"));
    banner_->setAlignment(Qt::AlignCenter);
    banner_->setTextFormat(Qt::PlainText);
    banner_->setAttribute(Qt::WA_TransparentForMouseEvents);
    banner_->setStyleSheet(QStringLiteral("QLabel { color: #FFFFFF; background-color: #202020; "
                                          "border: 1px solid #E0E0E0; border-radius: 4px; }"));
    canvas_.place(banner_, {0, 0, 1, 1});
    canvas_.setDesignFont(banner_, Fonts::font(QStringLiteral("Arial"), 12));
    canvas_.setFitsText(banner_);
    banner_->hide();
    // Names the answer row (column) whenever it shows, so that it does not read as a guess.
    answerCaption_ = new QLabel(QStringLiteral("Answer"), &canvas_);
    answerCaption_->setObjectName(QStringLiteral("answerCaption"));
    answerCaption_->setAlignment(Qt::AlignCenter);
    answerCaption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    answerCaption_->setStyleSheet(labelStyle);
    canvas_.place(answerCaption_, {0, 0, 1800, 450});
    canvas_.setDesignFont(answerCaption_, Fonts::font(QStringLiteral("Arial"), 12, true));
    answerCaption_->hide();

    // Share (F6 too) and Statistics (F3 too), once a game has ended.
    share_ = new QPushButton(QStringLiteral("Share (F6)"), &canvas_);
    share_->setObjectName(QStringLiteral("shareButton"));
    share_->setFocusPolicy(Qt::TabFocus);
    share_->setToolTip(QStringLiteral("Copy the result, without the answer or any guess"));
    share_->setAccessibleDescription(share_->toolTip());
    canvas_.place(share_, {0, 0, 1, 1});
    canvas_.setDesignFont(share_, Fonts::font(QStringLiteral("MS Sans Serif"), 9.75));
    share_->hide();
    connect(share_, &QAbstractButton::clicked, this, &EndOfGame::shareClicked);
    statistics_ = new QPushButton(QStringLiteral("Statistics (F3)"), &canvas_);
    statistics_->setObjectName(QStringLiteral("boardStatisticsButton"));
    statistics_->setFocusPolicy(Qt::TabFocus);
    canvas_.place(statistics_, {0, 0, 1, 1});
    canvas_.setDesignFont(statistics_, Fonts::font(QStringLiteral("MS Sans Serif"), 9.75));
    statistics_->hide();
    connect(statistics_, &QAbstractButton::clicked, this, &EndOfGame::statisticsClicked);
    analysis_ = new QPushButton(QStringLiteral("Analysis"), &canvas_);
    analysis_->setObjectName(QStringLiteral("analysisButton"));
    analysis_->setFocusPolicy(Qt::TabFocus);
    analysis_->setToolTip(
        QStringLiteral("How many answers each line left, and the line the analysis would play"));
    analysis_->setAccessibleDescription(analysis_->toolTip());
    canvas_.place(analysis_, {0, 0, 1, 1});
    canvas_.setDesignFont(analysis_, Fonts::font(QStringLiteral("MS Sans Serif"), 9.75));
    analysis_->hide();
    connect(analysis_, &QAbstractButton::clicked, this, &EndOfGame::analysisClicked);
    // Each button as wide as its longest caption with a margin either side, so that the
    // sentence beside them keeps every twip the captions leave over: on an 800 x 600 screen
    // that is what keeps it at a readable size.
    const QFont buttonFont = Fonts::font(QStringLiteral("MS Sans Serif"), 9.75);
    const auto widthFor = [&](std::initializer_list<QString> captions) {
        int widest = 0;
        for (const QString& c : captions)
            widest = std::max(widest, textTwips(buttonFont, c));
        return widest + 2 * ButtonMargin;
    };
    shareWidth_ = widthFor({share_->text(), QStringLiteral("Copied")});
    statisticsWidth_ = widthFor({statistics_->text()});
    analysisWidth_ = widthFor({analysis_->text()});
    spokenShare_ = new QWidget(&canvas_);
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
}

void EndOfGame::refresh() {
    const GameEnd& end = game_.gameEnd();
    const bool banner = end.ending != Ending::None && viewSettings().endBanner;
    if (banner) {
        const QString text = bannerText(end, game_.isVertical());
        if (banner_->text() != text) banner_->setText(text);
    }
    banner_->setVisible(banner);

    const bool shareable = end.ending != Ending::None && !shareResult().isEmpty();
    if (!shareable) {
        copiedTimer_->stop();
        share_->setText(QStringLiteral("Share (F6)"));
    }
    share_->setVisible(shareable);
    statistics_->setVisible(shareable);
    // Only for the game that ended here (never one in play, whose answer it would give away),
    // and only when its answer came from the list and stayed as drawn.
    const std::optional<GameRecord>& record = session_.record();
    analysis_->setVisible(shareable && record && !analysisProblem(*record, true));

    const BoardGeometry g = game_.geometry();
    const bool answerShown = game_.started() && !game_.state().answer.empty() &&
                             game_.board().at(g.answerCell(1)).visible;
    if (answerShown) canvas_.place(answerCaption_, answerCaptionPlace());
    answerCaption_->setVisible(answerShown);
}

void EndOfGame::place(const QRect& room) {
    // The room of Analysis is kept when it does not show (a game it cannot follow), so that
    // the sentence has the same size after every ending.
    const int statisticsLeft = room.right() + 1 - statisticsWidth_;
    const int shareLeft = statisticsLeft - ButtonGap - shareWidth_;
    const int analysisLeft = shareLeft - ButtonGap - analysisWidth_;
    canvas_.place(share_, {shareLeft, room.top(), shareWidth_, room.height()});
    canvas_.place(statistics_, {statisticsLeft, room.top(), statisticsWidth_, room.height()});
    canvas_.place(analysis_, {analysisLeft, room.top(), analysisWidth_, room.height()});
    const int bannerRight = analysisLeft - 2 * ButtonGap;
    canvas_.place(banner_,
                  {room.left(), room.top(), std::max(1, bannerRight - room.left()), room.height()});
}

QString EndOfGame::shareResult() const {
    const std::optional<GameRecord>& record = session_.record();
    const GameEnd& end = game_.gameEnd();
    if (!record || (record->board == LineGame::Kind::Vertical) != game_.isVertical() ||
        end.ending == Ending::None || !game_.started())
        return {};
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
    return QString::fromStdString(shareSource_ ? shareSource_(glyphs)
                                               : endedGameShare(session_, {}, glyphs));
}

bool EndOfGame::share() {
    const QString text = shareResult();
    if (text.isEmpty()) return false;
    QGuiApplication::clipboard()->setText(text);
    share_->setText(QStringLiteral("Copied"));
    announce(spokenShare_, QStringLiteral("Copied: the result is on the clipboard"));
    copiedTimer_->start();
    return true;
}

QRect EndOfGame::answerCaptionPlace() const {
    const BoardGeometry g = game_.geometry();
    const CellLayout& cells = board_.layout();
    const int n = std::min(static_cast<int>(game_.state().answer.size()), g.stride);
    const QRect first = cells.rect(g.answerCell(1));
    const QRect last = cells.rect(g.answerCell(std::max(n, 1)));
    const int design = canvas_.designSize().width();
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

} // namespace lexora
