// Cost of a full redraw of a window: mixed figures of 1,000 and 10,000 shapes at
// magnifications x1 (1000 × 1000 pixels) and x10 (10000 × 10000 pixels).
#include "model/extents.h"
#include "model/figure.h"
#include "render/canvas.h"
#include "render/figure_painter.h"
#include "render/shape_renderer.h"
#include "render/text_metrics.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

namespace {

// Strings need fonts and fonts need an application. It lives until the process ends:
// destroying it after main has returned would outlive Qt's own teardown.
void guiApplication() {
    static int argc = 1;
    static char name[] = "bench_render";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

// A fixed pseudo-random sequence, so that every run draws the same figure.
struct Sequence {
    uint32_t state = 12345;
    int next(int bound) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(bound));
    }
};

// Lines, dashed and thick lines, arrows, painted boxes, circles and arcs, polygons,
// splines, dots and strings spread over the whole 10000 × 10000 picture.
void fillFigure(Figure& figure, int count) {
    Sequence r;
    for (int i = 0; i < count; ++i) {
        TTShape s;
        const TPoint p{200 + r.next(9400), 200 + r.next(9400)};
        const auto near = [&](int reach) {
            return TPoint{p.X + r.next(2 * reach) - reach, p.Y + r.next(2 * reach) - reach};
        };
        s.Fcolorname = "Black";
        s.Bcolorname = "White";
        s.Bcolor = 0xFFFFFF;
        s.PenWidth = static_cast<TPenWidth>(r.next(4));
        s.PenType = static_cast<uint8_t>(r.next(5));
        s.Paint = NoPaint;
        switch (i % 9) {
        case 0:
        case 1:
            s.Kind = dtLine, s.Pts[0] = p, s.Pts[1] = near(600), s.PtCount = 2;
            break;
        case 2:
            s.Kind = dtArrow, s.Pts[0] = p, s.Pts[1] = near(600), s.PtCount = 2;
            break;
        case 3:
            s.Kind = dtRectangle, s.Pts[0] = p, s.Pts[1] = near(400), s.PtCount = 2;
            s.Paint = static_cast<uint8_t>(r.next(4));
            break;
        case 4:
            s.Kind = dtCircle, s.Pts[0] = p, s.Pts[1] = near(300), s.Pts[2] = near(300);
            s.Pts[3] = r.next(2) ? s.Pts[2] : near(300), s.PtCount = 4;
            break;
        case 5:
            s.Kind = dtPolygon;
            for (int k = 0; k < 5; ++k)
                s.Pts[k] = near(400);
            s.PtCount = 5;
            for (int k = 5; k < PointsPerShape; ++k)
                s.Pts[k] = s.Pts[0];
            s.Paint = static_cast<uint8_t>(r.next(4));
            break;
        case 6:
            s.Kind = dtSpline;
            for (int k = 0; k < 4; ++k)
                s.Pts[k] = near(500);
            s.PtCount = 4;
            break;
        case 7:
            s.Kind = dtDot;
            for (int k = 0; k < 3; ++k)
                s.Pts[k] = near(200);
            s.PtCount = 3;
            break;
        default:
            s.Kind = dtStr, s.Pts[0] = {p.X, p.Y - 100}, s.Pts[1] = p, s.Pts[2] = {2, 0};
            s.PtCount = 4, s.PenWidth = pwHOSO, s.PenType = psSolid, s.Str = "Shape 図形";
            break;
        }
        figure.insCS(figure.SLn + 1, s);
    }
    figure.RecomputeExtents(0);
}

void fullRedraw(benchmark::State& state) {
    guiApplication();
    const int count = static_cast<int>(state.range(0));
    const int magnification = static_cast<int>(state.range(1));
    const int seido = SeidoOf(magnification);
    const int size = 10000 / seido;
    Figure figure;
    figure.extents = {seido, canvasTextMeasure(seido)};
    fillFigure(figure, count);
    DrawingSettings settings;
    ViewState view;
    view.seido = seido;
    Canvas IM0, IM(size, size);
    MakeGridImage(IM0, size, size);
    FigurePainter painter(figure, IM, IM0, settings, view);
    for (auto _ : state) {
        painter.SaiByouga();
        benchmark::DoNotOptimize(IM.image().constBits());
    }
    state.counters["shapes/s"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(fullRedraw)
    ->ArgNames({"shapes", "x"})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({1000, 10})
    ->Args({10000, 10})
    ->Unit(benchmark::kMillisecond);
