// A figure's lists: entering, undoing, deleting, clearing and reviving shapes,
// selection areas and the rubber-band search.
#include "model/figure.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Corners are stored in the order given, not sorted, so a test can pass the larger corner first
// and check that the extents come out sorted. The tag goes into text so that lists can be compared
// by their tags.
Shape box(int x0, int y0, int x1, int y1, const std::string& tag = "") {
    Shape s;
    s.kind = ShapeKind::Rectangle;
    s.pointCount = 2;
    s.points[0] = {x0, y0};
    s.points[1] = {x1, y1};
    s.text = tag;
    return s;
}

// The tags of the entries of a list, in order.
std::string tags(ShapeList& list) {
    std::string out;
    // takeNext continues from wherever the list's cursor was left, so the walk rewinds first. The
    // cursor stays moved afterwards.
    list.rewind();
    for (int i = 0; i < list.count(); ++i)
        out += list.takeNext()->text;
    return out;
}

class FigureTest : public ::testing::Test {
  protected:
    Figure fig;
    int overflows = 0;
    void SetUp() override {
        // Counting the callback's calls lets a test check that a failed insert reported the
        // overflow exactly once.
        fig.overflowMessage = [this] { ++overflows; };
    }
    void addShapes(const std::string& names) {
        // Each character becomes a one-letter tag inserted at shapeCount + 1, which appends it.
        for (char c : names)
            ASSERT_TRUE(fig.insertCopy(fig.shapeCount + 1, box(0, 0, 100, 100, {c})));
    }
    // The figure keeps its own counts next to the lists, and every operation has to update both.
    void expectConsistent() {
        EXPECT_EQ(fig.shapeCount, fig.shapes->count());
        EXPECT_EQ(fig.deletedCount, fig.deleted->count());
    }
};

} // namespace

TEST_F(FigureTest, InsertCopiesTheRecordAndComputesExtents) {
    Shape s = box(300, 400, 100, 50);
    ASSERT_TRUE(fig.insertCopy(1, s));
    // Only the caller's record changes here; the stored copy keeps (300, 400).
    s.points[0] = {0, 0}; // the list holds its own copy
    Shape* stored = fig.shapeAt(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->points[0], (Point{300, 400}));
    // The extents are sorted per coordinate: x from 300 and 100, y from 400 and 50.
    EXPECT_EQ(stored->areaMin, (Point{100, 50}));
    EXPECT_EQ(stored->areaMax, (Point{300, 400}));
    EXPECT_EQ(fig.shapeAt(2), nullptr);
}

TEST_F(FigureTest, InsertAtAnImpossiblePositionReportsOverflowAndChangesNothing) {
    addShapes("ab");
    // With two entries, the valid positions are 1 to 3, so 5 fails before anything is inserted.
    EXPECT_FALSE(fig.insertCopy(5, box(0, 0, 1, 1)));
    EXPECT_EQ(overflows, 1);
    EXPECT_EQ(tags(*fig.shapes), "ab");
    expectConsistent();
}

TEST_F(FigureTest, UndoTwiceThenReviveTwiceRestoresTheOrder) {
    addShapes("abcd");
    ASSERT_TRUE(fig.deleteLastShape());
    ASSERT_TRUE(fig.deleteLastShape());
    EXPECT_EQ(tags(*fig.shapes), "ab");
    // The deleted list keeps the order of deletion, d and then c. reviveLast takes its last entry,
    // c, first.
    EXPECT_EQ(tags(*fig.deleted), "dc");
    fig.current = fig.shapeCount + 1;
    ASSERT_TRUE(fig.reviveLast());
    fig.current = fig.shapeCount + 1;
    ASSERT_TRUE(fig.reviveLast());
    EXPECT_EQ(tags(*fig.shapes), "abcd");
    // Both deleted shapes are back, so nothing is left to revive.
    EXPECT_FALSE(fig.reviveLast());
    expectConsistent();
}

TEST_F(FigureTest, UndoOnAnEmptyFigureDoesNothing) {
    EXPECT_FALSE(fig.deleteLastShape());
    EXPECT_EQ(fig.deletedCount, 0);
}

TEST_F(FigureTest, ClearMovesAllAndRevivesComeBackInOrder) {
    addShapes("abcd");
    fig.current = 3;
    fig.clearAll();
    EXPECT_EQ(fig.shapeCount, 0);
    // The current position set to 3 above does not survive the clear.
    EXPECT_EQ(fig.current, 0);
    EXPECT_EQ(fig.deletedCount, 4);
    // Revive inserts at current (at 1 while it is 0), the most recently deleted first.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(fig.reviveLast());
    EXPECT_EQ(tags(*fig.shapes), "abcd");
    expectConsistent();
}

TEST_F(FigureTest, DeletingSelectedShapesGoesFromTheHighestNumber) {
    addShapes("abcde");
    fig.selection.insert(2);
    fig.selection.insert(4);
    fig.current = 5;
    // The selection names entries 2 and 4 of "abcde".
    fig.deleteSelected();
    EXPECT_EQ(tags(*fig.shapes), "ace");
    // "db" shows that 4 goes before 2, so removing an entry never renumbers a selected entry that
    // is still waiting.
    EXPECT_EQ(tags(*fig.deleted), "db");
    // Two entries below position 5 have gone, and current ends at 3.
    EXPECT_EQ(fig.current, 3);
    fig.current = 2;
    // b was deleted last, so it is revived, and current 2 puts it back between a and c.
    ASSERT_TRUE(fig.reviveLast());
    EXPECT_EQ(tags(*fig.shapes), "abce");
    expectConsistent();
}

TEST_F(FigureTest, DiscardShapeFreesOnlyValidNumbers) {
    addShapes("abc");
    // Positions 0 and 4 lie outside 1..3 and change nothing.
    fig.discardShape(0);
    fig.discardShape(4);
    fig.discardShape(2);
    EXPECT_EQ(tags(*fig.shapes), "ac");
    fig.discardShape(1);
    fig.discardShape(1);
    EXPECT_EQ(fig.shapeCount, 0);
    expectConsistent();
}

TEST_F(FigureTest, ClearListsStartsAfresh) {
    addShapes("abc");
    fig.deleteLastShape();
    // Both lists are emptied, including the entry that was just deleted.
    fig.freeAllShapes();
    EXPECT_EQ(fig.shapeCount, 0);
    EXPECT_EQ(fig.deletedCount, 0);
    expectConsistent();
}

TEST_F(FigureTest, ReEditOverwritesTheShapeAndSelectsIt) {
    addShapes("abc");
    // A nonzero reEdited makes enterDraft overwrite that entry instead of inserting at the
    // position it is given.
    fig.reEdited = 2;
    EXPECT_EQ(fig.enterDraft(fig.shapeCount + 1, box(10, 10, 20, 20, "B")),
              Figure::Entered::ReEdited);
    EXPECT_EQ(tags(*fig.shapes), "aBc");
    EXPECT_EQ(fig.shapeAt(2)->areaMax, (Point{20, 20}));
    EXPECT_TRUE(fig.selection.contains(2));
    EXPECT_EQ(fig.selection.size(), 1);
    EXPECT_EQ(fig.current, 2);
    // reEdited is reset, so the next draft is inserted again, as the following line checks.
    EXPECT_EQ(fig.reEdited, 0);
    EXPECT_EQ(fig.enterDraft(fig.shapeCount + 1, box(0, 0, 1, 1, "d")), Figure::Entered::Inserted);
    EXPECT_EQ(tags(*fig.shapes), "aBcd");
}

TEST_F(FigureTest, EnteringHandsTheChainToTheList) {
    Shape head = box(0, 0, 10, 10);
    // The chained member is the test's own allocation, and it is not copied on insert.
    head.next = new Shape(box(500, 500, 600, 700));
    ASSERT_TRUE(fig.insertCopy(1, head));
    // The stored head points at the same chained object, so the list now holds it.
    EXPECT_EQ(fig.shapeAt(1)->next, head.next);
    Point lo, hi;
    fig.entryArea(1, lo, hi); // the union over the chain
    EXPECT_EQ(lo, (Point{0, 0}));
    EXPECT_EQ(hi, (Point{600, 700}));
}

TEST_F(FigureTest, SelectionAreas) {
    Point lo, hi;
    // An empty set gives an inverted box, with the low corner at 30000 and the high corner at 0,
    // so any real shape's extents would replace both corners in a union. Entry 0 gives zeros
    // instead.
    fig.areaOfSet(ShapeSet{}, lo, hi);
    EXPECT_EQ(lo, (Point{30000, 30000}));
    EXPECT_EQ(hi, (Point{0, 0}));
    fig.entryArea(0, lo, hi);
    EXPECT_EQ(lo, (Point{0, 0}));
    EXPECT_EQ(hi, (Point{0, 0}));

    ASSERT_TRUE(fig.insertCopy(1, box(100, 200, 300, 400)));
    ASSERT_TRUE(fig.insertCopy(2, box(1000, 50, 1100, 60)));
    fig.selection.insert(1);
    fig.selection.insert(2);
    fig.updateSelectionArea();
    // This is the union of (100..300, 200..400) and (1000..1100, 50..60).
    EXPECT_EQ(fig.selectionMin, (Point{100, 50}));
    EXPECT_EQ(fig.selectionMax, (Point{1100, 400}));
}

TEST_F(FigureTest, RubberBandSearchWidensByThreePixels) {
    fig.extents.unitsPerPixel = 10; // x1: three pixels are 30 units
    ASSERT_TRUE(fig.insertCopy(1, box(1000, 1000, 1100, 1100)));
    const struct {
        Point a1, a2;
        bool caught;
    } cases[] = {
        {{1130, 1000}, {1200, 1100}, true},  // 30 units right of the shape
        {{1131, 1000}, {1200, 1100}, false}, // 31 units
        {{900, 900}, {970, 970}, true},      // diagonal, 30 units off in both
        {{900, 900}, {969, 970}, false},
    };
    // The shape spans 1000..1100. A band starting at x 1130 is 30 units off, which is caught, and
    // at 1131 it is not. The diagonal case ends 30 units short on both axes.
    for (const auto& c : cases)
        EXPECT_EQ(fig.shapesMeeting(c.a1, c.a2).contains(1), c.caught)
            << c.a1.x << "," << c.a1.y << " " << c.a2.x;
    fig.extents.unitsPerPixel = 1; // x10: three units
    // At one unit per pixel the margin is 3 units, so a gap of 30 is missed.
    EXPECT_FALSE(fig.shapesMeeting({1130, 1000}, {1200, 1100}).contains(1));
}

TEST_F(FigureTest, ShapesAbove255AreNeverFound) {
    // All 256 boxes lie inside the band.
    for (int i = 1; i <= 256; ++i)
        ASSERT_TRUE(fig.insertCopy(i, box(0, 0, 10, 10)));
    const ShapeSet found = fig.shapesMeeting({0, 0}, {10, 10});
    // Numbers above 255 cannot enter a ShapeSet, so entry 256 is never reported even though it
    // meets the band.
    EXPECT_EQ(found.size(), 255);
    EXPECT_TRUE(found.contains(255));
    EXPECT_FALSE(found.contains(256));
}

TEST_F(FigureTest, PackJoinsTheSetIntoItsLowestEntry) {
    addShapes("abcde");
    ShapeSet set;
    set.insert(4);
    set.insert(2);
    set.insert(5);
    // The result is the lowest number in the set, 2, whichever order the numbers were inserted in.
    EXPECT_EQ(fig.packShapes(set), 2);
    EXPECT_EQ(tags(*fig.shapes), "abc"); // heads only: a, the pack b+d+e, c
    std::string chain;
    for (const Shape* s = fig.shapeAt(2); s != nullptr; s = s->next)
        chain += s->text;
    // Members are chained behind the head in ascending number order, 4 then 5.
    EXPECT_EQ(chain, "bde");
    EXPECT_TRUE(fig.selection.contains(2));
    EXPECT_EQ(fig.selection.size(), 1);
    expectConsistent();
    // An empty set packs nothing and returns 0.
    EXPECT_EQ(fig.packShapes(ShapeSet{}), 0);
}
