// The figure model under load: sequential access by number, recomputing the extents
// of a large figure and thinning long paths.
#include "model/figure.h"
#include "model/path_simplification.h"

#include <benchmark/benchmark.h>

namespace {

Shape mixedShape(int i) {
    static const ShapeKind kinds[] = {
        ShapeKind::Line,    ShapeKind::Rectangle, ShapeKind::Circle, ShapeKind::Ellipse,
        ShapeKind::Arrow,   ShapeKind::Text,      ShapeKind::Spline, ShapeKind::RegularPolygon,
        ShapeKind::Polygon, ShapeKind::Dot};
    Shape s;
    s.kind = kinds[i % 10];
    const int x = (i * 37) % 20000, y = (i * 91) % 20000;
    s.pointCount = 4;
    s.points[0] = {x, y};
    s.points[1] = {x + 400, y + 200};
    s.points[2] = {x + 100, y + 300};
    s.points[3] = s.kind == ShapeKind::RegularPolygon ? Point{6, 0} : Point{x, y + 150};
    s.text = "abc";
    return s;
}

void fillFigure(Figure& fig, int n) {
    fig.extents.measureText = [](const std::string& s) {
        return TextSize{static_cast<int>(s.size()) * 8, 16};
    };
    for (int i = 0; i < n; ++i)
        fig.insertCopy(fig.shapeCount + 1, mixedShape(i));
}

// Every loop over a window's shapes addresses them by number: one step per call.
void BM_GSListSequential(benchmark::State& state) {
    Figure fig;
    fillFigure(fig, static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (int i = 1; i <= fig.shapeCount; ++i)
            benchmark::DoNotOptimize(fig.shapeAt(i));
    state.SetItemsProcessed(state.iterations() * fig.shapeCount);
}
BENCHMARK(BM_GSListSequential)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_RecomputeAllExtents(benchmark::State& state) {
    Figure fig;
    fillFigure(fig, static_cast<int>(state.range(0)));
    for (auto _ : state)
        fig.recomputeExtents(0);
    state.SetItemsProcessed(state.iterations() * fig.shapeCount);
}
BENCHMARK(BM_RecomputeAllExtents)->Arg(100000)->Unit(benchmark::kMillisecond);

// The const walk the writer takes: the same one step per entry, without the cursor.
void BM_EntriesWalk(benchmark::State& state) {
    Figure fig;
    fillFigure(fig, static_cast<int>(state.range(0)));
    const Figure& readOnly = fig;
    for (auto _ : state)
        for (const Shape* s : readOnly.entries())
            benchmark::DoNotOptimize(s);
    state.SetItemsProcessed(state.iterations() * fig.shapeCount);
}
BENCHMARK(BM_EntriesWalk)->Arg(1000)->Arg(100000);

// A straight run of points all but two of which go, as a flattened straight spline on
// the screen at a high magnification gives: the cost must grow linearly.
void BM_RemoveCollinearPoints(benchmark::State& state) {
    PointList run;
    for (int i = 0; i < state.range(0); ++i)
        run.push_back({i, 2 * i});
    for (auto _ : state) {
        PointList points = run;
        removeCollinearPoints(points);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RemoveCollinearPoints)->Arg(1000)->Arg(100000);

// A rounded curve full of one-unit jogs: steps of (10, 0) and (1, 1) in turn, every other
// jog cut out.
void BM_SimplifyPath(benchmark::State& state) {
    PointList path;
    for (int i = 0; i < state.range(0); ++i)
        path.push_back({11 * (i / 2) + 10 * (i % 2), i / 2});
    size_t kept = 0;
    for (auto _ : state) {
        PointList points = path;
        simplifyPath(points);
        kept = points.size();
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_SimplifyPath)->Arg(1000)->Arg(100000);

} // namespace
