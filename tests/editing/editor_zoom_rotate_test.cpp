// The interactive zoom and rotation of the editor core, driven by keys and the mouse with a
// fake view and frame: where the centre and the handle start, the factors and the turn each
// step gives, Enter keeping the result and Esc giving back the exact originals.
#include "document/write_graph.h"
#include "document/writer.h"
#include "editing/editor.h"
#include "fake_editor_surroundings.h"
#include "graphs/graph_paths.h"

#include "../graphs/graph_test_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

Shape rectangle(Point a, Point b) {
    Shape s;
    s.kind = ShapeKind::Rectangle;
    s.pointCount = 2;
    s.points[0] = a;
    s.points[1] = b;
    s.foreColorName = "Black";
    s.backColorName = "White";
    return s;
}

Shape withPoints(ShapeKind kind, std::initializer_list<Point> points) {
    Shape s = rectangle({0, 0}, {0, 0});
    s.kind = kind;
    s.pointCount = static_cast<int>(points.size());
    int k = 0;
    for (Point p : points)
        s.points[k++] = p;
    return s;
}

class ZoomRotateTest : public testing::Test {
  protected:
    void SetUp() override {
        editor.graphPaths = [](const Shape& s) { return graphPolylinePaths(s, false); };
    }
    // The shapes go into the figure and all of them are selected, the last current.
    void add(const Shape& s) {
        Figure& f = editor.figure;
        ASSERT_TRUE(f.insertCopy(f.shapeCount + 1, s));
    }
    void selectAll() {
        Figure& f = editor.figure;
        editor.changeMode(ModeEvent::Select);
        for (int i = 1; i <= f.shapeCount; ++i)
            f.selection.insert(i);
        f.current = f.shapeCount;
        f.recomputeExtents(0);
        f.updateSelectionArea();
    }
    void press(uint16_t key, Modifiers shift = 0) { editor.sendKey(key, shift); }
    void pressTimes(uint16_t key, int times) {
        for (int i = 0; i < times; ++i)
            press(key);
    }
    std::string document() {
        return documentText(editor.figure, documentWriterContext(settings, colors));
    }
    const Shape& shape(int n) { return *editor.figure.shapeAt(n); }

    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
    Settings settings;
    TexColorTable colors;
};

TEST_F(ZoomRotateTest, RotationAboutEachCornerStartsLevelWithTheCentreAtNoTurn) {
    // The handle lies on the other side of the box, level with the centre; for the right
    // corners it is left of the centre and the offset makes that direction 0 as well.
    struct Case {
        RotationCorner corner;
        Point center, handle;
        double offset;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {RotationCorner::UpperLeft, {1000, 1000}, {3000, 1000}, 0},
        {RotationCorner::LowerLeft, {1000, 2000}, {3000, 2000}, 0},
        {RotationCorner::LowerRight, {3000, 2000}, {1000, 2000}, pi},
        {RotationCorner::UpperRight, {3000, 1000}, {1000, 1000}, pi},
    };
    add(rectangle({1000, 1000}, {3000, 2000}));
    selectAll();
    ASSERT_EQ(editor.figure.selectionMin, (Point{1000, 1000}));
    ASSERT_EQ(editor.figure.selectionMax, (Point{3000, 2000}));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.corner));
        ASSERT_TRUE(editor.startRotation(c.corner));
        EXPECT_EQ(editor.mode(), EditorMode::Rotate);
        EXPECT_EQ(editor.transform.zoomCenter, c.center);
        EXPECT_EQ(editor.cursorPoint, c.handle);
        EXPECT_EQ(view.pointer, c.handle);
        EXPECT_EQ(editor.transform.rotationOffset, c.offset);
        EXPECT_EQ(editor.transform.rotationAngle, 0);
        EXPECT_TRUE(view.previewShown && view.frameShown && view.cursorShown);
        // Moving the handle further out along the level line is still no turn: the
        // rectangle stays a rectangle.
        press(c.handle.x > c.center.x ? Key::Right : Key::Left);
        EXPECT_EQ(editor.transform.rotationAngle, 0);
        EXPECT_TRUE(view.previewShown && view.frameShown && view.cursorShown);
        EXPECT_EQ(shape(1).kind, ShapeKind::Rectangle);
        // A step up turns counterclockwise about a left corner, clockwise about a right one.
        press(Key::Up);
        const double a = editor.transform.rotationAngle;
        EXPECT_TRUE(c.offset == 0 ? a > 0 && a < pi / 2 : a > 3 * pi / 2 && a < 2 * pi) << a;
        EXPECT_EQ(shape(1).kind, ShapeKind::Polygon);
        EXPECT_TRUE(view.previewShown && view.frameShown && view.cursorShown);
        press(Key::Esc);
        EXPECT_EQ(editor.mode(), EditorMode::Select);
        EXPECT_FALSE(editor.backup.alive());
        EXPECT_EQ(shape(1).kind, ShapeKind::Rectangle);
    }
}

TEST_F(ZoomRotateTest, RectangleTurnedAndBackToNoTurnBeforeEnterIsTheRectangleAgain) {
    add(rectangle({1000, 1000}, {3000, 2000}));
    selectAll();
    const std::string before = document();
    press('R'); // about the lower-left corner (1000, 2000), the handle at (3000, 2000)
    ASSERT_EQ(editor.mode(), EditorMode::Rotate);
    pressTimes(Key::Up, 3); // the handle at (3000, 1400)
    ASSERT_EQ(shape(1).kind, ShapeKind::Polygon);
    EXPECT_EQ(shape(1).pointCount, 5);
    EXPECT_EQ(shape(1).points[1], (Point{1000, 2000})); // the centre stays
    EXPECT_EQ(shape(1).points[4], shape(1).points[0]);
    EXPECT_NEAR(editor.transform.rotationAngle, std::atan2(600.0, 2000.0), 1e-12);
    pressTimes(Key::Down, 3);
    EXPECT_EQ(editor.transform.rotationAngle, 0);
    press(Key::Enter);
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_FALSE(editor.backup.alive());
    EXPECT_TRUE(editor.modified);
    EXPECT_EQ(shape(1).kind, ShapeKind::Rectangle);
    EXPECT_EQ(document(), before);
}

TEST_F(ZoomRotateTest, EscAfterSeveralStepsGivesBackTheExactOriginals) {
    // Kinds that the steps convert (circle, regular polygon, rectangle, ellipse, graph) or
    // whose codes a step changes (string alignment), keys and mouse mixed.
    add(rectangle({1000, 1000}, {3000, 2000}));
    add(withPoints(ShapeKind::Circle, {{4000, 4000}, {4300, 4400}, {4300, 4400}, {4300, 4400}}));
    add(withPoints(ShapeKind::Ellipse, {{2000, 5000}, {2600, 5300}, {2600, 5000}, {2000, 4700}}));
    add(withPoints(ShapeKind::RegularPolygon, {{5000, 1000}, {5400, 1000}, {5200, 800}, {6, 0}}));
    Shape text = withPoints(ShapeKind::Text, {{1000, 3000}, {1000, 3100}, {1, 0}, {0, 0}});
    text.text = "abc";
    add(text);
    add(makeGraph(0, "y=x*x", {{3000, 3000}, {4000, 4000}, {3500, 3500}, 200, 200}));
    selectAll();
    const std::string before = document();
    for (uint16_t start : {uint16_t('Z'), uint16_t('R')}) {
        SCOPED_TRACE(static_cast<char>(start));
        press(start);
        ASSERT_TRUE(transformRuns(editor.mode()));
        pressTimes(Key::Right, 2);
        press(Key::Up);
        press(Key::Space, Modifier::Shift);
        editor.mouseMode = true;
        editor.keyboardMode = false;
        editor.pointerMove(0, {250, 130});
        editor.pointerMove(Modifier::Shift, {720, 333});
        ASSERT_NE(document(), before);
        press(Key::Esc);
        EXPECT_EQ(editor.mode(), EditorMode::Select);
        EXPECT_FALSE(editor.backup.alive());
        EXPECT_EQ(document(), before);
    }
}

TEST_F(ZoomRotateTest, ZoomFactorsFollowTheHandleWithShiftKeepingTheAspect) {
    // The box (1000,1000)-(2000,2000); the handle dragged to (3000,1500) is 2 across and
    // 0.5 down; with Shift both take the larger. The arrows always keep the aspect.
    struct Case {
        Modifiers shift;
        Point corner; // the far corner of the box afterwards
        double rx, ry;
    };
    const Case cases[] = {
        {0, {3000, 1500}, 2, 0.5},
        {Modifier::Shift, {3000, 3000}, 2, 2},
    };
    add(rectangle({1000, 1000}, {2000, 2000}));
    selectAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        ASSERT_TRUE(editor.startZoom());
        EXPECT_EQ(editor.transform.zoomCenter, (Point{1000, 1000}));
        EXPECT_EQ(editor.cursorPoint, (Point{2000, 2000}));
        EXPECT_EQ(editor.transform.zoomRatioX, 1);
        EXPECT_FALSE(editor.keyboardMode);
        editor.mouseMode = true;
        editor.pointerMove(c.shift, {300, 150});
        EXPECT_EQ(editor.transform.zoomRatioX, c.rx);
        EXPECT_EQ(editor.transform.zoomRatioY, c.ry);
        EXPECT_EQ(shape(1).points[0], (Point{1000, 1000}));
        EXPECT_EQ(shape(1).points[1], c.corner);
        EXPECT_EQ(editor.figure.selectionMax, c.corner);
        EXPECT_TRUE(view.previewShown && view.frameShown && view.cursorShown);
        press(Key::Esc);
    }
    ASSERT_TRUE(editor.startZoom());
    pressTimes(Key::Right, 5); // (3000, 2000): 2 across, 1 down
    EXPECT_EQ(editor.transform.zoomRatioX, 2);
    EXPECT_EQ(editor.transform.zoomRatioY, 2);
    press(Key::Enter);
    EXPECT_EQ(shape(1).points[1], (Point{3000, 3000}));
    EXPECT_TRUE(editor.modified);
    EXPECT_FALSE(editor.backup.alive());
}

TEST_F(ZoomRotateTest, TheMouseSteersAStepAndAClickKeepsIt) {
    // Started from the popup (still open as far as the picture knows): the keys last moved
    // the cursor, so moves do nothing and the first click hands the cursor to the mouse;
    // then moves steer and a click keeps the result, as Enter does.
    add(rectangle({1000, 1000}, {2000, 2000}));
    selectAll();
    for (bool zoom : {true, false}) {
        SCOPED_TRACE(zoom ? "zoom" : "rotation");
        editor.popupOpen = true;
        ASSERT_TRUE(zoom ? editor.startZoom() : editor.startRotation(RotationCorner::UpperLeft));
        editor.keyboardMode = true;
        editor.mouseMode = false;
        const Point handle = editor.cursorPoint;
        editor.pointerMove(0, {300, 300});
        EXPECT_EQ(editor.cursorPoint, handle);
        EXPECT_TRUE(editor.pointerPress(MouseButton::Left, Modifier::LeftButton, {300, 300}));
        EXPECT_FALSE(editor.popupOpen);
        ASSERT_TRUE(transformRuns(editor.mode()));
        EXPECT_TRUE(editor.mouseMode);
        editor.pointerMove(0, {300, 300}); // (3000, 3000)
        EXPECT_EQ(editor.cursorPoint, (Point{3000, 3000}));
        editor.pointerPress(MouseButton::Left, Modifier::LeftButton, {300, 300});
        EXPECT_EQ(editor.mode(), EditorMode::Select);
        EXPECT_FALSE(editor.backup.alive());
        EXPECT_TRUE(editor.modified);
        editor.modified = false;
    }
    // Doubled about (1000,1000), then turned about the same corner until the upper edge
    // points at (3000,3000), 45 degrees clockwise on screen: the far corner comes straight
    // below the centre.
    const Shape& turned = shape(1);
    ASSERT_EQ(turned.kind, ShapeKind::Polygon);
    EXPECT_EQ(turned.points[0], (Point{1000, 1000}));
    EXPECT_EQ(turned.points[2], (Point{1000, 3828}));
}

TEST_F(ZoomRotateTest, SingleLineZoomsAlongItselfFromItsStart) {
    // The line's own box has no width: its height alone gives both factors.
    add(withPoints(ShapeKind::Line, {{1000, 1000}, {1000, 2000}}));
    add(rectangle({5000, 5000}, {6000, 6000}));
    editor.changeMode(ModeEvent::Select);
    editor.figure.selection = set({1});
    editor.figure.current = 1;
    editor.figure.updateSelectionArea();
    press('Z');
    ASSERT_EQ(editor.mode(), EditorMode::Zoom);
    EXPECT_EQ(editor.transform.zoomCenter, (Point{1000, 1000}));
    EXPECT_EQ(editor.cursorPoint, (Point{1000, 2000}));
    press(Key::Down);
    EXPECT_DOUBLE_EQ(editor.transform.zoomRatioY, 1.2);
    EXPECT_DOUBLE_EQ(editor.transform.zoomRatioX, 1.2);
    EXPECT_EQ(shape(1).points[1], (Point{1000, 2200}));
    EXPECT_EQ(shape(2).points[1], (Point{6000, 6000})); // not selected
    press(Key::Enter);
    EXPECT_EQ(shape(1).points[1], (Point{1000, 2200}));
}

TEST_F(ZoomRotateTest, PackScaledAndTurnedKeepsItsMembers) {
    add(withPoints(ShapeKind::Line, {{1000, 1000}, {2000, 1000}}));
    add(rectangle({1000, 1000}, {2000, 2000}));
    ASSERT_EQ(editor.figure.packShapes(set({1, 2})), 1);
    ASSERT_EQ(editor.figure.shapeCount, 1);
    selectAll();
    press('Z'); // a pack headed by a line: along the line from (1000,1000), the handle at its end
    pressTimes(Key::Right, 5);
    press(Key::Enter);
    const Shape* head = &shape(1);
    ASSERT_NE(head->next, nullptr);
    EXPECT_EQ(head->next->next, nullptr);
    EXPECT_EQ(head->points[1], (Point{3000, 1000}));
    EXPECT_EQ(head->next->kind, ShapeKind::Rectangle);
    EXPECT_EQ(head->next->points[1], (Point{3000, 3000}));

    press('R');              // about the lower-left corner (1000, 3000): the handle at (3000, 3000)
    pressTimes(Key::Up, 10); // (3000, 1000): a quarter turn counterclockwise
    pressTimes(Key::Left, 10); // (1000, 1000): straight up from the centre
    EXPECT_DOUBLE_EQ(editor.transform.rotationAngle, std::numbers::pi / 2);
    press(Key::Enter);
    head = &shape(1);
    ASSERT_NE(head->next, nullptr);
    EXPECT_EQ(head->next->next, nullptr);
    EXPECT_EQ(head->kind, ShapeKind::Line);
    // (1000,1000)-(3000,1000) turned a quarter about (1000,3000).
    EXPECT_EQ(head->points[0], (Point{-1000, 3000}));
    EXPECT_EQ(head->points[1], (Point{-1000, 1000}));
    EXPECT_EQ(head->next->kind, ShapeKind::Polygon);
    EXPECT_EQ(head->next->points[2], (Point{1000, 1000})); // the corner (3000, 3000)
}

TEST_F(ZoomRotateTest, NothingStartsWithoutASelectionABoxOrOutsideTheSelectState) {
    add(withPoints(ShapeKind::Line, {{1000, 1000}, {1000, 1000}}));
    add(rectangle({3000, 3000}, {4000, 4000}));
    editor.changeMode(ModeEvent::Select);
    Figure& f = editor.figure;
    const auto check = [&](const char* what, EditorMode mode) {
        SCOPED_TRACE(what);
        EXPECT_EQ(editor.mode(), mode);
        EXPECT_FALSE(editor.backup.alive());
        EXPECT_TRUE(view.frameShown); // the selection frame as it was
        EXPECT_FALSE(editor.popupOpen);
    };
    // Nothing selected: neither starts, and a popup that asked is gone.
    for (uint16_t k : {uint16_t('Z'), uint16_t('R')}) {
        editor.popupOpen = true;
        press(k);
        check("nothing selected", EditorMode::Select);
    }
    // A line of no length: its box has no width and no height, so no zoom.
    f.selection = set({1});
    f.current = 1;
    f.updateSelectionArea();
    press('Z');
    check("a box of no size", EditorMode::Select);
    EXPECT_FALSE(editor.startZoom());
    // While a rotation runs, the zoom and the other corners do not start again over it.
    f.selection = set({2});
    f.current = 2;
    f.updateSelectionArea();
    ASSERT_TRUE(editor.startRotation(RotationCorner::UpperLeft));
    press(Key::Down);
    const Shape turned = shape(2);
    EXPECT_FALSE(editor.startZoom());
    EXPECT_FALSE(editor.startRotation(RotationCorner::LowerRight));
    EXPECT_EQ(editor.mode(), EditorMode::Rotate);
    EXPECT_TRUE(editor.backup.alive());
    EXPECT_EQ(shape(2).points[2], turned.points[2]);
    press(Key::Esc);
    EXPECT_EQ(shape(2).kind, ShapeKind::Rectangle);
    EXPECT_EQ(shape(2).points[0], (Point{3000, 3000}));
}

} // namespace
