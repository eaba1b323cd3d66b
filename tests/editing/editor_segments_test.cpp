// The segment commands, the conversion in place and the crossing points of the editor core,
// with a fake view and frame: which selections they act on, what joins the list and where,
// the document being modified, the snaps reaching the crossings, and saved figures reading
// back the same.
#include "../shape_with_points.h"
#include "document/reader.h"
#include "document/write_graph.h"
#include "document/writer.h"
#include "editing/editor.h"
#include "fake_editor_surroundings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Fixture with one editor over a fake view and frame, plus the settings and colour table the
// writer needs; loops inside one test reuse it, so each case resets what it reads.
class SegmentCommandsTest : public testing::Test {
  protected:
    // Appends at shapeCount + 1, so shapes are numbered 1, 2, ... in the order added; a failed
    // insert stops only this helper, not the calling test.
    void add(const Shape& s) {
        Figure& f = editor.figure;
        ASSERT_TRUE(f.insertCopy(f.shapeCount + 1, s));
    }
    // Select state with these shapes selected, the highest current.
    void selectOnly(std::initializer_list<int> numbers) {
        Figure& f = editor.figure;
        // Enters the select state first, then overwrites its selection; the last number listed
        // ends up current, and an empty list leaves current as it was.
        editor.changeMode(ModeEvent::Select);
        f.selection.clear();
        for (int n : numbers) {
            f.selection.insert(n);
            f.current = n;
        }
        // Recomputes selectionMin and selectionMax from the new selection; the arc and conversion
        // tests read these.
        f.updateSelectionArea();
    }
    std::vector<const Shape*> chain(int n) {
        std::vector<const Shape*> out;
        // Follows next from the head at position n, so index 0 is the shape itself and later
        // entries are the members packed behind it.
        for (const Shape* s = editor.figure.shapeAt(n); s != nullptr; s = s->next)
            out.push_back(s);
        return out;
    }
    std::string document(Figure& f) {
        return documentText(f, documentWriterContext(settings, colors));
    }

    FakeView view;
    FakeFrame frame;
    // Members are built in declaration order, so view and frame must stay above editor, which is
    // handed references to them.
    Editor editor{view, frame};
    Settings settings;
    TexColorTable colors;
};

// Each case puts a dot at 1 and a thick line at 2, then checks the dots packed behind the line.
// Midpoint of (0,0)-(101,51): 101/2 and 51/2 truncate to (50,25). Trisection of (0,0)-(100,0)
// gives 66 and 33, the point nearer the end first. A four-point line uses only its first segment,
// giving (50,0).
TEST_F(SegmentCommandsTest, DotsJoinTheLinePackBehindTheLine) {
    struct Case {
        const char* what;
        Shape line;
        SegmentOp op;
        std::vector<Point> dots;
    };
    const Case cases[] = {
        {"midpoint",
         shapeWithPoints(ShapeKind::Line, {{0, 0}, {101, 51}}),
         SegmentOp::Midpoint,
         {{50, 25}}},
        {"trisection",
         shapeWithPoints(ShapeKind::Line, {{0, 0}, {100, 0}}),
         SegmentOp::Trisection,
         {{66, 0}, {33, 0}}},
        {"only the first segment",
         shapeWithPoints(ShapeKind::Line, {{0, 0}, {100, 0}, {0, 500}, {900, 900}}),
         SegmentOp::Midpoint,
         {{50, 0}}},
        {"an old line is a line",
         shapeWithPoints(ShapeKind::OldLine, {{10, 10}, {30, 50}}),
         SegmentOp::Midpoint,
         {{20, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor.figure.freeAllShapes();
        editor.modified = false;
        // The dots take their colour name from the frame's foreground but their pen width from the
        // line.
        frame.attributes.foreground = {0x0000FF, "Red"};
        // A shape before the line makes it number 2, so the count staying 2 proves the dots joined
        // its pack rather than the list.
        add(shapeWithPoints(ShapeKind::Dot, {{1, 1}}));
        Shape line = c.line;
        line.penWidth = PenWidth::Thick;
        add(line);
        selectOnly({2});
        editor.processSegment(c.op);
        ASSERT_EQ(editor.figure.shapeCount, 2);
        const std::vector<const Shape*> pack = chain(2);
        ASSERT_EQ(pack.size(), 2u);
        EXPECT_EQ(pack[0]->kind, c.line.kind);
        const Shape& dots = *pack[1];
        EXPECT_EQ(dots.kind, ShapeKind::Dot);
        EXPECT_EQ(std::vector<Point>(dots.points.begin(), dots.points.begin() + dots.pointCount),
                  c.dots);
        EXPECT_EQ(dots.penWidth, PenWidth::Thick);
        EXPECT_EQ(dots.penType, PenType::Solid);
        EXPECT_EQ(dots.paint, Paint::None);
        EXPECT_EQ(dots.foreColorName, "Red");
        EXPECT_TRUE(editor.modified);
        EXPECT_EQ(editor.figure.current, 2);
        EXPECT_TRUE(editor.figure.selection.contains(2));
        EXPECT_EQ(editor.figure.selection.size(), 1);
    }
}

// Trisection first gives the pack [line, two points]; the midpoint then goes in at index 1, ahead
// of the trisection dots, not at the pack's end.
TEST_F(SegmentCommandsTest, SecondMidpointGoesDirectlyBehindTheLine) {
    add(shapeWithPoints(ShapeKind::Line, {{0, 0}, {100, 0}}));
    selectOnly({1});
    editor.processSegment(SegmentOp::Trisection);
    editor.processSegment(SegmentOp::Midpoint);
    const std::vector<const Shape*> pack = chain(1);
    ASSERT_EQ(pack.size(), 3u);
    EXPECT_EQ(pack[1]->pointCount, 1);
    EXPECT_EQ(pack[1]->points[0], (Point{50, 0}));
    EXPECT_EQ(pack[2]->pointCount, 2);
}

// The four segment commands act only on one selected line; more than one shape, an arrow, a
// rectangle or nothing selected must leave the document text and the modified flag untouched.
TEST_F(SegmentCommandsTest, OtherSelectionsChangeNothing) {
    struct Case {
        const char* what;
        std::initializer_list<int> selected;
    };
    const Case cases[] = {
        {"two lines", {1, 2}},
        {"an arrow", {3}},
        {"a box", {4}},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor.figure.freeAllShapes();
        add(shapeWithPoints(ShapeKind::Line, {{0, 0}, {100, 0}}));
        add(shapeWithPoints(ShapeKind::Line, {{0, 50}, {100, 50}}));
        add(shapeWithPoints(ShapeKind::Arrow, {{0, 90}, {100, 90}}));
        add(shapeWithPoints(ShapeKind::Rectangle, {{0, 0}, {100, 100}}));
        selectOnly(c.selected);
        // Reset after selectOnly so only the four commands below could set it.
        editor.modified = false;
        const std::string before = document(editor.figure);
        for (SegmentOp op :
             {SegmentOp::Midpoint, SegmentOp::Trisection, SegmentOp::ArcOver, SegmentOp::ArcUnder})
            editor.processSegment(op);
        EXPECT_EQ(document(editor.figure), before);
        EXPECT_FALSE(editor.modified);
    }
}

// The arc is added as a new shape 2 while the line stays alone in its pack; the control-point
// count is primed at 3 to show the command empties it.
TEST_F(SegmentCommandsTest, ArcBecomesTheSelectionAndEmptiesTheControlPoints) {
    add(shapeWithPoints(ShapeKind::Line, {{0, 0}, {100, 0}}));
    selectOnly({1});
    editor.controlPointCount = 3;
    editor.processSegment(SegmentOp::ArcUnder);
    ASSERT_EQ(editor.figure.shapeCount, 2);
    EXPECT_EQ(chain(1).size(), 1u) << "the line is unchanged";
    EXPECT_EQ(editor.figure.shapeAt(2)->kind, ShapeKind::Polyline);
    EXPECT_TRUE(editor.figure.selection.contains(2));
    EXPECT_EQ(editor.figure.selection.size(), 1);
    EXPECT_GT(editor.figure.selectionMax.y, 10) << "the arc under bulges down on screen";
    EXPECT_EQ(editor.controlPointCount, 0);
    EXPECT_TRUE(editor.modified);
    EXPECT_EQ(editor.mode(), EditorMode::Select);
}

// The circle's points are centre, rim point and two unused slots. Conversion swaps shape 2 for a
// polyline in place: the count stays 3, the dot keeps number 3 and the selection box is unchanged.
TEST_F(SegmentCommandsTest, ConversionReplacesTheShapeAndKeepsTheSelection) {
    add(shapeWithPoints(ShapeKind::Line, {{0, 0}, {100, 0}}));
    add(shapeWithPoints(ShapeKind::Circle, {{500, 500}, {600, 500}, {0, 0}, {0, 0}}));
    add(shapeWithPoints(ShapeKind::Dot, {{1, 1}}));
    selectOnly({2});
    const Point min = editor.figure.selectionMin, max = editor.figure.selectionMax;
    editor.convertToPolyline();
    EXPECT_EQ(editor.figure.shapeCount, 3);
    EXPECT_EQ(editor.figure.shapeAt(2)->kind, ShapeKind::Polyline);
    EXPECT_EQ(editor.figure.shapeAt(3)->kind, ShapeKind::Dot);
    EXPECT_TRUE(editor.figure.selection.contains(2));
    EXPECT_EQ(editor.figure.selectionMin, min);
    EXPECT_EQ(editor.figure.selectionMax, max);
    EXPECT_TRUE(editor.modified);

    editor.modified = false;
    selectOnly({1});
    editor.convertToPolyline(); // a line is not converted
    EXPECT_EQ(editor.figure.shapeAt(1)->kind, ShapeKind::Line);
    EXPECT_FALSE(editor.modified);
}

// The two diagonals of the 1000 square cross at (500,500).
TEST_F(SegmentCommandsTest, CrossingsBecomeWhatTheNearestPointSnapsReach) {
    add(shapeWithPoints(ShapeKind::Line, {{0, 0}, {1000, 1000}}));
    add(shapeWithPoints(ShapeKind::Line, {{0, 1000}, {1000, 0}}));
    selectOnly({1, 2});
    editor.addCrossingPoints(); // two shapes selected: nothing
    EXPECT_EQ(editor.controlPointCount, 0);
    selectOnly({2});
    // With just shape 2 selected, its crossing with shape 1 becomes the one control point.
    editor.addCrossingPoints();
    ASSERT_EQ(editor.controlPointCount, 1);
    EXPECT_EQ(editor.controlPoints[0], (Point{500, 500}));

    // The keyboard snap (Ctrl+Space while drawing) reaches the crossing, which no shape has
    // as a point of its own.
    editor.sendKey(Key::Esc); // out of the select state
    ASSERT_EQ(editor.mode(), EditorMode::Drawing);
    editor.armTool(ShapeKind::Line);
    editor.cursorPoint = {530, 480};
    editor.sendKey(Key::Space, Modifier::Ctrl);
    EXPECT_EQ(editor.cursorPoint, (Point{500, 500}));
    // So does the mouse with Ctrl, though a grid point is near too.
    editor.pointerToCursor(0, {52, 52});
    EXPECT_EQ(editor.cursorPoint, (Point{520, 520}));
    editor.pointerToCursor(Modifier::Ctrl, {52, 52});
    EXPECT_EQ(editor.cursorPoint, (Point{500, 500}));

    // A second run starts from an empty list.
    selectOnly({2});
    editor.figure.shapeAt(1)->points[1] = {0, 5};
    editor.figure.recomputeExtents(1);
    editor.addCrossingPoints();
    EXPECT_EQ(editor.controlPointCount, 0);
}

// Builds a midpoint, a trisection and an arc over from the line and a polyline from the ellipse,
// writes them, reads the text into a fresh figure and compares every pack member's kind and
// points.
TEST_F(SegmentCommandsTest, DerivedShapesReadBackTheSame) {
    editor.figure.extents = {10, {}};
    add(shapeWithPoints(ShapeKind::Line, {{0, 0}, {1000, 500}}));
    add(shapeWithPoints(ShapeKind::Ellipse, {{2000, 2000}, {1500, 1800}, {0, 0}, {0, 0}}));
    selectOnly({1});
    editor.processSegment(SegmentOp::Midpoint);
    editor.processSegment(SegmentOp::Trisection);
    editor.processSegment(SegmentOp::ArcOver);
    selectOnly({2});
    editor.convertToPolyline();
    const std::string text = document(editor.figure);

    Figure again;
    again.extents = {10, {}};
    ColorProblems problems;
    // Colour issues met while reading collect in problems; the outcome tells whether the whole
    // text was read and, if not, at which line and why.
    const ReadOutcome outcome =
        readDocumentText(text, again, colors, problems, {settings.utf8, 10, {}});
    ASSERT_TRUE(outcome.complete) << outcome.line << ": " << outcome.reason;
    ASSERT_EQ(again.shapeCount, editor.figure.shapeCount);
    for (int n = 1; n <= again.shapeCount; ++n) {
        SCOPED_TRACE(n);
        const std::vector<const Shape*> written = chain(n);
        std::vector<const Shape*> read;
        for (const Shape* s = again.shapeAt(n); s != nullptr; s = s->next)
            read.push_back(s);
        ASSERT_EQ(read.size(), written.size());
        for (size_t k = 0; k < read.size(); ++k) {
            EXPECT_EQ(read[k]->kind, written[k]->kind);
            ASSERT_EQ(read[k]->pointCount, written[k]->pointCount);
            for (int p = 0; p < read[k]->pointCount; ++p)
                EXPECT_EQ(read[k]->points[p], written[k]->points[p]);
        }
    }
    // Writing the read figure again must give identical text, so the round trip is stable.
    EXPECT_EQ(document(again), text);
}

} // namespace
