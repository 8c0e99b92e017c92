// What the history costs the player: a checked line saved (the game in progress, one
// transaction with its sync to disk), a finished game stored, and the statistics screen opened
// over 10 000 games (read, computed, laid out and painted once). Figures are printed, never
// asserted. The database is a real file in the system's temporary folder.
#include "history/history.h"
#include "screens/stats/statswindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <random>

using namespace lexora;

namespace {

// About the size of the record of a game a few lines in.
const QString Record = QStringLiteral("lexora-record 1\n") + QString(300, QLatin1Char('k'));

StoredGame generatedGame(std::mt19937& rng, int n) {
    const auto pick = [&](int k) { return static_cast<int>(rng() % static_cast<unsigned>(k)); };
    StoredGame g;
    g.record = Record;
    g.gameId = QStringLiteral("1-ABCD-EFGH-JKMN");
    g.summary.family = static_cast<Family>(pick(3));
    g.summary.kind = static_cast<AnswerKind>(pick(6));
    g.summary.board = static_cast<BoardKind>(pick(2));
    g.summary.length = 3 + pick(10);
    const int r = pick(10);
    g.summary.result = r < 6   ? GameResult::Won
                       : r < 8 ? GameResult::OutOfLines
                       : r < 9 ? GameResult::AnswerShown
                               : GameResult::Abandoned;
    g.summary.linesUsed = 1 + pick(11);
    if (n % 3 == 0)
        g.summary.dailyDate = QDate(2000, 1, 1).addDays(n / 3).toString(Qt::ISODate).toStdString();
    g.started = QDateTime(QDate(2000, 1, 1), QTime(12, 0)).addSecs(3600LL * n);
    g.ended = g.started.addSecs(300);
    g.linesAvailable = 11;
    return g;
}

struct GeneratedHistory {
    QTemporaryDir dir;
    History history{dir.filePath(QStringLiteral("history.sqlite"))};
    explicit GeneratedHistory(int games) {
        history.open();
        std::mt19937 rng(5);
        for (int n = 0; n < games; ++n)
            history.recordGame(generatedGame(rng, n));
    }
};

GeneratedHistory& tenThousand() {
    static GeneratedHistory h(10000);
    return h;
}

void BM_SaveCheckedLine(benchmark::State& state) {
    QTemporaryDir dir;
    History h(dir.filePath(QStringLiteral("history.sqlite")));
    h.open();
    GameInProgress p;
    p.record = Record;
    p.gameId = QStringLiteral("1-ABCD-EFGH-JKMN");
    p.started = QDateTime::currentDateTime();
    for (auto _ : state)
        benchmark::DoNotOptimize(h.saveProgress(p));
}
BENCHMARK(BM_SaveCheckedLine)->Unit(benchmark::kMicrosecond);

void BM_RecordFinishedGame(benchmark::State& state) {
    QTemporaryDir dir;
    History h(dir.filePath(QStringLiteral("history.sqlite")));
    h.open();
    std::mt19937 rng(1);
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(h.recordGame(generatedGame(rng, n++)));
}
BENCHMARK(BM_RecordFinishedGame)->Unit(benchmark::kMicrosecond);

// Once a run, after the first frame: the file opened and checked, then every game read.
void BM_OpenTenThousandGames(benchmark::State& state) {
    const QString path = tenThousand().history.path();
    for (auto _ : state) {
        History h(path);
        benchmark::DoNotOptimize(h.open());
    }
}
BENCHMARK(BM_OpenTenThousandGames)->Unit(benchmark::kMillisecond);

// The read alone, timed by hand around it (wall time).
void BM_ReadTenThousandGames(benchmark::State& state) {
    const QString path = tenThousand().history.path();
    for (auto _ : state) {
        History h(path);
        h.open();
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(h.summaries().size());
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) * 1e-9);
    }
}
BENCHMARK(BM_ReadTenThousandGames)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FiguresOfTenThousandGames(benchmark::State& state) {
    const std::vector<GameSummary> games = tenThousand().history.summaries();
    for (auto _ : state)
        benchmark::DoNotOptimize(computeFigures(games, {}, "2027-06-01"));
}
BENCHMARK(BM_FiguresOfTenThousandGames)->Unit(benchmark::kMicrosecond);

// From the click to the first frame (the games read when the history opened): the window built with
// every selection's list, the overall figures computed, laid out and painted.
void BM_OpenStatisticsScreen(benchmark::State& state) {
    const History& h = tenThousand().history;
    const QRect screen(0, 0, 1280, 1024);
    QImage frame(screen.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // As the program opens it: the figures and the last games with their ids, then sized
        // for what it shows on the screen it opens on.
        StatsWindow w;
        fillStatistics(w, h, QStringLiteral("2027-06-01"));
        w.fitInto(screen);
        w.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_OpenStatisticsScreen)->Unit(benchmark::kMillisecond);

// The statistics' list of the last games alone: the newest rows by their key, without records.
void BM_RecentGames(benchmark::State& state) {
    const History& h = tenThousand().history;
    for (auto _ : state)
        benchmark::DoNotOptimize(h.recentGames(StatsWindow::RecentCount));
}
BENCHMARK(BM_RecentGames)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
