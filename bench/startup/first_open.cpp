// How long a screen takes to come up the first time it is asked for, and the second: from the
// click on the home screen's picture (Play, Levels, How to Play, Custom) to the end of the
// first paint pass of the window it opens, in-process. The board windows, the levels screen
// and the help pages are built on first use, so the first figure includes building them.
//
// Run without arguments, it runs each picture in a process of its own (so that one screen's
// build does not warm the caches of the next) and prints one line per picture:
//   <picture> first <ms> (click <ms>) second <ms> (click <ms>)
// where "click" is the part spent inside the click itself (building and showing the window),
// the rest being the event loop's way to the painted frame. A frame is 16 ms.

#include "app/application.h"
#include "rules/wordlist.h"
#include "screens/help/helpnavigator.h"
#include "screens/widgets/picturebutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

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
};

struct Scenario {
    const char* name;
    HomeItem picture;
    std::vector<HomeItem> before; // the pictures that lead to it
    std::function<QWidget*(lexora::Application&)> opened;
    std::function<QAbstractButton*(lexora::Application&)> home;
};

Timing openOnce(lexora::Application& app, const Scenario& s) {
    lexora::HomeWindow& home = app.home();
    for (HomeItem item : s.before)
        home.menu().click(item);
    home.refresh();
    QCoreApplication::processEvents();
    auto* picture = qobject_cast<QAbstractButton*>(home.control(s.picture));

    Timing t;
    const Clock::time_point start = Clock::now();
    // Which window opens is known only once the click has built it; watch every paint until
    // then and pick the window afterwards.
    picture->click();
    t.click = msSince(start);
    FramePainted painted(s.opened(app));
    qApp->installEventFilter(&painted);
    while (!painted.done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    t.frame = msSince(start);
    qApp->removeEventFilter(&painted);

    s.home(app)->click();
    QCoreApplication::processEvents();
    return t;
}

int runOne(int argc, char* argv[], const Scenario& s) {
    QApplication qapp(argc, argv);
    lexora::Application::Options options;
    options.seed = 1;
    lexora::Application app(options);
    app.start();
    lexora::loadWordFile(LEXORA_WORDS_DIC, app.session().words());
    // Let the home screen's own first frame pass.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    const Timing first = openOnce(app, s);
    const Timing second = openOnce(app, s);
    std::printf("%-12s first %7.2f ms (click %7.2f)   second %7.2f ms (click %7.2f)\n", s.name,
                first.frame, first.click, second.frame, second.click);
    app.quit();
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    using lexora::Application;
    const std::vector<Scenario> scenarios = {
        {"Play",
         HomeItem::Play,
         {HomeItem::NormalFamily, HomeItem::WordsNormal, HomeItem::HorizontalBoard,
          HomeItem::OrientPlain},
         [](Application& a) -> QWidget* { return &a.horizontalWindow(); },
         [](Application& a) -> QAbstractButton* { return a.horizontalWindow().homeButton(); }},
        {"Levels",
         HomeItem::Levels,
         {HomeItem::NormalFamily},
         [](Application& a) -> QWidget* { return &a.levels(); },
         [](Application& a) -> QAbstractButton* { return a.levels().homeButton(); }},
        {"HowToPlay",
         HomeItem::HowToPlay,
         {HomeItem::NormalFamily},
         [](Application& a) -> QWidget* { return a.help().page(5); },
         [](Application& a) -> QAbstractButton* { return a.help().page(5)->homeButton(); }},
        {"Custom",
         HomeItem::Custom,
         {HomeItem::NormalFamily},
         [](Application& a) -> QWidget* { return &a.horizontalWindow(); },
         [](Application& a) -> QAbstractButton* { return a.horizontalWindow().homeButton(); }},
    };
    if (argc > 1)
        for (const Scenario& s : scenarios)
            if (std::strcmp(argv[1], s.name) == 0) return runOne(argc, argv, s);

    // One process a picture: a screen opened first must really be the first.
    for (const Scenario& s : scenarios) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(s.name)});
        child.waitForFinished(60000);
    }
    return 0;
}
