// Random figures of every kind, line type, width, paint and colour, written under every
// output setting, compared byte for byte with the documents the writer has always
// produced (tests/data/writer_corpus.tex). Any change to the bytes the writer puts out
// shows here; set KRESLIT_WRITE_CORPUS to a file name to write the corpus anew.
#include "../seeded_draw.h"
#include "document/safe_file.h"
#include "document/write_graph.h"
#include "document/writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

// Sixteen kinds, including ArrowHead, Function, OldLine, OldSpline and Stripes, which the
// round-trip test does not draw.
const ShapeKind DrawnKinds[] = {
    ShapeKind::Line,      ShapeKind::Rectangle, ShapeKind::Circle,         ShapeKind::Ellipse,
    ShapeKind::Dot,       ShapeKind::Polygon,   ShapeKind::Arrow,          ShapeKind::ArrowHead,
    ShapeKind::Text,      ShapeKind::Function,  ShapeKind::OldLine,        ShapeKind::Spline,
    ShapeKind::OldSpline, ShapeKind::Polyline,  ShapeKind::RegularPolygon, ShapeKind::Stripes,
};

// Indices come from below(7), so each of the seven names can be drawn.
const char* const ColorNames[] = {"Black", "Red", "Color3", "None", "White", "Color7", "Mystery"};
// Each pair's first string becomes points[8].y through atoi, and its second becomes the shape's
// text.
const char* const Functions[][2] = {{"0", "sin(x)"},
                                    {"0", "1/x"},
                                    {"2", "cos(t)///sin(2*t)///0///2pi"},
                                    {"4", "///x^2+y^2=4///0///10"}};

// Every value comes from draw in turn, so adding, removing or reordering a draw shifts every later
// shape and the stored corpus no longer matches.
Shape randomShape(Draw& draw, ShapeKind kind) {
    Shape s;
    s.kind = kind;
    s.penWidth = static_cast<PenWidth>(draw.below(4));
    s.penType = static_cast<uint8_t>(draw.below(6));
    s.paint = static_cast<uint8_t>(draw.below(4));
    s.foreColorName = ColorNames[draw.below(7)];
    s.backColorName = ColorNames[draw.below(7)];
    // One draw in eight gives a span of 6000, and the rest give 1500, so some shapes spread much
    // wider.
    const int span = draw.below(8) == 0 ? 6000 : 1500;
    s.pointCount = draw.between(2, 8);
    for (int k = 0; k < s.pointCount; ++k)
        s.points[k] = draw.point(span);
    // Closed outlines, so that fills are written too.
    if (draw.below(2) == 0) s.points[s.pointCount - 1] = s.points[0];
    switch (kind) {
    case ShapeKind::Circle:
    case ShapeKind::Ellipse: // centre, radii, then the arc's ends (equal: a full curve)
        s.pointCount = 4;
        // The x offset starts at 1 while the y offset may be 0, so the x radius is never zero.
        s.points[1] = {s.points[0].x + draw.between(1, 2000),
                       s.points[0].y + draw.between(0, 2000)};
        if (draw.below(2) == 0) s.points[3] = s.points[2];
        break;
    case ShapeKind::RegularPolygon:
        s.pointCount = 4;
        s.points[3] = {draw.between(2, 12), 0};
        break;
    case ShapeKind::Text:
        s.pointCount = 4;
        s.points[1] = s.points[0];
        // When x is not shifted, points 0 and 1 stay equal and the text is not turned.
        if (draw.below(2) == 0) s.points[1].x += draw.between(-500, 500); // turned
        s.points[2] = {draw.between(0, 6), 0};
        s.points[3] = {draw.below(2), 0};
        s.text = draw.below(3) == 0 ? "$x^2$ \\LaTeX{} label"
                                    : "label " + std::to_string(draw.below(99));
        break;
    // Nine points at fixed offsets from a drawn origin; for the pair {"2", "cos(t)///..."},
    // points[8] becomes {0, 2}.
    case ShapeKind::Function: {
        const auto& f = Functions[draw.below(4)];
        s.pointCount = 9;
        const Point o = draw.point(2000);
        s.points[0] = o;
        s.points[1] = {o.x + 1600, o.y + 1600};
        s.points[2] = {o.x + 800, o.y + 800};
        s.points[3] = {o.x + 1000, o.y + 800};
        s.points[4] = {o.x + 800, o.y + 600};
        s.points[5] = {o.x + 200, o.y};
        s.points[6] = {o.x + 1400, o.y + 1600};
        s.points[7] = {0, draw.below(10)};
        s.points[8] = {0, std::atoi(f[0])};
        s.text = f[1];
        break;
    }
    default:
        break;
    }
    return s;
}

struct CorpusSettings {
    const char* name;
    void (*apply)(Settings&, WriterContext&);
};

// Each variant changes only the listed fields, leaving defaults elsewhere; its name heads its
// section of the corpus.
const CorpusSettings Variants[] = {
    {"default", [](Settings&, WriterContext&) {}},
    {"colour, LF, offset",
     [](Settings& s, WriterContext& c) {
         s.colorOutput = true;
         s.lineEnd = 0;
         c.offset = {-3, 7};
     }},
    {"colour, xcolor, no definecolor, CR, 5 mm in pt",
     [](Settings& s, WriterContext&) {
         s.colorOutput = true;
         s.useXcolor = true;
         s.useDefineColor = false;
         s.lineEnd = 2;
         s.gridLength = 1;
         s.unitLength = 1;
     }},
    {"WinDviPro, rt specials, 1 cm in cm, odd pens",
     [](Settings& s, WriterContext&) {
         s.winDviPro = true;
         s.useGraphicx = false;
         s.gridLength = 2;
         s.unitLength = 2;
         s.thin = 5;
         s.dashLength = 0.13;
         s.dotGap = 0.031;
         s.darkGray = 0.75;
     }},
    {"typesetting copy in colour",
     [](Settings& s, WriterContext& c) {
         s.colorOutput = true;
         s.useDefineColor = false;
         c.typesettingCopy = true;
     }},
};

std::string corpus() {
    std::string all;
    uint32_t seed = 1;
    for (const CorpusSettings& variant : Variants) {
        Settings settings;
        TexColorTable colors;
        // The context is made first, and apply then changes both the settings and the context.
        WriterContext context = documentWriterContext(settings, colors);
        variant.apply(settings, context);
        Figure figure;
        figure.extents = {10, [](const std::string& s) {
                              return TextSize{static_cast<int>(s.size()) * 6, 12};
                          }};
        // seed++ gives the five variants seeds 1 to 5, so moving a variant changes its shapes as
        // well as its position.
        Draw draw(seed++);
        // Two rounds of 16 kinds give 32 entries, numbered 1 to 32.
        for (int round = 0; round < 2; ++round)
            for (ShapeKind kind : DrawnKinds)
                figure.insertCopy(figure.shapeCount + 1, randomShape(draw, kind));
        // Packs: their members follow each other, and dash patterns run on between them.
        ShapeSet pack;
        // Entries 5, 10, ..., 30 are all within the 32 drawn, and they are joined into one pack.
        for (int n = 1; n <= 6; ++n)
            pack.insert(n * 5);
        figure.packShapes(pack);
        all += std::string("==== ") + variant.name + "\n" + documentText(figure, context);
    }
    return all;
}

TEST(WriterCorpus, EveryKindAndSettingIsWrittenAsBefore) {
    const std::string text = corpus();
    // With the variable set, the new text goes to that file and the comparison is skipped.
    if (const char* out = std::getenv("KRESLIT_WRITE_CORPUS")) {
        std::ofstream(out, std::ios::binary) << text;
        GTEST_SKIP() << "corpus written to " << out;
    }
    const std::string expected = readWholeFile(KRESLIT_TEST_DATA "/writer_corpus.tex");
    // The first difference, with its surroundings, rather than two large texts.
    const size_t common = std::min(text.size(), expected.size());
    const size_t at = static_cast<size_t>(
        std::mismatch(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(common),
                      expected.begin())
            .first -
        text.begin());
    // The window starts 200 bytes before the difference, clamped at 0, and shows 400 bytes; a
    // difference at byte 1000 shows bytes 800 to 1199 of each text. Since from ≤ at ≤ common,
    // substr stays in range for both texts.
    const size_t from = at > 200 ? at - 200 : 0;
    // A text that is a strict prefix of the other gets at == common but unequal sizes, so it still
    // fails.
    EXPECT_TRUE(at == common && text.size() == expected.size())
        << "first difference at byte " << at << "\nwritten:\n"
        << text.substr(from, 400) << "\nexpected:\n"
        << expected.substr(from, 400);
}

} // namespace
