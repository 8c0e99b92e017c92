/*
 * Shows the analysis of a finished game in its own window, working out the lines off the GUI
 * thread. analyse() stops any earlier run, fills the heading and a "Working" status, and hands
 * copies of the job, the solvers and a fresh stop flag to runAnalysis on the thread pool. A
 * QFutureWatcher brings the result back to the GUI thread, where showLines() fills the status and
 * the report from analysisHtml(). stop() sets the flag and detaches the watcher, so a result that
 * arrives later is never shown; closing, destruction and every new analyse() call it first.
 */
#include "analysiswindow.h"

#include "screens/widgets/palette.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace lexora {

namespace {

// Base pixel size of the window's text; the heading uses this plus three, in bold.
constexpr int TextPixels = 14;

QFont textFont(int pixels, bool bold = false) {
    QFont f;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Two decimals below ten and one from ten up: 3.456 gives "3.46" and 12.34 gives "12.3".
QString number(double v) {
    return QString::number(v, 'f', v < 10 ? 2 : 1);
}

const char* ordinal(int place) {
    static const char* const names[] = {"1st",  "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",
                                        "8th",  "9th",  "10th", "11th", "12th", "13th", "14th",
                                        "15th", "16th", "17th", "18th", "19th", "20th", "21st",
                                        "22nd", "23rd", "24th", "25th", "26th"};
    // Only places 1 to 26 have a name; any other place gives an empty string.
    return place >= 1 && place <= 26 ? names[place - 1] : "";
}

// The line's letters as the board showed them: each on its mark's colour, or plain in a UFO
// game, whose lines showed only their counts.
QString tiles(const CheckedLine& line) {
    QString html;
    const PaletteChoice palette = currentPalette();
    // Every tile shares the light background; only the letter colour and the underline come from
    // the mark's paint.
    const QColor back = backPaint(palette, Shade::Light);
    for (std::size_t i = 0; i < line.letters.size(); ++i) {
        // A UFO line has no per-letter marks to show, so every tile is painted as a UFO letter.
        const Mark mark = line.ufo ? Mark::UfoLetter : line.marks[i];
        const LetterPaint paint = letterPaint(palette, mark, Shade::Light);
        html +=
            QStringLiteral("<span style=\"background-color:%1; color:%2; font-weight:bold;%3\">"
                           "&nbsp;%4&nbsp;</span>")
                .arg(back.name(), paint.colour.name(),
                     paint.underline ? QStringLiteral(" text-decoration:underline;") : QString(),
                     QChar::fromLatin1(line.letters[i]));
    }
    return html;
}

// The same marks in words: "right place: E 1st; elsewhere: A 2nd; not in it: R, O".
QString marksInWords(const CheckedLine& line) {
    // A UFO line is described by its three counts alone, and its letters are not listed.
    if (line.ufo) {
        const UfoCounts c = line.counts;
        return QStringLiteral("grey %1, red %2, green %3").arg(c.grey).arg(c.red).arg(c.green);
    }
    QStringList right, elsewhere, absent;
    for (std::size_t i = 0; i < line.letters.size(); ++i) {
        const QString letter = QChar::fromLatin1(line.letters[i]);
        const QString place =
            QStringLiteral("%1 %2").arg(letter, QLatin1String(ordinal(static_cast<int>(i) + 1)));
        // Correct and Elsewhere keep the letter's place; every other mark lists the bare letter
        // under "not in it".
        switch (line.marks[i]) {
        case Mark::Correct:
            right << place;
            break;
        case Mark::Elsewhere:
            elsewhere << place;
            break;
        default:
            absent << letter;
            break;
        }
    }
    QStringList parts;
    if (!right.isEmpty())
        parts << QStringLiteral("right place: ") + right.join(QStringLiteral(", "));
    if (!elsewhere.isEmpty())
        parts << QStringLiteral("elsewhere: ") + elsewhere.join(QStringLiteral(", "));
    if (!absent.isEmpty())
        parts << QStringLiteral("not in it: ") + absent.join(QStringLiteral(", "));
    // A line with no letters yields an empty string, because no part is added.
    return parts.join(QStringLiteral("; "));
}

QString answersText(int n) {
    return n == 1 ? QStringLiteral("1 answer") : QStringLiteral("%1 answers").arg(n);
}

} // namespace

QString analysisHtml(const AnalysisJob& job, const std::vector<LineAnalysis>& lines) {
    QString html;
    // Lines are paired by index and the loop stops at the shorter list, so extra entries on either
    // side are never shown.
    for (std::size_t i = 0; i < lines.size() && i < job.lines.size(); ++i) {
        const LineAnalysis& a = lines[i];
        const CheckedLine& line = job.lines[i];
        // The tiles are inserted as HTML, while the words in brackets are escaped first.
        html += QStringLiteral("<p><b>Line %1</b>&nbsp;&nbsp;%2&nbsp;&nbsp;<small>(%3)</small><br>")
                    .arg(i + 1)
                    .arg(tiles(line), marksInWords(line).toHtmlEscaped());
        html += QStringLiteral("Possible answers: %1 before, %2 after").arg(a.before).arg(a.after);
        // The remaining answers are spelled out only when they number at most ListedAnswers and
        // the list is not empty.
        if (a.after <= ListedAnswers && !a.left.empty()) {
            QStringList left;
            for (const std::string& w : a.left)
                left << QString::fromStdString(w);
            html += QStringLiteral(": ") + left.join(QLatin1Char(' '));
        }
        html += QStringLiteral("<br>");
        html += QStringLiteral("%1 would leave %2 on average")
                    .arg(QString::fromStdString(a.line), number(a.playedLeft));
        // An empty best line adds nothing after the average; one equal to the played line is noted
        // rather than repeated.
        if (!a.best.empty()) {
            if (a.best == a.line)
                html += QStringLiteral(", the analysis's own line too");
            else
                html += QStringLiteral("; the analysis would have played %1, leaving %2")
                            .arg(QString::fromStdString(a.best), number(a.bestLeft));
        }
        html += QStringLiteral("</p>");
    }
    return html;
}

// Qt::Window makes this a top-level window even with a parent; the labels, browser and button are
// children, so Qt deletes them with it.
AnalysisWindow::AnalysisWindow(std::shared_ptr<SolverCache> solvers, QWidget* parent)
    : QWidget(parent, Qt::Window), solvers_(std::move(solvers)) {
    setWindowTitle(QStringLiteral("Lexora analysis"));
    setObjectName(QStringLiteral("analysisWindow"));
    setFont(textFont(TextPixels));
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("analysisHeading"));
    heading_->setFont(textFont(TextPixels + 3, true));
    heading_->setWordWrap(true);
    // Plain text, so an answer or outcome is never read as markup.
    heading_->setTextFormat(Qt::PlainText);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("analysisStatus"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    report_ = new QTextBrowser(this);
    report_->setObjectName(QStringLiteral("analysisReport"));
    report_->setAccessibleName(QStringLiteral("Analysis, line by line"));
    // Links in the report are not followed.
    report_->setOpenLinks(false);
    // Tab leaves the report for Close rather than moving between its (absent) links.
    report_->setTabChangesFocus(true);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("analysisClose"));
    close_->setAccessibleName(QStringLiteral("Close the analysis"));
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(status_);
    layout->addWidget(report_, 1);
    layout->addLayout(buttons);
    setTabOrder(report_, close_);
    resize(640, 480);
}

AnalysisWindow::~AnalysisWindow() {
    stop();
}

void AnalysisWindow::stop() {
    // The flag is set before the pointer is dropped; the running task holds its own copy, so the
    // flag stays valid until the task ends.
    if (stop_) stop_->store(true);
    stop_.reset();
    if (watcher_) {
        // The run ends by itself at its next line; nothing of it is shown any more.
        watcher_->disconnect(this);
        watcher_->deleteLater();
        watcher_ = nullptr;
    }
}

// True only while a run was started and neither delivered its result nor was stopped.
bool AnalysisWindow::working() const {
    return watcher_ != nullptr && !watcher_->isFinished();
}

void AnalysisWindow::analyse(AnalysisJob job) {
    // Stopping first keeps an earlier game's result from landing in the new job's report.
    stop();
    job_ = std::move(job);
    report_->clear();
    // A job that is not ready starts no run; shown() is emitted at once.
    if (!job_.ready()) {
        heading_->setText(QStringLiteral("No analysis"));
        status_->setText(QStringLiteral("This game cannot be analysed: %1.")
                             .arg(QString::fromStdString(job_.problem)));
        status_->setAccessibleName(status_->text());
        emit shown();
        return;
    }
    const int n = static_cast<int>(job_.answer.size());
    heading_->setText(
        QStringLiteral("%1: %2, %3 letters%4")
            .arg(QString::fromStdString(job_.answer), QString::fromStdString(job_.outcome))
            .arg(n)
            .arg(job_.ufo ? QStringLiteral(", UFO") : QString()));
    heading_->setAccessibleName(heading_->text());
    status_->setText(QStringLiteral("Working: checking every possible answer against each line…"));
    status_->setAccessibleName(status_->text());
    // Each run gets a flag of its own, so stopping one never touches the next.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    watcher_ = new QFutureWatcher<std::vector<LineAnalysis>>(this);
    connect(watcher_, &QFutureWatcherBase::finished, this, [this] {
        // Clears the watcher and flag before showing, so working() is false by the time shown()
        // fires.
        if (!watcher_) return;
        const std::vector<LineAnalysis> lines = watcher_->result();
        watcher_->deleteLater();
        watcher_ = nullptr;
        stop_.reset();
        showLines(lines);
    });
    // The job, the solvers and the stop flag are the run's own: it never touches the window.
    watcher_->setFuture(QtConcurrent::run([job = job_, solvers = solvers_, stop = stop_] {
        return runAnalysis(job, *solvers, stop.get());
    }));
}

void AnalysisWindow::showLines(const std::vector<LineAnalysis>& lines) {
    // Reports the lines checked and the number of answers possible at the start; an empty result
    // gets its own sentence.
    status_->setText(lines.empty() ? QStringLiteral("No line was checked in this game.")
                                   : QStringLiteral("Done: %1 checked, %2 at the start.")
                                         .arg(lines.size() == 1
                                                  ? QStringLiteral("1 line")
                                                  : QStringLiteral("%1 lines").arg(lines.size()),
                                              answersText(static_cast<int>(job_.answers.size()))));
    status_->setAccessibleName(status_->text());
    report_->setHtml(analysisHtml(job_, lines));
    // The description carries the report as plain text for a screen reader.
    report_->setAccessibleDescription(report_->toPlainText());
    emit shown();
}

QString AnalysisWindow::reportText() const {
    return report_->toPlainText();
}

void AnalysisWindow::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape closes the window; Escape with a modifier and every other key go to
    // QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
    // Closing stops any run still going before the usual close handling.
    stop();
    QWidget::closeEvent(event);
}

} // namespace lexora
