// Writing and reading documents of many mixed shapes; both must grow linearly.
#include "document/reader.h"
#include "document/text_encoding.h"
#include "document/unencodable_characters.h"
#include "document/write_graph.h"
#include "document/writer.h"

#include <benchmark/benchmark.h>

namespace {

TextMeasure fixedMeasure() {
    return [](const std::string& s) { return TextSize{static_cast<int>(s.size()) * 6, 12}; };
}

void fillMixed(Figure& figure, int n) {
    static const TDrawingTool kinds[] = {dtLine, dtRectangle, dtCircle,  dtEllipse, dtArrow,
                                         dtStr,  dtSpline,    dtPolygon, dtDot,     dtPolyline};
    figure.extents = {10, fixedMeasure()};
    for (int i = 0; i < n; ++i) {
        TTShape s;
        s.Kind = kinds[i % 10];
        s.Fcolorname = "Black";
        s.Bcolorname = "White";
        s.PenWidth = static_cast<TPenWidth>(i % 4);
        s.PenType = static_cast<uint8_t>(i % 3); // solid, dashed, dotted
        s.Paint = static_cast<uint8_t>(i % 4);
        const int x = (i * 37) % 20000, y = (i * 91) % 20000;
        s.PtCount = 4;
        s.Pts[0] = {x, y};
        s.Pts[1] = {x + 400, y + 200};
        s.Pts[2] = s.Kind == dtStr ? TPoint{2, 0} : TPoint{x + 100, y + 300};
        s.Pts[3] = s.Kind == dtStr ? TPoint{0, 0} : TPoint{x, y + 150};
        for (int k = 4; k < PointsPerShape; ++k)
            s.Pts[k] = s.Pts[s.Kind == dtPolygon ? 0 : 3];
        if (s.Kind == dtStr) s.Str = "label " + std::to_string(i);
        figure.insCS(figure.SLn + 1, s);
    }
}

void BM_WriteDocument(benchmark::State& state) {
    Settings settings;
    TexColorTable colors;
    Figure figure;
    fillMixed(figure, static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = DocumentText(figure, {settings, colors});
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
    fillMixed(source, static_cast<int>(state.range(0)));
    const std::string text = DocumentText(source, {settings, colors});
    for (auto _ : state) {
        Figure figure;
        figure.extents = {10, fixedMeasure()};
        ColorProblems problems;
        ReadDocumentText(text, figure, colors, problems, {false, 10, fixedMeasure()});
        benchmark::DoNotOptimize(figure.SLn);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Long paths through the path buffer: splines of 99 control points, solid and dashed,
// and function graphs of every type with parts outside their domain.
void BM_WriteCurves(benchmark::State& state) {
    Settings settings;
    TexColorTable colors;
    Figure figure;
    for (int i = 0; i < 10; ++i) {
        TTShape s;
        s.Kind = dtSpline;
        s.Fcolorname = "Black";
        s.Bcolorname = "White";
        s.PenWidth = pwHOSO;
        s.PenType = static_cast<uint8_t>(i % 2 == 0 ? psSolid : psDash);
        s.Paint = NoPaint;
        s.PtCount = PointsPerShape - 1;
        for (int k = 0; k < s.PtCount; ++k)
            s.Pts[k] = {200 * k, 1000 * i + (k % 2) * 300 + (k % 7) * 20};
        figure.insCS(figure.SLn + 1, s);
    }
    const char* const definitions[][2] = {{"0", "sin(x)"},
                                          {"0", "1/x"},
                                          {"2", "cos(t)///sin(2*t)///0///2pi"},
                                          {"3", "///1+cos(t)///0///2pi"},
                                          {"4", "///x^2+y^2=4///0///10"}};
    for (const auto& d : definitions) {
        TTShape g;
        g.Kind = dtFunc;
        g.Fcolorname = "Black";
        g.Bcolorname = "White";
        g.PenWidth = pwHOSO;
        g.PenType = psSolid;
        g.Paint = NoPaint;
        g.PtCount = 9;
        g.Pts[0] = {0, 0};
        g.Pts[1] = {4000, 4000};
        g.Pts[2] = {2000, 2000};
        g.Pts[3] = {2400, 2000};
        g.Pts[4] = {2000, 1600};
        g.Pts[5] = {400, 0}; // a narrower domain: parts outside it too
        g.Pts[6] = {3600, 4000};
        g.Pts[7] = {0, 3};
        g.Pts[8] = {0, std::stoi(d[0])};
        g.Str = d[1];
        figure.insCS(figure.SLn + 1, g);
    }
    const WriterContext context = documentWriterContext(settings, colors);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = DocumentText(figure, context);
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
    fillMixed(figure, static_cast<int>(state.range(0)));
    for (int i = 1; i <= figure.SLn; ++i)
        if (figure.GSList(i)->Kind == dtStr)
            figure.GSList(i)->Str = "図形の説明 " + std::to_string(i) + " ～ 番号①";
    const std::string text = DocumentText(figure, {settings, colors});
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
    auto add = [&](TDrawingTool kind, int type, std::initializer_list<TPoint> points) {
        TTShape s;
        s.Kind = kind;
        s.Fcolorname = "Black";
        s.Bcolorname = "White";
        s.PenWidth = pwHOSO;
        s.PenType = static_cast<uint8_t>(type);
        s.Paint = NoPaint;
        for (TPoint p : points)
            s.Pts[s.PtCount++] = p;
        figure.insCS(figure.SLn + 1, s);
    };
    add(dtLine, psDashDotDot, {{-L, -L}, {L, L}});
    add(dtCircle, psDot, {{0, 0}, {L, 0}, {0, 0}, {0, 0}});
    add(dtEllipse, psDashDot, {{0, 0}, {L, L / 2}, {L, 0}, {0, L}});
    // The circle just below the dash limit: sampled and cut into ten thousand dots.
    add(dtCircle, psDot, {{0, 0}, {70000, 0}, {0, 0}, {0, 0}});
    TTShape zigzag;
    zigzag.Kind = dtSpline;
    zigzag.PenType = psDash;
    zigzag.Fcolorname = "Black";
    zigzag.Bcolorname = "White";
    for (int k = 0; k < PointsPerShape; ++k)
        zigzag.Pts[k] = {k % 2 ? L : -L, k % 4 < 2 ? L : -L};
    zigzag.PtCount = PointsPerShape;
    figure.insCS(figure.SLn + 1, zigzag);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = DocumentText(figure, {settings, colors});
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteLargestShapes)->Unit(benchmark::kMillisecond);

} // namespace
