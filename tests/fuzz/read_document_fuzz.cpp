// libFuzzer entry: any bytes, read as a document text directly and after decoding.
// The reader must neither crash nor leave a record the rest of the editor cannot use.
#include "document/reader.h"
#include "document/text_encoding.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Larger inputs only repeat what small ones reach and slow every run down.
constexpr size_t MaxInput = 64 * 1024;

void check(bool condition) {
    if (!condition) std::abort();
}

void readAndCheck(const std::string& text) {
    const TextMeasure measure = [](const std::string& s) {
        return TextSize{static_cast<int>(s.size()) * 6, 12};
    };
    Figure figure;
    figure.extents = {10, measure};
    TexColorTable colors;
    ColorProblems problems;
    const ReadOutcome outcome =
        readDocumentText(text, figure, colors, problems, {false, 10, measure});

    check(figure.shapeCount == figure.shapes->count());
    int shapes = 0;
    for (int e = 1; e <= figure.shapeCount; ++e) {
        for (const Shape* s = figure.shapeAt(e); s != nullptr; s = s->next) {
            ++shapes;
            check(shapes <= outcome.shapesRead);
            check(s->pointCount >= 1 && s->pointCount <= PointsPerShape);
        }
    }
    check(shapes == outcome.shapesRead);
    check(outcome.complete || (outcome.line >= 1 && !outcome.reason.empty()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > MaxInput) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    readAndCheck(bytes);
    readAndCheck(decodeDocumentBytes(bytes, false));
    decodeDocumentBytes(bytes, true);
    return 0;
}
