// Cost of hatching: the stripes of a large 100-vertex polygon at x10, and a stripe fill of a
// large box on a raster the size of the picture (10000 units: 1000 × 1000 pixels at x1,
// 10000 × 10000 at x10), with the memory the fill holds.
#include "curves/stripes.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int PictureUnits = 10000;

// A star of 50 points over most of the picture: every stripe crosses many of its edges.
ShapePoints star() {
    ShapePoints points;
    for (int i = 0; i < PointsPerShape; ++i) {
        const double angle = 2 * std::numbers::pi * i / PointsPerShape;
        const double radius = i % 2 == 0 ? 4900 : 1500;
        points[i] = {static_cast<int>(std::lround(5000 + radius * std::cos(angle))),
                     static_cast<int>(std::lround(5000 + radius * std::sin(angle)))};
    }
    return points;
}

void BM_PolygonStripes(benchmark::State& state) {
    const auto pattern = static_cast<Hatch>(state.range(0));
    const ShapePoints points = star();
    size_t segments = 0;
    for (auto _ : state) {
        const std::vector<StripeSegment> stripes =
            polygonStripes(points, PointsPerShape, pattern, 4, 1);
        segments = stripes.size();
        benchmark::DoNotOptimize(stripes.data());
    }
    state.counters["segments"] = static_cast<double>(segments);
}
BENCHMARK(BM_PolygonStripes)
    ->ArgNames({"pattern"})
    ->Arg(Hatch::SteepRising)
    ->Arg(Hatch::Rising)
    ->Arg(Hatch::Horizontal)
    ->Unit(benchmark::kMillisecond);

// A fill of a box 500 units inside the picture's edges, close stripes.
void BM_AreaStripesBox(benchmark::State& state) {
    const int magnification = static_cast<int>(state.range(0));
    const auto pattern = static_cast<Hatch>(state.range(1));
    const int unitsPerPixel = 10 / magnification;
    const int side = PictureUnits / unitsPerPixel;
    BitRaster outline(side, side);
    const int lo = 500 / unitsPerPixel;
    const int hi = (PictureUnits - 500) / unitsPerPixel;
    for (int i = lo; i <= hi; ++i) {
        outline.setBlack(i, lo);
        outline.setBlack(i, hi);
        outline.setBlack(lo, i);
        outline.setBlack(hi, i);
    }
    AreaStripesLoad load;
    size_t segments = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BitRaster raster = outline;
        state.ResumeTiming();
        const AreaStripes result = areaStripes(raster, {PictureUnits / 2, PictureUnits / 2},
                                               pattern, 4, unitsPerPixel, load);
        if (result.outcome != AreaStripesOutcome::Filled) state.SkipWithError("not filled");
        segments = result.segments.size();
        benchmark::DoNotOptimize(result.segments.data());
    }
    state.counters["raster_bytes"] = static_cast<double>(outline.bytes());
    state.counters["peak_pending"] = static_cast<double>(load.peakPending);
    state.counters["pending_bytes"] = static_cast<double>(load.peakPending * 2 * sizeof(int));
    state.counters["segments"] = static_cast<double>(segments);
    state.counters["segment_bytes"] = static_cast<double>(segments * sizeof(StripeSegment));
}
BENCHMARK(BM_AreaStripesBox)
    ->ArgNames({"x", "pattern"})
    ->Args({1, Hatch::Horizontal})
    ->Args({1, Hatch::Rising})
    ->Args({10, Hatch::Horizontal})
    ->Args({10, Hatch::Rising})
    ->Unit(benchmark::kMillisecond);

} // namespace
