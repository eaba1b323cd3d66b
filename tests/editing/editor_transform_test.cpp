// The transform state of the editor core, driven by keys with a fake view and frame: a move
// previewed by the arrows, kept by Enter or undone by Esc, a copy dropped by Esc, and the
// exclusive-or marks left as they were found after each step.
#include "editing/editor.h"

#include <gtest/gtest.h>

namespace {

struct FakeView : EditorView {
    TPoint imagePixels() const override { return {1000, 1000}; }
    void redrawFigure() override {
        ++redraws;
        // A redraw leaves no marks on the image.
        frameShown = cursorShown = previewShown = false;
    }
    void toggleSelectionFrame() override { frameShown = !frameShown; }
    void toggleCursor(int) override { cursorShown = !cursorShown; }
    void toggleMovePreview() override { previewShown = !previewShown; }
    void clearArea(TPoint, TPoint) override {}
    void redrawSelectionArea() override {}
    void movePointerTo(TPoint p) override { pointer = p; }
    void eraseMovePreview() override { previewShown = false; }
    int redraws = 0;
    TPoint pointer;
    bool frameShown = true; // select mode shows its frame, not the cross-hair
    bool cursorShown = false;
    bool previewShown = false;
};

struct FakeFrame : EditorFrame {
    void showSelectionMessage(int current, int deletedCount) override {
        message = {current, deletedCount};
    }
    void transformStarted() override { ++transforms; }
    TPoint message{-1, -1};
    int transforms = 0;
};

TTShape line(int x) {
    TTShape s;
    s.Kind = dtLine;
    s.PtCount = 2;
    s.Pts[0] = {x, 1000};
    s.Pts[1] = {x, 2000};
    return s;
}

class TransformTest : public testing::Test {
  protected:
    void SetUp() override {
        Figure& f = editor.figure;
        ASSERT_TRUE(f.insCS(1, line(1000)));
        ASSERT_TRUE(f.insCS(2, line(3000)));
        editor.changeMode(ModeEvent::Select);
        f.ssel.insert(1);
        f.DelP = 1;
        f.UpdateSelArea();
        editor.CurPt = {1000, 1000};
    }
    void startMove() {
        ASSERT_TRUE(editor.startMoveOrCopy(false));
        EXPECT_TRUE(editor.backup.alive());
        EXPECT_TRUE(view.previewShown);
        EXPECT_TRUE(view.frameShown);
        EXPECT_TRUE(view.cursorShown);
    }
    int firstX(int shape) { return editor.figure.GSList(shape)->Pts[0].X; }

    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
};

TEST_F(TransformTest, ArrowsMoveTheSelectionAndEnterKeepsIt) {
    startMove();
    ASSERT_EQ(editor.mode(), EditorMode::Move);
    EXPECT_TRUE(editor.figure.DelFlg);
    editor.keyTransform(VK_RIGHT, 0);
    editor.keyTransform(VK_DOWN, ssShift);
    EXPECT_EQ(editor.CurPt, (TPoint{1200, 1010}));
    EXPECT_EQ(firstX(1), 1200);
    EXPECT_EQ(editor.figure.GSList(1)->Pts[1], (TPoint{1200, 2010}));
    EXPECT_EQ(firstX(2), 3000); // not selected
    // Each step takes its marks away and puts them back at the new place.
    EXPECT_TRUE(view.frameShown);
    EXPECT_TRUE(view.previewShown);
    EXPECT_TRUE(editor.keymodeflg);

    editor.keyTransform(VK_RETURN, 0);
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_TRUE(editor.figure.DelFlg);
    EXPECT_FALSE(editor.backup.alive());
    EXPECT_TRUE(editor.TpicModified);
    EXPECT_EQ(firstX(1), 1200);
    EXPECT_EQ(frame.message, (TPoint{1, 0}));
    EXPECT_TRUE(view.frameShown);
    EXPECT_FALSE(view.previewShown);
}

TEST_F(TransformTest, EscPutsTheMovedShapesBack) {
    startMove();
    editor.keyTransform(VK_RIGHT, 0);
    editor.keyTransform(VK_SPACE, ssShift); // a snap is a step too
    editor.Popupflg = true;
    editor.keyTransform(VK_ESCAPE, 0);
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_EQ(firstX(1), 1000);
    EXPECT_FALSE(editor.backup.alive());
    EXPECT_FALSE(editor.Popupflg);
    EXPECT_FALSE(editor.TpicModified);
}

TEST_F(TransformTest, AMoveStartsAtTheReferencePoint) {
    editor.CurPt = {5000, 5000};
    startMove();
    EXPECT_EQ(editor.mode(), EditorMode::Move);
    EXPECT_EQ(editor.CurPt, (TPoint{1000, 1000})); // the single shape's first point
    EXPECT_EQ(editor.oldoldCurPt, editor.CurPt);
    EXPECT_EQ(view.pointer, editor.CurPt);
    EXPECT_EQ(frame.transforms, 1);
    EXPECT_EQ(editor.cmcount, 1);

    // Two shapes: the corner of the selection area.
    Editor two{view, frame};
    ASSERT_TRUE(two.figure.insCS(1, line(3000)));
    ASSERT_TRUE(two.figure.insCS(2, line(1000)));
    two.changeMode(ModeEvent::Select);
    two.figure.ssel.insert(1);
    two.figure.ssel.insert(2);
    two.figure.DelP = 1;
    two.figure.UpdateSelArea();
    ASSERT_TRUE(two.startMoveOrCopy(false));
    EXPECT_EQ(two.CurPt, two.figure.selA1);
    EXPECT_EQ(two.cmcount, 2);
}

TEST_F(TransformTest, NothingSelectedStartsNothing) {
    editor.figure.ssel.clear();
    EXPECT_FALSE(editor.startMoveOrCopy(true));
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_EQ(editor.figure.SLn, 2);
    EXPECT_TRUE(view.frameShown); // the frame is back as it was
    EXPECT_EQ(frame.transforms, 0);
}

TEST_F(TransformTest, EscDropsTheCopies) {
    Figure& f = editor.figure;
    ASSERT_TRUE(editor.startMoveOrCopy(true));
    ASSERT_EQ(editor.mode(), EditorMode::Copy);
    ASSERT_EQ(f.SLn, 3);
    EXPECT_TRUE(f.ssel.contains(3));
    EXPECT_FALSE(f.ssel.contains(1));
    EXPECT_EQ(f.DelP, 3);
    EXPECT_FALSE(editor.backup.alive()); // the originals stay where they are
    editor.keyTransform(VK_LEFT, 0);
    EXPECT_EQ(firstX(3), 800);
    EXPECT_EQ(firstX(1), 1000);

    editor.keyTransform(VK_ESCAPE, 0);
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_EQ(f.SLn, 2);
    EXPECT_EQ(f.DelP, 1);
    EXPECT_TRUE(f.ssel.contains(1));
    EXPECT_FALSE(f.ssel.contains(3));
}

TEST_F(TransformTest, OtherKeysAndBlockedStepsChangeNothing) {
    startMove();
    editor.CurPt = {0, 1000};
    editor.oldCurPt = editor.CurPt;
    editor.keyTransform(VK_LEFT, 0); // would leave the image: the shapes stay
    EXPECT_EQ(editor.CurPt, (TPoint{0, 1000}));
    EXPECT_EQ(firstX(1), 1000);
    editor.keyTransform('X', 0);
    editor.keyTransform(VK_DELETE, 0);
    EXPECT_EQ(editor.mode(), EditorMode::Move);
    EXPECT_EQ(editor.figure.SLn, 2);
    EXPECT_TRUE(view.frameShown);
    EXPECT_TRUE(view.cursorShown);
}

} // namespace
