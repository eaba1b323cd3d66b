// Our own share of an EPS/PDF export against the external programs' time, for a figure of
// 1,000 mixed shapes: the export's copy of the figure, the chain with programs that do
// nothing (starting, waiting, checking, widening, copying) and the real chain.
#include "document/write_graph.h"
#include "toolchain/tex_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/stat.h>

namespace {

// Used both by BM_ExportFigureText and by the figure behind exportText, so the chain benchmarks
// export the same 1,000 shapes whose text cost is measured on its own.
constexpr int Shapes = 1000;

// Walks kinds in a cycle of ten and spreads positions over a fixed 8000 × 10000 span. For example,
// i = 5 gives a Text shape at (185, 455) labelled "label 5", and i = 7 gives a Polygon at (259,
// 637) with width 3, line type 1 and paint 3.
void fillMixed(Figure& figure, int n) {
    static const ShapeKind kinds[] = {ShapeKind::Line,    ShapeKind::Rectangle, ShapeKind::Circle,
                                      ShapeKind::Ellipse, ShapeKind::Arrow,     ShapeKind::Text,
                                      ShapeKind::Spline,  ShapeKind::Polygon,   ShapeKind::Dot,
                                      ShapeKind::Polyline};
    // Text is measured at 6 units per character and 12 high, so "label 5" is 42 × 12.
    figure.extents = {10, [](const std::string& s) {
                          return TextSize{static_cast<int>(s.size()) * 6, 12};
                      }};
    for (int i = 0; i < n; ++i) {
        Shape s;
        s.kind = kinds[i % 10];
        s.foreColorName = "Black";
        s.backColorName = "White";
        s.penWidth = static_cast<PenWidth>(i % 4);
        s.penType = static_cast<uint8_t>(i % 3);
        s.paint = static_cast<uint8_t>(i % 4);
        const int x = (i * 37) % 8000, y = (i * 91) % 10000;
        s.pointCount = 4;
        s.points[0] = {x, y};
        s.points[1] = {x + 400, y + 200};
        s.points[2] = s.kind == ShapeKind::Text ? Point{2, 0} : Point{x + 100, y + 300};
        s.points[3] = s.kind == ShapeKind::Text ? Point{0, 0} : Point{x, y + 150};
        // Points past the four in use repeat point 0 for a polygon and point 3 for every other
        // kind.
        for (int k = 4; k < PointsPerShape; ++k)
            s.points[k] = s.points[s.kind == ShapeKind::Polygon ? 0 : 3];
        if (s.kind == ShapeKind::Text) s.text = "label " + std::to_string(i);
        figure.insertCopy(figure.shapeCount + 1, s);
    }
}

// Built once per process on the first call, then returned by copy, so only the first benchmark
// that asks pays for building the figure.
std::string exportText() {
    static const std::string text = [] {
        Settings settings;
        TexColorTable colors;
        Figure figure;
        fillMixed(figure, Shapes);
        return figureTextForExport(figure, documentWriterContext(settings, colors));
    }();
    return text;
}

// The writer context is rebuilt inside the loop, so its cost counts with the text.
void BM_ExportFigureText(benchmark::State& state) {
    Settings settings;
    TexColorTable colors;
    Figure figure;
    fillMixed(figure, Shapes);
    for (auto _ : state) {
        const std::string text =
            figureTextForExport(figure, documentWriterContext(settings, colors));
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ExportFigureText)->Unit(benchmark::kMillisecond);

// Writes a shell script with its shebang line and marks it executable (0755), so the export can
// start it by path.
void script(const QString& path, const QByteArray& body) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n" + body);
    file.close();
    ::chmod(path.toLocal8Bit().constData(), 0755);
}

// The whole chain to a PDF on disk with programs that only write their outputs: what
// remains is our share (files, processes, waiting, widening, copying) and four starts of
// a shell script.
void BM_ExportChainWithInstantPrograms(benchmark::State& state) {
    QTemporaryDir dir;
    const QString d = dir.path();
    // The uplatex script writes a fixed-name DVI file into whatever directory it is started in.
    script(d + "/uplatex", "echo dvi > _kresl001.dvi\n");
    // The dvipdfmx script shifts arguments until "$1" is -o, so "$2" is then the output path.
    script(d + "/dvipdfmx", "while [ \"$1\" != -o ]; do shift; done\necho pdf > \"$2\"\n");
    // The gs script takes the path from -sOutputFile= and writes a header with a 0 0 100 100
    // bounding box; in printf, %% prints a single %.
    script(d + "/gs", "for a; do case $a in -sOutputFile=*) out=${a#-sOutputFile=};; esac; done\n"
                      "printf '%%!PS\\n%%%%BoundingBox: 0 0 100 100\\n' > \"$out\"\n");
    Settings settings;
    settings.texCompiler = (d + "/uplatex").toStdString();
    settings.dviToPdfProgram = (d + "/dvipdfmx").toStdString();
    settings.ghostscript = (d + "/gs").toStdString();
    const TexExportRequest request{settings, exportText(), ExportFormat::Pdf,
                                   (d + "/out.pdf").toStdString()};
    // A failed run records its message and stops the benchmark, but the loop still finishes.
    for (auto _ : state) {
        const ToolResult result = runExportAndWait(request);
        if (result.outcome != ToolOutcome::Succeeded)
            state.SkipWithError(result.message.toUtf8().constData());
    }
}
// Real time, because the work is done by child processes while this thread waits.
BENCHMARK(BM_ExportChainWithInstantPrograms)->Unit(benchmark::kMillisecond)->UseRealTime();

// The real chain: uplatex, dvipdfmx and Ghostscript twice.
void BM_ExportRealChain(benchmark::State& state) {
    // Skips with an error when uplatex cannot be found on the search path.
    if (QStandardPaths::findExecutable("uplatex").isEmpty()) {
        state.SkipWithError("uplatex is not installed");
        return;
    }
    QTemporaryDir dir;
    Settings settings;
    settings.compileDelay = 1200; // a minute
    // Arg 0 asks for EPS and any other value for PDF. Both write to the same "out" path.
    const TexExportRequest request{settings, exportText(),
                                   state.range(0) ? ExportFormat::Pdf : ExportFormat::Eps,
                                   (dir.path() + "/out").toStdString()};
    for (auto _ : state) {
        const ToolResult result = runExportAndWait(request);
        if (result.outcome != ToolOutcome::Succeeded)
            state.SkipWithError(result.message.toUtf8().constData());
    }
}
BENCHMARK(BM_ExportRealChain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The application object exists for the whole run, before any benchmark starts.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
