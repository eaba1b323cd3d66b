// Right-angle and angle marks are saved as the polylines and arcs they are built as, and a
// saved figure with marks reads back into the same records and writes the same bytes.
#include "document/reader.h"
#include "document/writer.h"
#include "model/angle_marks.h"
#include "writer_fixture.h"

#include <gtest/gtest.h>

namespace {

// Two lines meet at (1000, 1000), and a regular polygon follows. Each mark is built at a cursor
// position and appended. The text is written and read into a fresh figure, the shapes are compared
// field by field, and a second write must match the first byte for byte.
TEST(MarkRoundTrip, MarksReadBackAsBuilt) {
    Settings settings;
    TexColorTable colors;
    // Width is 6 per byte and height 12. Both figures use the same measure so that text extents
    // come out equal.
    const TextMeasure measure = [](const std::string& s) {
        return TextSize{static_cast<int>(s.size()) * 6, 12};
    };
    Figure original;
    original.extents = {10, measure};
    ASSERT_TRUE(original.insertCopy(1, makeShape(ShapeKind::Line, {{1000, 1000}, {2000, 1000}})));
    ASSERT_TRUE(original.insertCopy(2, makeShape(ShapeKind::Line, {{1000, 1000}, {1000, 0}})));
    ASSERT_TRUE(
        original.insertCopy(3, makeShape(ShapeKind::RegularPolygon,
                                         {{3000, 3000}, {3400, 3000}, {3200, 2000}, {5, 0}})));
    // Marks of both kinds, each at the lines' corner and in the pentagon, with a dashed pen.
    const struct {
        ShapeKind tool;
        Point cursor;
    } marks[] = {
        {ShapeKind::RightAngleMark, {1300, 700}}, {ShapeKind::AngleMark, {1300, 700}},
        {ShapeKind::AngleMark, {700, 1300}}, // the outer angle
        {ShapeKind::AngleMark, {3050, 2950}},     {ShapeKind::RightAngleMark, {3350, 2950}},
    };
    for (const auto& m : marks) {
        Shape mark = makeShape(m.tool, {}, PenWidth::Thin, PenType::Dashed);
        mark.points[4].x = 150;
        if (m.tool == ShapeKind::RightAngleMark)
            buildRightAngleMark(mark, original, m.cursor);
        else
            buildAngleMark(mark, original, m.cursor);
        // A positive point count shows that the builder found an angle near the cursor.
        ASSERT_GT(mark.pointCount, 0) << m.cursor.x << "," << m.cursor.y;
        // Inserting at shapeCount + 1 appends after every existing entry.
        ASSERT_TRUE(original.insertCopy(original.shapeCount + 1, mark));
    }
    const std::string first = documentText(original, {settings, colors});
    // The marks are saved as plain POLYLINE and CIRCLE records; no separate mark record is
    // written.
    EXPECT_NE(first.find("% POLYLINE 2 1 3 "), std::string::npos) << first;
    EXPECT_NE(first.find("% CIRCLE 2 1 3 "), std::string::npos) << first;

    Figure copy;
    copy.extents = {10, measure};
    ColorProblems problems;
    // Read with the same UTF-8 setting, extents value and measure as the original, so the
    // recomputed areas can match.
    const ReadOutcome outcome =
        readDocumentText(first, copy, colors, problems, {settings.utf8, 10, measure});
    ASSERT_TRUE(outcome.complete) << outcome.line << ": " << outcome.reason;
    ASSERT_EQ(copy.shapeCount, original.shapeCount);
    for (int i = 1; i <= original.shapeCount; ++i) {
        SCOPED_TRACE(i);
        const Shape& a = *original.shapeAt(i);
        const Shape& b = *copy.shapeAt(i);
        EXPECT_EQ(b.kind, a.kind);
        EXPECT_EQ(b.penWidth, a.penWidth);
        EXPECT_EQ(b.penType, a.penType);
        ASSERT_EQ(b.pointCount, a.pointCount);
        for (int k = 0; k < a.pointCount; ++k) {
            EXPECT_EQ(b.points[k], a.points[k]) << "point " << k;
        }
        // The area box is recomputed on reading, so a match shows the read rebuilt the same
        // bounds.
        EXPECT_EQ(b.areaMin, a.areaMin);
        EXPECT_EQ(b.areaMax, a.areaMax);
    }
    // Writing the read-back figure must reproduce the first text exactly.
    EXPECT_EQ(documentText(copy, {settings, colors}), first);
}

} // namespace
