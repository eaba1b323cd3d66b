// The hatching tools of the editor core with a fake view and frame: a polygon finished through
// the shading dialog and "OK?", its No, Cancel and re-edit paths, stripe packs, the stripes
// tool on a raster of the picture, and a shaded figure saved and read back.
#include "document/reader.h"
#include "document/writer.h"
#include "editing/editor.h"
#include "editing/stripe_shapes.h"
#include "fake_editor_surroundings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// A grid step of the cursor at magnification 1: 20 pixels of 10 units.
constexpr int Step = 200;

// Builds a dialog result: stripes of the given pattern 4 pixels apart in a very thin dashed pen, a
// thick border that is dotted when the border is on and invisible otherwise, and the given paint.
ShadingChoice shading(Hatch pattern, bool border, uint8_t paint) {
    ShadingChoice c;
    c.stripes = {pattern, 4, PenWidth::VeryThin, PenType::Dashed};
    c.border = border;
    c.borderWidth = PenWidth::Thick;
    c.borderType = border ? PenType::Dotted : PenType::Invisible;
    c.paint = paint;
    return c;
}

// Collects a pack's records by following next from the head; a single shape gives one entry.
std::vector<const Shape*> chain(const Shape* head) {
    std::vector<const Shape*> out;
    for (const Shape* s = head; s != nullptr; s = s->next)
        out.push_back(s);
    return out;
}

// Reads each record's points as pairs (0,1), (2,3) and so on, the way stripe lines are stored; an
// unpaired last point is skipped.
std::vector<StripeSegment> segmentsOf(const Shape* head) {
    std::vector<StripeSegment> out;
    for (const Shape* s : chain(head))
        for (int i = 0; i + 1 < s->pointCount; i += 2)
            out.push_back({s->points[i], s->points[i + 1]});
    return out;
}

// SetUp names the frame's current colours Red and Green, the names the stripe records are expected
// to carry.
class HatchingTest : public testing::Test {
  protected:
    void SetUp() override {
        frame.attributes.foreground = {0x0000FF, "Red"};
        frame.attributes.background = {0x00FF00, "Green"};
    }
    void key(uint16_t k, Modifiers shift = 0) {
        uint16_t copy = k;
        editor.key(copy, shift);
    }
    void repeat(uint16_t k, int n) {
        for (int i = 0; i < n; ++i)
            key(k);
    }
    // P at (1000, 1000), then the corners of a square of `side` grid steps clockwise; the
    // last one is fixed by Shift+Enter, which opens the shading dialog.
    void drawSquare(int side = 5) {
        editor.cursorPoint = {1000, 1000};
        key('P');
        repeat(Key::Right, side);
        key(Key::Enter);
        repeat(Key::Down, side);
        key(Key::Enter);
        repeat(Key::Left, side);
        key(Key::Enter, Modifier::Shift);
    }
    Figure& fig() { return editor.figure; }
    Shape& cs() { return editor.figure.draft; }

    // The full document text of a figure under the fixture's settings and colours, compared as
    // strings to tell whether a figure was left as it was.
    std::string document(const Figure& f) { return documentText(f, {settings, colors}); }

    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
    Settings settings;
    TexColorTable colors;
};

// The corners drawSquare visits, in the order it fixes them.
const std::vector<Point> SquareCorners = {{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}};

// The border must be one closed Polygon record of 5 points, the four corners then the first again,
// with the border pen and the paint from the choice.
void expectSquareBorder(const Shape& s, const ShadingChoice& c) {
    EXPECT_EQ(s.kind, ShapeKind::Polygon);
    EXPECT_EQ(s.next, nullptr);
    ASSERT_EQ(s.pointCount, 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.points[i], SquareCorners[i]) << i;
    EXPECT_EQ(s.points[4], SquareCorners[0]); // closed on its first vertex
    EXPECT_EQ(s.penWidth, c.borderWidth);
    EXPECT_EQ(s.penType, c.borderType);
    EXPECT_EQ(s.paint, c.paint);
}

// Horizontal stripes of the square, 40 units (4 pixels at x1) apart, each from the left
// edge to the right edge, in the stripes' pen and the current colours.
void expectSquareStripes(const Shape& head, const ShadingChoice& c) {
    // Checked per segment, then on the sorted y values, then on each record of the pack; at least
    // 20 stripes are expected, since 40 units apart across 1000 gives about 25.
    const std::vector<StripeSegment> segments = segmentsOf(&head);
    ASSERT_GE(segments.size(), 20u);
    std::vector<int> ys;
    for (const StripeSegment& s : segments) {
        EXPECT_EQ(s.from.y, s.to.y);
        EXPECT_EQ(std::min(s.from.x, s.to.x), 1000);
        EXPECT_EQ(std::max(s.from.x, s.to.x), 2000);
        EXPECT_GE(s.from.y, 1000);
        EXPECT_LE(s.from.y, 2000);
        ys.push_back(s.from.y);
    }
    std::sort(ys.begin(), ys.end());
    for (size_t i = 1; i < ys.size(); ++i)
        EXPECT_EQ(ys[i] - ys[i - 1], 40) << i;
    // Each stripe record takes its pen from the stripe style, carries no paint or text, and keeps
    // the current colour names.
    for (const Shape* s : chain(&head)) {
        EXPECT_EQ(s->kind, ShapeKind::Line);
        EXPECT_EQ(s->penWidth, c.stripes.width);
        EXPECT_EQ(s->penType, c.stripes.penType);
        EXPECT_EQ(s->paint, Paint::None);
        EXPECT_TRUE(s->text.empty());
        EXPECT_EQ(s->foreColorName, "Red");
        EXPECT_EQ(s->backColorName, "Green");
        EXPECT_LE(s->pointCount, PointsPerShape);
    }
}

// Each case builds its own editor and frame so one case's attributes and figure do not reach the
// next. The expected count is border plus stripes, with the border stored first and the stripe
// pack last.
TEST_F(HatchingTest, ShadedSquareKeepsWhatTheDialogChose) {
    struct Case {
        const char* what;
        ShadingChoice choice;
        bool border;
        bool stripes;
    };
    const Case cases[] = {
        {"stripes and border", shading(Hatch::Horizontal, true, Paint::None), true, true},
        {"painted border, stripes", shading(Hatch::Horizontal, true, Paint::Light), true, true},
        {"stripes only", shading(Hatch::Horizontal, false, Paint::None), false, true},
        {"border without stripes", shading(Hatch::NoStripes, true, Paint::Dark), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeView v;
        FakeFrame fr;
        Editor e{v, fr};
        fr.attributes.foreground = {0x0000FF, "Red"};
        fr.attributes.background = {0x00FF00, "Green"};
        fr.shadingChoices = {c.choice};
        fr.answers = {Answer::Yes};
        e.cursorPoint = {1000, 1000};
        uint16_t k = 'P';
        e.key(k, 0);
        // The fixture's key and repeat drive the fixture's editor, so this lambda does the same
        // for the case's own editor.
        const auto press = [&](uint16_t code, int n, Modifiers m = 0) {
            for (int i = 0; i < n; ++i) {
                uint16_t copy = code;
                e.key(copy, m);
            }
        };
        press(Key::Right, 5);
        press(Key::Enter, 1);
        press(Key::Down, 5);
        press(Key::Enter, 1);
        press(Key::Left, 5);
        press(Key::Enter, 1, Modifier::Shift);

        ASSERT_EQ(fr.shadingInputs.size(), 1u);
        EXPECT_EQ(fr.questions, std::vector<DrawingQuestion>{DrawingQuestion::ShadingOk});
        ASSERT_EQ(e.figure.shapeCount, int(c.border) + int(c.stripes));
        if (c.border) expectSquareBorder(*e.figure.shapeAt(1), c.choice);
        if (c.stripes) expectSquareStripes(*e.figure.shapeAt(e.figure.shapeCount), c.choice);
        EXPECT_TRUE(e.modified);
        EXPECT_EQ(e.figure.draft.kind, ShapeKind::None);
        EXPECT_EQ(e.figure.draft.pointCount, 0);
        EXPECT_TRUE(v.cursorShown);
        // The border's line and paint are the current attributes now, and the boxes show them.
        EXPECT_EQ(fr.attributes.width, c.choice.borderWidth);
        EXPECT_EQ(fr.attributes.lineType, c.choice.borderType);
        EXPECT_EQ(fr.attributes.paint, c.choice.paint);
        EXPECT_EQ(fr.shown.paint, c.choice.paint);
    }
}

// The draft already carries a very thick dashed line and dark paint; the dialog opens with that
// line as the border but with no paint, and the shown paint box is reset to None too.
TEST_F(HatchingTest, DialogOpensWithThePolygonsLineAndNoPaint) {
    // The attribute boxes gave the polygon its line and a paint.
    cs().penWidth = PenWidth::VeryThick;
    cs().penType = PenType::Dashed;
    cs().paint = Paint::Dark;
    frame.attributes.paint = Paint::Dark;
    drawSquare();
    ASSERT_EQ(frame.shadingInputs.size(), 1u);
    EXPECT_EQ(frame.shadingInputs[0].borderWidth, PenWidth::VeryThick);
    EXPECT_EQ(frame.shadingInputs[0].borderType, PenType::Dashed);
    EXPECT_TRUE(frame.shadingInputs[0].border);
    EXPECT_EQ(frame.shadingInputs[0].paint, Paint::None);
    EXPECT_EQ(frame.shown.paint, Paint::None);
}

// A line already stands at entry 1. whenShading records the figure's count and the draft's points
// at each opening: both openings see 1 shape and a 5-point draft, so after No the first choice's
// border and stripes were taken out before asking again.
TEST_F(HatchingTest, NoTakesTheShadingAwayAndAsksAgain) {
    Shape other;
    other.kind = ShapeKind::Line;
    other.pointCount = 2;
    other.points[0] = {100, 100};
    other.points[1] = {300, 300};
    ASSERT_TRUE(fig().insertCopy(1, other));
    const ShadingChoice first = shading(Hatch::Horizontal, true, Paint::Dark);
    const ShadingChoice second = shading(Hatch::Vertical, false, Paint::None);
    frame.shadingChoices = {first, second};
    frame.answers = {Answer::No, Answer::Yes};
    std::vector<int> countsSeen;
    std::vector<int> draftPoints;
    frame.whenShading = [&] {
        countsSeen.push_back(fig().shapeCount);
        draftPoints.push_back(cs().pointCount);
    };
    drawSquare();

    // The second opening sees the figure as it was before the first shading, and the
    // polygon with the border line chosen first.
    EXPECT_EQ(countsSeen, (std::vector<int>{1, 1}));
    EXPECT_EQ(draftPoints, (std::vector<int>{5, 5}));
    ASSERT_EQ(frame.shadingInputs.size(), 2u);
    EXPECT_EQ(frame.shadingInputs[1].borderWidth, first.borderWidth);
    EXPECT_EQ(frame.shadingInputs[1].borderType, first.borderType);
    EXPECT_EQ(frame.questions.size(), 2u);
    // Only what the second choice made follows the line.
    ASSERT_EQ(fig().shapeCount, 2);
    EXPECT_EQ(fig().shapeAt(1)->kind, ShapeKind::Line);
    const std::vector<StripeSegment> stripes = segmentsOf(fig().shapeAt(2));
    ASSERT_FALSE(stripes.empty());
    for (const StripeSegment& s : stripes)
        EXPECT_EQ(s.from.x, s.to.x); // vertical
    EXPECT_TRUE(editor.modified);
}

// With no scripted choice the dialog cancels: nothing is asked, the draft keeps the three corners
// fixed before the Shift+Enter, and the cursor stays at (1000,2000).
TEST_F(HatchingTest, CancelGoesOnDrawingThePolygon) {
    drawSquare(); // the empty script cancels
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_FALSE(editor.modified);
    EXPECT_TRUE(frame.questions.empty());
    EXPECT_EQ(cs().kind, ShapeKind::ShadedPolygon);
    ASSERT_EQ(cs().pointCount, 3); // the points before the Shift+Enter
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cs().points[i], SquareCorners[i]);
    EXPECT_TRUE(view.cursorShown);

    // Drawing goes on: a new last vertex, then the shading is chosen after all.
    repeat(Key::Up, 2);
    key(Key::Enter);
    EXPECT_EQ(cs().pointCount, 4);
    const ShadingChoice c = shading(Hatch::NoStripes, true, Paint::None);
    frame.shadingChoices = {c};
    frame.answers = {Answer::Yes};
    key(Key::Enter, Modifier::Shift);
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->pointCount, 6);
    EXPECT_EQ(fig().shapeAt(1)->points[3], (Point{1000, 1600}));
}

// Fifteen steps down make the rectangle 3000 units tall. Each record holds at most 50 segments,
// 100 points, so the pack has ceil(segments / 50) records, all full but the last; with 75 segments
// that is 2 records of 100 and 50 points.
TEST_F(HatchingTest, ManyStripesMakeAPack) {
    // A rectangle 1000 × 3000 units: 75 horizontal stripes 4 pixels apart at x1.
    const ShadingChoice c = shading(Hatch::Horizontal, false, Paint::None);
    frame.shadingChoices = {c};
    frame.answers = {Answer::Yes};
    editor.cursorPoint = {1000, 1000};
    key('P');
    repeat(Key::Right, 5);
    key(Key::Enter);
    repeat(Key::Down, 15);
    key(Key::Enter);
    repeat(Key::Left, 5);
    key(Key::Enter, Modifier::Shift);

    ASSERT_EQ(fig().shapeCount, 1);
    const std::vector<const Shape*> members = chain(fig().shapeAt(1));
    const size_t segments = segmentsOf(fig().shapeAt(1)).size();
    ASSERT_GT(segments, 50u);
    EXPECT_EQ(members.size(), (segments + 49) / 50);
    for (size_t i = 0; i + 1 < members.size(); ++i)
        EXPECT_EQ(members[i]->pointCount, 100) << i;
    EXPECT_EQ(members.back()->pointCount, int(2 * (segments - 50 * (members.size() - 1))));
    for (const Shape* s : members) {
        EXPECT_EQ(s->penWidth, c.stripes.width);
        EXPECT_EQ(s->penType, c.stripes.penType);
        // Each member's own extents, for redraws and selection.
        EXPECT_LE(s->areaMin.y, s->points[0].y);
        EXPECT_GE(s->areaMax.y, s->points[s->pointCount - 1].y);
    }
}

// 101 horizontal segments 10 units apart are cut at sizes around the 50-segment boundary: 1 and 50
// give one record, 51 and 100 two, 101 three, and the segments read back in their order. An empty
// list yields no chain at all.
TEST(StripeLines, FiftySegmentsFillOneShapeExactly) {
    std::vector<StripeSegment> segments;
    for (int i = 0; i < 101; ++i)
        segments.push_back({{0, 10 * i}, {500, 10 * i}});
    const StripeStyle style{Hatch::Horizontal, 4, PenWidth::Thin, PenType::Dotted};
    const ShapeAttributes colours;
    for (const size_t n : {1u, 50u, 51u, 100u, 101u}) {
        SCOPED_TRACE(n);
        const OwnedChain lines =
            stripeLines({segments.begin(), segments.begin() + n}, style, colours, {10, {}});
        const std::vector<const Shape*> members = chain(lines.get());
        EXPECT_EQ(members.size(), (n + 49) / 50); // no empty member at the end
        EXPECT_EQ(segmentsOf(lines.get()),
                  (std::vector<StripeSegment>{segments.begin(), segments.begin() + n}));
    }
    EXPECT_EQ(stripeLines({}, style, colours, {10, {}}), nullptr);
}

// A bordered, unhatched polygon at entry 1 and a line at entry 2; before holds the document text
// of this figure for comparison after the cancelled re-edit.
TEST_F(HatchingTest, ReEditedPolygonKeepsItsPlaceBeforeTheStripes) {
    Shape polygon;
    polygon.kind = ShapeKind::Polygon;
    polygon.foreColorName = "Red"; // the selection makes its colours current
    polygon.backColorName = "Green";
    polygon.penWidth = PenWidth::Thin;
    polygon.paint = Paint::None;
    polygon.pointCount = 5;
    for (int i = 0; i < PointsPerShape; ++i)
        polygon.points[i] = i < 4 ? SquareCorners[i] : SquareCorners[0];
    Shape line;
    line.kind = ShapeKind::Line;
    line.pointCount = 2;
    line.points[1] = {50, 50};
    ASSERT_TRUE(fig().insertCopy(1, polygon));
    ASSERT_TRUE(fig().insertCopy(2, line));
    fig().recomputeExtents(0);
    const std::string before = document(fig());

    // Selects the polygon and re-edits it: E turns it into a shaded-polygon draft with reEdited
    // set to 1.
    const auto reEditFirst = [&] {
        editor.changeMode(ModeEvent::Select);
        fig().selection = set({1});
        fig().current = 1;
        key('E');
        ASSERT_EQ(cs().kind, ShapeKind::ShadedPolygon);
        ASSERT_EQ(fig().reEdited, 1);
        key(Key::Enter, Modifier::Shift); // the last vertex is where the cursor is
    };

    // No, then Cancel, then Esc: the figure is what it was.
    frame.shadingChoices = {shading(Hatch::Horizontal, true, Paint::None)};
    // Only one choice is scripted, so after No the second opening cancels and drawing goes on; Esc
    // then ends the re-edit, and the written document equals before.
    frame.answers = {Answer::No};
    reEditFirst();
    EXPECT_EQ(frame.shadingInputs.size(), 2u);
    EXPECT_EQ(fig().shapeCount, 2);
    EXPECT_EQ(cs().kind, ShapeKind::ShadedPolygon);
    key(Key::Esc);
    EXPECT_EQ(fig().reEdited, 0);
    EXPECT_EQ(document(fig()), before);

    // Yes: the border takes the polygon's place, the stripes come last, the border selected.
    const ShadingChoice c = shading(Hatch::Horizontal, true, Paint::Light);
    frame.shadingChoices = {c};
    frame.answers = {Answer::Yes};
    reEditFirst();
    ASSERT_EQ(fig().shapeCount, 3);
    expectSquareBorder(*fig().shapeAt(1), c);
    EXPECT_EQ(fig().shapeAt(2)->kind, ShapeKind::Line);
    EXPECT_EQ(fig().shapeAt(2)->points[1], (Point{50, 50}));
    expectSquareStripes(*fig().shapeAt(3), c);
    EXPECT_EQ(fig().reEdited, 0);
    EXPECT_FALSE(editor.backup.alive());
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_EQ(fig().selection, set({1}));
    EXPECT_TRUE(editor.modified);
}

// Without a border nothing takes the polygon's place: the stripe pack becomes entry 1 and is the
// selection.
TEST_F(HatchingTest, ReEditWithoutBorderLeavesOnlyTheStripes) {
    Shape polygon;
    polygon.kind = ShapeKind::Polygon;
    polygon.pointCount = 5;
    for (int i = 0; i < PointsPerShape; ++i)
        polygon.points[i] = i < 4 ? SquareCorners[i] : SquareCorners[0];
    ASSERT_TRUE(fig().insertCopy(1, polygon));
    editor.changeMode(ModeEvent::Select);
    fig().selection = set({1});
    fig().current = 1;
    key('E');
    frame.shadingChoices = {shading(Hatch::Horizontal, false, Paint::None)};
    frame.answers = {Answer::Yes};
    key(Key::Enter, Modifier::Shift);
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->kind, ShapeKind::Line);
    EXPECT_EQ(fig().selection, set({1}));
    EXPECT_EQ(fig().reEdited, 0);
}

// The outline of a box drawn by hand on the raster of the picture at a magnification.
BitRaster boxRaster(Point corner1, Point corner2, int unitsPerPixel) {
    BitRaster r(1000, 1000);
    const int x1 = corner1.x / unitsPerPixel, y1 = corner1.y / unitsPerPixel;
    const int x2 = corner2.x / unitsPerPixel, y2 = corner2.y / unitsPerPixel;
    for (int x = x1; x <= x2; ++x)
        r.setBlack(x, y1), r.setBlack(x, y2);
    for (int y = y1; y <= y2; ++y)
        r.setBlack(x1, y), r.setBlack(x2, y);
    return r;
}

// The corners are set in pixels, (100,100) to (300,200), and the seed at pixel (150,150) lies
// inside, so both magnifications fill the same outline; the endpoints, checked in units, must fall
// within the box.
TEST_F(HatchingTest, StripesToolCoversTheBoxAroundThePoint) {
    for (const int unitsPerPixel : {10, 2}) { // x1 and x5
        SCOPED_TRACE(unitsPerPixel);
        FakeView v;
        FakeFrame fr;
        Editor e{v, fr};
        e.unitsPerPixel = unitsPerPixel;
        const Point corner1{100 * unitsPerPixel, 100 * unitsPerPixel};
        const Point corner2{300 * unitsPerPixel, 200 * unitsPerPixel};
        v.raster = [&] { return boxRaster(corner1, corner2, unitsPerPixel); };
        const StripeStyle style{Hatch::Rising, 8, PenWidth::Thin, PenType::Dotted};
        fr.stripeStyles = {style};
        e.cursorPoint = {150 * unitsPerPixel, 150 * unitsPerPixel};
        uint16_t k = 'S';
        e.key(k, 0);

        EXPECT_EQ(fr.stripesDialogs, 1);
        EXPECT_TRUE(fr.refusals.empty());
        ASSERT_EQ(e.figure.shapeCount, 1);
        const std::vector<StripeSegment> segments = segmentsOf(e.figure.shapeAt(1));
        ASSERT_GE(segments.size(), 10u);
        for (const StripeSegment& s : segments)
            for (const Point p : {s.from, s.to}) {
                // A stripe ends on the outline it meets.
                EXPECT_GE(p.x, corner1.x);
                EXPECT_LE(p.x, corner2.x);
                EXPECT_GE(p.y, corner1.y);
                EXPECT_LE(p.y, corner2.y);
            }
        for (const Shape* s : chain(e.figure.shapeAt(1))) {
            EXPECT_EQ(s->kind, ShapeKind::Line);
            EXPECT_EQ(s->penWidth, style.width);
            EXPECT_EQ(s->penType, style.penType);
            EXPECT_EQ(s->paint, Paint::None);
        }
        EXPECT_TRUE(e.modified);
        EXPECT_EQ(e.figure.draft.kind, ShapeKind::None);
        EXPECT_TRUE(v.cursorShown);
    }
}

// On the 10-units-per-pixel box the seed (5000,5000) is pixel (500,500), outside the outline, so
// the area is open; (1000,1500) is pixel (100,150) on the left edge, where no stripe can start. A
// cancelled dialog makes no raster, so the style is asked for before the picture is rastered.
TEST_F(HatchingTest, StripesToolAddsNothingWhereItCannot) {
    struct Case {
        const char* what;
        std::optional<StripeStyle> style;
        Point seed;
        std::vector<StripesRefusal> told;
        int rasters;
    };
    const StripeStyle style{Hatch::Horizontal, 4, PenWidth::Thin, PenType::Solid};
    const Case cases[] = {
        {"outside the box", style, {5000, 5000}, {StripesRefusal::OpenArea}, 1},
        {"on the box's line", style, {1000, 1500}, {StripesRefusal::NoStripeAtPoint}, 1},
        {"dialog cancelled", std::nullopt, {1500, 1500}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeView v;
        FakeFrame fr;
        Editor e{v, fr};
        v.raster = [] { return boxRaster({1000, 1000}, {3000, 2000}, 10); };
        fr.stripeStyles = {c.style};
        e.cursorPoint = c.seed;
        uint16_t k = 'S';
        e.key(k, 0);
        EXPECT_EQ(fr.refusals, c.told);
        EXPECT_EQ(v.rastersMade, c.rasters);
        EXPECT_EQ(e.figure.shapeCount, 0);
        EXPECT_FALSE(e.modified);
        EXPECT_EQ(e.figure.draft.kind, ShapeKind::None);
    }
}

// An 8-step square is 1600 units wide, enough stripes for more than one record. The text is read
// into a fresh figure, compared record by record, and written again to the same text.
TEST_F(HatchingTest, ShadedFigureReadsBackTheSame) {
    const ShadingChoice c = shading(Hatch::Rising, true, Paint::Light);
    frame.shadingChoices = {c};
    frame.answers = {Answer::Yes};
    drawSquare(8); // enough stripes for a pack
    ASSERT_EQ(fig().shapeCount, 2);
    ASSERT_NE(fig().shapeAt(2)->next, nullptr);

    const std::string text = document(fig());
    Figure again;
    again.extents = {10, {}};
    ColorProblems problems;
    const ReadOutcome outcome =
        readDocumentText(text, again, colors, problems, {settings.utf8, 10, {}});
    ASSERT_TRUE(outcome.complete) << outcome.line << ": " << outcome.reason;
    ASSERT_EQ(again.shapeCount, 2);
    for (int n = 1; n <= 2; ++n) {
        const std::vector<const Shape*> written = chain(fig().shapeAt(n));
        const std::vector<const Shape*> read = chain(again.shapeAt(n));
        ASSERT_EQ(read.size(), written.size()) << n;
        for (size_t k = 0; k < read.size(); ++k) {
            EXPECT_EQ(read[k]->kind, written[k]->kind);
            EXPECT_EQ(read[k]->penWidth, written[k]->penWidth);
            EXPECT_EQ(read[k]->penType, written[k]->penType);
            EXPECT_EQ(read[k]->paint, written[k]->paint);
            ASSERT_EQ(read[k]->pointCount, written[k]->pointCount);
            for (int p = 0; p < read[k]->pointCount; ++p)
                EXPECT_EQ(read[k]->points[p], written[k]->points[p]) << n << "/" << k << "/" << p;
        }
    }
    EXPECT_EQ(document(again), text);
}

} // namespace
