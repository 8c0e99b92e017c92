// How long a screen takes to come up the first time it is asked for, and the second: from the
// click on the home screen's picture (Play, Levels, How to Play, Custom) to the end of the
// first paint pass of the window it opens, in-process.
//
// Each picture is timed two ways, each in a process of its own (so that one screen's build
// does not warm the caches of the next):
//   ready  as a player meets it: the click comes once the program has done what it leaves for
//          after the home screen's first frame (the history opened, the screens built and laid
//          out while idle: Application::idleWorkDone)
//   cold   the click comes right after the home screen's first frame with the idle
//          preparation turned off (Application::Options::prepareScreensWhenIdle), so the click
//          builds its screen: what a click that beats the idle work costs at most
// and prints one line per picture and way:
//   <picture> <way> first <ms> (click <ms>) second <ms> (click <ms>)
// where "click" is the part spent inside the click itself (building and showing the window),
// the rest being the event loop's way to the painted frame, "faults" the minor page faults
// meanwhile (a window's backing store is new memory each time it is shown after a hide: 625
// faults for 800 x 800 pixels, costly on some virtual machines), and "second" the same picture
// again after Home. A frame is 16 ms. With a picture's name and a way as arguments only that
// one runs; REPEAT=N times it N more times.

#include "app/application.h"
#include "screens/help/helpnavigator.h"
#include "screens/widgets/picturebutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <functional>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;
using lexora::HomeItem;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Waits for the first paint event of `window` and the end of that paint pass.
class FramePainted : public QObject {
  public:
    explicit FramePainted(const QWidget* window) : window_(window) {}
    bool done() const { return done_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] { done_ = true; });
        }
        return false;
    }

  private:
    const QWidget* window_;
    bool seen_ = false;
    bool done_ = false;
};

struct Timing {
    double frame = 0; // click to painted frame
    double click = 0; // inside the click
    long faults = 0;  // minor page faults meanwhile: mostly the window's new backing store
};

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

struct Scenario {
    const char* name;
    std::vector<HomeItem> before; // the home screen's pictures that lead to it
    // What leads there beyond the home screen's menu (a help page shown), if anything.
    std::function<void(lexora::Application&)> setUp;
    std::function<QAbstractButton*(lexora::Application&)> press;
    std::function<QWidget*(lexora::Application&)> opened;
    std::function<QAbstractButton*(lexora::Application&)> home;
};

// Runs the event loop until `done` holds.
void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Runs the event loop for `ms` milliseconds: what is left of the last screen change (the
// screen brought back, its paint) is over before the next click.
void settle(int ms) {
    bool over = false;
    QTimer::singleShot(ms, [&over] { over = true; });
    waitFor([&over] { return over; });
}

Timing openOnce(lexora::Application& app, const Scenario& s) {
    lexora::HomeWindow& home = app.home();
    for (HomeItem item : s.before)
        home.menu().click(item);
    home.refresh();
    if (s.setUp) {
        s.setUp(app);
        settle(300);
    }
    QCoreApplication::processEvents();
    QAbstractButton* picture = s.press(app);

    Timing t;
    const long faultsBefore = minorFaults();
    const Clock::time_point start = Clock::now();
    // Which window opens is known only once the click has built it (cold); watch every paint
    // until then and pick the window afterwards.
    picture->click();
    t.click = msSince(start);
    FramePainted painted(s.opened(app));
    qApp->installEventFilter(&painted);
    waitFor([&painted] { return painted.done(); });
    t.frame = msSince(start);
    t.faults = minorFaults() - faultsBefore;
    qApp->removeEventFilter(&painted);

    s.home(app)->click();
    return t;
}

int runOne(int argc, char* argv[], const Scenario& s, bool ready) {
    QApplication qapp(argc, argv);
    lexora::Application::Options options;
    options.seed = 1;
    options.wordFile = QStringLiteral(LEXORA_WORDS_DIC);
    options.prepareScreensWhenIdle = ready;
    lexora::Application app(options);
    bool shown = false;
    bool idleDone = false;
    QObject::connect(&app, &lexora::Application::firstFrameShown, [&shown] { shown = true; });
    QObject::connect(&app, &lexora::Application::idleWorkDone, [&idleDone] { idleDone = true; });
    const Clock::time_point started = Clock::now();
    app.start();
    waitFor([&shown] { return shown; });
    double idleMs = 0;
    if (ready) {
        waitFor([&idleDone] { return idleDone; });
        idleMs = msSince(started);
    }

    const Timing first = openOnce(app, s);
    settle(300);
    const Timing second = openOnce(app, s);
    std::printf("%-12s %-5s first %6.2f ms (click %6.2f, %4ld faults)   second %6.2f ms (click "
                "%6.2f, %4ld faults)",
                s.name, ready ? "ready" : "cold", first.frame, first.click, first.faults,
                second.frame, second.click, second.faults);
    if (ready) std::printf("   [idle work done %.0f ms after start]", idleMs);
    std::printf("\n");
    if (const char* repeat = std::getenv("REPEAT")) {
        for (int i = std::atoi(repeat); i > 0; --i) {
            settle(300);
            const Timing t = openOnce(app, s);
            std::printf(" %.2f", t.frame);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    app.quit();
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    using lexora::Application;
    const auto picture = [](HomeItem item) {
        return [item](Application& a) {
            return qobject_cast<QAbstractButton*>(a.home().control(item));
        };
    };
    const auto page = [](int number) {
        return [number](Application& a) -> QWidget* { return a.help().page(number); };
    };
    const auto pageHome = [](int number) {
        return [number](Application& a) -> QAbstractButton* {
            return a.help().page(number)->homeButton();
        };
    };
    const auto horizontal = [](Application& a) -> QWidget* { return &a.horizontalWindow(); };
    const auto horizontalHome = [](Application& a) -> QAbstractButton* {
        return a.horizontalWindow().homeButton();
    };
    const std::vector<Scenario> scenarios = {
        {"Play",
         {HomeItem::NormalFamily, HomeItem::WordsNormal, HomeItem::HorizontalBoard,
          HomeItem::OrientPlain},
         {},
         picture(HomeItem::Play),
         horizontal,
         horizontalHome},
        {"PlayVert",
         {HomeItem::NormalFamily, HomeItem::WordsNormal, HomeItem::VerticalBoard,
          HomeItem::OrientPlain},
         {},
         picture(HomeItem::Play),
         [](Application& a) -> QWidget* { return &a.verticalWindow(); },
         [](Application& a) -> QAbstractButton* { return a.verticalWindow().homeButton(); }},
        {"Levels",
         {HomeItem::NormalFamily},
         {},
         picture(HomeItem::Levels),
         [](Application& a) -> QWidget* { return &a.levels(); },
         [](Application& a) -> QAbstractButton* { return a.levels().homeButton(); }},
        {"Custom",
         {HomeItem::NormalFamily},
         {},
         picture(HomeItem::Custom),
         horizontal,
         horizontalHome},
        {"HowToPlay",
         {HomeItem::NormalFamily},
         {},
         picture(HomeItem::HowToPlay),
         page(5),
         pageHome(5)},
        {"HowToPlayUFO",
         {HomeItem::UfoFamily},
         {},
         picture(HomeItem::HowToPlay),
         page(8),
         pageHome(8)},
        // Next on the first page: the second page, then the third.
        {"HelpPage6",
         {HomeItem::NormalFamily},
         [](Application& a) { a.help().open(5); },
         [](Application& a) { return a.help().page(5)->nextButton(); },
         page(6),
         pageHome(6)},
        {"HelpPage7",
         {HomeItem::NormalFamily},
         [](Application& a) { a.help().open(6); },
         [](Application& a) { return a.help().page(6)->nextButton(); },
         page(7),
         pageHome(7)},
        {"HelpPage9",
         {HomeItem::UfoFamily},
         [](Application& a) { a.help().open(8); },
         [](Application& a) { return a.help().page(8)->nextButton(); },
         page(9),
         pageHome(9)},
    };
    if (argc > 2)
        for (const Scenario& s : scenarios)
            if (std::strcmp(argv[1], s.name) == 0)
                return runOne(argc, argv, s, std::strcmp(argv[2], "cold") != 0);

    // One process a picture and way: a screen opened first must really be the first.
    for (const char* way : {"ready", "cold"}) {
        for (const Scenario& s : scenarios) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QString::fromLocal8Bit(argv[0]),
                        {QString::fromLatin1(s.name), QString::fromLatin1(way)});
            child.waitForFinished(60000);
        }
    }
    return 0;
}
