// Arming a tool in the editor core: a half-drawn shape dropped, the mouse or the keys going
// on, the marks' size, the passing-points tools keeping their points, the side count asked.
#include "editing/editor.h"
#include "fake_editor_surroundings.h"

#include <gtest/gtest.h>

namespace {

// Fixture over a fake view and frame; cs() reaches the figure's draft, the shape being drawn.
class ToolsTest : public testing::Test {
  protected:
    Shape& cs() { return editor.figure.draft; }

    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
};

// For both the mouse and the key route, arming a new tool resets the half-drawn line's kind,
// points and text and redraws; mouse mode ends up the opposite of keyboard mode, and the pointer
// moves to the cursor (800,600).
TEST_F(ToolsTest, AToolDropsAHalfDrawnShapeAndTheMouseDrawsUnlessTheKeysWere) {
    editor.cursorPoint = {800, 600};
    for (bool keys : {false, true}) {
        SCOPED_TRACE(keys);
        cs().kind = ShapeKind::Line;
        cs().pointCount = 1;
        cs().text = "left over";
        editor.keyboardMode = keys;
        const int redraws = view.redraws;
        editor.armTool(ShapeKind::Circle);
        EXPECT_EQ(cs().kind, ShapeKind::Circle);
        EXPECT_EQ(cs().pointCount, 0);
        EXPECT_TRUE(cs().text.empty());
        EXPECT_GT(view.redraws, redraws); // the dropped shape's preview goes
        EXPECT_EQ(editor.mouseMode, !keys);
        EXPECT_EQ(view.pointer, (Point{800, 600}));
        EXPECT_EQ(frame.prompt, (std::pair{ShapeKind::Circle, false}));
    }
}

TEST_F(ToolsTest, MarksTakeTheirSize) {
    for (ShapeKind kind : {ShapeKind::AngleMark, ShapeKind::RightAngleMark}) {
        // A sentinel, so the 7 seen afterwards must have been written by armMark into points[4].x.
        cs().points[4].x = -1;
        editor.armMark(kind, 7);
        EXPECT_EQ(cs().kind, kind);
        EXPECT_EQ(cs().points[4].x, 7);
        EXPECT_EQ(frame.prompt, (std::pair{kind, false}));
    }
}

// Spline and polyline keep the draft's first point and count, switch from keys to the mouse and
// release the frame's tool button, prompting with true.
TEST_F(ToolsTest, PassingPointToolsKeepTheFixedPointsAndReleaseEveryButton) {
    for (ShapeKind kind : {ShapeKind::Spline, ShapeKind::Polyline}) {
        cs().kind = ShapeKind::Line;
        cs().points[0] = {200, 200};
        cs().pointCount = 1;
        editor.keyboardMode = true;
        frame.toolDown = ShapeKind::Line;
        editor.armPointTool(kind);
        EXPECT_EQ(cs().kind, kind);
        EXPECT_EQ(cs().pointCount, 1);
        EXPECT_EQ(cs().points[0], (Point{200, 200}));
        EXPECT_TRUE(editor.mouseMode);
        EXPECT_FALSE(editor.keyboardMode);
        EXPECT_EQ(frame.toolDown, ShapeKind::None);
        EXPECT_EQ(frame.prompt, (std::pair{kind, true}));
    }
}

TEST_F(ToolsTest, RegularPolygonAsksTheSideCountAndArmsNothingOnCancel) {
    // With frame.sides untouched the request is cancelled: it is asked once, no kind is armed and
    // mouse mode stays off.
    editor.armRegularPolygon(); // cancelled
    EXPECT_EQ(frame.sidesAsked, 1);
    EXPECT_EQ(cs().kind, ShapeKind::None);
    EXPECT_EQ(editor.polygonSides, 0);
    EXPECT_FALSE(editor.mouseMode);

    // Seven sides are kept in polygonSides and also stored in the draft as points[3] = (7,0).
    frame.sides = 7;
    editor.armRegularPolygon();
    EXPECT_EQ(cs().kind, ShapeKind::RegularPolygon);
    EXPECT_EQ(editor.polygonSides, 7);
    EXPECT_EQ(cs().points[3], (Point{7, 0}));
    EXPECT_TRUE(editor.mouseMode);
    EXPECT_EQ(frame.prompt, (std::pair{ShapeKind::RegularPolygon, true}));
}

} // namespace
