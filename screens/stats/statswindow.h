#pragma once

#include "history/history.h"
#include "history/statistics.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <future>
#include <vector>

class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTimer;

namespace lexora {

// The distribution of lines to a win as horizontal bars, one row per number of lines, each
// with its count. Painted; a screen reader gets the same figures as its description.
class DistributionChart : public QWidget {
  public:
    explicit DistributionChart(QWidget* parent = nullptr);
    // todayLines: the bar of today's daily win, drawn apart (0: none).
    void setWins(const std::vector<int>& winsByLines, int todayLines = 0);
    const std::vector<int>& wins() const { return wins_; }
    int todayLines() const { return today_; }
    // The smallest text the chart draws, in pixels (never under 9).
    int textPixels() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int rowHeight() const;
    std::vector<int> wins_;
    int today_ = 0;
};

// The last games, one row each (date, result, kind, id) in columns of plain labels, the ids
// selectable to be copied and played again. Tab reaches it as one stop, shown by a frame;
// Ctrl+C then copies every row as text. A screen reader hears the rows as its description.
class LastGames : public QWidget {
  public:
    explicit LastGames(QWidget* parent = nullptr);
    // Each row's cells; none says "No games yet." `analysable[i]`: row i gets an Analyse button
    // (none when the vector is shorter).
    void setRows(const std::vector<std::array<QString, 4>>& rows,
                 const std::vector<bool>& analysable = {});
    // Run with the row's index when its Analyse button is pressed.
    void setAnalyseHandler(std::function<void(int row)> handler) { analyse_ = std::move(handler); }
    // Row i's Analyse button, or null.
    QPushButton* analyseButton(int row) const;
    // The rows as text, a line each, the cells apart by tabs.
    QString text() const;
    // The width every row needs to stand on one line.
    int unwrappedWidth() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QGridLayout* grid_;
    std::vector<QLabel*> cells_;
    // Analyse buttons, the i-th for row i, kept between fillings; in the grid where shown.
    std::vector<QPushButton*> buttons_;
    std::vector<std::array<QString, 4>> rows_;
    std::function<void(int row)> analyse_;
};

// The statistics screen: a list of selections (all games, the daily games, each family, kind,
// length and board that has games) and the figures of the one chosen, computed from the
// stored games each time. Keyboard: arrows choose, Tab moves on, Esc closes.
class StatsWindow : public QWidget {
  public:
    explicit StatsWindow(QWidget* parent = nullptr);

    // The games in the order they ended, and the player's date ("YYYY-MM-DD") for the daily
    // streak. The last games are left as they are.
    void setGames(const std::vector<GameSummary>& games, const QString& today);
    // The figures of every selection with each one's last games, as the history reads them:
    // choosing a selection shows its own last games.
    void setStatistics(Statistics statistics);
    // Reads the history's figures on a thread of its own, the window showing that it counts
    // until they come: a long history never holds the window still.
    void readInBackground(const QString& path, const QString& today);
    // The figures asked for in the background have not come yet.
    bool counting() const { return pending_.valid(); }

    int selectionCount() const;
    QString selectionTitle(int index) const;
    void select(int index);
    const Figures& figures() const { return figures_; }
    DistributionChart* chart() const { return chart_; }

    // The games that ended last, the latest first: each one's date, result, lines and id, the
    // ids selectable so that a game can be copied and played again.
    void setRecentGames(const std::vector<StoredGame>& games);
    LastGames* recentGames() const { return recent_; }
    // One line over the figures saying why they are missing or incomplete (no history this
    // run); empty hides it.
    void setNotice(const QString& text);
    QLabel* notice() const { return notice_; }
    // Sizes the window for a screen whose free area (without its panels) is `available`: as
    // large as the content asks, never beyond the area with room for a window frame, over its
    // middle. What does not fit scrolls.
    void fitInto(const QRect& available);
    QScrollArea* scrollArea() const { return scroll_; }
    // Run with a last game's row id (StoredGame::rowId) when its Analyse button is pressed.
    void setAnalyseHandler(std::function<void(qint64 rowId)> handler) {
        analyseGame_ = std::move(handler);
    }
    // Run each time the window closes (Esc, Close or the window's own close button).
    void setClosedHandler(std::function<void()> handler) { closed_ = std::move(handler); }

    // How many of the last games the list shows.
    static constexpr int RecentCount = static_cast<int>(FiguresTally::RecentKept);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Entry {
        QString title;
        Selection selection;
    };
    void showFigures();
    void showSheet(StatisticsSheet sheet);
    void takeBackgroundFigures();

    std::vector<Entry> entries_;
    std::vector<Figures> entryFigures_;
    std::vector<std::vector<StoredGame>> entryRecent_; // empty: the last games are given apart
    std::future<Statistics> pending_;
    QTimer* poll_;
    Figures figures_;
    QListWidget* list_;
    QLabel* heading_;
    QLabel* values_[7];
    QLabel* names_[7];
    DistributionChart* chart_;
    QPushButton* close_;
    QWidget* closeRow_;
    QLabel* notice_;
    QLabel* recentTitle_;
    LastGames* recent_;
    QScrollArea* scroll_;
    QWidget* page_;
    std::function<void()> closed_;
    std::function<void(qint64 rowId)> analyseGame_;
    std::vector<qint64> recentRows_; // the row ids of the last games shown, in their order
};

// Everything the window shows, read from `history`: the figures of every stored game and the
// last games with their ids. `today` is the player's date ("YYYY-MM-DD").
void fillStatistics(StatsWindow& window, const History& history, const QString& today);
// The same, read on a thread of its own from the history's file (once it has one), so that the
// window shows at once however long the history is.
void fillStatisticsInBackground(StatsWindow& window, const History& history, const QString& today);

// Reads the stored games from `history` (opened) into a statistics window and shows it. The
// caller owns the window.
StatsWindow* openStatistics(const History& history, QWidget* parent = nullptr);

} // namespace lexora
