// kreslit-cli convert as a user runs it, a process per conversion: its time (wall and CPU:
// the machine may be busy with other work, and a save waits for the disk) and peak memory
// on 10,000 solid polylines next to fig2dev -L eepic turning the same lines (from the same
// seed, as an xfig file) into picture code, and its peak memory on 10,000 dashed and dotted
// polylines, whose document is several times larger than its input.
#include "document/writer.h"
#include "polyline_figure.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int Polylines = 10000;
constexpr uint32_t Seed = 2024;

namespace fs = std::filesystem;

// The files of the benchmarks.
struct Inputs {
    explicit Inputs(const fs::path& d)
        : dir(d), solid(d / "solid.tex"), solidFig(d / "solid.fig"), dashed(d / "dashed.tex") {}
    fs::path dir, solid, solidFig, dashed;
};

void writeInputs(const Inputs& in) {
    Settings settings;
    TexColorTable colors;
    Figure solid, dashed;
    fillPolylines(solid, Polylines, Seed, {PenType::Solid});
    fillPolylines(dashed, Polylines, Seed, {PenType::Dashed, PenType::Dotted});
    writeDocument(in.solid.string(), solid, {settings, colors});
    writeDocument(in.dashed.string(), dashed, {settings, colors});
    std::ofstream(in.solidFig) << polylinesAsFig(Polylines, Seed);
}

const Inputs& inputs() {
    static const Inputs in(fs::temp_directory_path() /
                           ("kreslit-convert-bench-" + std::to_string(getpid())));
    return in;
}

struct Run {
    bool ok = false;
    double seconds = 0;
    double cpuSeconds = 0; // user and system time: what the run costs without the waits
    double peakMB = 0;     // the largest resident size the process reached
};

// Runs a program to its end, its output thrown away.
Run run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    Run r;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        int status = 0;
        struct rusage usage {};
        if (wait4(pid, &status, 0, &usage) == pid) {
            r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            r.peakMB = usage.ru_maxrss / 1024.0;
            auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
            r.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        }
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return r;
}

void runEach(benchmark::State& state, const std::vector<std::string>& argv, const fs::path& input) {
    double peak = 0, cpu = 0;
    for (auto _ : state) {
        const Run r = run(argv);
        if (!r.ok) {
            state.SkipWithError((argv[0] + " failed").c_str());
            return;
        }
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.peakMB);
        cpu += r.cpuSeconds;
    }
    state.counters["cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
    const double inputMB = static_cast<double>(fs::file_size(input)) / (1 << 20);
    state.counters["input_MB"] = inputMB;
    state.counters["peak_MB"] = peak;
    state.counters["peak_over_input_MB"] = peak - inputMB;
}

void BM_ConvertSolidPolylines(benchmark::State& state) {
    const Inputs& in = inputs();
    runEach(
        state,
        {KRESLIT_CLI, "convert", in.solid.string(), (in.dir / "out.tex").string(), "--defaults"},
        in.solid);
}
BENCHMARK(BM_ConvertSolidPolylines)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same lines through fig2dev (Debian's fig2dev package), when it is installed.
void BM_Fig2devEepicSolidPolylines(benchmark::State& state) {
    const Inputs& in = inputs();
    if (std::system("command -v fig2dev >/dev/null 2>&1") != 0) {
        state.SkipWithError("fig2dev is not installed");
        return;
    }
    runEach(state,
            {"fig2dev", "-L", "eepic", in.solidFig.string(), (in.dir / "out.eepic").string()},
            in.solidFig);
}
BENCHMARK(BM_Fig2devEepicSolidPolylines)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ConvertDashedPolylines(benchmark::State& state) {
    const Inputs& in = inputs();
    const fs::path out = in.dir / "out-dashed.tex";
    runEach(state, {KRESLIT_CLI, "convert", in.dashed.string(), out.string(), "--defaults"},
            in.dashed);
    state.counters["output_MB"] = static_cast<double>(fs::file_size(out)) / (1 << 20);
}
BENCHMARK(BM_ConvertDashedPolylines)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// The benchmarks' own process stays small: a child's peak memory, as the kernel reports it,
// counts the memory of the process that started it. So the figures are made by a process
// of their own, this program started again with "--write-inputs DIR".
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write-inputs") {
        writeInputs(Inputs(argv[2]));
        return 0;
    }
    // kreslit-cli measures strings with the canvas font: no display needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const Inputs& in = inputs();
    fs::create_directories(in.dir);
    if (!run({"/proc/self/exe", "--write-inputs", in.dir.string()}).ok) {
        std::fprintf(stderr, "the input figures could not be written\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(in.dir);
}
