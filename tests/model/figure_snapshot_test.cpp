// Figure snapshots: what counts as a change, restoring both lists with their chains, and the
// sharing of unchanged chains between successive snapshots.
#include "model/figure_snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

Shape box(int x, const std::string& tag) {
    Shape s;
    s.kind = ShapeKind::Rectangle;
    s.pointCount = 2;
    s.points[0] = {x, 0};
    s.points[1] = {x + 100, 100};
    s.text = tag;
    return s;
}

// Tags of a list's entries with their chains: "a b+c" is a, then b with c chained behind it.
std::string describe(const ShapeList& list) {
    std::string out;
    for (const Shape* head : list) {
        if (!out.empty()) out += ' ';
        for (const Shape* s = head; s != nullptr; s = s->next)
            out += (s == head ? "" : "+") + s->text;
    }
    return out;
}

class FigureSnapshotTest : public ::testing::Test {
  protected:
    Figure fig;
    // Entries a, b+c (a pack), d, e; then e deleted.
    void SetUp() override {
        for (const char* t : {"a", "b", "c", "d", "e"})
            ASSERT_TRUE(fig.insertCopy(fig.shapeCount + 1, box(fig.shapeCount * 200, t)));
        ShapeSet bc;
        bc.insert(2);
        bc.insert(3);
        fig.packShapes(bc);
        fig.selection.clear();
        ASSERT_TRUE(fig.deleteLastShape());
        ASSERT_EQ(describe(*fig.shapes), "a b+c d");
        ASSERT_EQ(describe(*fig.deleted), "e");
    }
};

} // namespace

TEST_F(FigureSnapshotTest, RestoreBringsBackBothListsWithTheirChains) {
    const FigureSnapshot before = takeSnapshot(fig);
    fig.freeAllShapes();
    ASSERT_TRUE(fig.insertCopy(1, box(5, "z")));
    EXPECT_FALSE(sameAsSnapshot(fig, before));

    restoreSnapshot(fig, before);
    EXPECT_EQ(describe(*fig.shapes), "a b+c d");
    EXPECT_EQ(describe(*fig.deleted), "e");
    EXPECT_EQ(fig.shapeCount, 3);
    EXPECT_EQ(fig.deletedCount, 1);
    EXPECT_TRUE(sameAsSnapshot(fig, before));

    // The figure owns its copies: changing them leaves the snapshot as it was.
    fig.shapeAt(2)->next->points[0] = {9, 9};
    EXPECT_FALSE(sameAsSnapshot(fig, before));
    restoreSnapshot(fig, before);
    EXPECT_TRUE(sameAsSnapshot(fig, before));
    EXPECT_EQ(fig.shapeAt(2)->next->points[0], (Point{400, 0}));
}

TEST_F(FigureSnapshotTest, EveryKeptFieldCountsAsAChangeButExtentsAndScratchDoNot) {
    const FigureSnapshot before = takeSnapshot(fig);
    const std::vector<std::pair<const char*, std::function<void(Figure&)>>> changes = {
        {"kind", [](Figure& f) { f.shapeAt(1)->kind = ShapeKind::Circle; }},
        {"point count", [](Figure& f) { f.shapeAt(1)->pointCount = 3; }},
        {"a point", [](Figure& f) { f.shapeAt(1)->points[1].y += 1; }},
        {"width", [](Figure& f) { f.shapeAt(1)->penWidth = PenWidth::Thin; }},
        {"line type", [](Figure& f) { f.shapeAt(1)->penType = PenType::Dashed; }},
        {"paint", [](Figure& f) { f.shapeAt(1)->paint = Paint::White; }},
        {"colour", [](Figure& f) { f.shapeAt(1)->foreColor = 0xff; }},
        {"back colour", [](Figure& f) { f.shapeAt(1)->backColor = 0xff; }},
        {"colour name", [](Figure& f) { f.shapeAt(1)->foreColorName = "Red"; }},
        {"back colour name", [](Figure& f) { f.shapeAt(1)->backColorName = "Red"; }},
        {"text", [](Figure& f) { f.shapeAt(1)->text = "A"; }},
        {"a chained shape", [](Figure& f) { f.shapeAt(2)->next->text = "C"; }},
        {"order", [](Figure& f) { f.shapes->moveItem(1, 3); }},
        {"a deleted shape", [](Figure& f) { f.deleted->item(1)->text = "E"; }},
        {"a shape deleted", [](Figure& f) { f.deleteLastShape(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change(fig);
        EXPECT_FALSE(sameAsSnapshot(fig, before));
        restoreSnapshot(fig, before);
        ASSERT_TRUE(sameAsSnapshot(fig, before));
    }
    // Extents follow the window's scale (texts), not the document; the slots after the point
    // count are the window's scratch (the cursor lands in a box's slots 2 and 3 while drawing).
    fig.shapeAt(1)->areaMax = {7, 7};
    fig.shapeAt(1)->points[2] = {1400, 1000};
    fig.shapeAt(1)->points[99] = {1, 1};
    EXPECT_TRUE(sameAsSnapshot(fig, before));
}

TEST_F(FigureSnapshotTest, SuccessiveSnapshotsShareTheUnchangedChains) {
    const FigureSnapshot s0 = takeSnapshot(fig);
    auto shared = [](const FigureSnapshot& older, const FigureSnapshot& newer) {
        // Which of newer's chains are older's objects: entries then "|" then deleted shapes.
        std::string out;
        auto mark = [&older](const SharedChain& c) {
            for (const auto* list : {&older.entries, &older.deleted})
                for (const SharedChain& o : *list)
                    if (o == c) return 's';
            return 'n';
        };
        for (const SharedChain& c : newer.entries)
            out += mark(c);
        out += '|';
        for (const SharedChain& c : newer.deleted)
            out += mark(c);
        return out;
    };

    fig.shapeAt(2)->points[0].x += 10; // a move of the pack
    const FigureSnapshot s1 = takeSnapshot(fig, &s0);
    EXPECT_EQ(shared(s0, s1), "sns|s");
    EXPECT_EQ(s1.entries[0], s0.entries[0]);
    EXPECT_EQ(s1.entries[2], s0.entries[2]);

    fig.selection.insert(1); // delete a: the others move up a place, a joins the deleted
    fig.deleteSelected();
    const FigureSnapshot s2 = takeSnapshot(fig, &s1);
    EXPECT_EQ(shared(s1, s2), "ss|ss");
    EXPECT_EQ(s2.deleted[1], s1.entries[0]);

    fig.clearAll(); // every entry to the deleted list
    const FigureSnapshot s3 = takeSnapshot(fig, &s2);
    EXPECT_EQ(shared(s2, s3), "|ssss");

    restoreSnapshot(fig, s0); // back to the start: found among the older ones
    const FigureSnapshot s4 = takeSnapshot(fig, &s3);
    EXPECT_EQ(shared(s3, s4), "sns|s");
    EXPECT_TRUE(sameAsSnapshot(fig, s0));
}
