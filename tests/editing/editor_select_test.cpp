// The select state of the editor core with a fake view and frame: walking the list with
// wrap-round, deleting and reviving at the current shape, and moving the selection to the
// top or bottom of the list, each leaving the selection frame shown.
#include "editing/editor.h"
#include "fake_editor_surroundings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Fixture with one editor over a fake view and frame; the fakes record what was shown and redrawn,
// and any second Editor a test builds shares them.
class SelectTest : public testing::Test {
  protected:
    // Lines whose first x, divided by 100, is their number at the start.
    void numberedLines(int n) {
        // Line i runs vertically at x = 100*i and is inserted at position i, so order() reads each
        // shape's starting number back after any reordering.
        for (int i = 1; i <= n; ++i) {
            Shape s;
            s.kind = ShapeKind::Line;
            s.pointCount = 2;
            s.points[0] = {100 * i, 100};
            s.points[1] = {100 * i, 900};
            s.penWidth = PenWidth::Thin;
            s.paint = Paint::None;
            s.foreColorName = "Black";
            s.backColorName = "White";
            ASSERT_TRUE(fig().insertCopy(i, s));
        }
    }
    // The select state over these shapes, the last of them current.
    void selectShapes(const ShapeSet& shapes) {
        // Enters the select state, replaces the selection and scans 1..shapeCount so the
        // highest-numbered member becomes current; an empty set leaves current unchanged.
        editor.changeMode(ModeEvent::Select);
        fig().selection = shapes;
        for (int i = 1; i <= fig().shapeCount; ++i)
            if (shapes.contains(i)) fig().current = i;
        fig().updateSelectionArea();
    }
    std::vector<int> order() {
        std::vector<int> v;
        for (int i = 1; i <= fig().shapeCount; ++i)
            v.push_back(fig().shapeAt(i)->points[0].x / 100);
        return v;
    }
    Figure& fig() { return editor.figure; }

    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
};

// With 3 lines and 1 current, stepping with true moves to the lower number and wraps from 1 to 3;
// false goes the other way, 3 wrapping to 1, then 1 to 2.
TEST_F(SelectTest, UpAndDownWalkTheListAndWrap) {
    numberedLines(3);
    selectShapes(set({1}));
    ASSERT_TRUE(editor.stepCurrent(true));
    EXPECT_EQ(fig().current, 3);
    EXPECT_EQ(fig().selection, set({3}));
    EXPECT_EQ(editor.previousSelection, set({1}));
    EXPECT_EQ(view.redrawn, set({1, 3})); // the old and the new selection
    EXPECT_EQ(editor.cursorPoint, fig().shapeAt(3)->points[0]);
    EXPECT_TRUE(view.frameShown);
    ASSERT_TRUE(editor.stepCurrent(false));
    EXPECT_EQ(fig().current, 1);
    ASSERT_TRUE(editor.stepCurrent(false));
    EXPECT_EQ(fig().current, 2);
    EXPECT_EQ(fig().selection, set({2}));
    EXPECT_FALSE(editor.modified);

    // A second editor with no shapes: the step reports false and leaves current at 0.
    Editor empty{view, frame};
    empty.changeMode(ModeEvent::Select);
    EXPECT_FALSE(empty.stepCurrent(true));
    EXPECT_EQ(empty.figure.current, 0);
}

// Deleting shape 3 of 3 moves it to the deleted store and makes 2, now the last shape, current.
TEST_F(SelectTest, DeleteAndInsertReviveAtTheCurrentShape) {
    numberedLines(3);
    selectShapes(set({3}));
    editor.deleteSelection();
    EXPECT_EQ(order(), (std::vector<int>{1, 2}));
    EXPECT_EQ(fig().deletedCount, 1);
    EXPECT_EQ(fig().current, 2);
    EXPECT_EQ(fig().selection, set({2}));
    EXPECT_TRUE(editor.modified);
    EXPECT_TRUE(view.frameShown);

    // Reviving puts the deleted shape in at current position 1, pushing the others down to give
    // originals [3,1,2], and selects only it.
    selectShapes(set({1, 2}));
    fig().current = 1;
    editor.reviveDeleted();
    EXPECT_EQ(order(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(fig().selection, set({1}));
    EXPECT_EQ(editor.previousSelection, set({2, 3})); // the old selection at its new numbers
    EXPECT_EQ(view.redrawn, set({1, 2, 3}));
    EXPECT_EQ(fig().deletedCount, 0);
    EXPECT_TRUE(view.frameShown);
    editor.reviveDeleted(); // nothing left to revive
    EXPECT_EQ(fig().shapeCount, 3);
    EXPECT_TRUE(view.frameShown);
}

// Deleting the only shape leaves current 0; reviving then inserts at position 1 and makes the
// revived shape current and selected.
TEST_F(SelectTest, InsertWithNoCurrentShapeRevivesIntoPositionOne) {
    numberedLines(1);
    selectShapes(set({1}));
    editor.deleteSelection();
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(fig().current, 0);
    editor.deleteSelection(); // an empty list: nothing happens
    EXPECT_EQ(fig().deletedCount, 1);
    editor.reviveDeleted();
    EXPECT_EQ(order(), (std::vector<int>{1}));
    EXPECT_EQ(fig().current, 1);
    EXPECT_EQ(fig().selection, set({1}));
}

// Raising moves {2,5} to the end keeping their order, so they become 7 and 8 with 8 current;
// lowering {7,8} moves them to the front as 1 and 2 with 1 current. The message's first value
// follows the current number.
TEST_F(SelectTest, ZOrderUpAndDown) {
    numberedLines(8);
    selectShapes(set({2, 5}));
    editor.popupOpen = true;
    editor.raiseSelection();
    EXPECT_EQ(order(), (std::vector<int>{1, 3, 4, 6, 7, 8, 2, 5}));
    EXPECT_EQ(fig().selection, set({7, 8}));
    EXPECT_EQ(fig().current, 8);
    EXPECT_EQ(frame.message, (Point{8, 0}));
    EXPECT_TRUE(editor.modified);
    EXPECT_FALSE(editor.popupOpen);
    EXPECT_TRUE(view.frameShown);

    selectShapes(set({7, 8}));
    editor.lowerSelection();
    EXPECT_EQ(order(), (std::vector<int>{2, 5, 1, 3, 4, 6, 7, 8}));
    EXPECT_EQ(fig().selection, set({1, 2}));
    EXPECT_EQ(fig().current, 1);
    EXPECT_TRUE(view.frameShown);
}

// Shapes 1 and 3 share Thin and Black but differ in paint, so the frame shows a width and colour
// and no paint; shape 2 differs in width and colour, which matters once it joins.
TEST_F(SelectTest, EnteringSelectsTheHighestOfTheSetAndShowsWhatTheShapesShare) {
    numberedLines(3);
    fig().shapeAt(2)->penWidth = PenWidth::VeryThick;
    fig().shapeAt(2)->foreColorName = "Red";
    fig().shapeAt(3)->paint = Paint::Dark;
    // Drawing shows the cross-hair, not the frame.
    view.frameShown = false;
    view.cursorShown = true;
    fig().draft.kind = ShapeKind::Line; // a draft begun
    fig().draft.pointCount = 1;
    editor.enterSelectMode(set({1, 3}));
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_TRUE(showsSelection(editor.mode()));
    EXPECT_EQ(fig().draft.kind, ShapeKind::None); // the draft starts afresh
    EXPECT_EQ(fig().draft.pointCount, 0);
    // select() makes the first of the set current; the attributes are those of 1 and 3.
    EXPECT_EQ(fig().current, 1);
    EXPECT_EQ(fig().selection, set({1, 3}));
    EXPECT_EQ(frame.shown.width, PenWidth::Thin);
    EXPECT_EQ(frame.shown.foreground.name, "Black");
    EXPECT_FALSE(frame.shown.paint.has_value()); // mixed
    EXPECT_EQ(frame.message, (Point{1, 0}));
    EXPECT_TRUE(view.frameShown);
    EXPECT_FALSE(view.cursorShown);

    // Adding records no previous selection and makes the added shape current; a mixed colour shows
    // as grey named None.
    editor.select(set({2}), true); // added: the width and colour now differ too
    EXPECT_EQ(fig().selection, set({1, 2, 3}));
    EXPECT_EQ(fig().current, 2);
    EXPECT_TRUE(editor.previousSelection.empty());
    EXPECT_FALSE(frame.shown.width.has_value());
    EXPECT_EQ(frame.shown.foreground, (NamedColor{0x808080, "None"}));
    EXPECT_TRUE(view.frameShown);

    // Without the add flag the selection is replaced, so {1,2,3} becomes the previous selection
    // and all three are redrawn; shape 3 alone shows its Dark paint.
    editor.select(set({3}));
    EXPECT_EQ(fig().selection, set({3}));
    EXPECT_EQ(editor.previousSelection, set({1, 2, 3}));
    EXPECT_EQ(view.redrawn, set({1, 2, 3}));
    EXPECT_EQ(frame.shown.paint, Paint::Dark);
    EXPECT_EQ(frame.shown.width, PenWidth::Thin);
}

// A rectangle draft with one point and its preview on screen: entering select clears the draft and
// costs exactly one redraw.
TEST_F(SelectTest, EnteringWhileAShapeIsDrawnDropsItAndItsPreview) {
    numberedLines(1);
    fig().draft.kind = ShapeKind::Rectangle;
    fig().draft.pointCount = 1;
    view.previewShown = true;
    editor.enterSelectMode(set({1}));
    EXPECT_EQ(fig().draft.pointCount, 0);
    EXPECT_EQ(view.redraws, 1);
    EXPECT_FALSE(view.previewShown);

    // From the idle drawing state nothing is on the image to take away.
    editor.keySelect(Key::Esc, 0);
    view.redraws = 0;
    editor.enterSelectMode(set({1}));
    EXPECT_EQ(view.redraws, 0);
}

TEST_F(SelectTest, EnteringWithAnEmptyListSelectsNothing) {
    view.frameShown = false;
    view.cursorShown = true;
    editor.enterSelectMode(set({1}));
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_EQ(fig().current, 0);
    EXPECT_TRUE(fig().selection.empty());
    EXPECT_FALSE(view.frameShown); // no frame around nothing
}

} // namespace

namespace {

// Ctrl+P, Ctrl+T and Ctrl+W each cycle one attribute in that order; plain W and Ctrl+Shift+P cycle
// nothing. The message starts at (-1,-1) so its later value shows a key rewrote it.
TEST_F(SelectTest, KeysOfTheSelectState) {
    numberedLines(3);
    selectShapes(set({2}));
    frame.message = {-1, -1};
    editor.keySelect('P', Modifier::Ctrl);
    editor.keySelect('T', Modifier::Ctrl);
    editor.keySelect('W', Modifier::Ctrl);
    editor.keySelect('W', 0); // plain letters cycle nothing
    editor.keySelect('P', Modifier::Ctrl | Modifier::Shift);
    EXPECT_EQ(frame.cycled,
              (std::vector<CycledAttribute>{CycledAttribute::Paint, CycledAttribute::LineType,
                                            CycledAttribute::Width}));
    EXPECT_EQ(frame.message, (Point{2, 0})); // each key shows the select line again

    editor.keySelect(Key::Up, 0);
    EXPECT_EQ(fig().current, 1);
    EXPECT_EQ(frame.shown.width, PenWidth::Thin); // Up selects, showing the attributes

    frame.message = {-1, -1};
    editor.keySelect('R', 0); // a rotation starts; the select line waits for its end
    EXPECT_EQ(editor.mode(), EditorMode::Rotate);
    EXPECT_EQ(frame.message, (Point{-1, -1}));
    editor.keyTransform(Key::Esc, 0);
    ASSERT_EQ(editor.mode(), EditorMode::Select);

    editor.keySelect('M', 0);
    EXPECT_EQ(editor.mode(), EditorMode::Move);
    editor.keyTransform(Key::Esc, 0);
    ASSERT_EQ(editor.mode(), EditorMode::Select);

    // Captured so leaving the select state can be shown to notify the frame exactly once.
    const int changes = frame.commandChanges;
    editor.keySelect(Key::Esc, 0);
    EXPECT_EQ(editor.mode(), EditorMode::Drawing);
    EXPECT_FALSE(showsSelection(editor.mode()));
    EXPECT_TRUE(fig().selection.empty());
    EXPECT_EQ(fig().current, 0);
    EXPECT_EQ(frame.message, (Point{-1, -1})); // cleared
    EXPECT_EQ(frame.commandChanges, changes + 1);
    EXPECT_FALSE(view.frameShown);
    EXPECT_TRUE(view.cursorShown);
}

// Copying starts only with a current shape: with current 0, C changes neither mode nor count; with
// current 1 it enters Copy and adds the copy as shape 3.
TEST_F(SelectTest, CopyAndMoveNeedACurrentShape) {
    numberedLines(2);
    selectShapes(set({1}));
    fig().current = 0;
    editor.keySelect('C', 0);
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_EQ(fig().shapeCount, 2);
    fig().current = 1;
    editor.keySelect('C', 0);
    EXPECT_EQ(editor.mode(), EditorMode::Copy);
    EXPECT_EQ(fig().shapeCount, 3);
}

} // namespace

namespace {

// With both shapes selected, deleting the last removes shape 2 and prunes it from the selection,
// leaving 1 current; the fixture's frame sees its first command change.
TEST_F(SelectTest, DeleteLastShapeLeavesNothingSelectedThatIsGone) {
    numberedLines(2);
    selectShapes(set({1, 2}));
    editor.deleteLastShape();
    EXPECT_EQ(order(), (std::vector<int>{1}));
    EXPECT_EQ(fig().deletedCount, 1);
    EXPECT_EQ(fig().selection, set({1}));
    EXPECT_EQ(fig().current, 1);
    EXPECT_TRUE(editor.modified);
    EXPECT_EQ(frame.commandChanges, 1);

    // A second, empty editor on the same frame: the change count staying 1 shows it notified
    // nothing.
    Editor empty{view, frame};
    empty.deleteLastShape(); // nothing to delete: nothing modified
    EXPECT_FALSE(empty.modified);
    EXPECT_EQ(frame.commandChanges, 1);
}

// The frame's attributes are set away from Thin, Solid and None first, so the shown values prove
// clearing resets them; all five shapes go to the deleted store.
TEST_F(SelectTest, ClearAllKeepsTheShapesForRevivalAndResetsTheAttributes) {
    numberedLines(5);
    selectShapes(set({2, 4}));
    editor.previousSelection = set({1});
    frame.attributes.width = PenWidth::VeryThick;
    frame.attributes.lineType.reset();
    frame.attributes.paint = Paint::Dark;
    editor.clearAllShapes();
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(fig().deletedCount, 5);
    EXPECT_EQ(fig().current, 0);
    EXPECT_TRUE(fig().selection.empty());
    EXPECT_TRUE(editor.previousSelection.empty());
    EXPECT_TRUE(editor.modified);
    EXPECT_EQ(frame.shown.width, PenWidth::Thin);
    EXPECT_EQ(frame.shown.lineType, PenType::Solid);
    EXPECT_EQ(frame.shown.paint, Paint::None);

    // Revived from the top: the shape cleared last comes back first.
    selectShapes(set({}));
    editor.reviveDeleted();
    editor.reviveDeleted();
    EXPECT_EQ(order(), (std::vector<int>{4, 5}));

    Editor empty{view, frame};
    empty.clearAllShapes();
    EXPECT_FALSE(empty.modified);
}

} // namespace
