#pragma once

#include "game/analysis.h"

#include <QFutureWatcher>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace lexora {

// The analysis of a game that is over: for each checked line, the line with its marks, the
// answers possible before and after it (listed when few), and the line the analysis would have
// played there with what each leaves on average. The work runs on a thread of the pool while
// the window says it is working; the window stays responsive and may be closed at any time
// (the work then stops at its next line and its result is dropped).
class AnalysisWindow : public QWidget {
    Q_OBJECT
  public:
    explicit AnalysisWindow(std::shared_ptr<SolverCache> solvers, QWidget* parent = nullptr);
    ~AnalysisWindow() override;
    AnalysisWindow(const AnalysisWindow&) = delete;
    AnalysisWindow& operator=(const AnalysisWindow&) = delete;

    // Shows the game: why it cannot be analysed at once, or "Working" until the lines come.
    // A run still going for an earlier game is stopped.
    void analyse(AnalysisJob job);
    bool working() const;
    // The text shown, as plain text (what a screen reader reads).
    QString reportText() const;
    QLabel* status() const { return status_; }
    QTextBrowser* report() const { return report_; }
    QPushButton* closeButton() const { return close_; }

  signals:
    // The lines have been shown (or the game could not be analysed).
    void shown();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void stop();
    void showLines(const std::vector<LineAnalysis>& lines);

    std::shared_ptr<SolverCache> solvers_;
    std::shared_ptr<std::atomic<bool>> stop_;
    QFutureWatcher<std::vector<LineAnalysis>>* watcher_ = nullptr;
    AnalysisJob job_;
    QLabel* heading_;
    QLabel* status_;
    QTextBrowser* report_;
    QPushButton* close_;
};

// The HTML of the report, also used by the tests: the marks as coloured letters and, for a
// reader that does not see colour, in words.
QString analysisHtml(const AnalysisJob& job, const std::vector<LineAnalysis>& lines);

} // namespace lexora
