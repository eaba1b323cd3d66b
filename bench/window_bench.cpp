// A drawing window of the editor's frame (offscreen platform) with the 10,000 mixed shapes:
// the memory its images take at x1 and x10, and a scroll at x10 that brings the image along.
#include "app/main_frame.h"
#include "mixed_figure.h"
#include "window/drawing_window.h"
#include "window/scripted_prompter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

std::string settingsFile() {
    const auto dir = std::filesystem::temp_directory_path() / "kreslit-window-bench";
    std::filesystem::create_directories(dir);
    return (dir / "kreslit.ini").string();
}

struct Window {
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> frame;
    DrawingWindow* form = nullptr;

    explicit Window(int magnification) {
        FrameOptions options;
        options.settingsPath = settingsFile();
        // Room for a view of about 1400 × 900 pixels.
        options.screen = QSize(1600, 1200);
        frame = std::make_unique<MainWindow>(options, &prompter);
        frame->show();
        frame->formShow("");
        QElapsedTimer timer;
        timer.start();
        while (!frame->windowHandle()->isExposed() && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        form = frame->activeDrawingWindow();
        // The frame and the window grown until the view is 1400 × 900 pixels.
        for (int i = 0; i < 5; ++i) {
            const QSize missing = QSize(1400, 900) - form->scrollArea()->viewport()->size();
            if (missing.isNull()) break;
            frame->resize(frame->size() + missing);
            QCoreApplication::processEvents();
        }
        fillMixed(form->editor().figure, 10000, {9600, 9600});
        form->setMagnification(magnification); // measures the strings at its scale
        QCoreApplication::processEvents();
    }
    void counters(benchmark::State& state) const {
        const QSize view = form->scrollArea()->viewport()->size();
        state.counters["viewWidth"] = view.width();
        state.counters["viewHeight"] = view.height();
        state.counters["imagesMB"] = double(form->image().memoryBytes()) / (1024.0 * 1024.0);
    }
};

// A full repaint of the window's view, and the memory of its images.
void windowRepaint(benchmark::State& state) {
    Window w(static_cast<int>(state.range(0)));
    for (auto _ : state)
        w.form->repaintFigureInPlace();
    w.counters(state);
}
BENCHMARK(windowRepaint)->ArgName("x")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// A scroll of 100 pixels across at x10: the image follows and is drawn for the new view.
void windowScroll(benchmark::State& state) {
    Window w(10);
    QScrollBar* h = w.form->scrollArea()->horizontalScrollBar();
    w.form->scrollArea()->verticalScrollBar()->setValue(4000);
    int at = 4000;
    for (auto _ : state) {
        at = at == 4000 ? 4100 : 4000;
        h->setValue(at);
    }
    w.counters(state);
}
BENCHMARK(windowScroll)->Unit(benchmark::kMillisecond);

} // namespace
