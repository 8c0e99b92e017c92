// CPU time from one typed letter to the repainted board, on the real horizontal window.
//
// The window is built offscreen with a game session, as the program builds it, and an Own game
// is started (a fixed answer: no random draw, no word list needed). Each letter is delivered
// the way the player's typing reaches the game: a key release on the Start button, which holds
// the keyboard focus during a game. Two ways of getting the frame on screen are measured:
//   repaint  the key, then a synchronous repaint() of everything the window shows: every
//            widget is painted again and flushed (the upper bound);
//   update   the key, then the event loop until the board has been painted: only what the key
//            marked dirty is painted, as in the running program.
// A game has 11 lines; when they are full a new game is started, outside the timed part. The
// key that completes a line also checks it, so those keys are reported apart as well.
//
// With --analysing, a last run types while the analysis of a six-line five-letter game runs
// again and again on another thread, each time from nothing (the solver's table and first
// line made anew), as the analysis window's first run does: only the wall clock is reported
// there, since the process's CPU time then counts the analysis too.
//
// Usage: bench_key_repaint [--size WIDTHxHEIGHT] [--games N] [--analysing 1]
//        (defaults 1280x1024, 20, no analysis)
#include "game/analysis.h"
#include "game/session.h"
#include "rules/messages.h"
#include "screens/horizontal/horizontalwindow.h"
#include "screens/widgets/boardview.h"
#include "screens/widgets/picturebutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

class SilentMessages : public lexora::MessageSink {
  public:
    void show(const lexora::Message&) override { ++shown; }
    int shown = 0;
};

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

struct Sample {
    double keyCpu = 0;   // delivering the key: the rules and the window's refresh
    double frameCpu = 0; // painting and flushing
    double wall = 0;
    bool checksLine = false;
    bool painted = false;
};

struct Stats {
    double median = 0, mean = 0, p90 = 0, p99 = 0, max = 0;
    std::size_t n = 0;
};

Stats stats(std::vector<double> v) {
    Stats s;
    s.n = v.size();
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    const auto at = [&v](double q) {
        return v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
    };
    s.median = at(0.5);
    s.p90 = at(0.9);
    s.p99 = at(0.99);
    s.max = v.back();
    double sum = 0;
    for (double x : v)
        sum += x;
    s.mean = sum / double(v.size());
    return s;
}

void printRow(const char* what, const Stats& s) {
    std::printf("  %-34s %6zu  %8.3f %8.3f %8.3f %8.3f %8.3f\n", what, s.n, s.median, s.mean, s.p90,
                s.p99, s.max);
}

enum class Frame { Repaint, Update };

class Bench {
  public:
    Bench(QSize size) : session_(messages_, 26, 12345), window_(session_) {
        session_.panel().showIntroSample();
        window_.refresh();
        window_.resize(size);
        window_.show();
        waitUntil([this] { return window_.windowHandle() && window_.windowHandle()->isExposed(); });
        window_.boardView()->installEventFilter(&boardPaints_);
    }

    // Starts an Own game whose answer is never typed, so every game runs its 11 lines.
    void newGame() {
        lexora::GameOptions& o = session_.panel().record();
        o.words = o.numbers = o.alphabet = o.extreme = false;
        o.own = true;
        o.ownWord = Answer;
        window_.startClick();
        QCoreApplication::processEvents();
        line_ = 0;
        pos_ = 0;
    }

    bool gameRunning() { return session_.horizontal().lineOpen(); }

    Sample typeOne(Frame frame) {
        const char letter = Guesses[line_ % GuessCount][pos_];
        const lexora::LineGame& game = session_.horizontal();
        const int checkedBefore = game.state().checkedLine;
        const int paintsBefore = boardPaints_.count;

        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (letter - 'A'), Qt::NoModifier,
                          QString(QChar(letter)));
        Sample s;
        const double wall0 = wallMs();
        const double cpu0 = cpuMs();
        QApplication::sendEvent(window_.startButton(), &release);
        const double cpu1 = cpuMs();
        if (frame == Frame::Repaint)
            repaintWholeWindow();
        else
            waitForBoardPaint(paintsBefore);
        const double cpu2 = cpuMs();
        s.wall = wallMs() - wall0;
        s.keyCpu = cpu1 - cpu0;
        s.frameCpu = cpu2 - cpu1;
        s.checksLine = game.state().checkedLine != checkedBefore;
        s.painted = boardPaints_.count != paintsBefore;

        if (++pos_ == int(std::strlen(Answer))) {
            pos_ = 0;
            ++line_;
        }
        return s;
    }

    const lexora::LineGame& game() { return session_.horizontal(); }
    int messages() const { return messages_.shown; }

  private:
    static constexpr const char* Answer = "PUZZLE";
    static constexpr const char* Guesses[] = {"LAPTOP", "ZEBRAS", "PUZZEL", "QUIVER",
                                              "MUZZLE", "PLUNGE", "EUPHZL"};
    static constexpr int GuessCount = int(std::size(Guesses));

    template <typename Done> static void waitUntil(Done done) {
        const double until = wallMs() + 2000;
        while (!done() && wallMs() < until)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Repaints everything the window shows. The window's own repaint() is not enough: its
    // content is one opaque widget covering it, so Qt finds nothing of the window itself to
    // paint and paints nothing at all. Repainting its children paints every widget.
    void repaintWholeWindow() {
        for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) child->repaint();
    }

    // Runs the event loop until the board has been painted, sleeping (not spinning) while
    // nothing is due, so that waiting for a timer costs no CPU time.
    void waitForBoardPaint(int paintsBefore) {
        QCoreApplication::processEvents();
        if (boardPaints_.count != paintsBefore) return;
        bool timedOut = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&timedOut] { timedOut = true; });
        guard.start(200);
        while (boardPaints_.count == paintsBefore && !timedOut)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    SilentMessages messages_;
    lexora::GameSession session_;
    lexora::HorizontalWindow window_;
    PaintCounter boardPaints_;
    int line_ = 0;
    int pos_ = 0;
};

void run(Bench& bench, Frame frame, int games, const char* title, bool print = true,
         bool wallOnly = false) {
    std::vector<Sample> samples;
    int started = 0;
    while (started < games) {
        bench.newGame();
        ++started;
        if (!bench.gameRunning()) {
            std::fprintf(stderr, "bench_key_repaint: the game did not start (answer '%s')\n",
                         bench.game().state().answer.c_str());
            std::exit(1);
        }
        while (bench.gameRunning())
            samples.push_back(bench.typeOne(frame));
    }

    if (!print) return;
    std::vector<double> total, key, paint, wall, checking, typing;
    int painted = 0;
    for (const Sample& s : samples) {
        total.push_back(s.keyCpu + s.frameCpu);
        key.push_back(s.keyCpu);
        paint.push_back(s.frameCpu);
        wall.push_back(s.wall);
        (s.checksLine ? checking : typing).push_back(s.keyCpu + s.frameCpu);
        painted += s.painted;
    }
    std::printf("%s: %zu keys in %d games, board painted after %d of them\n", title, samples.size(),
                games, painted);
    std::printf("  %-34s %6s  %8s %8s %8s %8s %8s\n", "milliseconds per key", "keys", "median",
                "mean", "p90", "p99", "max");
    if (wallOnly) {
        printRow("wall clock, key to painted frame", stats(wall));
        return;
    }
    printRow("CPU, key to painted frame", stats(total));
    printRow("  CPU, delivering the key", stats(key));
    printRow("  CPU, painting and flushing", stats(paint));
    printRow("CPU, keys that type a letter", stats(typing));
    printRow("CPU, keys that complete a line", stats(checking));
    printRow("wall clock, key to painted frame", stats(wall));
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QSize size(1280, 1024);
    int games = 20;
    bool analysing = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--analysing") == 0) analysing = std::atoi(argv[i + 1]) != 0;
        if (std::strcmp(argv[i], "--size") == 0) {
            int w = 0, h = 0;
            if (std::sscanf(argv[i + 1], "%dx%d", &w, &h) == 2) size = QSize(w, h);
        } else if (std::strcmp(argv[i], "--games") == 0) {
            games = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    QApplication app(argc, argv);
    Bench bench(size);
    std::printf("Key release on Start to repainted board, window %dx%d, platform %s (target: "
                "under 2 ms of CPU per key)\n",
                size.width(), size.height(), qPrintable(QGuiApplication::platformName()));
    std::printf("\n");
    // A first game fills the caches (glyphs, styles) that every later key finds warm.
    run(bench, Frame::Repaint, 1, "warm-up", false);
    run(bench, Frame::Repaint, games, "repaint: key, then repaint() of everything in the window");
    std::printf("\n");
    run(bench, Frame::Update, games, "update: key, then the event loop paints what changed");
    if (analysing) {
        lexora::WordList list;
        lexora::loadWordFile(LEXORA_WORDS_DIC, list);
        lexora::AnalysisJob job;
        job.answer = "EAGLE";
        job.answers = lexora::answerWords(list, 5, false);
        for (const char* line : {"ROUND", "CLIMB", "SHAFT", "PIECE", "EAGER", "EAGLE"})
            job.lines.push_back(lexora::checkedLine("EAGLE", line, 0, false));
        std::atomic<bool> stop{false};
        std::atomic<int> analyses{0};
        std::thread worker([&] {
            while (!stop) {
                lexora::SolverCache fresh;
                if (lexora::runAnalysis(job, fresh, &stop).size() == job.lines.size()) ++analyses;
            }
        });
        std::printf("\n");
        // Ten times the games: typing this fast, an analysis from nothing lasts about as long.
        run(bench, Frame::Update, games * 10, "update, while the analysis runs from nothing", true,
            true);
        stop = true;
        worker.join();
        std::printf("  (%d analyses finished meanwhile)\n", analyses.load());
    }
    if (bench.messages() != 0)
        std::printf("(%d messages were shown and dismissed)\n", bench.messages());
    return 0;
}
