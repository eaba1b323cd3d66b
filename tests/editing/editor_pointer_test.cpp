// The mouse on the picture in the editor core: clicks as keys, the right button, the
// keyboard and mouse modes, popups asked of the view, and area selection with its band,
// click-through and Shift.
#include "editing/editor.h"
#include "fake_editor_surroundings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

ShapeSet setOf(std::initializer_list<int> numbers) {
    ShapeSet s;
    for (int n : numbers)
        s.insert(n);
    return s;
}

class PointerTest : public testing::Test {
  protected:
    // A tool armed from a button or the menu: the mouse draws.
    void arm(ShapeKind kind) {
        cs().kind = kind;
        editor.mouseMode = true;
        editor.keyboardMode = false;
    }
    // Move there, press and release the left button (pixels of the image).
    void click(int x, int y, Modifiers mods = 0) {
        editor.pointerMove(mods, {x, y});
        editor.pointerPress(MouseButton::Left, mods | Modifier::LeftButton, {x, y});
        editor.pointerRelease(mods | Modifier::LeftButton, {x, y});
    }
    bool rightPress(int x, int y) {
        return editor.pointerPress(MouseButton::Right, Modifier::RightButton, {x, y});
    }
    void rightClick(int x, int y) {
        rightPress(x, y);
        editor.pointerRelease(Modifier::RightButton, {x, y});
    }
    void drag(Point from, Point to, Modifiers mods = 0) {
        editor.pointerMove(mods, from);
        editor.pointerPress(MouseButton::Left, mods | Modifier::LeftButton, from);
        editor.pointerMove(mods | Modifier::LeftButton, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        EXPECT_EQ(view.bands.size(), 1u); // one band on the image while the area is spanned
        editor.pointerMove(mods | Modifier::LeftButton, to);
        editor.pointerRelease(mods | Modifier::LeftButton, to);
        EXPECT_TRUE(view.bands.empty()); // and none after
    }
    void key(uint16_t k, Modifiers shift = 0) { editor.key(k, shift); }
    // A line in figure units, entered with its extents as drawing it would.
    void line(Point a, Point b) {
        Shape s;
        s.kind = ShapeKind::Line;
        s.pointCount = 2;
        s.points[0] = a;
        s.points[1] = b;
        ASSERT_TRUE(fig().insertCopy(fig().shapeCount + 1, s));
        fig().recomputeExtents(fig().shapeCount);
    }
    Figure& fig() { return editor.figure; }
    Shape& cs() { return editor.figure.draft; }

    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
};

TEST_F(PointerTest, LineDrawnWithClicksEndsInTheList) {
    arm(ShapeKind::Line);
    click(10, 10);
    click(30, 10);
    EXPECT_EQ(cs().pointCount, 2);
    // Shift+click is Shift+Enter: the shape is finished where the second click left it.
    click(30, 10, Modifier::Shift);
    ASSERT_EQ(fig().shapeCount, 1);
    const Shape& s = *fig().shapeAt(1);
    EXPECT_EQ(s.kind, ShapeKind::Line);
    ASSERT_EQ(s.pointCount, 2);
    EXPECT_EQ(s.points[0], (Point{100, 100}));
    EXPECT_EQ(s.points[1], (Point{300, 100}));
    EXPECT_TRUE(editor.modified);
    EXPECT_EQ(frame.picturePresses, 3);
}

TEST_F(PointerTest, RightClickWithNoPointGoesToTheNearestGridPoint) {
    arm(ShapeKind::Line);
    rightClick(29, 11); // (290, 110) units
    EXPECT_EQ(editor.cursorPoint, (Point{200, 200}));
    EXPECT_EQ(view.pointer, (Point{200, 200})); // the pointer follows
    EXPECT_FALSE(editor.popupOpen);
    EXPECT_TRUE(view.popups.empty());
    EXPECT_EQ(cs().pointCount, 0);
}

TEST_F(PointerTest, KeyboardModeIgnoresMovesUntilTheRightButton) {
    key('L'); // the line tool from the keyboard, its start point fixed
    ASSERT_EQ(cs().pointCount, 1);
    ASSERT_FALSE(editor.mouseMode);
    const Point before = editor.cursorPoint;
    editor.pointerMove(0, {70, 80});
    EXPECT_EQ(editor.cursorPoint, before);
    // With a point fixed the right button only switches to the mouse.
    rightClick(70, 80);
    EXPECT_TRUE(editor.mouseMode);
    EXPECT_FALSE(editor.keyboardMode);
    EXPECT_FALSE(editor.popupOpen);
    EXPECT_TRUE(view.popups.empty());
    editor.pointerMove(0, {70, 80});
    EXPECT_EQ(editor.cursorPoint, (Point{700, 800}));
}

TEST_F(PointerTest, PopupWhileDrawingAndThePressThatOnlyClosesIt) {
    arm(ShapeKind::Line);
    click(10, 10);
    editor.pointerMove(0, {40, 10});
    EXPECT_TRUE(rightPress(40, 10));
    EXPECT_TRUE(editor.popupOpen);
    EXPECT_EQ(view.popups, std::vector{Popup::Drawing});
    // The left press that takes the popup away fixes no point.
    EXPECT_FALSE(editor.pointerPress(MouseButton::Left, Modifier::LeftButton, {40, 10}));
    EXPECT_FALSE(editor.popupOpen);
    EXPECT_EQ(cs().pointCount, 1);
    click(40, 10);
    EXPECT_EQ(cs().pointCount, 2);
}

class PointerSelectTest : public PointerTest {
  protected:
    void SetUp() override {
        // Three lines crossing at (500, 500), their boxes apart at the ends; a fourth far away.
        line({300, 500}, {700, 500});
        line({500, 300}, {500, 700});
        line({400, 450}, {600, 550});
        line({3000, 3000}, {3400, 3000});
    }
};

TEST_F(PointerSelectTest, DragEitherWaySelectsTheSameShapes) {
    drag({20, 20}, {80, 60});
    const ShapeSet forward = fig().selection;
    ASSERT_TRUE(showsSelection(editor.mode()));
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_EQ(frame.escDown, false);
    key(Key::Esc);
    ASSERT_FALSE(showsSelection(editor.mode()));
    drag({80, 60}, {20, 20});
    EXPECT_EQ(fig().selection, forward);
    EXPECT_EQ(forward, setOf({1, 2, 3}));
}

TEST_F(PointerSelectTest, ClickingInsideTheSelectionCyclesThroughOverlappingShapes) {
    drag({10, 10}, {90, 90});
    ASSERT_EQ(fig().selection, setOf({1, 2, 3}));
    ASSERT_EQ(fig().current, 1);
    // Shape 4 is not under the click: after 3 the cycle wraps to 1.
    for (int expected : {2, 3, 1, 2}) {
        click(50, 50);
        EXPECT_EQ(fig().selection, setOf({expected}));
        EXPECT_EQ(fig().current, expected);
    }
}

TEST_F(PointerSelectTest, ShiftDragAddsToTheSelection) {
    drag({295, 295}, {345, 305}); // around line 4 only
    ASSERT_EQ(fig().selection, setOf({4}));
    drag({28, 48}, {32, 52}, Modifier::Shift); // the left end of line 1
    EXPECT_EQ(fig().selection, setOf({1, 4}));
    // Without Shift a drag replaces it.
    drag({28, 48}, {32, 52});
    EXPECT_EQ(fig().selection, setOf({1}));
}

TEST_F(PointerSelectTest, SelectionAndTransformPopups) {
    drag({10, 10}, {90, 90});
    EXPECT_TRUE(rightPress(50, 50));
    EXPECT_TRUE(editor.popupOpen);
    EXPECT_EQ(view.popups, std::vector{Popup::Selection});
    click(50, 50); // closes the popup, then steps to shape 2
    EXPECT_FALSE(editor.popupOpen);
    ASSERT_EQ(fig().selection, setOf({2}));

    // Move with the mouse: Enter confirms where the mouse left the shape.
    key('M');
    ASSERT_TRUE(movesShapes(editor.mode()));
    editor.pointerMove(0, {50, 50});
    const Point start = editor.cursorPoint;
    editor.pointerMove(0, {70, 50});
    EXPECT_TRUE(rightPress(70, 50));
    EXPECT_EQ(view.popups, (std::vector{Popup::Selection, Popup::Transform}));
    editor.pointerMove(0, {80, 50});      // the pointer leaves the cursor behind
    editor.popupKey(Key::Enter, 0, true); // the popup's "Draw!"
    EXPECT_FALSE(editor.popupOpen);
    EXPECT_EQ(view.pointer, editor.cursorPoint);
    EXPECT_FALSE(movesShapes(editor.mode()));
    EXPECT_EQ(fig().shapeAt(2)->points[0].x, 500 + 800 - start.x);
}

TEST_F(PointerSelectTest, EmptyDragLeavesTheSelectionState) {
    drag({10, 10}, {90, 90});
    ASSERT_TRUE(showsSelection(editor.mode()));
    drag({150, 150}, {200, 200});
    EXPECT_FALSE(showsSelection(editor.mode()));
    EXPECT_EQ(editor.mode(), EditorMode::Drawing);
    EXPECT_FALSE(editor.areaSelecting);
}

} // namespace
