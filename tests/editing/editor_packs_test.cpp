// Packs and arrow heads through the editor core: packing and unpacking keep every record and
// put the members where the list order says, single shapes split into their segments, arrow
// heads sit on the ends of arcs and polylines, and all of it reads back from a saved document.
#include "curves/spline.h"
#include "document/reader.h"
#include "document/writer.h"
#include "editing/editor.h"
#include "fake_editor_surroundings.h"
#include "model/arrow_heads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// Builds a test shape with its points in list order and a fixed thin dashed pen, no paint and the
// colour names "Red" and "White"; the split and arrow head tests compare pieces and heads against
// these values to see which attributes are kept and which come from the editor.
Shape shapeOf(ShapeKind kind, std::initializer_list<Point> points) {
    Shape s;
    s.kind = kind;
    s.pointCount = static_cast<int>(points.size());
    int k = 0;
    for (Point p : points)
        s.points[k++] = p;
    s.penWidth = PenWidth::Thin;
    s.penType = PenType::Dashed;
    s.paint = Paint::None;
    s.foreColor = 0x0000FF;
    s.foreColorName = "Red";
    s.backColorName = "White";
    return s;
}

class PacksTest : public testing::Test {
  protected:
    // Appends a copy as the last entry; an ASSERT in a void helper returns only from the helper,
    // so the calling test carries on after a failed insert.
    void add(const Shape& s) { ASSERT_TRUE(fig().insertCopy(fig().shapeCount + 1, s)); }
    // Lines whose first x, divided by 100, is their number at the start.
    void numberedLines(int n) {
        for (int i = 1; i <= n; ++i)
            add(shapeOf(ShapeKind::Line, {{100 * i, 100}, {100 * i, 900}}));
    }
    // Switches to Select before writing the selection and current entry; updateSelectionArea then
    // recomputes selectionMin and selectionMax, which later checks read.
    void selectShapes(const ShapeSet& shapes, int current) {
        editor.changeMode(ModeEvent::Select);
        fig().selection = shapes;
        fig().current = current;
        fig().updateSelectionArea();
    }
    // Each entry as the numbers of its chain's lines, head first.
    std::vector<std::vector<int>> entries() {
        // Follows each entry's next chain, so a pack reads as several numbers in one inner vector;
        // only shapes built by numberedLines give meaningful numbers.
        std::vector<std::vector<int>> v;
        for (int i = 1; i <= fig().shapeCount; ++i) {
            v.emplace_back();
            for (const Shape* s = fig().shapeAt(i); s != nullptr; s = s->next)
                v.back().push_back(s->points[0].x / 100);
        }
        return v;
    }
    // Copies only the first pointCount points, so unused slots never affect a comparison.
    std::vector<Point> pointsOf(const Shape& s) {
        return std::vector<Point>(s.points.begin(), s.points.begin() + s.pointCount);
    }
    Figure& fig() { return editor.figure; }

    // The view and frame are declared before the editor, so they are already constructed when the
    // editor receives them.
    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
};

using Entries = std::vector<std::vector<int>>;

TEST_F(PacksTest, PackingTwoFourFiveOfSixAndUnpackingAgain) {
    numberedLines(6);
    selectShapes(set({2, 4, 5}), 5);
    editor.packSelection();
    EXPECT_EQ(entries(), (Entries{{1}, {2, 4, 5}, {3}, {6}}));
    EXPECT_EQ(fig().shapeCount, 4);
    EXPECT_EQ(fig().selection, set({2}));
    EXPECT_EQ(fig().current, 2);
    EXPECT_TRUE(editor.modified);
    EXPECT_TRUE(view.frameShown);

    // Cleared here so the check below sees only what the unpack sets.
    editor.modified = false;
    editor.unpackSelection();
    // The members come back behind their head in reverse chain order.
    EXPECT_EQ(entries(), (Entries{{1}, {2}, {5}, {4}, {3}, {6}}));
    EXPECT_EQ(fig().shapeCount, 6);
    // After the unpack, the head and its two members occupy entries 2 to 4, and exactly those
    // entries are selected.
    EXPECT_EQ(fig().selection, set({2, 3, 4}));
    EXPECT_EQ(fig().current, 2);
    EXPECT_TRUE(editor.modified);
    EXPECT_TRUE(view.frameShown);
    // The selection area spans the unpacked lines again.
    EXPECT_EQ(fig().selectionMin, (Point{200, 100}));
    EXPECT_EQ(fig().selectionMax, (Point{500, 900}));
}

TEST_F(PacksTest, UnpackingTakesOnlyTheLowestSelectedPack) {
    numberedLines(5);
    selectShapes(set({1, 2}), 2);
    editor.packSelection(); // {1,2} {3} {4} {5}
    selectShapes(set({2, 3}), 3);
    editor.packSelection(); // {1,2} {3,4} {5}
    selectShapes(set({1, 2, 3}), 1);
    editor.unpackSelection();
    EXPECT_EQ(entries(), (Entries{{1}, {2}, {3, 4}, {5}}));
    EXPECT_EQ(fig().selection, set({1, 2}));
}

TEST_F(PacksTest, NothingSelectedPacksNothing) {
    numberedLines(3);
    // An empty selection with current 0: neither call changes the list or sets modified.
    selectShapes({}, 0);
    editor.packSelection();
    editor.unpackSelection();
    EXPECT_EQ(entries(), (Entries{{1}, {2}, {3}}));
    EXPECT_FALSE(editor.modified);
}

struct SplitCase {
    const char* name;
    Shape shape;
    // One inner vector per entry after the split, in list order.
    std::vector<std::vector<Point>> expected; // the points of entries 1, 2, ... after the split
};

TEST_F(PacksTest, UnpackingASingleShapeSplitsItIntoSegmentsOrDots) {
    const SplitCase cases[] = {
        {"three-segment line keeps its first, the others in reverse",
         shapeOf(ShapeKind::Line, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}}),
         {{{0, 0}, {10, 0}}, {{40, 0}, {50, 0}}, {{20, 0}, {30, 0}}}},
        {"a trailing odd point of a line is dropped",
         shapeOf(ShapeKind::Arrow, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}),
         {{{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}}},
        {"five dots become five dots",
         shapeOf(ShapeKind::Dot, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}),
         {{{1, 1}}, {{5, 5}}, {{4, 4}}, {{3, 3}}, {{2, 2}}}},
        {"a box becomes its four sides, the first in the box's entry",
         shapeOf(ShapeKind::Rectangle, {{0, 0}, {100, 50}}),
         {{{0, 0}, {0, 50}}, {{100, 0}, {0, 0}}, {{100, 50}, {100, 0}}, {{0, 50}, {100, 50}}}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        fig().freeAllShapes();
        editor.modified = false;
        // The circle after the shape shows that the pieces are inserted before later entries: it
        // must end up at n + 1.
        add(c.shape);
        add(shapeOf(ShapeKind::Circle, {{500, 500}, {600, 500}, {0, 0}, {0, 0}}));
        // The first piece keeps the shape's colours ("Red"); each later piece takes this
        // foreground name.
        frame.attributes.foreground = {0x00FF00, "Green"};
        selectShapes(set({1}), 1);
        editor.unpackSelection();

        // The first n entries are the pieces; all of them, and only them, end up selected.
        const int n = static_cast<int>(c.expected.size());
        ASSERT_EQ(fig().shapeCount, n + 1);
        ShapeSet all;
        for (int i = 1; i <= n; ++i) {
            const Shape& s = *fig().shapeAt(i);
            EXPECT_EQ(pointsOf(s), c.expected[i - 1]) << "entry " << i;
            EXPECT_EQ(s.next, nullptr);
            EXPECT_EQ(s.kind,
                      c.shape.kind == ShapeKind::Rectangle ? ShapeKind::Line : c.shape.kind);
            EXPECT_EQ(s.penType, PenType::Dashed);
            EXPECT_EQ(s.penWidth, PenWidth::Thin);
            // The shape keeps its colours; the pieces take the current ones.
            EXPECT_EQ(s.foreColorName, i == 1 ? "Red" : "Green");
            all.insert(i);
        }
        EXPECT_EQ(fig().shapeAt(n + 1)->kind, ShapeKind::Circle);
        EXPECT_EQ(fig().selection, all);
        EXPECT_TRUE(editor.modified);
    }
}

// A circle of radius 100 about (1000, 1000) from angle 0 on paper (the point to the right)
// to the point straight below it.
Shape quarterArc() {
    return shapeOf(ShapeKind::Circle, {{1000, 1000}, {1100, 1000}, {1100, 1000}, {1000, 1100}});
}
// The last segment is 10 units long and its end repeated.
Shape bentPolyline() {
    // The repeated end point makes the last segment zero-length, so the end head must follow the
    // 10-unit segment from (100, 0) to (100, 10).
    return shapeOf(ShapeKind::Polyline, {{0, 0}, {100, 0}, {100, 10}, {100, 10}});
}

struct HeadCase {
    const char* name;
    Shape shape;
    // For each head, the tail is where the shaft starts and the tip is the shape's end point.
    Point startTail, startTip, endTail, endTip;
};

TEST_F(PacksTest, ArrowHeadsAtBothEndsOfAnArcAndAPolyline) {
    // Arc start tail: 1000 + 100·0.989 ≈ 1099 and 1000 − 100·0.149 ≈ 985. Ellipse: 0.1 radians
    // scales each radius, so the start tail is 200·cos 0.1 ≈ 199, −100·sin 0.1 ≈ −10, and the end
    // tail is x 200·sin 0.1 ≈ 20, y rounding to −100. Flat: 15/100 = 0.15 radians, 200·cos 0.15 ≈
    // 198, and the zero second radius keeps y at 0.
    const HeadCase cases[] = {
        // 15 units along a radius of 100 is 0.15 radians: cos 0.15 = 0.989, sin 0.15 = 0.149.
        {"arc", quarterArc(), {1099, 985}, {1100, 1000}, {985, 1099}, {1000, 1100}},
        // The shaft is 40 units long along the last segment of non-zero length, beyond it.
        {"polyline", bentPolyline(), {40, 0}, {0, 0}, {100, -30}, {100, 10}},
        // Mean radius 150: 0.1 radians; the ends as on the circle of radius 200.
        {"ellipse",
         shapeOf(ShapeKind::Ellipse, {{0, 0}, {200, 100}, {200, 0}, {0, -100}}),
         {199, -10},
         {200, 0},
         {20, -100},
         {0, -100}},
        // Flat: the whole turn from angle 0, mean radius 100.
        {"flat ellipse",
         shapeOf(ShapeKind::Ellipse, {{0, 0}, {200, 0}, {0, 50}, {50, 0}}),
         {198, 0},
         {200, 0},
         {198, 0},
         {200, 0}},
    };
    for (const HeadCase& c : cases) {
        SCOPED_TRACE(c.name);
        fig().freeAllShapes();
        add(c.shape);
        // Heads take this colour name from the draft, while their pen matches the shape's dashed
        // thin pen.
        fig().draft.foreColorName = "Blue";
        selectShapes(set({1}), 1);
        // false adds the start head and true the end head; the chain then reads shape, start head,
        // end head.
        EXPECT_EQ(editor.addArrowHead(false), Editor::ArrowHeadOutcome::Added);
        EXPECT_EQ(editor.addArrowHead(true), Editor::ArrowHeadOutcome::Added);

        // Heads are chained behind the shape rather than entered as entries, so the count stays 1.
        ASSERT_EQ(fig().shapeCount, 1);
        EXPECT_EQ(fig().selection, set({1}));
        const Shape* shape = fig().shapeAt(1);
        EXPECT_EQ(pointsOf(*shape), pointsOf(c.shape));
        const Shape* start = shape->next;
        ASSERT_NE(start, nullptr);
        const Shape* end = start->next;
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->next, nullptr);
        EXPECT_EQ(pointsOf(*start), (std::vector<Point>{c.startTail, c.startTip}));
        EXPECT_EQ(pointsOf(*end), (std::vector<Point>{c.endTail, c.endTip}));
        for (const Shape* head : {start, end}) {
            EXPECT_EQ(head->kind, ShapeKind::ArrowHead);
            EXPECT_EQ(head->penType, PenType::Dashed);
            EXPECT_EQ(head->penWidth, PenWidth::Thin);
            EXPECT_EQ(head->paint, Paint::None);
            EXPECT_EQ(head->foreColorName, "Blue");
        }
        EXPECT_EQ(fig().draft.kind, ShapeKind::None);
        // The selection area covers the heads.
        EXPECT_LE(fig().selectionMin.y, std::min(c.startTail.y, c.endTail.y));

        // Both heads are removed together, and the shape's own points are left as they were.
        EXPECT_TRUE(editor.deleteArrowHeads());
        EXPECT_EQ(fig().shapeAt(1)->next, nullptr);
        EXPECT_EQ(pointsOf(*fig().shapeAt(1)), pointsOf(c.shape));
    }
}

TEST_F(PacksTest, ArrowHeadJoinsAShapeBeyondTheSelectableNumbers) {
    // These lines fill every selectable number, so the arc becomes entry Limit + 1.
    numberedLines(ShapeSet::Limit);
    add(quarterArc());
    const int arc = ShapeSet::Limit + 1;
    // The last selectable entry and the circle behind it.
    for (int current : {ShapeSet::Limit, arc}) {
        SCOPED_TRACE(current);
        const int count = fig().shapeCount;
        editor.changeMode(ModeEvent::Select);
        fig().selection = set({current});
        fig().current = current;
        const Editor::ArrowHeadOutcome outcome = editor.addArrowHead(true);
        if (current == arc) {
            // Not selectable, so nothing is selected alone.
            EXPECT_EQ(outcome, Editor::ArrowHeadOutcome::Nothing);
            continue;
        }
        // Entry Limit is a plain line, so nothing is added and the count stays the same.
        ASSERT_EQ(outcome, Editor::ArrowHeadOutcome::WrongShape); // a line
        EXPECT_EQ(fig().shapeCount, count);
    }
    // The circle moved down among the selectable numbers, the list above the limit.
    ASSERT_TRUE(fig().shapes->moveItem(arc, 1));
    add(shapeOf(ShapeKind::Line, {{0, 0}, {1, 1}}));
    ASSERT_EQ(fig().shapeCount, arc + 1);
    editor.changeMode(ModeEvent::Select);
    fig().selection = set({1});
    fig().current = 1;
    ASSERT_EQ(editor.addArrowHead(true), Editor::ArrowHeadOutcome::Added);
    // The count is unchanged and the last entry is still the added line, so the head joined entry
    // 1's chain rather than becoming an entry.
    EXPECT_EQ(fig().shapeCount, arc + 1);
    ASSERT_NE(fig().shapeAt(1)->next, nullptr);
    EXPECT_EQ(fig().shapeAt(1)->next->kind, ShapeKind::ArrowHead);
    EXPECT_EQ(fig().shapeAt(arc + 1)->kind, ShapeKind::Line);
}

TEST_F(PacksTest, ArrowHeadOnASplineEndsOnItsEndPoints) {
    add(shapeOf(ShapeKind::Spline, {{0, 0}, {500, 800}, {1000, 0}, {1500, 800}}));
    selectShapes(set({1}), 1);
    ASSERT_EQ(editor.addArrowHead(false), Editor::ArrowHeadOutcome::Added);
    ASSERT_EQ(editor.addArrowHead(true), Editor::ArrowHeadOutcome::Added);
    const Shape* start = fig().shapeAt(1)->next;
    const Shape* end = start->next;
    // Each tip is one of the control end points, not a sampled point.
    EXPECT_EQ(start->points[1], (Point{0, 0}));
    EXPECT_EQ(end->points[1], (Point{1500, 800}));
    // The tails are the curve's neighbouring points as the saved path samples them.
    const Shape& spline = *fig().shapeAt(1);
    const PointList path = SplinePoints(spline.points.data(), 4, SplineMode::Path);
    // At least three samples, so indices 1 and size − 2 stay inside the path and differ from the
    // end indices 0 and size − 1.
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(start->points[0], path[1]);
    EXPECT_EQ(end->points[0], path[path.size() - 2]);
}

TEST_F(PacksTest, ArrowHeadsNeedASingleCurveOrPolyline) {
    struct Case {
        const char* name;
        std::vector<Shape> chain; // head first
        bool selectMode;
        Editor::ArrowHeadOutcome outcome;
    };
    const Shape line = shapeOf(ShapeKind::Line, {{0, 0}, {10, 10}});
    const Shape box = shapeOf(ShapeKind::Rectangle, {{0, 0}, {10, 10}});
    const Shape arrowHead = shapeOf(ShapeKind::ArrowHead, {{0, 0}, {10, 10}});
    const Shape dot = shapeOf(ShapeKind::Polyline, {{5, 5}});
    const Shape flat = shapeOf(ShapeKind::Polyline, {{5, 5}, {5, 5}, {5, 5}});
    const Case cases[] = {
        {"box", {box}, true, Editor::ArrowHeadOutcome::WrongShape},
        {"line", {line}, true, Editor::ArrowHeadOutcome::WrongShape},
        {"circle packed with a line",
         {quarterArc(), line},
         true,
         Editor::ArrowHeadOutcome::WrongShape},
        {"polyline of one point", {dot}, true, Editor::ArrowHeadOutcome::Nothing},
        {"polyline of zero-length segments", {flat}, true, Editor::ArrowHeadOutcome::Nothing},
        {"outside the select state", {quarterArc()}, false, Editor::ArrowHeadOutcome::Nothing},
        {"circle with an arrow head already",
         {quarterArc(), arrowHead},
         true,
         Editor::ArrowHeadOutcome::Added},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fig().freeAllShapes();
        // Each case starts outside the select state; only cases with selectMode set enter it
        // again.
        editor.changeMode(ModeEvent::LeaveSelection);
        // The chain is linked by hand through next, head first, before its head is inserted as
        // entry 1.
        Shape head = c.chain.front();
        Shape* tail = &head;
        std::vector<Shape*> members;
        for (std::size_t k = 1; k < c.chain.size(); ++k) {
            members.push_back(new Shape(c.chain[k]));
            tail->next = members.back();
            tail = members.back();
        }
        add(head);
        if (c.selectMode) selectShapes(set({1}), 1);
        editor.modified = false;
        EXPECT_EQ(editor.addArrowHead(true), c.outcome);
        int chainLength = 0;
        for (const Shape* s = fig().shapeAt(1); s != nullptr; s = s->next)
            ++chainLength;
        const bool added = c.outcome == Editor::ArrowHeadOutcome::Added;
        // Only an Added outcome grows the chain, by exactly one head; an existing head member does
        // not count as a second shape.
        EXPECT_EQ(chainLength, static_cast<int>(c.chain.size()) + (added ? 1 : 0));
        EXPECT_EQ(fig().shapeCount, 1);
        EXPECT_EQ(editor.modified, added);
    }
}

TEST_F(PacksTest, DeletingArrowHeadsNeedsTheCurrentShapeAlone) {
    add(quarterArc());
    add(bentPolyline());
    selectShapes(set({1}), 1);
    ASSERT_EQ(editor.addArrowHead(true), Editor::ArrowHeadOutcome::Added);
    // With two entries selected, deleting fails and the arc keeps its head.
    selectShapes(set({1, 2}), 1);
    EXPECT_FALSE(editor.deleteArrowHeads());
    EXPECT_NE(fig().shapeAt(1)->next, nullptr);
    editor.changeMode(ModeEvent::LeaveSelection);
    EXPECT_FALSE(editor.deleteArrowHeads());
    // A shape without arrow heads is a single shape all the same: nothing to tell.
    selectShapes(set({2}), 2);
    EXPECT_TRUE(editor.deleteArrowHeads());
}

TEST_F(PacksTest, PacksAndArrowHeadsReadBackFromTheSavedDocument) {
    numberedLines(3);
    add(quarterArc());
    add(bentPolyline());
    // Arc, polyline and ellipse are entries 4, 5 and 6; each gets heads at both ends below.
    add(shapeOf(ShapeKind::Ellipse, {{2000, 2000}, {2200, 2100}, {2200, 2000}, {2000, 1900}}));
    // Heads take the colours of the shape being drawn.
    fig().draft.foreColorName = "Blue";
    fig().draft.backColorName = "White";
    for (int i = 4; i <= 6; ++i) {
        selectShapes(set({i}), i);
        ASSERT_EQ(editor.addArrowHead(false), Editor::ArrowHeadOutcome::Added);
        ASSERT_EQ(editor.addArrowHead(true), Editor::ArrowHeadOutcome::Added);
    }
    selectShapes(set({1, 3, 5}), 5);
    // Packing entries 1, 3 and 5 turns six entries into four, so the saved text holds a pack
    // containing a shape with heads.
    editor.packSelection();
    ASSERT_EQ(fig().shapeCount, 4);

    Settings settings;
    TexColorTable colors;
    const std::string text = documentText(fig(), {settings, colors});
    Figure copy;
    ColorProblems problems;
    const ReadOutcome outcome =
        readDocumentText(text, copy, colors, problems, {settings.utf8, 10, {}});
    // On failure, the line and reason from the reader are printed.
    ASSERT_TRUE(outcome.complete) << outcome.line << ": " << outcome.reason;
    ASSERT_EQ(copy.shapeCount, fig().shapeCount);
    for (int i = 1; i <= fig().shapeCount; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const Shape* a = fig().shapeAt(i);
        const Shape* b = copy.shapeAt(i);
        // Walks both chains in step and compares member by member; they must end together, so the
        // chain lengths match too.
        for (; a != nullptr && b != nullptr; a = a->next, b = b->next) {
            EXPECT_EQ(b->kind, a->kind);
            EXPECT_EQ(b->penWidth, a->penWidth);
            EXPECT_EQ(b->penType, a->penType);
            EXPECT_EQ(b->paint, a->paint);
            EXPECT_EQ(b->foreColorName, a->foreColorName);
            EXPECT_EQ(b->backColorName, a->backColorName);
            EXPECT_EQ(pointsOf(*b), pointsOf(*a));
        }
        EXPECT_EQ(a, nullptr);
        EXPECT_EQ(b, nullptr);
    }
}

} // namespace
