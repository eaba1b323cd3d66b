// Cost of the bitmap export: the mixed figure of 10,000 shapes spread over the standard
// 10000 × 10000-unit picture (an image of about 10000 × 10000 pixels), and 1,000 shapes on a
// small part of it, drawn at one pixel per unit and encoded as BMP piece by piece as the
// export writes it. The process's peak resident memory is reported as peakMB.
#include "mixed_figure.h"
#include "render/figure_bitmap.h"
#include "render/text_metrics.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>
#include <sys/resource.h>

namespace {

// Strings need fonts and fonts need an application; it lives until the process ends.
void guiApplication() {
    static int argc = 1;
    static char name[] = "bench_bitmap";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024; // kilobytes on Linux
}

void bitmapExport(benchmark::State& state) {
    guiApplication();
    const int count = static_cast<int>(state.range(0));
    const int span = static_cast<int>(state.range(1));
    Figure figure;
    fillMixed(figure, count, {span, span});
    figure.extents = {10, canvasTextMeasure(10)};
    figure.recomputeExtents(0);
    const DrawingSettings settings;
    const ViewState view;
    size_t bytes = 0;
    for (auto _ : state) {
        const FigureBitmap bitmap = drawFigureBitmap(figure, settings, view);
        if (bitmap.failure != BitmapFailure::None) {
            state.SkipWithError("no bitmap");
            return;
        }
        // The pieces the export writes to its file, one after the other.
        const auto next = bmpPieces(bitmap.image);
        bytes = 0;
        for (std::string_view piece = next(); !piece.empty(); piece = next()) {
            bytes += piece.size();
            benchmark::DoNotOptimize(piece.data());
        }
    }
    state.counters["fileMB"] = double(bytes) / (1 << 20);
    state.counters["peakMB"] = peakMegabytes();
}

} // namespace

// The small figure first: peakMB only grows, so it shows the small export's own peak.
BENCHMARK(bitmapExport)
    ->ArgNames({"shapes", "span"})
    ->Args({1000, 1000})
    ->Args({10000, 9600})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
