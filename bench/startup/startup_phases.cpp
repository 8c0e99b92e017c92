// The game program's start-up, step by step: the steps app/main.cpp and lexora::Application take,
// each timed, up to the window's first painted frame and the program's end. It tells which step
// dominates the "process start to first paint" figure that run_startup.sh measures from outside.
// The steps are written out here rather than run through Application so that each is timed
// alone; keep them in the order the program takes them.
//
// Prints one line of `step milliseconds` pairs:
//   exec        launch to main(): exec, loading and relocating the shared libraries, static
//               initialisers (only when BENCH_LAUNCH_US, the launch time in microseconds of
//               the Unix epoch, is set by the caller; run_startup.sh sets it)
//   qapp        constructing QApplication (platform plugin, screen, fonts are not yet loaded)
//   instance    the single-instance lock
//   session     message sink and GameSession (models, both boards' games, the options panel)
//   nuvo1       constructing the horizontal window (every widget, fonts, style sheets)
//   nuvo3       constructing the vertical window, which stays hidden
//   sample      the idle sample
//   words       loading Data/Words.dic
//   show        refresh, resize to the screen, showMaximized(), raise, activate
//   to_paint    from show() until the first widget of the window starts painting (the event
//               loop's first rounds: expose, polish, layout)
//   paint       the first paint pass, from its first paint event until control returns to
//               the event loop (every widget's paint and the flush)
//   exit        from the end of the first paint to the end of main(), windows and
//               QApplication destroyed
//   total       main() to the end of main(), plus exec when known
#include "platform/messagebox.h"
#include "platform/singleinstance.h"
#include "rules/wordlist.h"
#include "screens/horizontal/nuvo1window.h"
#include "screens/shell/session.h"
#include "screens/vertical/nuvo3window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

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

// Marks the first paint event of the window and, from a zero timer, the end of that paint pass;
// then quits.
class FirstPaint : public QObject {
  public:
    FirstPaint(const QWidget& window, Steps& steps) : window_(window), steps_(steps) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            fired_ = true;
            steps_.mark("to_paint");
            QTimer::singleShot(0, qApp, [this] {
                steps_.mark("paint");
                QCoreApplication::quit();
            });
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

        const QScreen* screen = QGuiApplication::primaryScreen();
        const int width = screen ? screen->geometry().width() : 1280;
        const int maxLimit = (width == 800 || width == 1024) ? 20 : 26;
        QWidget* front = nullptr;
        lexora::QtMessageBox messages([&front] { return front; });
        lexora::GameSession session(messages, maxLimit, lexora::SeededRandom::clockSeed());
        steps.mark("session");

        lexora::Nuvo1Window nuvo1(session);
        steps.mark("nuvo1");
        lexora::Nuvo3Window nuvo3(session);
        steps.mark("nuvo3");

        session.panel().showIntroSample();
        steps.mark("sample");
        const char* words = argc > 1 ? argv[1] : LEXORA_WORDS_DIC;
        lexora::loadWordFile(words, session.words());
        steps.mark("words");

        // Quitting asks the windows to close, and the horizontal window answers a close as the
        // program's Exit: it asks to quit. The program then hides its windows and quits again.
        QObject::connect(&nuvo1, &lexora::Nuvo1Window::quitRequested, &app, [&] {
            nuvo1.hide();
            nuvo3.hide();
            QCoreApplication::quit();
        });
        FirstPaint firstPaint(nuvo1, steps);
        app.installEventFilter(&firstPaint);
        nuvo1.refresh();
        front = &nuvo1;
        if (screen) nuvo1.resize(screen->availableGeometry().size());
        nuvo1.showMaximized();
        nuvo1.raise();
        nuvo1.activateWindow();
        steps.mark("show");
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
