// Recovery files on a large figure: what a change costs the editing thread (the snapshot
// taken after it, the document's settings copied and both handed to the writer) and how long
// the writer's thread then takes to write the file.
#include "mixed_figure.h"
#include "model/figure_snapshot.h"
#include "recovery/recovery_writer.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include <stdlib.h>

namespace {

// A mixed figure of the run's size, the document around it, and a recovery folder of its
// own that goes when the run ends.
struct RecoveryRun {
    explicit RecoveryRun(const benchmark::State& state) {
        fillMixed(figure, static_cast<int>(state.range(0)), {30000, 30000});
        document.documentPath = "/home/user/figures/large.tex";
        document.title = "large.tex";
        char pattern[] = "/tmp/kreslit-recovery-bench-XXXXXX";
        root = mkdtemp(pattern) ? pattern : "/tmp/kreslit-recovery-bench";
    }
    ~RecoveryRun() { std::filesystem::remove_all(root); }
    std::string folder() const { return root + "/kreslit"; }

    Figure figure;
    RecoveryDocument document;
    std::string root;
};

// One change (a shape moved) and everything the window does for recovery after it, the
// snapshot included; the writer drops all but the newest of these.
void BM_HandOverAfterChange(benchmark::State& state) {
    RecoveryRun run(state);
    Figure& figure = run.figure;
    {
        RecoveryWriter writer(run.folder());
        FigureSnapshot previous = takeSnapshot(figure);
        int step = 0;
        for (auto _ : state) {
            Shape* moved = figure.shapeAt(1 + step++ % figure.shapeCount);
            moved->points[0].x += 10;
            FigureSnapshot snapshot = takeSnapshot(figure, &previous);
            writer.update(1, snapshot, run.document);
            previous = std::move(snapshot);
        }
        writer.flush(); // after the timed loop
    }
}
BENCHMARK(BM_HandOverAfterChange)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Only the hand-over, with the snapshot the undo history has taken anyway.
void BM_HandOverOnly(benchmark::State& state) {
    RecoveryRun run(state);
    const FigureSnapshot snapshot = takeSnapshot(run.figure);
    {
        RecoveryWriter writer(run.folder());
        for (auto _ : state)
            writer.update(1, snapshot, run.document);
        writer.flush(); // after the timed loop
    }
}
BENCHMARK(BM_HandOverOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The background write of one figure: rebuilt from the snapshot, written as a document and
// renamed into place, with its info file.
void BM_BackgroundWrite(benchmark::State& state) {
    RecoveryRun run(state);
    const FigureSnapshot snapshot = takeSnapshot(run.figure);
    {
        RecoveryWriter writer(run.folder());
        for (auto _ : state) {
            writer.update(1, snapshot, run.document);
            writer.flush();
        }
    }
}
BENCHMARK(BM_BackgroundWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
