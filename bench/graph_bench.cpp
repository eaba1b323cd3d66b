// Sampling cost of function graphs: evaluations per second and time per graph for the
// document and the screen at two zoom levels.
#include "document/write_graph.h"
#include "graphs/graph_sampler.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds a Function shape over a square of side size. Point 2 is the centre, and points 3 and 4
// lie one unit from it along x and toward smaller y. For example, Sine (10000, 500) gives (5000,
// 5000), (5500, 5000) and (5000, 4500). The domain in points 5 and 6 repeats the box, and the type
// goes in points[8].y.
Shape graph(int type, const std::string& str, int size, int unit) {
    Shape s;
    s.kind = ShapeKind::Function;
    s.pointCount = 9;
    s.penType = PenType::Solid;
    s.points[0] = {0, 0};
    s.points[1] = {size, size};
    s.points[2] = {size / 2, size / 2};
    s.points[3] = {size / 2 + unit, size / 2};
    s.points[4] = {size / 2, size / 2 - unit};
    s.points[5] = s.points[0];
    s.points[6] = s.points[1];
    s.points[7] = {50, 2};
    s.points[8] = {0, type};
    s.text = str;
    return s;
}

// The rate counter multiplies evaluations by the iteration count and divides by the elapsed time,
// giving evaluations per second. "evals" is the count for one graph.
void report(benchmark::State& state, size_t evaluations) {
    state.counters["evals/s"] =
        benchmark::Counter(double(evaluations), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["evals"] = double(evaluations);
}

void documentGraph(benchmark::State& state, const Shape& s) {
    size_t evaluations = 0;
    for (auto _ : state) {
        // Only the last iteration's count is kept; every iteration samples the same shape, so it
        // is expected to repeat.
        DocumentGraph g = documentRuns(s, false);
        evaluations = g.evaluations;
        benchmark::DoNotOptimize(g);
    }
    report(state, evaluations);
}

void screenGraph(benchmark::State& state, const Shape& s, int unitsPerPixel) {
    size_t evaluations = 0;
    for (auto _ : state) {
        // The X1 benchmarks pass 10 units per pixel and X10 passes 1, so X10 samples the same
        // graph across ten times as many pixels.
        ScreenGraph g = screenRuns(s, unitsPerPixel);
        evaluations = g.evaluations;
        benchmark::DoNotOptimize(g);
    }
    report(state, evaluations);
}

const Shape Sine = graph(0, "sin(x)", 10000, 500);
const Shape Circle = graph(2, "cos(t)///sin(t)///0///2pi", 2000, 800);
const Shape ImplicitCircle = graph(4, "///x^2+y^2=1///0///10", 2000, 800);

void BM_SineDocument(benchmark::State& state) {
    documentGraph(state, Sine);
}
void BM_SineScreenX1(benchmark::State& state) {
    screenGraph(state, Sine, 10);
}
void BM_SineScreenX10(benchmark::State& state) {
    screenGraph(state, Sine, 1);
}
void BM_CircleDocument(benchmark::State& state) {
    documentGraph(state, Circle);
}
void BM_CircleScreenX1(benchmark::State& state) {
    screenGraph(state, Circle, 10);
}
void BM_ImplicitCircleDocument(benchmark::State& state) {
    documentGraph(state, ImplicitCircle);
}

// The whole document path: sampling and the tpic specials.
void BM_SineWriteGraph(benchmark::State& state) {
    Settings settings;
    TexColorTable colors;
    Figure figure;
    figure.insertCopy(1, Sine);
    // The context is built once outside the loop, so only writing the text is timed.
    const WriterContext context = documentWriterContext(settings, colors);
    for (auto _ : state)
        benchmark::DoNotOptimize(documentText(figure, context));
}

} // namespace

BENCHMARK(BM_SineDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SineScreenX1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SineScreenX10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CircleDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CircleScreenX1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplicitCircleDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SineWriteGraph)->Unit(benchmark::kMillisecond);
