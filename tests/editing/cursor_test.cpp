// The keyboard cursor: steps per modifier and their bounds, and the grid snap.
#include "editing/cursor.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr int Seido = 10;
constexpr CursorBounds Picture{{0, 0}, 1000, 1000};

TEST(Cursor, ArrowStepsByModifier) {
    struct Case {
        Modifiers shift;
        int step;
    } cases[] = {
        {0, 20 * Seido},
        {Modifier::Shift, Seido},
        {Modifier::Shift | Modifier::Ctrl, 1},
        {Modifier::Ctrl, 20 * Seido}, // Ctrl alone: a grid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.shift));
        const Point from{4000, 4000};
        EXPECT_EQ(cursorStep(from, Key::Right, c.shift, Seido, Picture),
                  (Point{4000 + c.step, 4000}));
        EXPECT_EQ(cursorStep(from, Key::Down, c.shift, Seido, Picture),
                  (Point{4000, 4000 + c.step}));
        EXPECT_EQ(cursorStep(from, Key::Left, c.shift, Seido, Picture),
                  (Point{4000 - c.step, 4000}));
        EXPECT_EQ(cursorStep(from, Key::Up, c.shift, Seido, Picture), (Point{4000, 4000 - c.step}));
    }
    EXPECT_FALSE(cursorStep({4000, 4000}, Key::Space, 0, Seido, Picture));
}

TEST(Cursor, StaysInsideThePicture) {
    const Modifiers unit = Modifier::Shift | Modifier::Ctrl;
    EXPECT_EQ(cursorStep({1, 0}, Key::Left, unit, Seido, Picture), (Point{0, 0}));
    // at offset·unitsPerPixel it stays
    EXPECT_FALSE(cursorStep({0, 0}, Key::Left, unit, Seido, Picture));
    EXPECT_FALSE(cursorStep({0, 0}, Key::Up, unit, Seido, Picture));

    const int right = (Picture.widthPixels - 1) * Seido;
    const int bottom = (Picture.heightPixels - 1) * Seido;
    EXPECT_FALSE(cursorStep({right - 1, bottom}, Key::Right, 0, Seido, Picture)); // a whole grid
    EXPECT_EQ(cursorStep({right - 1, bottom}, Key::Right, unit, Seido, Picture),
              (Point{right, bottom}));
    EXPECT_FALSE(cursorStep({right, bottom}, Key::Down, unit, Seido, Picture));

    // The picture's origin moved: the left and top bounds move with it.
    const CursorBounds shifted{{30, 40}, 1000, 1000};
    EXPECT_FALSE(cursorStep({300, 4000}, Key::Left, unit, Seido, shifted));
    EXPECT_FALSE(cursorStep({4000, 400}, Key::Up, unit, Seido, shifted));
    EXPECT_EQ(cursorStep({301, 401}, Key::Up, unit, Seido, shifted), (Point{301, 400}));
}

TEST(Cursor, StepFromTheEdgeOfTheRangeDoesNotWrap) {
    const CursorBounds huge{{0, 0}, INT_MAX / Seido, INT_MAX / Seido};
    const int last = (INT_MAX / Seido - 1) * Seido;
    EXPECT_FALSE(cursorStep({last, 0}, Key::Right, 0, Seido, huge));
    EXPECT_FALSE(cursorStep({0, 0}, Key::Left, 0, Seido, huge));
}

TEST(Cursor, GridSnapGoesToTheNearestGridPointTiesUpward) {
    const int g = GridPixels * Seido;
    struct Case {
        Point from, to;
    } cases[] = {
        {{g / 2, 3 * g / 2}, {g, 2 * g}}, // exactly halfway: the upper/right point
        {{g / 2 - 1, g / 2 - 1}, {0, 0}}, // just below halfway
        {{5 * g + 3, 7 * g - 3}, {5 * g, 7 * g}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(snapToGrid(c.from, Seido, {0, 0}), c.to);
    // The grid starts at the picture's origin.
    EXPECT_EQ(snapToGrid({g + 35, g + 45}, Seido, {3, 4}), (Point{g + 30, g + 40}));
}

} // namespace
