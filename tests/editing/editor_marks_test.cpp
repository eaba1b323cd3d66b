// The mark tools in the editor core: Enter or a click builds the mark against the two lines
// nearest to the cursor and enters it with the pen of the shape being drawn; where no mark
// can be built the tool ends as Esc ends it, silently and with the figure unchanged.
#include "editing/editor.h"
#include "fake_editor_surroundings.h"

#include <gtest/gtest.h>

namespace {

class MarksTest : public testing::Test {
  protected:
    void line(Point a, Point b) {
        Shape s;
        s.kind = ShapeKind::Line;
        s.pointCount = 2;
        s.points[0] = a;
        s.points[1] = b;
        ASSERT_TRUE(fig().insertCopy(fig().shapeCount + 1, s));
    }
    // A horizontal and an upward line meeting at (1000, 1000).
    void corner() {
        line({1000, 1000}, {2000, 1000});
        line({1000, 1000}, {1000, 0});
    }
    void click(int x, int y) {
        editor.pointerMove(0, {x, y});
        editor.pointerPress(MouseButton::Left, Modifier::LeftButton, {x, y});
        editor.pointerRelease(Modifier::LeftButton, {x, y});
    }
    Figure& fig() { return editor.figure; }
    Shape& cs() { return editor.figure.draft; }

    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
};

} // namespace

TEST_F(MarksTest, EnterBuildsARightAngleMarkWithTheDraftsPen) {
    corner();
    editor.keyboardMode = true;
    editor.armMark(ShapeKind::RightAngleMark, 150);
    cs().penWidth = PenWidth::Thin;
    cs().penType = PenType::Dotted;
    editor.cursorPoint = {1300, 700};
    uint16_t enter = Key::Enter;
    editor.key(enter, 0);
    ASSERT_EQ(fig().shapeCount, 3);
    const Shape& mark = *fig().shapeAt(3);
    EXPECT_EQ(mark.kind, ShapeKind::Polyline);
    ASSERT_EQ(mark.pointCount, 3);
    EXPECT_EQ(mark.points[0], (Point{1150, 1000}));
    EXPECT_EQ(mark.points[1], (Point{1150, 850}));
    EXPECT_EQ(mark.points[2], (Point{1000, 850}));
    EXPECT_EQ(mark.penWidth, PenWidth::Thin);
    EXPECT_EQ(mark.penType, PenType::Dotted);
    // Entered with its extents, so that a redraw of the area and the frame find it.
    EXPECT_EQ(mark.areaMin, (Point{1000, 850}));
    EXPECT_EQ(mark.areaMax, (Point{1150, 1000}));
    EXPECT_TRUE(editor.modified);
    EXPECT_EQ(cs().kind, ShapeKind::None);
    EXPECT_EQ(cs().pointCount, 0);
}

TEST_F(MarksTest, AClickBuildsAnAngleMarkThere) {
    corner();
    editor.armMark(ShapeKind::AngleMark, 200);
    ASSERT_TRUE(editor.mouseMode);
    click(130, 70); // (1300, 700): inside the corner
    ASSERT_EQ(fig().shapeCount, 3);
    const Shape& mark = *fig().shapeAt(3);
    EXPECT_EQ(mark.kind, ShapeKind::Circle);
    ASSERT_EQ(mark.pointCount, 4);
    EXPECT_EQ(mark.points[0], (Point{1000, 1000}));
    EXPECT_EQ(mark.points[1], (Point{1200, 1000}));
    EXPECT_EQ(mark.points[2], (Point{2000, 1000}));
    EXPECT_EQ(mark.points[3], (Point{1000, 0}));
    EXPECT_EQ(mark.areaMax, (Point{1200, 1000})); // a quarter arc above and right
    EXPECT_TRUE(editor.modified);
}

TEST_F(MarksTest, NoMarkEndsTheToolAndLeavesTheFigure) {
    struct Case {
        const char* name;
        Point a, b;
        Point cursor;
    } cases[] = {
        {"parallel to the horizontal line", {1000, 1200}, {2000, 1200}, {1500, 1100}},
        {"both lines too far", {1000, 1000}, {1000, 0}, {30000, 30000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fig().freeAllShapes();
        line({1000, 1000}, {2000, 1000});
        line(c.a, c.b);
        editor.modified = false;
        for (ShapeKind tool : {ShapeKind::RightAngleMark, ShapeKind::AngleMark}) {
            editor.armMark(tool, 100);
            editor.cursorPoint = c.cursor;
            editor.sendKey(Key::Enter);
            EXPECT_EQ(fig().shapeCount, 2);
            EXPECT_FALSE(editor.modified);
            EXPECT_EQ(cs().kind, ShapeKind::None); // the tool ended
            EXPECT_EQ(cs().pointCount, 0);
            EXPECT_TRUE(frame.questions.empty()); // nothing asked or told
            // Another Enter draws nothing more.
            editor.sendKey(Key::Enter);
            EXPECT_EQ(fig().shapeCount, 2);
        }
    }
}
