// Writing and reading documents of many mixed shapes, and of 10,000 dashed and dotted
// polylines: both must grow linearly. The writer's throughput is what a save writes (its
// pieces, as they go to the file); the reader's is a read of the file, decoding included.
#include "document/reader.h"
#include "document/text_encoding.h"
#include "document/unencodable_characters.h"
#include "document/write_graph.h"
#include "document/writer.h"
#include "mixed_figure.h"
#include "polyline_figure.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

TextMeasure fixedMeasure() {
    return [](const std::string& s) { return TextSize{static_cast<int>(s.size()) * 6, 12}; };
}

void BM_WriteDocument(benchmark::State& state) {
    Settings settings;
    TexColorTable colors;
    Figure figure;
    fillMixed(figure, static_cast<int>(state.range(0)), {20000, 20000});
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = documentText(figure, {settings, colors});
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ReadDocument(benchmark::State& state) {
    Settings settings;
    TexColorTable colors;
    Figure source;
    fillMixed(source, static_cast<int>(state.range(0)), {20000, 20000});
    const std::string text = documentText(source, {settings, colors});
    for (auto _ : state) {
        Figure figure;
        figure.extents = {10, fixedMeasure()};
        ColorProblems problems;
        readDocumentText(text, figure, colors, problems, {false, 10, fixedMeasure()});
        benchmark::DoNotOptimize(figure.shapeCount);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

enum BenchFigure { Mixed, DashedPolylines };

void fillBenchFigure(Figure& figure, int which) {
    if (which == Mixed)
        fillMixed(figure, 10000, {20000, 20000});
    else
        fillPolylines(figure, 10000, 2024, {PenType::Dashed, PenType::Dotted});
}

void nameFigure(benchmark::State& state) {
    state.SetLabel(state.range(0) == Mixed ? "10,000 mixed shapes"
                                           : "10,000 dashed and dotted polylines");
}

// The bytes a save writes, piece by piece as they go to the file (in Shift_JIS, the
// default), without the file itself.
void BM_WriterThroughput(benchmark::State& state) {
    Settings settings;
    TexColorTable colors;
    Figure figure;
    fillBenchFigure(figure, static_cast<int>(state.range(0)));
    const WriterContext context = documentWriterContext(settings, colors);
    size_t bytes = 0;
    for (auto _ : state) {
        const FilePieces next = documentFilePieces(figure, context, false);
        bytes = 0;
        for (std::string_view piece; !(piece = next()).empty();)
            bytes += piece.size();
        benchmark::DoNotOptimize(bytes);
    }
    nameFigure(state);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_WriterThroughput)->Arg(Mixed)->Arg(DashedPolylines)->Unit(benchmark::kMillisecond);

// A read of the document file, as an open does: the file, its decoding and the figure.
void BM_ReaderThroughput(benchmark::State& state) {
    Settings settings;
    TexColorTable colors;
    Figure source;
    fillBenchFigure(source, static_cast<int>(state.range(0)));
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("kreslit-read-bench-" + std::to_string(getpid()) + ".tex"))
                                 .string();
    writeDocument(path, source, documentWriterContext(settings, colors));
    for (auto _ : state) {
        Figure figure;
        figure.extents = {10, fixedMeasure()};
        TexColorTable table;
        ColorProblems problems;
        readDocument(path, figure, table, problems, {false, 10, fixedMeasure()});
        benchmark::DoNotOptimize(figure.shapeCount);
    }
    const auto bytes = std::filesystem::file_size(path);
    std::filesystem::remove(path);
    nameFigure(state);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_ReaderThroughput)->Arg(Mixed)->Arg(DashedPolylines)->Unit(benchmark::kMillisecond);

// Long paths through the path buffer: splines of 99 control points, solid and dashed,
// and function graphs of every type with parts outside their domain.
void BM_WriteCurves(benchmark::State& state) {
    Settings settings;
    TexColorTable colors;
    Figure figure;
    for (int i = 0; i < 10; ++i) {
        Shape s;
        s.kind = ShapeKind::Spline;
        s.foreColorName = "Black";
        s.backColorName = "White";
        s.penWidth = PenWidth::Thin;
        s.penType = static_cast<uint8_t>(i % 2 == 0 ? PenType::Solid : PenType::Dashed);
        s.paint = Paint::None;
        s.pointCount = PointsPerShape - 1;
        for (int k = 0; k < s.pointCount; ++k)
            s.points[k] = {200 * k, 1000 * i + (k % 2) * 300 + (k % 7) * 20};
        figure.insertCopy(figure.shapeCount + 1, s);
    }
    const char* const definitions[][2] = {{"0", "sin(x)"},
                                          {"0", "1/x"},
                                          {"2", "cos(t)///sin(2*t)///0///2pi"},
                                          {"3", "///1+cos(t)///0///2pi"},
                                          {"4", "///x^2+y^2=4///0///10"}};
    for (const auto& d : definitions) {
        Shape g;
        g.kind = ShapeKind::Function;
        g.foreColorName = "Black";
        g.backColorName = "White";
        g.penWidth = PenWidth::Thin;
        g.penType = PenType::Solid;
        g.paint = Paint::None;
        g.pointCount = 9;
        g.points[0] = {0, 0};
        g.points[1] = {4000, 4000};
        g.points[2] = {2000, 2000};
        g.points[3] = {2400, 2000};
        g.points[4] = {2000, 1600};
        g.points[5] = {400, 0}; // a narrower domain: parts outside it too
        g.points[6] = {3600, 4000};
        g.points[7] = {0, 3};
        g.points[8] = {0, std::stoi(d[0])};
        g.text = d[1];
        figure.insertCopy(figure.shapeCount + 1, g);
    }
    const WriterContext context = documentWriterContext(settings, colors);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = documentText(figure, context);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteCurves)->Unit(benchmark::kMillisecond);

// What a Shift_JIS save adds: the search for characters it cannot hold, then the
// conversion, with Japanese labels (every character beyond ASCII is looked up).
void BM_ShiftJisSave(benchmark::State& state) {
    Settings settings;
    TexColorTable colors;
    Figure figure;
    fillMixed(figure, static_cast<int>(state.range(0)), {20000, 20000});
    for (int i = 1; i <= figure.shapeCount; ++i)
        if (figure.shapeAt(i)->kind == ShapeKind::Text)
            figure.shapeAt(i)->text = "図形の説明 " + std::to_string(i) + " ～ 番号①";
    const std::string text = documentText(figure, {settings, colors});
    for (auto _ : state) {
        benchmark::DoNotOptimize(charactersShiftJisCannotHold(figure).size());
        benchmark::DoNotOptimize(encodeDocumentText(text, false).size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ShiftJisSave)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// The largest shapes a document can hold, each with the line type that costs most: every
// one must be written in bounded time and size, however far its coordinates reach.
void BM_WriteLargestShapes(benchmark::State& state) {
    Settings settings;
    TexColorTable colors;
    Figure figure;
    figure.extents = {10, fixedMeasure()};
    const int L = CoordinateLimit;
    auto add = [&](ShapeKind kind, int type, std::initializer_list<Point> points) {
        Shape s;
        s.kind = kind;
        s.foreColorName = "Black";
        s.backColorName = "White";
        s.penWidth = PenWidth::Thin;
        s.penType = static_cast<uint8_t>(type);
        s.paint = Paint::None;
        for (Point p : points)
            s.points[s.pointCount++] = p;
        figure.insertCopy(figure.shapeCount + 1, s);
    };
    add(ShapeKind::Line, PenType::DashDotDot, {{-L, -L}, {L, L}});
    add(ShapeKind::Circle, PenType::Dotted, {{0, 0}, {L, 0}, {0, 0}, {0, 0}});
    add(ShapeKind::Ellipse, PenType::DashDot, {{0, 0}, {L, L / 2}, {L, 0}, {0, L}});
    // The circle just below the dash limit: sampled and cut into ten thousand dots.
    add(ShapeKind::Circle, PenType::Dotted, {{0, 0}, {70000, 0}, {0, 0}, {0, 0}});
    Shape zigzag;
    zigzag.kind = ShapeKind::Spline;
    zigzag.penType = PenType::Dashed;
    zigzag.foreColorName = "Black";
    zigzag.backColorName = "White";
    for (int k = 0; k < PointsPerShape; ++k)
        zigzag.points[k] = {k % 2 ? L : -L, k % 4 < 2 ? L : -L};
    zigzag.pointCount = PointsPerShape;
    figure.insertCopy(figure.shapeCount + 1, zigzag);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = documentText(figure, {settings, colors});
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteLargestShapes)->Unit(benchmark::kMillisecond);

} // namespace
