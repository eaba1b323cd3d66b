// The transform state of the editor core, driven by keys with a fake view and frame: a move
// previewed by the arrows, kept by Enter or undone by Esc, a copy dropped by Esc, and the
// exclusive-or marks left as they were found after each step.
#include "editing/editor.h"
#include "fake_editor_surroundings.h"

#include <gtest/gtest.h>

namespace {

Shape line(int x) {
    Shape s;
    s.kind = ShapeKind::Line;
    s.pointCount = 2;
    s.points[0] = {x, 1000};
    s.points[1] = {x, 2000};
    return s;
}

class TransformTest : public testing::Test {
  protected:
    void SetUp() override {
        Figure& f = editor.figure;
        ASSERT_TRUE(f.insertCopy(1, line(1000)));
        ASSERT_TRUE(f.insertCopy(2, line(3000)));
        editor.changeMode(ModeEvent::Select);
        f.selection.insert(1);
        f.current = 1;
        f.updateSelectionArea();
        editor.cursorPoint = {1000, 1000};
    }
    void startMove() {
        ASSERT_TRUE(editor.startMoveOrCopy(false));
        EXPECT_TRUE(editor.backup.alive());
        EXPECT_TRUE(view.previewShown);
        EXPECT_TRUE(view.frameShown);
        EXPECT_TRUE(view.cursorShown);
    }
    int firstX(int shape) { return editor.figure.shapeAt(shape)->points[0].x; }

    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
};

TEST_F(TransformTest, ArrowsMoveTheSelectionAndEnterKeepsIt) {
    startMove();
    ASSERT_EQ(editor.mode(), EditorMode::Move);
    EXPECT_TRUE(showsSelection(editor.mode()));
    editor.keyTransform(Key::Right, 0);
    editor.keyTransform(Key::Down, Modifier::Shift);
    EXPECT_EQ(editor.cursorPoint, (Point{1200, 1010}));
    EXPECT_EQ(firstX(1), 1200);
    EXPECT_EQ(editor.figure.shapeAt(1)->points[1], (Point{1200, 2010}));
    EXPECT_EQ(firstX(2), 3000); // not selected
    // Each step takes its marks away and puts them back at the new place.
    EXPECT_TRUE(view.frameShown);
    EXPECT_TRUE(view.previewShown);
    EXPECT_TRUE(editor.keyboardMode);

    editor.keyTransform(Key::Enter, 0);
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_TRUE(showsSelection(editor.mode()));
    EXPECT_FALSE(editor.backup.alive());
    EXPECT_TRUE(editor.modified);
    EXPECT_EQ(firstX(1), 1200);
    EXPECT_EQ(frame.message, (Point{1, 0}));
    EXPECT_TRUE(view.frameShown);
    EXPECT_FALSE(view.previewShown);
}

TEST_F(TransformTest, EscPutsTheMovedShapesBack) {
    startMove();
    editor.keyTransform(Key::Right, 0);
    editor.keyTransform(Key::Space, Modifier::Shift); // a snap is a step too
    editor.popupOpen = true;
    editor.keyTransform(Key::Esc, 0);
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_EQ(firstX(1), 1000);
    EXPECT_FALSE(editor.backup.alive());
    EXPECT_FALSE(editor.popupOpen);
    EXPECT_FALSE(editor.modified);
}

TEST_F(TransformTest, AMoveStartsAtTheReferencePoint) {
    editor.cursorPoint = {5000, 5000};
    startMove();
    EXPECT_EQ(editor.mode(), EditorMode::Move);
    EXPECT_EQ(editor.cursorPoint, (Point{1000, 1000})); // the single shape's first point
    EXPECT_EQ(editor.moveStart, editor.cursorPoint);
    EXPECT_EQ(view.pointer, editor.cursorPoint);
    EXPECT_EQ(frame.transforms, 1);
    EXPECT_EQ(editor.movedCount, 1);

    // Two shapes: the corner of the selection area.
    Editor two{view, frame};
    ASSERT_TRUE(two.figure.insertCopy(1, line(3000)));
    ASSERT_TRUE(two.figure.insertCopy(2, line(1000)));
    two.changeMode(ModeEvent::Select);
    two.figure.selection.insert(1);
    two.figure.selection.insert(2);
    two.figure.current = 1;
    two.figure.updateSelectionArea();
    ASSERT_TRUE(two.startMoveOrCopy(false));
    EXPECT_EQ(two.cursorPoint, two.figure.selectionMin);
    EXPECT_EQ(two.movedCount, 2);
}

TEST_F(TransformTest, NothingSelectedStartsNothing) {
    editor.figure.selection.clear();
    EXPECT_FALSE(editor.startMoveOrCopy(true));
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_EQ(editor.figure.shapeCount, 2);
    EXPECT_TRUE(view.frameShown); // the frame is back as it was
    EXPECT_EQ(frame.transforms, 0);
}

TEST_F(TransformTest, EscDropsTheCopies) {
    Figure& f = editor.figure;
    ASSERT_TRUE(editor.startMoveOrCopy(true));
    ASSERT_EQ(editor.mode(), EditorMode::Copy);
    ASSERT_EQ(f.shapeCount, 3);
    EXPECT_TRUE(f.selection.contains(3));
    EXPECT_FALSE(f.selection.contains(1));
    EXPECT_EQ(f.current, 3);
    EXPECT_FALSE(editor.backup.alive()); // the originals stay where they are
    editor.keyTransform(Key::Left, 0);
    EXPECT_EQ(firstX(3), 800);
    EXPECT_EQ(firstX(1), 1000);

    editor.keyTransform(Key::Esc, 0);
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_EQ(f.shapeCount, 2);
    EXPECT_EQ(f.current, 1);
    EXPECT_TRUE(f.selection.contains(1));
    EXPECT_FALSE(f.selection.contains(3));
}

TEST_F(TransformTest, OtherKeysAndBlockedStepsChangeNothing) {
    startMove();
    editor.cursorPoint = {0, 1000};
    editor.previousCursorPoint = editor.cursorPoint;
    editor.keyTransform(Key::Left, 0); // would leave the image: the shapes stay
    EXPECT_EQ(editor.cursorPoint, (Point{0, 1000}));
    EXPECT_EQ(firstX(1), 1000);
    editor.keyTransform('X', 0);
    editor.keyTransform(Key::Delete, 0);
    EXPECT_EQ(editor.mode(), EditorMode::Move);
    EXPECT_EQ(editor.figure.shapeCount, 2);
    EXPECT_TRUE(view.frameShown);
    EXPECT_TRUE(view.cursorShown);
}

} // namespace
