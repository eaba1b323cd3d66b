// The keyboard cursor: steps per modifier and their bounds, and the grid snap.
#include "editing/cursor.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Tests the keyboard cursor's step and grid snap at ten units per pixel on a 1000 by 1000 pixel
// picture. cursorStep returns the moved point, or nothing when the key is not an arrow or the step
// would leave the picture. snapToGrid rounds a point to the grid that starts at the picture's
// origin offset.
constexpr int UnitsPerPixel = 10;
// Origin and sizes are in pixels, so with a zero origin the bounds in units run from 0 to (1000 −
// 1) × 10 = 9990 on each axis.
constexpr CursorBounds Picture{{0, 0}, 1000, 1000};

TEST(Cursor, ArrowStepsByModifier) {
    struct Case {
        Modifiers shift;
        // Holds the whole modifier set: a plain or Ctrl-only step is 200 units, Shift gives 10,
        // and Shift with Ctrl gives 1.
        int step;
    } cases[] = {
        {0, 20 * UnitsPerPixel},
        {Modifier::Shift, UnitsPerPixel},
        {Modifier::Shift | Modifier::Ctrl, 1},
        {Modifier::Ctrl, 20 * UnitsPerPixel}, // Ctrl alone: a grid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.shift));
        const Point from{4000, 4000};
        EXPECT_EQ(cursorStep(from, Key::Right, c.shift, UnitsPerPixel, Picture),
                  (Point{4000 + c.step, 4000}));
        EXPECT_EQ(cursorStep(from, Key::Down, c.shift, UnitsPerPixel, Picture),
                  (Point{4000, 4000 + c.step}));
        EXPECT_EQ(cursorStep(from, Key::Left, c.shift, UnitsPerPixel, Picture),
                  (Point{4000 - c.step, 4000}));
        EXPECT_EQ(cursorStep(from, Key::Up, c.shift, UnitsPerPixel, Picture),
                  (Point{4000, 4000 - c.step}));
    }
    EXPECT_FALSE(cursorStep({4000, 4000}, Key::Space, 0, UnitsPerPixel, Picture));
}

TEST(Cursor, StaysInsideThePicture) {
    const Modifiers unit = Modifier::Shift | Modifier::Ctrl;
    EXPECT_EQ(cursorStep({1, 0}, Key::Left, unit, UnitsPerPixel, Picture), (Point{0, 0}));
    // at offset·unitsPerPixel it stays
    EXPECT_FALSE(cursorStep({0, 0}, Key::Left, unit, UnitsPerPixel, Picture));
    EXPECT_FALSE(cursorStep({0, 0}, Key::Up, unit, UnitsPerPixel, Picture));

    const int right = (Picture.widthPixels - 1) * UnitsPerPixel;
    const int bottom = (Picture.heightPixels - 1) * UnitsPerPixel;
    // A step that would pass the edge is refused, not shortened: 9989 + 200 overshoots 9990, while
    // a one-unit step lands on it exactly.
    EXPECT_FALSE(
        cursorStep({right - 1, bottom}, Key::Right, 0, UnitsPerPixel, Picture)); // a whole grid
    EXPECT_EQ(cursorStep({right - 1, bottom}, Key::Right, unit, UnitsPerPixel, Picture),
              (Point{right, bottom}));
    EXPECT_FALSE(cursorStep({right, bottom}, Key::Down, unit, UnitsPerPixel, Picture));

    // The picture's origin moved: the left and top bounds move with it.
    const CursorBounds shifted{{30, 40}, 1000, 1000};
    EXPECT_FALSE(cursorStep({300, 4000}, Key::Left, unit, UnitsPerPixel, shifted));
    EXPECT_FALSE(cursorStep({4000, 400}, Key::Up, unit, UnitsPerPixel, shifted));
    EXPECT_EQ(cursorStep({301, 401}, Key::Up, unit, UnitsPerPixel, shifted), (Point{301, 400}));
}

TEST(Cursor, StepFromTheEdgeOfTheRangeDoesNotWrap) {
    // From last, a 200-unit step would pass INT_MAX, so the test expects no move rather than a
    // wrapped point.
    const CursorBounds huge{{0, 0}, INT_MAX / UnitsPerPixel, INT_MAX / UnitsPerPixel};
    const int last = (INT_MAX / UnitsPerPixel - 1) * UnitsPerPixel;
    EXPECT_FALSE(cursorStep({last, 0}, Key::Right, 0, UnitsPerPixel, huge));
    EXPECT_FALSE(cursorStep({0, 0}, Key::Left, 0, UnitsPerPixel, huge));
}

TEST(Cursor, GridSnapGoesToTheNearestGridPointTiesUpward) {
    // With origin {3, 4}, grid points sit at 30 and 40 units plus multiples of g, so g + 35 rounds
    // to g + 30.
    const int g = GridPixels * UnitsPerPixel;
    struct Case {
        Point from, to;
    } cases[] = {
        {{g / 2, 3 * g / 2}, {g, 2 * g}}, // exactly halfway: the upper/right point
        {{g / 2 - 1, g / 2 - 1}, {0, 0}}, // just below halfway
        {{5 * g + 3, 7 * g - 3}, {5 * g, 7 * g}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(snapToGrid(c.from, UnitsPerPixel, {0, 0}), c.to);
    // The grid starts at the picture's origin.
    EXPECT_EQ(snapToGrid({g + 35, g + 45}, UnitsPerPixel, {3, 4}), (Point{g + 30, g + 40}));
}

} // namespace
