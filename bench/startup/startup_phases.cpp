// The game program's start-up, step by step: what app/main.cpp does, each step timed, up to the
// first painted frame of the first window and the program's end. It tells which step dominates
// the "process start to first paint" figure that run_startup.sh measures from outside. The steps
// run through lexora::Application itself, so they follow the program as it changes; only the
// word list is read here, right after start(), so that its share is timed apart.
//
// Prints one line of `step milliseconds` pairs:
//   exec        launch to main(): exec, loading and relocating the shared libraries, static
//               initialisers (only when BENCH_LAUNCH_US, the launch time in microseconds of
//               the Unix epoch, is set by the caller; run_startup.sh sets it)
//   qapp        constructing QApplication
//   instance    the single-instance lock
//   build       constructing lexora::Application: the session and every window built at
//               start-up (widgets, fonts, style sheets)
//   start       Application::start() without the word list: the display decisions, showing
//               the first window, the idle sample
//   words       loading Data/Words.dic
//   to_paint    from there until the first window's first widget starts painting (the event
//               loop's first rounds: expose, polish, layout)
//   paint       the first paint pass, from its first paint event until control returns to
//               the event loop (every widget's paint and the flush) and the program hears of
//               it (Application::firstFrameShown)
//   exit        from the end of the first paint to the end of main(): the orderly end, windows
//               and QApplication destroyed
//   total       main() to the end of main(), plus exec when known

#include "app/application.h"
#include "platform/singleinstance.h"
#include "rules/wordlist.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Steps {
    Clock::time_point last = Clock::now();
    std::vector<std::pair<const char*, double>> done;

    void mark(const char* name) {
        const Clock::time_point now = Clock::now();
        done.emplace_back(name, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
};

// Marks the first paint event of the window.
class FirstPaint : public QObject {
  public:
    FirstPaint(const QWidget& window, Steps& steps) : window_(window), steps_(steps) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            fired_ = true;
            steps_.mark("to_paint");
        }
        return false;
    }

  private:
    const QWidget& window_;
    Steps& steps_;
    bool fired_ = false;
};

// Launch time from the caller, in microseconds of the Unix epoch; negative when not given.
double launchToNowMs() {
    const char* launch = std::getenv("BENCH_LAUNCH_US");
    if (launch == nullptr || *launch == '\0') return -1;
    const double launchUs = std::strtod(launch, nullptr);
    const auto nowUs = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    return (double(nowUs) - launchUs) / 1000.0;
}

} // namespace

int main(int argc, char* argv[]) {
    const double exec = launchToNowMs();
    Steps steps;
    const Clock::time_point start = steps.last;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Lexora"));
        steps.mark("qapp");

        // Its own lock name: a game running beside the benchmark must not stop it.
        lexora::SingleInstance instance(QStringLiteral("lexora-startup-phases"));
        if (!instance.acquired()) {
            std::fprintf(stderr, "bench_startup_phases: another copy is running\n");
            return 1;
        }
        steps.mark("instance");

        lexora::Application::Options options;
        options.seed = lexora::SeededRandom::clockSeed();
        lexora::Application lexoraApp(options);
        QObject::connect(&lexoraApp, &lexora::Application::finished, &app, &QApplication::quit);
        steps.mark("build");

        FirstPaint firstPaint(lexoraApp.home(), steps);
        app.installEventFilter(&firstPaint);
        // The end of the first paint pass, as the program itself sees it; it ends there, the
        // orderly way, before the work that waits for the first frame (the history, the other
        // screens) starts, as the program does with LEXORA_EXIT_AFTER_FIRST_PAINT.
        QObject::connect(&lexoraApp, &lexora::Application::firstFrameShown, &lexoraApp, [&] {
            steps.mark("paint");
            lexoraApp.quit();
        });
        lexoraApp.start();
        steps.mark("start");
        const char* words = argc > 1 ? argv[1] : LEXORA_WORDS_DIC;
        lexora::loadWordFile(words, lexoraApp.session().words());
        steps.mark("words");
        app.exec();
    }
    steps.mark("exit");

    if (exec >= 0) std::printf("exec %.3f ", exec);
    for (const auto& [name, ms] : steps.done)
        std::printf("%s %.3f ", name, ms);
    const double total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("total %.3f\n", total + (exec >= 0 ? exec : 0));
    return 0;
}
