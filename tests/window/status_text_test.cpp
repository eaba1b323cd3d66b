// Status line texts: number formats, distances in the three grid lengths, and what the
// labels show in each state of the window.
#include "window/msg_table.h"
#include "window/status_text.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(NumberFormats, FixedDecimalsGeneralAndWidth) {
    const struct {
        std::string got, expected;
    } cases[] = {
        {formatOneDecimal(40), "40.0"},          {formatOneDecimal(-0.5), "-0.5"},
        {formatOneDecimal(123.45), "123.5"},     {formatOneDecimal(0.04), "0.0"},
        {formatOneDecimal(-0.04), "0.0"},        {formatThreeDecimals(0.2), "0.200"},
        {formatThreeDecimals(2.0 / 3), "0.667"}, {formatDegrees(90), "90"},
        {formatDegrees(45.3), "45.3"},           {formatDegrees(0), "0"},
        {formatTwoDecimals(45), "45.00"},        {formatTwoDecimals(1.5), " 1.50"},
        {formatTwoDecimals(-1.5), "-1.50"},      {formatTwoDecimals(1234.567), "1234.57"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(Distance, TwoGridStepsAreFourTenthsInchOrOneCentimetre) {
    // A line of one grid (200 units) at x1, and the same line seen at x2.
    const struct {
        int unitsPerPixel, gridLength;
        const char* expected;
    } cases[] = {
        {10, 0, "0.200inch"},
        {10, 1, "0.500cm"},
        {10, 2, "1.000cm"},
        {5, 2, "2.000cm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDistance({0, 0}, {200, 0}, c.unitsPerPixel, c.gridLength), c.expected)
            << c.gridLength;
    // The square is not rooted: 3*3 + 4*4 = 25.
    EXPECT_EQ(squaredDistance({0, 0}, {3, -4}), 25);
}

// Every test starts with the cursor at (400,400) and a default Shape as the draft, then changes
// only the fields it needs.
class CursorStatusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        in.cursorPoint = {400, 400};
        in.draft = &shape;
    }
    // The status is worked out afresh from the current input on each call, so a test can change a
    // field and call again.
    CursorStatus status() { return cursorStatus(in); }
    Shape shape;
    CursorStatusInput in;
};

TEST_F(CursorStatusTest, PositionAtStart) {
    // 400 units show as 40.0, a tenth of the coordinate.
    EXPECT_EQ(status().cursorText, "(40.0,40.0)");
}

// With one point of a line placed at the origin and the cursor at (200,0), the offsets are 200/10
// = 20.0 and 0.0, the angle is 0 and the distance is 0.200inch. The line's prompt, with white
// backing, replaces the cursor's.
TEST_F(CursorStatusTest, LineFromOriginShowsOffsetsAngleAndDistance) {
    shape.kind = ShapeKind::Line;
    shape.pointCount = 1;
    shape.points[0] = {0, 0};
    in.cursorPoint = {200, 0};
    const CursorStatus s = status();
    EXPECT_EQ(s.offsets, "dx=20.0 dy=0.0");
    EXPECT_EQ(s.angle, "0");
    EXPECT_EQ(s.distance, "0.200inch");
    EXPECT_EQ(s.message, msg(6, 1)); // the end point is asked for next
    EXPECT_EQ(s.look, MessageLook::White);

    // Paper y grows downward, so a negative y lies above the start point and gives 90 degrees; the
    // positive y below gives 270.
    in.cursorPoint = {0, -200}; // straight above on paper
    EXPECT_EQ(status().angle, "90");
    in.cursorPoint = {0, 200};
    EXPECT_EQ(status().angle, "270");
}

// With only the centre placed, the radius is shown as a distance and no angle is given. Once a
// second point exists, the angle is shown instead of the distance and prompt 9 follows.
TEST_F(CursorStatusTest, CircleMeasuresFromItsCentre) {
    shape.kind = ShapeKind::Circle;
    shape.points[0] = {1000, 1000};
    shape.pointCount = 1;
    in.cursorPoint = {1000, 800};
    CursorStatus s = status();
    EXPECT_EQ(s.angle, "");
    EXPECT_EQ(s.distance, "0.200inch");
    shape.pointCount = 2;
    s = status();
    EXPECT_EQ(s.angle, "90");
    EXPECT_EQ(s.distance, "");
    EXPECT_EQ(s.message, msg(9, 1));
}

// A circle with no points yet still shows prompt 28 on white. With no tool the message is empty
// and the backing takes the button colour.
TEST_F(CursorStatusTest, ToolWithoutPointsAndNoTool) {
    shape.kind = ShapeKind::Circle; // an armed tool keeps asking for its first point
    CursorStatus s = status();
    EXPECT_EQ(s.message, msg(28, 1));
    EXPECT_EQ(s.look, MessageLook::White);
    EXPECT_EQ(s.angle, "");
    EXPECT_EQ(s.offsets, "");

    shape.kind = ShapeKind::None;
    s = status();
    EXPECT_EQ(s.message, "");
    EXPECT_EQ(s.look, MessageLook::ButtonFace);
}

// Rotating by -pi/2 shows "Angle=-90.00" and clears the offsets, and the angle label stays unset.
// With a single string selected the same turn wraps to 270.00. Zooming shows both ratios with two
// decimals and message 3, and leaves the backing unchanged.
TEST_F(CursorStatusTest, RotationAndZoomReplaceTheMessageLine) {
    in.rotating = true;
    in.rotationAngle = -std::numbers::pi / 2;
    in.language = 0;
    CursorStatus s = status();
    EXPECT_EQ(s.message, "Angle=-90.00");
    EXPECT_EQ(s.offsets, "");
    EXPECT_FALSE(s.angle);          // the drawing labels are left alone
    in.singleStringSelected = true; // a string's turn shows as a direction
    EXPECT_EQ(status().message, "Angle=270.00");

    in.rotating = false;
    in.zooming = true;
    in.zoomRatioX = 2;
    in.zoomRatioY = 0.5;
    s = status();
    EXPECT_EQ(s.offsets, "Magnification:x 2.00:y 0.50");
    EXPECT_EQ(s.message, msg(3, 0));
    EXPECT_EQ(s.look, MessageLook::Unchanged);
}

// Offsets count from the move's start, not from a shape point: (600-400)/10 = 20.0 and
// (300-400)/10 = -10.0.
TEST_F(CursorStatusTest, MoveInSelectModeShowsOffsetsFromItsStartAndItsHelp) {
    in.selectMode = in.moving = true;
    in.moveStart = {400, 400};
    in.cursorPoint = {600, 300};
    const CursorStatus s = status();
    EXPECT_EQ(s.offsets, "dx=20.0 dy=-10.0");
    EXPECT_EQ(s.message, msg(25, 1)); // the move and copy help stays
    EXPECT_EQ(s.look, MessageLook::Unchanged);
}

// promptFor returns a message number, and 0 stands for the empty entry, meaning no prompt. The
// number depends on the point count: a function asks with 29 before its first point, 20 after one,
// 23 after four, and nothing after five.
TEST(Prompts, ByKindAndPointCount) {
    const struct {
        ShapeKind kind;
        int count, message;
    } cases[] = {
        {ShapeKind::Line, 0, 5},
        {ShapeKind::Arrow, 3, 6},
        {ShapeKind::Rectangle, 0, 11},
        {ShapeKind::Rectangle, 1, 12},
        {ShapeKind::Circle, 0, 28},
        {ShapeKind::Circle, 3, 10},
        {ShapeKind::Ellipse, 1, 8},
        {ShapeKind::Text, 0, 4},
        {ShapeKind::Text, 1, 0},
        {ShapeKind::Function, 1, 20},
        {ShapeKind::Function, 4, 23},
        {ShapeKind::Function, 5, 0},
        {ShapeKind::RegularPolygon, 1, 14},
        {ShapeKind::RegularPolygon, 2, 15},
        {ShapeKind::Stripes, 1, 0},
        {ShapeKind::ShadedPolygon, 7, 18},
        {ShapeKind::OldSpline, 2, 17},
        {ShapeKind::Dot, 9, 19},
        {ShapeKind::None, 0, 0},
        {ShapeKind::AngleMark, 1, 0},
        {ShapeKind::Function, 0, 29},
        {ShapeKind::RightAngleMark, 0, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(promptFor(c.kind, c.count), c.message) << int(c.kind);
}

// The key help is followed by the current shape number in parentheses and the deleted count after
// "CutB".
TEST(SelectModeLine, HelpCurrentShapeAndDeletedCount) {
    EXPECT_EQ(selectModeMessage(3, 2, 0),
              "ArrowKey=Select Del=Delete Ins=Revive ESC=End M)ove C)opy E)dit R)otate(3)(CutB2)");
}

} // namespace
