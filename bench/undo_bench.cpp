// The undo history under load: what settling costs after every input on a large figure (no
// change, and a shape moved), taking and restoring a snapshot, and the memory of many steps.
#include "editing/undo_history.h"
#include "mixed_figure.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr Point Span{20000, 20000};

void moveShape(Figure& figure, int i, int by) {
    Shape* s = figure.shapeAt(i);
    for (int k = 0; k < s->pointCount; ++k)
        s->points[k].x += by;
}

// An input that changed nothing: one comparison of the figure with the current step.
void BM_SettleUnchanged(benchmark::State& state) {
    Figure figure;
    fillMixed(figure, static_cast<int>(state.range(0)), Span);
    UndoHistory history;
    history.reset(figure);
    for (auto _ : state)
        benchmark::DoNotOptimize(history.record(figure));
}
BENCHMARK(BM_SettleUnchanged)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// An input that moved one shape: the comparison, then a step sharing every other chain.
void BM_SettleAfterMove(benchmark::State& state) {
    Figure figure;
    const int n = static_cast<int>(state.range(0));
    fillMixed(figure, n, Span);
    UndoHistory history;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (i % 1000 == 0) history.reset(figure); // keeps the history's memory bounded
        moveShape(figure, 1 + (i * 7919) % n, 10);
        ++i;
        state.ResumeTiming();
        benchmark::DoNotOptimize(history.record(figure));
    }
}
BENCHMARK(BM_SettleAfterMove)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The first snapshot of a window's figure, nothing to share with.
void BM_TakeSnapshot(benchmark::State& state) {
    Figure figure;
    fillMixed(figure, static_cast<int>(state.range(0)), Span);
    for (auto _ : state)
        benchmark::DoNotOptimize(takeSnapshot(figure));
}
BENCHMARK(BM_TakeSnapshot)->Arg(10000)->Unit(benchmark::kMillisecond);

// Undo: the figure rebuilt from a step.
void BM_RestoreSnapshot(benchmark::State& state) {
    Figure figure;
    fillMixed(figure, static_cast<int>(state.range(0)), Span);
    const FigureSnapshot snapshot = takeSnapshot(figure);
    for (auto _ : state)
        restoreSnapshot(figure, snapshot);
}
BENCHMARK(BM_RestoreSnapshot)->Arg(10000)->Unit(benchmark::kMillisecond);

// The heap a history of range(1) steps holds on a figure of range(0) shapes, each step one
// shape moved; reported in MB.
void BM_HistoryMemory(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int steps = static_cast<int>(state.range(1));
    double megabytes = 0;
    for (auto _ : state) {
        Figure figure;
        fillMixed(figure, n, Span);
        const size_t before = mallinfo2().uordblks;
        {
            UndoHistory history;
            history.reset(figure);
            for (int s = 0; s < steps; ++s) {
                moveShape(figure, 1 + (s * 7919) % n, 10);
                history.record(figure);
            }
            megabytes = double(mallinfo2().uordblks - before) / (1024 * 1024);
            benchmark::DoNotOptimize(history.stepCount());
        }
    }
    state.counters["MB"] = megabytes;
}
BENCHMARK(BM_HistoryMemory)->Args({1000, 1000})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
