// The drawing state of the editor core with a fake view and frame: tool keys, Enter,
// Shift+Enter, Backspace and Esc for each kind of finishing rule, the point limits, strings
// through the string dialog's value call, regular polygons, and the keys left to others.
#include "editing/editor.h"
#include "fake_editor_surroundings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Each test gets a fresh Editor on a FakeView and FakeFrame; the tests script the frame's answers
// and dialog results beforehand and read back what the fakes recorded.
class DrawTest : public testing::Test {
  protected:
    // Editor::key may rewrite the code it is given, as AltAndModifierKeysAreLeftAlone checks, so a
    // copy is passed and the caller's value stays as written.
    void key(uint16_t k, Modifiers shift = 0) {
        uint16_t copy = k;
        editor.key(copy, shift);
    }
    void repeat(uint16_t k, int n, Modifiers shift = 0) {
        for (int i = 0; i < n; ++i)
            key(k, shift);
    }
    // A shape entered with its extents, as drawing it would.
    Shape& add(ShapeKind kind, std::initializer_list<Point> points) {
        Shape s;
        s.kind = kind;
        s.pointCount = static_cast<int>(points.size());
        int i = 0;
        for (Point p : points)
            s.points[i++] = p;
        // The returned reference is the figure's stored record found by shapeAt, not the local s,
        // so fields set on it later, like text, reach the figure.
        EXPECT_TRUE(fig().insertCopy(fig().shapeCount + 1, s));
        return *fig().shapeAt(fig().shapeCount);
    }
    Figure& fig() { return editor.figure; }
    Shape& cs() { return editor.figure.draft; }
    // Twenty pixels in figure units; at 10 units per pixel g is 200, and positions below are
    // written as multiples of g.
    int grid() const { return 20 * editor.unitsPerPixel; }

    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
};

// Lines are stored as point pairs, one pair per segment. L fixes (10g,10g), the first Enter fixes
// the end (11g,10g), the second fixes (11g,11g) as the start of a separate segment, and
// Shift+Enter fixes the end (12g,11g) and finishes: four points, two segments.
TEST_F(DrawTest, LineOfThreePointsFinishedAtTheCursor) {
    const int g = grid();
    editor.cursorPoint = {10 * g, 10 * g};
    key('L');
    ASSERT_EQ(cs().kind, ShapeKind::Line);
    EXPECT_EQ(frame.toolDown, ShapeKind::Line);
    key(Key::Right);
    key(Key::Enter);
    key(Key::Down);
    key(Key::Enter); // a pending start
    key(Key::Right);
    EXPECT_EQ(cs().pointCount, 3); // L fixed the first point
    key(Key::Enter, Modifier::Shift);
    ASSERT_EQ(fig().shapeCount, 1);
    const Shape& line = *fig().shapeAt(1);
    EXPECT_EQ(line.kind, ShapeKind::Line);
    ASSERT_EQ(line.pointCount, 4);
    EXPECT_EQ(line.points[2], (Point{11 * g, 11 * g}));
    EXPECT_EQ(line.points[3], (Point{12 * g, 11 * g}));
    EXPECT_EQ(cs().kind, ShapeKind::None);
    EXPECT_TRUE(editor.modified);
}

// Yes keeps only the whole pair (10g,10g)-(11g,10g); the pending start at (11g,11g) and the cursor
// are not stored, so the line has 2 points.
TEST_F(DrawTest, EscWithDrawKeepsOnlyTheFinishedSegments) {
    const int g = grid();
    editor.cursorPoint = {10 * g, 10 * g};
    key('L');
    key(Key::Right);
    key(Key::Enter); // segment 1
    key(Key::Down);
    key(Key::Enter); // start of a second one
    key(Key::Right);
    frame.answers.push_back(Answer::Yes);
    key(Key::Esc);
    EXPECT_EQ(frame.questions, std::vector{DrawingQuestion::KeepOpenShape});
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->pointCount, 2);
    EXPECT_EQ(fig().shapeAt(1)->points[1], (Point{11 * g, 10 * g}));
    EXPECT_EQ(cs().kind, ShapeKind::None);
}

TEST_F(DrawTest, EscWithCancelDropsTheLine) {
    key('L');
    key(Key::Right);
    key(Key::Enter);
    frame.answers.push_back(Answer::No);
    key(Key::Esc);
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(cs().kind, ShapeKind::None);
    EXPECT_EQ(frame.questions.size(), 1u);
}

// With only the start point fixed there is nothing to keep, so Esc ends the tool without a
// question, for both L and V.
TEST_F(DrawTest, EscOnALoneStartPointAsksNothingAndAddsNothing) {
    for (char tool : {'L', 'V'}) {
        key(tool);
        key(Key::Right);
        key(Key::Esc);
        EXPECT_EQ(fig().shapeCount, 0);
        EXPECT_EQ(cs().kind, ShapeKind::None);
    }
    EXPECT_TRUE(frame.questions.empty());
}

// Each round fixes a dot and moves on; the 99th dot stores the shape and ends the tool, so the
// remaining rounds start nothing.
TEST_F(DrawTest, DotsStopAtNinetyNine) {
    key('D');
    for (int i = 0; i < 120; ++i) {
        key(Key::Enter);
        key(Key::Right, Modifier::Shift);
    }
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->kind, ShapeKind::Dot);
    EXPECT_EQ(fig().shapeAt(1)->pointCount, 99);
    EXPECT_EQ(cs().kind, ShapeKind::None);
}

TEST_F(DrawTest, EscOnDotsKeepsThemAfterDraw) {
    key('D');
    key(Key::Enter);
    key(Key::Right);
    key(Key::Enter);
    key(Key::Right);
    frame.answers.push_back(Answer::Yes);
    key(Key::Esc);
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->pointCount, 2); // the dot under the cursor is not added
    EXPECT_EQ(frame.questions, std::vector{DrawingQuestion::KeepOpenShape});
}

// L fixes point 1 and the 98 rounds fix points 2 to 99, so index 98 holds an unpaired start at the
// cursor. At this limit a plain Enter moves point 99 to the cursor rather than adding one; only
// Shift+Enter adds point 100, one grid step further down, and finishes.
TEST_F(DrawTest, LineOfAHundredPoints) {
    key('L');
    for (int i = 0; i < 98; ++i) {
        key(Key::Right, Modifier::Shift);
        key(Key::Enter);
    }
    ASSERT_EQ(cs().pointCount, 99);
    const Point cursorAt99 = editor.cursorPoint;
    EXPECT_EQ(cs().points[98], cursorAt99);
    key(Key::Down);
    key(Key::Enter); // replaces point 99
    EXPECT_EQ(cs().pointCount, 99);
    EXPECT_EQ(cs().points[98], (Point{cursorAt99.x, cursorAt99.y + grid()}));
    key(Key::Down);
    key(Key::Enter, Modifier::Shift); // point 100
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->pointCount, 100); // 50 segments
    EXPECT_EQ(fig().shapeAt(1)->points[99], (Point{cursorAt99.x, cursorAt99.y + 2 * grid()}));
}

// Enter on the start point gives a zero-size rectangle, which is dropped and ends the tool; the
// next one spans (5g,5g)-(6g,6g) and its single Enter stores it.
TEST_F(DrawTest, RectangleCircleAndEllipseFinishThemselves) {
    const int g = grid();
    editor.cursorPoint = {5 * g, 5 * g};
    key('B');
    key(Key::Enter); // zero size: dropped
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(cs().kind, ShapeKind::None);
    key('B');
    key(Key::Right);
    key(Key::Down);
    key(Key::Enter);
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->kind, ShapeKind::Rectangle);
    EXPECT_EQ(fig().shapeAt(1)->points[1], (Point{6 * g, 6 * g}));

    // For circle and ellipse two Enters leave 3 points in the draft, and the third stores the
    // shape and puts the cursor back where the tool started.
    for (char tool : {'C', 'E'}) {
        editor.cursorPoint = {5 * g, 5 * g};
        key(tool);
        key(Key::Right);
        key(Key::Enter);
        key(Key::Enter);
        EXPECT_EQ(cs().pointCount, 3);
        key(Key::Down);
        key(Key::Enter);
        EXPECT_EQ(cs().kind, ShapeKind::None);
        EXPECT_EQ(editor.cursorPoint, (Point{5 * g, 5 * g})); // back at the centre
    }
    ASSERT_EQ(fig().shapeCount, 3);
    EXPECT_EQ(fig().shapeAt(2)->kind, ShapeKind::Circle);
    EXPECT_EQ(fig().shapeAt(3)->kind, ShapeKind::Ellipse);
    EXPECT_EQ(fig().shapeAt(3)->pointCount, 4);
}

// Trace: points at (5g,5g) and (6g,5g), cursor at (7g,5g). The first Backspace removes (6g,5g) and
// puts the cursor there; the second removes the start and drops the tool; the third finds no tool
// and changes nothing.
TEST_F(DrawTest, BackspaceTakesPointsBack) {
    const int g = grid();
    editor.cursorPoint = {5 * g, 5 * g};
    key('L');
    key(Key::Right);
    key(Key::Enter);
    key(Key::Right);
    key(Key::Backspace);
    EXPECT_EQ(cs().pointCount, 1);
    EXPECT_EQ(editor.cursorPoint, (Point{6 * g, 5 * g}));
    key(Key::Backspace);
    EXPECT_EQ(cs().kind, ShapeKind::None); // the tool is dropped with its last point
    key(Key::Backspace);
    EXPECT_EQ(fig().shapeCount, 0);
}

// B is ignored while a line is open; P's draft has points[99] equal to points[0] from the start.
TEST_F(DrawTest, ToolKeysWorkOnlyBetweenShapes) {
    key('L');
    key(Key::Right);
    key('B'); // a line is being drawn
    EXPECT_EQ(cs().kind, ShapeKind::Line);
    EXPECT_EQ(frame.toolDown, ShapeKind::Line);
    key(Key::Esc);
    key('P');
    EXPECT_EQ(cs().kind, ShapeKind::ShadedPolygon);
    EXPECT_EQ(frame.toolDown, ShapeKind::ShadedPolygon);
    EXPECT_EQ(cs().points[99], cs().points[0]);
}

// The frame has no scripted shading choice or stripe style, so both dialogs return cancelled:
// cancelling shading keeps the polygon draft open, cancelling stripes ends the tool.
TEST_F(DrawTest, CancelledHatchingDialogsAddNothing) {
    key('P');
    key(Key::Right);
    key(Key::Enter);
    key(Key::Down);
    key(Key::Enter, Modifier::Shift); // the shading dialog is cancelled: drawing goes on
    EXPECT_EQ(frame.shadingInputs.size(), 1u);
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(cs().kind, ShapeKind::ShadedPolygon);
    key(Key::Esc);
    key('S'); // the stripes dialog is cancelled: the tool ends
    EXPECT_EQ(frame.stripesDialogs, 1);
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(cs().kind, ShapeKind::None);
    EXPECT_EQ(frame.escDown, false);
}

// Eight keys record seven cycles: Ctrl+S neither cycles an attribute nor starts the stripes tool.
TEST_F(DrawTest, CtrlLettersCycleTheAttributesAndStartNoTool) {
    for (int i = 0; i < 5; ++i)
        key('F', Modifier::Ctrl);
    EXPECT_EQ(cs().kind, ShapeKind::None); // Ctrl+F starts no graph
    key('T', Modifier::Ctrl);
    key('W', Modifier::Ctrl);
    key('S', Modifier::Ctrl); // no stripes either
    EXPECT_EQ(cs().kind, ShapeKind::None);
    using A = CycledAttribute;
    EXPECT_EQ(frame.cycled, (std::vector{A::Paint, A::Paint, A::Paint, A::Paint, A::Paint,
                                         A::LineType, A::Width}));
}

// The code is read back after each call: Alt+L and the bare Shift and Ctrl come back unchanged,
// 'Q' comes back 0 both plain and with Ctrl, and nothing is cycled.
TEST_F(DrawTest, AltAndModifierKeysAreLeftAlone) {
    uint16_t k = 'L';
    editor.key(k, Modifier::Alt);
    EXPECT_EQ(k, 'L');
    EXPECT_EQ(cs().kind, ShapeKind::None);
    k = Key::Shift;
    editor.key(k, Modifier::Shift);
    EXPECT_EQ(k, Key::Shift);
    k = Key::Ctrl;
    editor.key(k, Modifier::Ctrl);
    EXPECT_EQ(k, Key::Ctrl);
    k = 'Q';
    editor.key(k, 0);
    EXPECT_EQ(k, 0);
    k = 'Q'; // a Ctrl letter the state does not define is the menus'
    editor.key(k, Modifier::Ctrl);
    EXPECT_EQ(k, 0);
    EXPECT_TRUE(frame.cycled.empty());
}

// Only the Enter the stripes tool sends reaches keysToControl, and while the control holds it the
// draft stays Stripes; once the focus is gone sendKey's Enter reaches the editor and ends the
// tool.
TEST_F(DrawTest, KeysTheEditorSendsMeetAFocusedControlFirst) {
    frame.focusedControl = true; // the typed key is the window's to filter, the sent ones not
    key('S');                    // stripes end with an Enter the editor sends
    EXPECT_EQ(frame.keysToControl, std::vector<uint16_t>{Key::Enter});
    EXPECT_EQ(cs().kind, ShapeKind::Stripes);
    frame.focusedControl = false;
    editor.sendKey(Key::Enter);
    EXPECT_EQ(cs().kind, ShapeKind::None);
}

// With the cursor at (5g,5g): points[1] is the cursor, points[0] lies 10 pixels above it,
// points[2].x holds the alignment the dialog returned and points[3].x is 1 for the checked box.
// The second scripted result is nullopt, so the second Space is a cancel.
TEST_F(DrawTest, SpaceStartsAStringThroughTheDialog) {
    frame.textAlignment = AlignCenter;
    frame.typedTexts = {TextInput{"$x^2$", AlignUpperRight, true}, std::nullopt};
    const int g = grid();
    editor.cursorPoint = {5 * g, 5 * g};
    key(Key::Space);
    ASSERT_EQ(frame.textInputs.size(), 1u);
    EXPECT_EQ(frame.textInputs[0], (TextInput{"", AlignCenter, false}));
    ASSERT_EQ(fig().shapeCount, 1);
    const Shape& s = *fig().shapeAt(1);
    EXPECT_EQ(s.kind, ShapeKind::Text);
    EXPECT_EQ(s.text, "$x^2$");
    EXPECT_EQ(s.points[1], (Point{5 * g, 5 * g}));
    EXPECT_EQ(s.points[0], (Point{5 * g, 5 * g - 10 * editor.unitsPerPixel}));
    EXPECT_EQ(s.points[2], (Point{AlignUpperRight, 0}));
    EXPECT_EQ(s.points[3], (Point{1, 0}));
    EXPECT_EQ(s.pointCount, 4);
    EXPECT_TRUE(editor.modified);
    EXPECT_EQ(cs().kind, ShapeKind::None); // one string per Space
    EXPECT_EQ(frame.escDown, true);
    key(Key::Space); // cancelled
    EXPECT_EQ(frame.textInputs.size(), 2u);
    EXPECT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(cs().kind, ShapeKind::None);
}

// The dialog opens with the stored text, the alignment from points[2].x and the box from
// points[3].x, and the cursor goes to points[1]. Storing the answer writes 0 into points[2].y and
// points[3].y, which held 1 and 7, and 0 into points[3].x for the unchecked box.
TEST_F(DrawTest, ReEditedStringTakesTheDialogsTextOrStaysAsItWas) {
    // A document may hold other values than 0 in the codes a finished string keeps at 0.
    add(ShapeKind::Text, {{3000, 2900}, {3000, 3000}, {AlignCenter, 1}, {1, 7}}).text = "old";
    fig().recomputeExtents(0);
    editor.enterSelectMode(set({1}));
    frame.typedTexts = {TextInput{"new", AlignLowerRight, false}};
    key('E');
    ASSERT_EQ(frame.textInputs.size(), 1u);
    EXPECT_EQ(frame.textInputs[0], (TextInput{"old", AlignCenter, true}));
    EXPECT_EQ(editor.cursorPoint, (Point{3000, 3000}));
    ASSERT_EQ(fig().shapeCount, 1);
    const Shape& s = *fig().shapeAt(1);
    EXPECT_EQ(s.text, "new");
    EXPECT_EQ(s.points[1], (Point{3000, 3000}));
    EXPECT_EQ(s.points[2], (Point{AlignLowerRight, 0}));
    EXPECT_EQ(s.points[3], (Point{0, 0})); // the box unchecked
    EXPECT_EQ(s.pointCount, 4);
    EXPECT_TRUE(showsSelection(editor.mode()));
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_EQ(fig().reEdited, 0);
    EXPECT_FALSE(editor.backup.alive());

    // typedTexts is used up now, so the dialog returns cancelled.
    key('E'); // cancelled: the string stays as it was
    ASSERT_EQ(fig().shapeCount, 1);
    const Shape& kept = *fig().shapeAt(1);
    EXPECT_EQ(kept.kind, ShapeKind::Text);
    EXPECT_EQ(kept.text, "new");
    EXPECT_EQ(kept.points[2], (Point{AlignLowerRight, 0}));
    EXPECT_EQ(kept.points[3], (Point{0, 0}));
    EXPECT_TRUE(showsSelection(editor.mode()));
    EXPECT_EQ(fig().reEdited, 0);
    EXPECT_FALSE(editor.backup.alive());
}

// Three Enters at one spot give a zero-length side, which is dropped and ends the tool. Then the
// side runs (5g,5g)-(6g,5g); the third point (7g,5g) lies on its line, so the left normal gives
// points[2] = (5g,6g), and the 6 placed in points[3] survives.
TEST_F(DrawTest, RegularPolygonFromTwoEndsAndASide) {
    const int g = grid();
    editor.polygonSides = 6;
    cs().kind = ShapeKind::RegularPolygon;
    cs().points[3] = {6, 0};
    editor.cursorPoint = {5 * g, 5 * g};
    key(Key::Enter);
    key(Key::Enter); // zero-length side: dropped
    key(Key::Enter);
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(cs().kind, ShapeKind::None);

    cs().kind = ShapeKind::RegularPolygon;
    cs().points[3] = {6, 0};
    key(Key::Enter);
    key(Key::Right);
    key(Key::Enter);
    key(Key::Right); // on the side's line: the left normal stands in
    key(Key::Enter);
    ASSERT_EQ(fig().shapeCount, 1);
    const Shape& p = *fig().shapeAt(1);
    EXPECT_EQ(p.kind, ShapeKind::RegularPolygon);
    EXPECT_EQ(p.pointCount, 4);
    EXPECT_EQ(p.points[3].x, 6);
    EXPECT_EQ(p.points[2], (Point{5 * g, 5 * g + g}));
}

} // namespace
