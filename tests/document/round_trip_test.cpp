// Every document the writer produces reads back into the same figure, and
// writing that figure again gives the same bytes.
#include "document/reader.h"
#include "document/writer.h"
#include "writer_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Measures text as 6 units per byte wide and 12 high, so text sizes never depend on a font;
// "turned" (6 bytes) gives 36 by 12, and the UTF-8 label is counted in bytes, not characters.
TextMeasure fixedMeasure() {
    return [](const std::string& s) { return TextSize{static_cast<int>(s.size()) * 6, 12}; };
}

// Writing and reading share one settings object and one colour table, so the reader sees the user
// colour that fillEveryKind defines and the encoding the writer used.
class RoundTrip : public ::testing::Test {
  protected:
    Settings settings;
    // fillEveryKind defines user colour 1 here, and read() passes this same table to the reader,
    // which is how the name Mint is resolved on the way back.
    TexColorTable colors;

    std::string write(Figure& figure) { return documentText(figure, {settings, colors}); }

    void read(const std::string& text, Figure& figure) {
        // The copy gets the same extents that fillEveryKind gives the original, so sizes the
        // reader derives for text match those of the original.
        figure.extents = {10, fixedMeasure()};
        ColorProblems problems;
        // settings.utf8 is passed again so the reader decodes text with the same encoding the
        // writer chose.
        const ReadOutcome outcome =
            readDocumentText(text, figure, colors, problems, {settings.utf8, 10, fixedMeasure()});
        // On failure the message carries the reader's line and reason.
        ASSERT_TRUE(outcome.complete) << outcome.line << ": " << outcome.reason;
        // Every colour name written must be known when read back, including the user colour Mint
        // and Dandelion, which this table never defines.
        EXPECT_TRUE(problems.empty());
    }

    // Fills a figure with every kind the editor stores, a pack and user colours.
    void fillEveryKind(Figure& figure) {
        figure.extents = {10, fixedMeasure()};
        // Both circles share centre and radius point; the first has different arc ends, and the
        // second has equal ends, so both an arc and a full curve are covered.
        const Shape shapes[] = {
            makeShape(ShapeKind::Line, {{200, 400}, {600, 400}, {0, 0}, {100, 900}},
                      PenWidth::VeryThick, PenType::Dashed),
            makeShape(ShapeKind::Rectangle, {{300, 200}, {100, 100}}, PenWidth::Thick,
                      PenType::Dotted, Paint::Light),
            makeShape(ShapeKind::Circle, {{400, 400}, {500, 400}, {450, 300}, {300, 450}},
                      PenWidth::Thin, PenType::DashDot),
            makeShape(ShapeKind::Circle, {{400, 400}, {500, 400}, {0, 0}, {0, 0}}, PenWidth::Thin,
                      PenType::Solid, Paint::Dark),
            makeShape(ShapeKind::Ellipse, {{1000, 1000}, {1200, 1100}, {1300, 1000}, {1000, 700}},
                      PenWidth::VeryThin, PenType::DashDotDot),
            makeShape(ShapeKind::Dot, {{10, 10}, {20, 30}, {40, 50}}),
            makeShape(ShapeKind::Polygon, {{0, 0}, {400, 0}, {200, 300}}, PenWidth::Thin,
                      PenType::Invisible, Paint::White),
            makeShape(ShapeKind::Arrow, {{0, 0}, {400, 400}, {400, 0}, {800, 0}}),
            makeShape(ShapeKind::Text, {{1000, 900}, {1000, 1000}, {1, 0}, {1, 0}}, PenWidth::Thin,
                      PenType::Solid, Paint::None, "図形 $x^2$"),
            makeShape(ShapeKind::Text, {{900, 1000}, {1000, 1000}, {5, 0}, {0, 0}}, PenWidth::Thin,
                      PenType::Solid, Paint::None, "turned"),
            makeShape(ShapeKind::Spline, {{0, 0}, {500, 800}, {1000, 0}, {1500, 800}},
                      PenWidth::Thin, PenType::Dotted),
            makeShape(ShapeKind::Polyline, {{0, 0}, {300, 300}, {600, 0}}, PenWidth::Thick,
                      PenType::Dashed),
            makeShape(ShapeKind::RegularPolygon, {{0, 0}, {200, 0}, {100, 100}, {6, 0}},
                      PenWidth::Thin, PenType::Solid, Paint::Dark),
        };
        // Entries are numbered from 1, so inserting at shapeCount + 1 appends.
        for (const Shape& s : shapes)
            ASSERT_TRUE(figure.insertCopy(figure.shapeCount + 1, s));

        // A pack: a box with an attached arrow head.
        Shape head = makeShape(ShapeKind::Rectangle, {{2000, 2000}, {2400, 2300}});
        // The arrow head hangs off the box through next; the test later walks these chains member
        // by member, so the pack must read back as one entry with two members.
        head.next = new Shape(makeShape(ShapeKind::ArrowHead, {{1800, 1800}, {2000, 2000}}));
        ASSERT_TRUE(figure.insertCopy(figure.shapeCount + 1, head));

        // User colours, foreground and background.
        colors.userColor(1).name = "Mint";
        // Only c, y and k are set; m keeps whatever userColor(1) already holds.
        colors.userColor(1).c = 0.76;
        colors.userColor(1).y = 0.45;
        colors.userColor(1).k = 0.3;
        Shape coloured = makeShape(ShapeKind::Rectangle, {{0, 3000}, {400, 3400}}, PenWidth::Thin,
                                   PenType::Solid, Paint::Dark);
        coloured.backColorName = "Mint";
        ASSERT_TRUE(figure.insertCopy(figure.shapeCount + 1, coloured));
        // coloured is reused for a second entry whose foreground is the user colour and whose
        // background is a name the test never defines.
        coloured.foreColorName = "Mint";
        coloured.backColorName = "Dandelion";
        ASSERT_TRUE(figure.insertCopy(figure.shapeCount + 1, coloured));
    }
};

// Points are compared only up to a's pointCount, after the counts themselves are checked;
// SCOPED_TRACE labels each failure with the entry number and kind name.
void expectSameShape(const Shape& a, const Shape& b, int entry) {
    SCOPED_TRACE("entry " + std::to_string(entry) + " kind " + KindNames[a.kind]);
    EXPECT_EQ(b.kind, a.kind);
    EXPECT_EQ(b.penWidth, a.penWidth);
    EXPECT_EQ(b.penType, a.penType);
    EXPECT_EQ(b.paint, a.paint);
    EXPECT_EQ(b.foreColorName, a.foreColorName);
    EXPECT_EQ(b.backColorName, a.backColorName);
    EXPECT_EQ(b.pointCount, a.pointCount);
    for (int i = 0; i < a.pointCount; ++i)
        EXPECT_EQ(b.points[i], a.points[i]) << "point " << i;
    EXPECT_EQ(b.text, a.text);
}

} // namespace

TEST_F(RoundTrip, EveryKindAndPackReadsBackAndWritesTheSameBytes) {
    Figure original;
    fillEveryKind(original);
    const std::string first = write(original);

    Figure copy;
    read(first, copy);
    // The counts must match before entries are looked up by number in both figures.
    ASSERT_EQ(copy.shapeCount, original.shapeCount);
    for (int i = 1; i <= original.shapeCount; ++i) {
        const Shape* a = original.shapeAt(i);
        const Shape* b = copy.shapeAt(i);
        // Both chains are walked in step; if one is longer, the loop stops with the other pointer
        // still non-null, and the checks after it catch that.
        for (; a != nullptr && b != nullptr; a = a->next, b = b->next)
            expectSameShape(*a, *b, i);
        EXPECT_EQ(a, nullptr);
        EXPECT_EQ(b, nullptr);
    }
    // Writing the read-back figure must reproduce the first document byte for byte.
    EXPECT_EQ(write(copy), first);
}

TEST_F(RoundTrip, EveryOutputSettingWritesStableBytes) {
    // Across the three cases, unit, grid and lineEnd each take the values 0, 1 and 2 once, and
    // every flag is both on and off at least once.
    const struct {
        int unit, grid, crlf;
        bool colour, xcolor, utf8, graphicx, define;
    } cases[] = {
        {0, 0, 1, false, false, false, true, true},
        {1, 1, 0, true, false, true, false, true},
        {2, 2, 2, true, true, false, true, false},
    };
    // The fixture's settings persist from one case to the next, so each case sets all eight fields
    // to keep earlier cases from leaking into it.
    for (const auto& c : cases) {
        settings.unitLength = c.unit;
        settings.gridLength = c.grid;
        settings.lineEnd = c.crlf;
        settings.colorOutput = c.colour;
        settings.useXcolor = c.xcolor;
        settings.utf8 = c.utf8;
        settings.useGraphicx = c.graphicx;
        settings.useDefineColor = c.define;
        Figure original;
        fillEveryKind(original);
        const std::string first = write(original);
        Figure copy;
        read(first, copy);
        // Only byte stability is checked here; shape equality is covered by the test above.
        EXPECT_EQ(write(copy), first) << "unit " << c.unit << " grid " << c.grid;
    }
}
