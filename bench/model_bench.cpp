// The figure model under load: sequential access by number and recomputing
// the extents of a large figure.
#include "model/figure.h"

#include <benchmark/benchmark.h>

namespace {

TTShape mixedShape(int i) {
    static const TDrawingTool kinds[] = {dtLine,  dtRectangle, dtCircle, dtEllipse, dtArrow,
                                         dtStr,   dtSpline,    dtPolyn,  dtPolygon, dtDot};
    TTShape s;
    s.Kind = kinds[i % 10];
    const int x = (i * 37) % 20000, y = (i * 91) % 20000;
    s.PtCount = 4;
    s.Pts[0] = {x, y};
    s.Pts[1] = {x + 400, y + 200};
    s.Pts[2] = {x + 100, y + 300};
    s.Pts[3] = s.Kind == dtPolyn ? TPoint{6, 0} : TPoint{x, y + 150};
    s.Str = "abc";
    return s;
}

void fillFigure(Figure& fig, int n) {
    fig.extents.measureText = [](const std::string& s) {
        return TextSize{static_cast<int>(s.size()) * 8, 16};
    };
    for (int i = 0; i < n; ++i) fig.insCS(fig.SLn + 1, mixedShape(i));
}

// Every loop over a window's shapes addresses them by number: one step per call.
void BM_GSListSequential(benchmark::State& state) {
    Figure fig;
    fillFigure(fig, static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (int i = 1; i <= fig.SLn; ++i) benchmark::DoNotOptimize(fig.GSList(i));
    state.SetItemsProcessed(state.iterations() * fig.SLn);
}
BENCHMARK(BM_GSListSequential)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_RecomputeAllExtents(benchmark::State& state) {
    Figure fig;
    fillFigure(fig, static_cast<int>(state.range(0)));
    for (auto _ : state) fig.RecomputeExtents(0);
    state.SetItemsProcessed(state.iterations() * fig.SLn);
}
BENCHMARK(BM_RecomputeAllExtents)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
