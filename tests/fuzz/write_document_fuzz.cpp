// libFuzzer entry for the writer: any bytes read as a document, the figure written again
// (graphs included), and that document read back. Writing must neither crash nor run
// unbounded, and what it writes must read back whole, with every shape.
#include "document/reader.h"
#include "document/write_graph.h"
#include "document/writer.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Larger inputs only repeat what small ones reach and slow every run down.
constexpr size_t MaxInput = 16 * 1024;

void check(bool condition) {
    if (!condition) std::abort();
}

int shapeCount(Figure& figure) {
    int n = 0;
    for (int e = 1; e <= figure.shapeCount; ++e)
        for (const Shape* s = figure.shapeAt(e); s != nullptr; s = s->next)
            ++n;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > MaxInput) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TextMeasure measure = [](const std::string& s) {
        return TextSize{static_cast<int>(s.size()) * 6, 12};
    };
    Figure figure;
    figure.extents = {10, measure};
    TexColorTable colors;
    ColorProblems problems;
    readDocumentText(text, figure, colors, problems, {true, 10, measure});

    Settings settings;
    settings.utf8 = true;
    settings.colorOutput = size % 2 == 1; // both kinds of output from the same inputs
    const std::string written = documentText(figure, documentWriterContext(settings, colors));
    const int shapes = shapeCount(figure); // after writing: regular polygons became polygons

    Figure back;
    back.extents = {10, measure};
    const ReadOutcome outcome =
        readDocumentText(written, back, colors, problems, {true, 10, measure});
    check(outcome.complete);
    check(shapeCount(back) == shapes);
    return 0;
}
