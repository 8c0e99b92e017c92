#include "screens/stats/statswindow.h"

#include "game/kindname.h"
#include "history/history.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace lexora {

namespace {

constexpr int MinTextPixels = 9;
constexpr int TextPixels = 15;
constexpr int RowMinimum = 14; // a row of the chart keeps its 9-pixel text readable
constexpr int RowPreferred = 26;
constexpr int PreferredWidth = 640;
const QColor WinBar(0x2E, 0x7D, 0x32);
const QColor TodayBar(0xE6, 0x8A, 0x00); // today's daily win stands apart from the others
const QColor ChartText(0x20, 0x20, 0x20);

QFont textFont(int pixels, bool bold = false) {
    QFont f;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QString percent(double value) {
    return QStringLiteral("%1 %").arg(value, 0, 'f', 0);
}

} // namespace

DistributionChart::DistributionChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Lines to a win"));
    setWins({});
}

void DistributionChart::setWins(const std::vector<int>& winsByLines, int todayLines) {
    wins_ = winsByLines;
    today_ =
        todayLines >= 1 && static_cast<std::size_t>(todayLines) <= wins_.size() ? todayLines : 0;
    QStringList parts;
    for (std::size_t i = 0; i < wins_.size(); ++i)
        parts << QStringLiteral("%1 %2: %3 %4%5")
                     .arg(i + 1)
                     .arg(i == 0 ? QStringLiteral("line") : QStringLiteral("lines"))
                     .arg(wins_[i])
                     .arg(wins_[i] == 1 ? QStringLiteral("win") : QStringLiteral("wins"))
                     .arg(static_cast<int>(i) + 1 == today_ ? QStringLiteral(", today's among them")
                                                            : QString());
    setAccessibleDescription(parts.isEmpty() ? QStringLiteral("No wins yet.")
                                             : parts.join(QStringLiteral("; ")) + QLatin1Char('.'));
    updateGeometry();
    update();
}

int DistributionChart::rowHeight() const {
    const int rows = std::max<int>(1, static_cast<int>(wins_.size()));
    return std::clamp(height() / rows, RowMinimum, RowPreferred);
}

int DistributionChart::textPixels() const {
    return std::max(MinTextPixels, std::min(TextPixels, rowHeight() * 7 / 10));
}

QSize DistributionChart::sizeHint() const {
    // As tall as its rows: on a short screen the room goes to the last games.
    return {360, RowPreferred * std::max<int>(3, static_cast<int>(wins_.size()))};
}

QSize DistributionChart::minimumSizeHint() const {
    return {200, RowMinimum * std::max<int>(1, static_cast<int>(wins_.size()))};
}

void DistributionChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    // On a dark base (the dark scheme) the palette's own text colour, which reads on it.
    const QColor chartText =
        palette().base().color().lightness() < 128 ? palette().color(QPalette::Text) : ChartText;
    const QFont font = textFont(textPixels());
    p.setFont(font);
    const QFontMetrics fm(font);
    if (wins_.empty()) {
        p.setPen(chartText);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("No wins yet"));
    } else {
        const int row = rowHeight();
        const int most = std::max(1, *std::max_element(wins_.begin(), wins_.end()));
        const int labelWidth = fm.horizontalAdvance(QString::number(wins_.size())) + 8;
        const int countWidth = fm.horizontalAdvance(QString::number(most)) + 8;
        const int barSpace = std::max(1, width() - labelWidth - countWidth - 4);
        for (std::size_t i = 0; i < wins_.size(); ++i) {
            const int top = static_cast<int>(i) * row;
            const QRect label(0, top, labelWidth - 6, row);
            p.setPen(chartText);
            p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
            const int length = wins_[i] == 0 ? 2 : std::max(4, barSpace * wins_[i] / most);
            const QRect bar(labelWidth, top + 2, length, row - 4);
            const bool today = static_cast<int>(i) + 1 == today_;
            p.fillRect(bar, wins_[i] == 0 ? QColor(0xB0, 0xB0, 0xB0) : today ? TodayBar : WinBar);
            p.drawText(QRect(bar.right() + 5, top, countWidth, row),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::number(wins_[i]));
        }
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().highlight(), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

namespace {
constexpr int FocusFrame = 2;
constexpr int ColumnGap = 16;

// A cell that wraps only when it must: it asks for its whole line, where a wrapping QLabel asks
// for a guessed narrower width (about 20 average characters) and its grid column would stay
// folded however wide the window.
class CellLabel : public QLabel {
  public:
    using QLabel::QLabel;
    QSize sizeHint() const override {
        const QSize hint = QLabel::sizeHint();
        if (!wordWrap()) return hint;
        const int line = fontMetrics()
                             .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                           Qt::AlignLeft | Qt::TextSingleLine, text())
                             .width();
        const QMargins m = contentsMargins();
        return {std::max(hint.width(), line + m.left() + m.right() + 2 * margin()), hint.height()};
    }
};
} // namespace

LastGames::LastGames(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("recentGames"));
    setAccessibleName(QStringLiteral("Last games"));
    setFocusPolicy(Qt::StrongFocus);
    grid_ = new QGridLayout(this);
    // Room for the focus frame, and blank room between the columns so that a row does not
    // read as one sentence.
    grid_->setContentsMargins(FocusFrame + 2, FocusFrame + 2, FocusFrame + 2, FocusFrame + 2);
    grid_->setHorizontalSpacing(ColumnGap);
    grid_->setVerticalSpacing(2);
    setRows({});
}

void LastGames::setRows(const std::vector<std::array<QString, 4>>& rows,
                        const std::vector<bool>& analysable) {
    rows_ = rows;
    for (QLabel* cell : cells_)
        delete cell;
    cells_.clear();
    // The Analyse buttons are kept and given to the new rows, never deleted: the list may be
    // refilled from inside a focused button's own key (F3 or the settings' F2 on it).
    for (QPushButton* button : buttons_) {
        button->hide();
        grid_->removeWidget(button);
    }
    QStringList spoken;
    if (rows_.empty()) {
        auto* none = new QLabel(QStringLiteral("No games yet."), this);
        grid_->addWidget(none, 0, 0);
        // Shown now, not when the layout's posted show arrives: the window is sized from
        // these cells at once, and a hidden cell would count for nothing.
        none->show();
        cells_.push_back(none);
        spoken << none->text();
    }
    // An id in a fixed-pitch face, so that its look-alike characters read apart.
    QFont fixed = font();
    fixed.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
    fixed.setStyleHint(QFont::Monospace);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const auto& row = rows_[r];
        for (int c = 0; c < 4; ++c) {
            auto* cell = new CellLabel(row[static_cast<std::size_t>(c)], this);
            if (c == 3) {
                // The ids are there to be copied (and played again from the home screen); an id
                // has no blank and stays whole.
                cell->setFont(fixed);
                cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
            } else {
                // On a narrow screen a cell wraps at its blanks.
                cell->setWordWrap(true);
            }
            grid_->addWidget(cell, static_cast<int>(r), c, Qt::AlignLeft | Qt::AlignTop);
            cell->show();
            cells_.push_back(cell);
        }
        if (r < analysable.size() && analysable[r]) {
            // Reached by Tab after the list, one stop per game that can be analysed.
            while (buttons_.size() <= r) {
                auto* button = new QPushButton(QStringLiteral("Analyse"), this);
                const int index = static_cast<int>(buttons_.size());
                button->setObjectName(QStringLiteral("analyseGame%1").arg(index));
                button->hide();
                connect(button, &QPushButton::clicked, this, [this, index] {
                    if (analyse_) analyse_(index);
                });
                buttons_.push_back(button);
            }
            QPushButton* button = buttons_[r];
            button->setAccessibleName(
                QStringLiteral("Analyse the game of %1, %2").arg(row[0], row[1]));
            grid_->addWidget(button, static_cast<int>(r), 4, Qt::AlignLeft | Qt::AlignTop);
            button->show();
        }
        spoken << QStringLiteral("%1, %2, %3, id %4").arg(row[0], row[1], row[2], row[3]);
    }
    // The id column takes what is left, so that the others keep to their text.
    for (int c = 0; c < 5; ++c)
        grid_->setColumnStretch(c, c == 3 ? 1 : 0);
    setAccessibleDescription(spoken.join(QStringLiteral("; ")));
}

QPushButton* LastGames::analyseButton(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= buttons_.size()) return nullptr;
    QPushButton* button = buttons_[static_cast<std::size_t>(row)];
    return grid_->indexOf(button) >= 0 ? button : nullptr;
}

QString LastGames::text() const {
    if (rows_.empty()) return QStringLiteral("No games yet.");
    QStringList lines;
    for (const auto& row : rows_)
        lines << QStringList{row[0], row[1], row[2], row[3]}.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n'));
}

int LastGames::unwrappedWidth() const {
    // Measured from the texts, without laying the labels out: a label that wraps would give
    // its wrapped size.
    int columns[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const QLabel* cell = cells_[i];
        const int width = cell->wordWrap()
                              ? cell->fontMetrics()
                                    .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                                  Qt::AlignLeft | Qt::TextSingleLine, cell->text())
                                    .width()
                              : cell->sizeHint().width();
        int& column = columns[i % 4];
        column = std::max(column, width);
    }
    const QMargins m = grid_->contentsMargins();
    int used = 0;
    int count = 0;
    for (const int c : columns) {
        used += c;
        if (c > 0) ++count;
    }
    int button = 0;
    for (QPushButton* b : buttons_)
        if (grid_->indexOf(b) >= 0) button = std::max(button, b->sizeHint().width());
    if (button > 0) {
        used += button;
        ++count;
    }
    return used + std::max(0, count - 1) * ColumnGap + m.left() + m.right();
}

void LastGames::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(palette().highlight(), FocusFrame));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void LastGames::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void LastGames::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void LastGames::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(text());
        return;
    }
    QWidget::keyPressEvent(event);
}

StatsWindow::StatsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Lexora statistics"));
    setFont(textFont(TextPixels));
    // Everything sits in a scrolled page that keeps its own minimum size: a window made smaller
    // than that scrolls instead of squeezing the texts into each other.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // the arrows are the list's
    scroll_ = scroll;
    auto* page = new QWidget(scroll);
    page_ = page;
    list_ = new QListWidget(page);
    list_->setAccessibleName(QStringLiteral("Games shown"));
    list_->setMinimumWidth(180);
    heading_ = new QLabel(page);
    heading_->setFont(textFont(TextPixels + 5, true));
    chart_ = new DistributionChart(page);
    // Close stays below the scrolled page, never scrolled away or cut by a short screen.
    closeRow_ = new QWidget(this);
    close_ = new QPushButton(QStringLiteral("Close"), closeRow_);
    notice_ = new QLabel(page);
    notice_->setObjectName(QStringLiteral("statsNotice"));
    notice_->setWordWrap(true);
    notice_->setFont(textFont(TextPixels, true));
    notice_->hide();
    recentTitle_ = new QLabel(QStringLiteral("Last games"), page);
    recentTitle_->setFont(textFont(TextPixels, true));
    recent_ = new LastGames(page);
    recent_->setAnalyseHandler([this](int row) {
        if (analyseGame_ && row >= 0 && static_cast<std::size_t>(row) < recentRows_.size())
            analyseGame_(recentRows_[static_cast<std::size_t>(row)]);
    });
    setRecentGames({});
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    poll_ = new QTimer(this);
    poll_->setInterval(15);
    connect(poll_, &QTimer::timeout, this, [this] { takeBackgroundFigures(); });

    static const char* const names[7] = {"Played",         "Won",         "Win %",
                                         "Current streak", "Best streak", "Average lines to a win",
                                         "Daily streak"};
    auto* figures = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        names_[i] = new QLabel(QString::fromLatin1(names[i]), page);
        values_[i] = new QLabel(page);
        values_[i]->setFont(textFont(TextPixels, true));
        values_[i]->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
        figures->addWidget(names_[i], i, 0);
        figures->addWidget(values_[i], i, 1, Qt::AlignRight);
    }
    auto* chartTitle = new QLabel(QStringLiteral("Lines to a win"), page);
    chartTitle->setFont(textFont(TextPixels, true));

    auto* right = new QVBoxLayout;
    right->addWidget(heading_);
    right->addLayout(figures);
    right->addSpacing(8);
    right->addWidget(chartTitle);
    right->addWidget(chart_, 1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(list_);
    columns->addLayout(right, 1);
    auto* all = new QVBoxLayout(page);
    all->addWidget(notice_);
    all->addLayout(columns, 1);
    // The last games across the whole width: an id is long.
    all->addWidget(recentTitle_);
    all->addWidget(recent_);
    scroll->setWidget(page);
    auto* closeLayout = new QHBoxLayout(closeRow_);
    closeLayout->setContentsMargins(9, 0, 9, 9);
    closeLayout->addStretch(1);
    closeLayout->addWidget(close_);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(scroll, 1);
    window->addWidget(closeRow_);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) select(row);
    });
    list_->setFocus();
    setTabOrder(list_, chart_);
    setTabOrder(chart_, recent_);
    setTabOrder(recent_, close_);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        fitInto(screen->availableGeometry());
}

void StatsWindow::fitInto(const QRect& available) {
    // A window manager draws a title bar and borders outside the window's own size: once shown
    // the frame is known, before that a usual one is allowed for.
    QSize frame(8, 32);
    if (isVisible() && frameGeometry().size() != size()) frame = frameGeometry().size() - size();
    const QSize room = (available.size() - frame).expandedTo({1, 1});
    // Measured as it will be shown: the fonts and texts of the figures in place. As wide as
    // the last games are unwrapped, if the screen has the room; as tall as that width makes it.
    ensurePolished();
    page_->layout()->activate();
    const int unwrapped = recent_->unwrappedWidth();
    const QMargins margins = page_->layout()->contentsMargins();
    const int scrollBar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int width = std::max({PreferredWidth, page_->minimumSizeHint().width(),
                          unwrapped + margins.left() + margins.right()});
    width = std::min(width, room.width());
    const auto heightAt = [this](int w) {
        return page_->hasHeightForWidth() ? page_->heightForWidth(w) : page_->sizeHint().height();
    };
    // Tall enough for the page even beside a scroll bar, so that none is needed once shown,
    // and for the Close row under it.
    QSize want(width, std::max({heightAt(width), heightAt(width - scrollBar),
                                page_->minimumSizeHint().height()}) +
                          closeRow_->sizeHint().height());
    // Short of height, the page scrolls, and its scroll bar takes some of the width.
    if (want.height() > room.height()) want.rwidth() += scrollBar;
    const QSize size = want.boundedTo(room);
    resize(size);
    move(available.x() + (available.width() - size.width() - frame.width()) / 2,
         available.y() + (available.height() - size.height() - frame.height()) / 2);
}

void StatsWindow::setGames(const std::vector<GameSummary>& games, const QString& today) {
    entryRecent_.clear();
    showSheet(sheetOf(games, today.toStdString()));
}

void StatsWindow::setStatistics(Statistics statistics) {
    entryRecent_ = std::move(statistics.recent);
    showSheet(std::move(statistics.sheet));
}

void StatsWindow::showSheet(StatisticsSheet sheet) {
    entries_.clear();
    entryFigures_.clear();
    for (SelectionFigures& e : sheet.entries) {
        entries_.push_back({QString::fromStdString(e.title), e.selection});
        entryFigures_.push_back(std::move(e.figures));
    }
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const Entry& e : entries_)
        list_->addItem(e.title);
    list_->setCurrentRow(0);
    select(0);
}

void StatsWindow::readInBackground(const QString& path, const QString& today) {
    // Until the figures come, the window says so instead of showing old or empty ones.
    entries_.clear();
    entryFigures_.clear();
    {
        const QSignalBlocker quiet(list_);
        list_->clear();
    }
    heading_->setText(QStringLiteral("Counting your games…"));
    figures_ = Figures{};
    for (QLabel* value : values_)
        value->clear();
    pending_ = std::async(std::launch::async,
                          [path, today] { return History::statisticsOf(path, today); });
    poll_->start();
}

void StatsWindow::takeBackgroundFigures() {
    if (!pending_.valid()) {
        poll_->stop();
        return;
    }
    if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    poll_->stop();
    setStatistics(pending_.get());
    // Sized again for the figures now in it, on the screen it is on.
    if (isVisible() && screen()) fitInto(screen()->availableGeometry());
}

int StatsWindow::selectionCount() const {
    return static_cast<int>(entries_.size());
}

QString StatsWindow::selectionTitle(int index) const {
    return entries_.at(static_cast<std::size_t>(index)).title;
}

void StatsWindow::select(int index) {
    if (index < 0 || index >= selectionCount()) return;
    if (list_->currentRow() != index) {
        const QSignalBlocker quiet(list_);
        list_->setCurrentRow(index);
    }
    const auto at = static_cast<std::size_t>(index);
    const Entry& e = entries_[at];
    figures_ = entryFigures_[at];
    heading_->setText(e.title);
    showFigures();
    // Each selection lists its own last games.
    if (at < entryRecent_.size()) setRecentGames(entryRecent_[at]);
}

void StatsWindow::showFigures() {
    const Figures& f = figures_;
    const QString texts[7] = {
        QString::number(f.played),
        QString::number(f.won),
        percent(f.winPercent),
        QString::number(f.currentStreak),
        QString::number(f.bestStreak),
        f.won > 0 ? QString::number(f.averageLines, 'f', 2) : QStringLiteral("-"),
        QStringLiteral("%1 (best %2)").arg(f.currentDailyStreak).arg(f.bestDailyStreak),
    };
    for (int i = 0; i < 7; ++i) {
        values_[i]->setText(texts[i]);
        values_[i]->setAccessibleName(names_[i]->text() + QStringLiteral(": ") + texts[i]);
    }
    // The daily games' streaks are the daily streak: a second line would say it again.
    const int shown = list_->currentRow();
    const bool daily = shown >= 0 && static_cast<std::size_t>(shown) < entries_.size() &&
                       entries_[static_cast<std::size_t>(shown)].selection.dailyOnly;
    names_[6]->setVisible(!daily);
    values_[6]->setVisible(!daily);
    chart_->setWins(f.winsByLines, f.todayLines);
}

void StatsWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && closed_) closed_();
}

void StatsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

QString resultText(const StoredGame& game) {
    const GameSummary& s = game.summary;
    const QString lines = QStringLiteral("%1/%2").arg(s.linesUsed).arg(game.linesAvailable);
    switch (s.result) {
    case GameResult::Won:
        return QStringLiteral("Won %1").arg(lines);
    case GameResult::OutOfLines:
        return QStringLiteral("Out of lines %1").arg(lines);
    case GameResult::AnswerShown:
        return QStringLiteral("Answer shown %1").arg(lines);
    case GameResult::Abandoned:
        break;
    }
    return QStringLiteral("Left %1").arg(lines);
}

// "UFO Numbers, 6 digits", and "(Hard)", "(Strict)" or "(Hard, Strict)" after it for a game
// held to a mode. A game's id knows whether it was played with UFO counts; a row whose id no
// longer reads goes by its family.
QString kindText(const StoredGame& game, const std::optional<GameIdentity>& identity) {
    const GameSummary& s = game.summary;
    const bool ufo = identity ? identity->ufo : s.family == Family::Ufo;
    QString text = QString::fromStdString(gameKindName(s.kind, ufo)) + QStringLiteral(", ") +
                   QString::fromStdString(answerLengthName(s.kind, s.length));
    if (const std::string modes = modesName(s.modes); !modes.empty())
        text += QStringLiteral(" (%1)").arg(QString::fromStdString(modes));
    return text;
}

// The analysis reads games of list words whose answer stayed put: the id tells a moved or
// stepped one apart (the short list reads a handful of ids, never a record). A row whose id no
// longer reads goes by its kind; the analysis then says itself what it cannot follow.
bool analysable(const StoredGame& game, const std::optional<GameIdentity>& identity) {
    const AnswerKind kind = identity ? identity->kind : game.summary.kind;
    if (kind != AnswerKind::Words && kind != AnswerKind::Reverse) return false;
    return !identity || (identity->move == AnswerMove::None && identity->step == AnswerStep::None);
}

} // namespace

void StatsWindow::setRecentGames(const std::vector<StoredGame>& games) {
    std::vector<std::array<QString, 4>> rows;
    std::vector<bool> canAnalyse;
    recentRows_.clear();
    for (const StoredGame& g : games) {
        const DecodedGameId decoded = decodeGameId(g.gameId.toStdString());
        recentRows_.push_back(g.rowId);
        canAnalyse.push_back(analyseGame_ && analysable(g, decoded.identity));
        QString what = resultText(g);
        if (!g.summary.dailyDate.empty())
            what +=
                g.summary.practice ? QStringLiteral(", daily practice") : QStringLiteral(", daily");
        rows.push_back({g.ended.isValid() ? g.ended.date().toString(Qt::ISODate) : QString(), what,
                        kindText(g, decoded.identity), g.gameId});
    }
    recent_->setRows(rows, canAnalyse);
    // Tab: the list of last games, each Analyse button, then Close.
    QWidget* previous = recent_;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        if (QPushButton* b = recent_->analyseButton(r)) {
            setTabOrder(previous, b);
            previous = b;
        }
    setTabOrder(previous, close_);
}

void StatsWindow::setNotice(const QString& text) {
    notice_->setText(text);
    notice_->setAccessibleName(text);
    notice_->setVisible(!text.isEmpty());
}

void fillStatistics(StatsWindow& window, const History& history, const QString& today) {
    window.setStatistics(history.statistics(today));
}

void fillStatisticsInBackground(StatsWindow& window, const History& history, const QString& today) {
    // Only a history in a file can be read by a second connection; one that never opened
    // (or has no file yet) shows what it has at once.
    const bool readable =
        history.state() == History::State::Writable || history.state() == History::State::ReadOnly;
    if (readable && QFileInfo::exists(history.path()))
        window.readInBackground(history.path(), today);
    else
        fillStatistics(window, history, today);
}

StatsWindow* openStatistics(const History& history, QWidget* parent) {
    auto* window = new StatsWindow(parent);
    fillStatistics(*window, history, QDate::currentDate().toString(Qt::ISODate));
    window->show();
    return window;
}

} // namespace lexora
