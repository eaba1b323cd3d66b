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

std::string benchFolder() {
    char pattern[] = "/tmp/kreslit-recovery-bench-XXXXXX";
    if (!mkdtemp(pattern)) return "/tmp/kreslit-recovery-bench";
    return std::string(pattern) + "/kreslit";
}

RecoveryDocument document(const Settings& settings, const TexColorTable& colors) {
    RecoveryDocument d;
    d.documentPath = "/home/user/figures/large.tex";
    d.title = "large.tex";
    d.settings = settings;
    d.colors = colors;
    return d;
}

// One change (a shape moved) and everything the window does for recovery after it, the
// snapshot included; the writer drops all but the newest of these.
void BM_HandOverAfterChange(benchmark::State& state) {
    Figure figure;
    fillMixed(figure, static_cast<int>(state.range(0)), {30000, 30000});
    const Settings settings;
    const TexColorTable colors;
    const std::string folder = benchFolder();
    {
        RecoveryWriter writer(folder);
        FigureSnapshot previous = takeSnapshot(figure);
        int step = 0;
        for (auto _ : state) {
            Shape* moved = figure.shapeAt(1 + step++ % figure.shapeCount);
            moved->points[0].x += 10;
            FigureSnapshot snapshot = takeSnapshot(figure, &previous);
            writer.update(1, snapshot, document(settings, colors));
            previous = std::move(snapshot);
        }
        writer.flush(); // after the timed loop
    }
    std::filesystem::remove_all(std::filesystem::path(folder).parent_path());
}
BENCHMARK(BM_HandOverAfterChange)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Only the hand-over, with the snapshot the undo history has taken anyway.
void BM_HandOverOnly(benchmark::State& state) {
    Figure figure;
    fillMixed(figure, static_cast<int>(state.range(0)), {30000, 30000});
    const Settings settings;
    const TexColorTable colors;
    const FigureSnapshot snapshot = takeSnapshot(figure);
    const std::string folder = benchFolder();
    {
        RecoveryWriter writer(folder);
        for (auto _ : state)
            writer.update(1, snapshot, document(settings, colors));
        writer.flush(); // after the timed loop
    }
    std::filesystem::remove_all(std::filesystem::path(folder).parent_path());
}
BENCHMARK(BM_HandOverOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The background write of one figure: rebuilt from the snapshot, written as a document and
// renamed into place, with its info file.
void BM_BackgroundWrite(benchmark::State& state) {
    Figure figure;
    fillMixed(figure, static_cast<int>(state.range(0)), {30000, 30000});
    const Settings settings;
    const TexColorTable colors;
    const FigureSnapshot snapshot = takeSnapshot(figure);
    const std::string folder = benchFolder();
    {
        RecoveryWriter writer(folder);
        for (auto _ : state) {
            writer.update(1, snapshot, document(settings, colors));
            writer.flush();
        }
    }
    std::filesystem::remove_all(std::filesystem::path(folder).parent_path());
}
BENCHMARK(BM_BackgroundWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
