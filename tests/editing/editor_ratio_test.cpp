// The ratio dialog's work in the editor core and the four mirrors that take its path, with a
// fake view and frame: what each mirror reflects about, the previews that always start from
// the originals, Cancel and OK, and the whole figure when nothing is selected.
#include "document/writer.h"
#include "editing/editor.h"
#include "fake_editor_surroundings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

Shape shapeOf(ShapeKind kind, std::initializer_list<Point> points) {
    Shape s;
    s.kind = kind;
    s.foreColorName = "Black";
    s.backColorName = "White";
    for (Point p : points)
        s.points[s.pointCount++] = p;
    return s;
}

Shape line(Point a, Point b) {
    return shapeOf(ShapeKind::Line, {a, b});
}

// A string at (2000, 2000) written upright with its anchor at the given corner.
Shape text(int alignment) {
    Shape s = shapeOf(ShapeKind::Text, {{2000, 1000}, {2000, 2000}, {alignment, 0}, {0, 0}});
    s.text = "A";
    return s;
}

class RatioTest : public testing::Test {
  protected:
    // The shapes enter the figure; those in selected are selected in the select state, or
    // with none the editor stays drawing with its cursor shown.
    void start(std::initializer_list<Shape> shapes, std::initializer_list<int> selected) {
        Figure& f = editor.figure;
        for (const Shape& s : shapes)
            ASSERT_TRUE(f.insertCopy(f.shapeCount + 1, s));
        f.recomputeExtents(0);
        if (selected.size() == 0) {
            view.cursorShown = true;
            view.frameShown = false;
            return;
        }
        editor.changeMode(ModeEvent::Select);
        f.selection = set(selected);
        f.current = *selected.begin();
        f.updateSelectionArea();
    }
    Shape& shape(int i) { return *editor.figure.shapeAt(i); }
    std::string document() {
        Settings settings;
        TexColorTable colors;
        return documentText(editor.figure, WriterContext{settings, colors});
    }

    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
};

TEST_F(RatioTest, EachMirrorReflectsTheSelectionAboutItsEdge) {
    struct Case {
        const char* name;
        void (Editor::*mirror)();
        Point first, second; // the line's ends afterwards
        int alignment;       // what an upper-left string's code becomes
    };
    // The line spans (1000, 1000)-(2000, 1500); y grows downwards.
    for (const Case c : {
             Case{"right", &Editor::mirrorRight, {3000, 1000}, {2000, 1500}, AlignUpperRight},
             Case{"left", &Editor::mirrorLeft, {1000, 1000}, {0, 1500}, AlignUpperRight},
             Case{"up", &Editor::mirrorUp, {1000, 1000}, {2000, 500}, AlignLowerLeft},
             Case{"down", &Editor::mirrorDown, {1000, 2000}, {2000, 1500}, AlignLowerLeft},
         }) {
        SCOPED_TRACE(c.name);
        {
            FakeView v;
            FakeFrame fr;
            Editor e{v, fr};
            ASSERT_TRUE(e.figure.insertCopy(1, line({1000, 1000}, {2000, 1500})));
            ASSERT_TRUE(e.figure.insertCopy(2, line({5000, 5000}, {6000, 6000})));
            e.changeMode(ModeEvent::Select);
            e.figure.selection = set({1});
            e.figure.current = 1;
            e.figure.recomputeExtents(0);
            e.figure.updateSelectionArea();
            e.popupOpen = true; // chosen from the selection's popup
            (e.*c.mirror)();
            EXPECT_FALSE(e.popupOpen);
            EXPECT_EQ(e.figure.shapeAt(1)->points[0], c.first);
            EXPECT_EQ(e.figure.shapeAt(1)->points[1], c.second);
            EXPECT_EQ(e.figure.shapeAt(2)->points[0], (Point{5000, 5000})); // not selected
            // The mirrored shape is kept: the selection stays, shown at its new place.
            EXPECT_EQ(e.mode(), EditorMode::Select);
            EXPECT_EQ(e.figure.selection, set({1}));
            EXPECT_EQ(e.figure.shapeAt(1)->areaMin, e.figure.selectionMin);
            EXPECT_EQ(e.figure.shapeAt(1)->areaMax, e.figure.selectionMax);
            EXPECT_FALSE(e.backup.alive());
            EXPECT_TRUE(e.modified);
            EXPECT_TRUE(v.frameShown);
            EXPECT_FALSE(v.cursorShown);
        }
        {
            FakeView v;
            FakeFrame fr;
            Editor e{v, fr};
            ASSERT_TRUE(e.figure.insertCopy(1, text(AlignUpperLeft)));
            e.changeMode(ModeEvent::Select);
            e.figure.selection = set({1});
            e.figure.current = 1;
            e.figure.updateSelectionArea();
            (e.*c.mirror)();
            EXPECT_EQ(e.figure.shapeAt(1)->points[2].x, c.alignment);
            EXPECT_EQ(e.figure.shapeAt(1)->text, "A");
        }
    }
}

TEST_F(RatioTest, MirroringAnArcToTheRightSwapsItsEnds) {
    // A quarter arc from 0 to 90 degrees about (1000, 1000): its area is (1000, 900)-(1100,
    // 1000), so the right edge is x = 1100.
    start({shapeOf(ShapeKind::Circle, {{1000, 1000}, {1100, 1000}, {1100, 1000}, {1000, 900}})},
          {1});
    editor.mirrorRight();
    const Shape& arc = shape(1);
    EXPECT_EQ(arc.kind, ShapeKind::Circle);
    EXPECT_EQ(arc.points[0], (Point{1200, 1000}));
    // The mirror of the end (90 degrees) now starts the arc, which runs on to 180 degrees.
    EXPECT_EQ(arc.points[2], (Point{1200, 900}));
    EXPECT_EQ(arc.points[3], (Point{1100, 1000}));
    EXPECT_EQ(arc.areaMin, (Point{1100, 900}));
    EXPECT_EQ(arc.areaMax, (Point{1200, 1000}));
}

TEST_F(RatioTest, TheDialogStartsAtACornerOfTheSelectionInDisplayedCoordinates) {
    start({line({1000, 1000}, {2000, 1500}), line({3000, 3000}, {4000, 4000})}, {1});
    editor.offset = {20, 30};
    editor.unitsPerPixel = 5;
    EXPECT_EQ(editor.prepareRatioDialog(RatioCorner::LowerRight), (Point{2000, 1500}));
    editor.cancelRatios();
    const std::optional<Point> corner = editor.prepareRatioDialog(RatioCorner::UpperLeft);
    ASSERT_EQ(corner, (Point{1000, 1000}));
    EXPECT_TRUE(editor.backup.alive());
    // (units - offset * units per pixel) / 10, and back to the same units.
    const DisplayedPoint shown = editor.displayedPoint(*corner);
    EXPECT_DOUBLE_EQ(shown.x, 90);
    EXPECT_DOUBLE_EQ(shown.y, 85);
    EXPECT_EQ(editor.pointFromDisplayed(shown), *corner);
    EXPECT_EQ(editor.pointFromDisplayed({12.25, 0.75}), (Point{222, 158})); // halves to even
    editor.cancelRatios();
}

TEST_F(RatioTest, CancelAfterPreviewsGivesBackTheExactOriginals) {
    start({shapeOf(ShapeKind::Circle, {{1000, 1000}, {1300, 1400}, {1300, 1400}, {1300, 1400}}),
           shapeOf(ShapeKind::RegularPolygon, {{2000, 2000}, {2300, 2000}, {2100, 2500}, {6, 0}}),
           text(AlignUpperLeft), line({500, 700}, {900, 100})},
          {1, 2, 3});
    const std::string before = document();
    const Point corner = *editor.prepareRatioDialog(RatioCorner::UpperLeft);
    editor.applyRatios(2, 0.5, corner, false);
    // Uneven scaling turns the circle into an ellipse and the hexagon into a polygon.
    EXPECT_EQ(shape(1).kind, ShapeKind::Ellipse);
    EXPECT_EQ(shape(2).kind, ShapeKind::Polygon);
    EXPECT_TRUE(view.frameShown);
    editor.applyRatios(-1.5, 1, {3000, 3000}, false);
    // Each preview starts from the originals: the circle's centre mirrored at 150 % about
    // (3000, 3000).
    EXPECT_EQ(shape(1).kind, ShapeKind::Ellipse);
    EXPECT_EQ(shape(1).points[0], (Point{6000, 1000}));
    editor.applyRatios(1, 1, corner, false);
    EXPECT_EQ(shape(1).kind, ShapeKind::Circle);
    editor.applyRatios(0.25, 3, corner, false);
    editor.cancelRatios();
    EXPECT_EQ(document(), before);
    EXPECT_FALSE(editor.backup.alive());
    EXPECT_FALSE(editor.modified);
    EXPECT_EQ(editor.figure.selection, set({1, 2, 3}));
    EXPECT_TRUE(view.frameShown);
}

TEST_F(RatioTest, OkKeepsTheLastValuesAndModifiesOnlyWhenAFactorIsNotOne) {
    for (const double ratio : {1.0, 1.5}) {
        SCOPED_TRACE(ratio);
        FakeView v;
        FakeFrame fr;
        Editor e{v, fr};
        ASSERT_TRUE(e.figure.insertCopy(1, line({1000, 1000}, {2000, 1500})));
        e.changeMode(ModeEvent::Select);
        e.figure.selection = set({1});
        e.figure.current = 1;
        e.figure.recomputeExtents(0);
        e.figure.updateSelectionArea();
        const Point corner = *e.prepareRatioDialog(RatioCorner::UpperLeft);
        e.applyRatios(3, 3, corner, false);
        e.applyRatios(ratio, 1, corner, true);
        EXPECT_EQ(e.figure.shapeAt(1)->points[1], (Point{1000 + int(1000 * ratio), 1500}));
        EXPECT_EQ(e.figure.selectionMax, (Point{1000 + int(1000 * ratio), 1500}));
        EXPECT_EQ(e.modified, ratio != 1);
        EXPECT_FALSE(e.backup.alive());
        // The dialog is over: a stray Cancel changes nothing.
        e.cancelRatios();
        EXPECT_EQ(e.figure.shapeAt(1)->points[1], (Point{1000 + int(1000 * ratio), 1500}));
    }
}

TEST_F(RatioTest, WithNothingSelectedEveryShapeIsScaledAndNoneSelected) {
    start({line({1000, 1000}, {2000, 1500}), line({3000, 2000}, {4000, 4000})}, {});
    const std::optional<Point> corner = editor.prepareRatioDialog(RatioCorner::UpperLeft);
    ASSERT_EQ(corner, (Point{1000, 1000})); // the corner of every shape's area
    EXPECT_TRUE(editor.figure.selection.empty());
    editor.applyRatios(2, 2, *corner, false);
    EXPECT_TRUE(view.cursorShown);
    editor.applyRatios(0.5, 0.5, *corner, true);
    EXPECT_EQ(shape(1).points[1], (Point{1500, 1250}));
    EXPECT_EQ(shape(2).points[0], (Point{2000, 1500}));
    EXPECT_EQ(shape(2).points[1], (Point{2500, 2500}));
    EXPECT_TRUE(editor.figure.selection.empty());
    EXPECT_EQ(editor.mode(), EditorMode::Drawing);
    EXPECT_TRUE(editor.modified);
    EXPECT_FALSE(editor.backup.alive());
    // The cross-hair of drawing is back; no selection frame was drawn.
    EXPECT_TRUE(view.cursorShown);
    EXPECT_FALSE(view.frameShown);
    // A mirror with nothing selected reflects the whole figure about its right edge.
    editor.mirrorRight();
    EXPECT_EQ(shape(1).points[0], (Point{4000, 1000}));
    EXPECT_EQ(shape(2).points[1], (Point{2500, 2500}));
    EXPECT_TRUE(editor.figure.selection.empty());
}

TEST_F(RatioTest, AShapeUnderReEditIsPutBackAndScaled) {
    start({line({1000, 1000}, {2000, 1500}), line({3000, 3000}, {4000, 4000})}, {1});
    editor.keySelect('E', 0);
    ASSERT_EQ(editor.figure.reEdited, 1);
    ASSERT_EQ(editor.mode(), EditorMode::Drawing);
    const std::optional<Point> corner = editor.prepareRatioDialog(RatioCorner::UpperLeft);
    ASSERT_EQ(corner, (Point{1000, 1000}));
    EXPECT_EQ(editor.figure.reEdited, 0);
    EXPECT_EQ(editor.figure.selection, set({1}));
    editor.applyRatios(2, 2, *corner, true);
    EXPECT_EQ(shape(1).kind, ShapeKind::Line);
    EXPECT_EQ(shape(1).points[1], (Point{3000, 2000}));
    EXPECT_EQ(shape(2).points[0], (Point{3000, 3000}));
    EXPECT_EQ(editor.figure.draft.pointCount, 0);
}

TEST_F(RatioTest, AShapeBeingDrawnKeepsItsRubberBand) {
    start({line({1000, 1000}, {2000, 1500})}, {});
    editor.figure.draft = line({5000, 5000}, {5100, 5100});
    editor.figure.draft.pointCount = 1;
    const Point corner = *editor.prepareRatioDialog(RatioCorner::UpperLeft);
    editor.applyRatios(2, 2, corner, false); // the redraw took the band away ...
    EXPECT_EQ(view.draftToggles, 1);         // ... and it is drawn again
    editor.cancelRatios();
    EXPECT_EQ(view.draftToggles, 2);
    EXPECT_EQ(editor.figure.draft.points[0], (Point{5000, 5000}));
}

TEST_F(RatioTest, NoDialogWhileATransformRunsOrWithoutShapes) {
    EXPECT_EQ(editor.prepareRatioDialog(RatioCorner::UpperLeft), std::nullopt);
    start({line({1000, 1000}, {2000, 1500})}, {1});
    ASSERT_TRUE(editor.startMoveOrCopy(false));
    EXPECT_EQ(editor.prepareRatioDialog(RatioCorner::UpperLeft), std::nullopt);
    editor.mirrorRight();
    EXPECT_EQ(shape(1).points[0], (Point{1000, 1000}));
    // The move's backup is still the move's: Esc puts the line back.
    editor.keyTransform(Key::Esc, 0);
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_FALSE(editor.backup.alive());
}

} // namespace
