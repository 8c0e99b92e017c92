// The figures of a long history: how long the statistics take to read a history file (as
// `lexora --stats` and the statistics window do) and how much memory that costs. Figures are
// printed, never asserted.
//
//     python3 bench/history/make_history.py /tmp/history-1m.sqlite 1000000
//     build/bench/history/bench_figures /tmp/history-1m.sqlite
#include "history/history.h"
#include "history/historycommands.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <sys/resource.h>

#include <cstdio>

using namespace lexora;

namespace {

// The processor time this process has used, user and system, in milliseconds: on a shared
// machine the wall-clock time says more about the other programs than about this one.
double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_figures HISTORY.sqlite (make_history.py makes one)\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!QFileInfo::exists(path)) {
        std::fprintf(stderr, "bench_figures: no file %s\n", argv[1]);
        return 2;
    }
    const QString today = QStringLiteral("2027-06-01");
    const long before = peakKilobytes();
    std::printf("history: %s, %.0f MB\n", argv[1],
                static_cast<double>(QFileInfo(path).size()) / 1e6);

    // On a connection of its own, as the statistics window reads it off its thread.
    QElapsedTimer timer;
    timer.start();
    double cpu = cpuMs();
    const Statistics alone = History::statisticsOf(path, today);
    const double aloneMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const double aloneCpu = cpuMs() - cpu;
    std::printf("games: %d counted of the %zu selections' first\n",
                alone.sheet.entries.empty() ? 0 : alone.sheet.entries.front().figures.played,
                alone.sheet.entries.size());
    std::printf("figures on a connection of their own: %.0f ms (%.0f ms of processor time)\n",
                aloneMs, aloneCpu);

    // As `lexora --stats` does: the history opened, the figures read and written as text.
    timer.restart();
    cpu = cpuMs();
    History history(path);
    history.open();
    const double openMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const double openCpu = cpuMs() - cpu;
    timer.restart();
    cpu = cpuMs();
    const QString text = statisticsText(history.statistics(today).sheet);
    const double statsMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const double statsCpu = cpuMs() - cpu;
    std::printf("history opened (its checks read the whole file): %.0f ms (%.0f ms of processor "
                "time)\n",
                openMs, openCpu);
    std::printf("figures through the history as text (%lld characters): %.0f ms (%.0f ms of "
                "processor time)\n",
                static_cast<long long>(text.size()), statsMs, statsCpu);
    std::printf("peak memory: %.1f MB (%.1f MB before reading)\n",
                static_cast<double>(peakKilobytes()) / 1024.0,
                static_cast<double>(before) / 1024.0);
    return 0;
}
