// Reading a settings file of N empty sections (each "[xyz]\n", names of three characters so
// that 10 000 of them fit the reader's 64 KiB bound), as the program reads it at
// start-up. The per-section time (items_per_second) is the figure to
// watch across N.
#include "screens/settings/viewsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString fileOf(QTemporaryDir& dir, int sections) {
    const QString file = dir.filePath(QStringLiteral("Lexora.ini"));
    QByteArray text = "[view]\npalette=high-contrast\n";
    const QByteArray digits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const auto digit = [&](int i) { return digits[i % digits.size()]; };
    for (int i = 0; i < sections; ++i) {
        const int n = static_cast<int>(digits.size());
        text += '[';
        text += digit(i / (n * n));
        text += digit(i / n);
        text += digit(i);
        text += "]\n";
    }
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) return {};
    return file;
}

void readSections(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = fileOf(dir, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const lexora::SettingsLoad load = lexora::loadViewSettings(file);
        benchmark::DoNotOptimize(load.settings.palette);
        if (!load.notice.isEmpty()) state.SkipWithError("the file was not read");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readSections)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
