// Start-up of the editor's main frame to a shown, exposed window with its first drawing
// window, against a bare QMainWindow shown the same way (offscreen platform).
#include "app/main_frame.h"
#include "window/scripted_prompter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void waitExposed(QWidget& w) {
    QElapsedTimer timer;
    timer.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents(); // the first paint
}

std::string settingsFile() {
    const auto dir = std::filesystem::temp_directory_path() / "kreslit-startup-bench";
    std::filesystem::create_directories(dir);
    return (dir / "kreslit.ini").string();
}

void BM_MainFrameStartup(benchmark::State& state) {
    ScriptedPrompter prompter;
    FrameOptions options;
    options.settingsPath = settingsFile(); // written on the first run, read afterwards
    options.screen = QSize(1280, 1024);
    for (auto _ : state) {
        auto frame = std::make_unique<MainWindow>(options, &prompter);
        frame->show();
        frame->formShow("");
        waitExposed(*frame);
        state.PauseTiming();
        frame.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainFrameStartup)->Unit(benchmark::kMillisecond);

void BM_BareMainWindowStartup(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->resize(900, 650);
        window->show();
        waitExposed(*window);
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareMainWindowStartup)->Unit(benchmark::kMillisecond);

} // namespace
