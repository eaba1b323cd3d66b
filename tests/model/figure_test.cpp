// A figure's lists: entering, undoing, deleting, clearing and reviving shapes,
// selection areas and the rubber-band search.
#include "model/figure.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TTShape box(int x0, int y0, int x1, int y1, const std::string& tag = "") {
    TTShape s;
    s.Kind = dtRectangle;
    s.PtCount = 2;
    s.Pts[0] = {x0, y0};
    s.Pts[1] = {x1, y1};
    s.Str = tag;
    return s;
}

// The tags of the entries of a list, in order.
std::string tags(TList& list) {
    std::string out;
    list.Rewind();
    for (int i = 0; i < list.Count(); ++i) out += list.TakeNext()->Str;
    return out;
}

class FigureTest : public ::testing::Test {
protected:
    Figure fig;
    int overflows = 0;
    void SetUp() override { fig.overflowMessage = [this] { ++overflows; }; }
    void addShapes(const std::string& names) {
        for (char c : names) ASSERT_TRUE(fig.insCS(fig.SLn + 1, box(0, 0, 100, 100, {c})));
    }
    void expectConsistent() {
        EXPECT_EQ(fig.SLn, fig.SList->Count());
        EXPECT_EQ(fig.DelNum, fig.DelList->Count());
    }
};

} // namespace

TEST_F(FigureTest, InsertCopiesTheRecordAndComputesExtents) {
    TTShape s = box(300, 400, 100, 50);
    ASSERT_TRUE(fig.insCS(1, s));
    s.Pts[0] = {0, 0}; // the list holds its own copy
    TTShape* stored = fig.GSList(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Pts[0], (TPoint{300, 400}));
    EXPECT_EQ(stored->AreaMin, (TPoint{100, 50}));
    EXPECT_EQ(stored->AreaMax, (TPoint{300, 400}));
    EXPECT_EQ(fig.GSList(2), nullptr);
}

TEST_F(FigureTest, InsertAtAnImpossiblePositionReportsOverflowAndChangesNothing) {
    addShapes("ab");
    EXPECT_FALSE(fig.insCS(5, box(0, 0, 1, 1)));
    EXPECT_EQ(overflows, 1);
    EXPECT_EQ(tags(*fig.SList), "ab");
    expectConsistent();
}

TEST_F(FigureTest, UndoTwiceThenReviveTwiceRestoresTheOrder) {
    addShapes("abcd");
    ASSERT_TRUE(fig.HitotsuModoru());
    ASSERT_TRUE(fig.HitotsuModoru());
    EXPECT_EQ(tags(*fig.SList), "ab");
    EXPECT_EQ(tags(*fig.DelList), "dc");
    fig.DelP = fig.SLn + 1;
    ASSERT_TRUE(fig.reviveLast());
    fig.DelP = fig.SLn + 1;
    ASSERT_TRUE(fig.reviveLast());
    EXPECT_EQ(tags(*fig.SList), "abcd");
    EXPECT_FALSE(fig.reviveLast());
    expectConsistent();
}

TEST_F(FigureTest, UndoOnAnEmptyFigureDoesNothing) {
    EXPECT_FALSE(fig.HitotsuModoru());
    EXPECT_EQ(fig.DelNum, 0);
}

TEST_F(FigureTest, ClearMovesAllAndRevivesComeBackInOrder) {
    addShapes("abcd");
    fig.DelP = 3;
    fig.clearAll();
    EXPECT_EQ(fig.SLn, 0);
    EXPECT_EQ(fig.DelP, 0);
    EXPECT_EQ(fig.DelNum, 4);
    // Revive inserts at DelP (at 1 while it is 0), the most recently deleted first.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(fig.reviveLast());
    EXPECT_EQ(tags(*fig.SList), "abcd");
    expectConsistent();
}

TEST_F(FigureTest, DeletingSelectedShapesGoesFromTheHighestNumber) {
    addShapes("abcde");
    fig.ssel.insert(2);
    fig.ssel.insert(4);
    fig.DelP = 5;
    fig.deleteSelected();
    EXPECT_EQ(tags(*fig.SList), "ace");
    EXPECT_EQ(tags(*fig.DelList), "db");
    EXPECT_EQ(fig.DelP, 3);
    fig.DelP = 2;
    ASSERT_TRUE(fig.reviveLast());
    EXPECT_EQ(tags(*fig.SList), "abce");
    expectConsistent();
}

TEST_F(FigureTest, DelSListNFreesOnlyValidNumbers) {
    addShapes("abc");
    fig.Del_SListN(0);
    fig.Del_SListN(4);
    fig.Del_SListN(2);
    EXPECT_EQ(tags(*fig.SList), "ac");
    fig.Del_SListN(1);
    fig.Del_SListN(1);
    EXPECT_EQ(fig.SLn, 0);
    expectConsistent();
}

TEST_F(FigureTest, ClearListsStartsAfresh) {
    addShapes("abc");
    fig.HitotsuModoru();
    fig.clear_slist_dellist();
    EXPECT_EQ(fig.SLn, 0);
    EXPECT_EQ(fig.DelNum, 0);
    expectConsistent();
}

TEST_F(FigureTest, ReEditOverwritesTheShapeAndSelectsIt) {
    addShapes("abc");
    fig.REditNum = 2;
    EXPECT_EQ(fig.insCS2(fig.SLn + 1, box(10, 10, 20, 20, "B")), Figure::Entered::ReEdited);
    EXPECT_EQ(tags(*fig.SList), "aBc");
    EXPECT_EQ(fig.GSList(2)->AreaMax, (TPoint{20, 20}));
    EXPECT_TRUE(fig.ssel.contains(2));
    EXPECT_EQ(fig.ssel.size(), 1);
    EXPECT_EQ(fig.DelP, 2);
    EXPECT_EQ(fig.REditNum, 0);
    EXPECT_TRUE(fig.DelFlg);
    EXPECT_EQ(fig.insCS2(fig.SLn + 1, box(0, 0, 1, 1, "d")), Figure::Entered::Inserted);
    EXPECT_EQ(tags(*fig.SList), "aBcd");
}

TEST_F(FigureTest, EnteringHandsTheChainToTheList) {
    TTShape head = box(0, 0, 10, 10);
    head.Next = new TTShape(box(500, 500, 600, 700));
    ASSERT_TRUE(fig.insCS(1, head));
    EXPECT_EQ(fig.GSList(1)->Next, head.Next);
    TPoint lo, hi;
    fig.EntryArea(1, lo, hi); // the union over the chain
    EXPECT_EQ(lo, (TPoint{0, 0}));
    EXPECT_EQ(hi, (TPoint{600, 700}));
}

TEST_F(FigureTest, SelectionAreas) {
    TPoint lo, hi;
    fig.SetArea(TSelect{}, lo, hi);
    EXPECT_EQ(lo, (TPoint{30000, 30000}));
    EXPECT_EQ(hi, (TPoint{0, 0}));
    fig.EntryArea(0, lo, hi);
    EXPECT_EQ(lo, (TPoint{0, 0}));
    EXPECT_EQ(hi, (TPoint{0, 0}));

    ASSERT_TRUE(fig.insCS(1, box(100, 200, 300, 400)));
    ASSERT_TRUE(fig.insCS(2, box(1000, 50, 1100, 60)));
    fig.ssel.insert(1);
    fig.ssel.insert(2);
    fig.UpdateSelArea();
    EXPECT_EQ(fig.selA1, (TPoint{100, 50}));
    EXPECT_EQ(fig.selA2, (TPoint{1100, 400}));
}

TEST_F(FigureTest, RubberBandSearchWidensByThreePixels) {
    fig.extents.seido = 10; // x1: three pixels are 30 units
    ASSERT_TRUE(fig.insCS(1, box(1000, 1000, 1100, 1100)));
    const struct {
        TPoint a1, a2;
        bool caught;
    } cases[] = {
        {{1130, 1000}, {1200, 1100}, true},  // 30 units right of the shape
        {{1131, 1000}, {1200, 1100}, false}, // 31 units
        {{900, 900}, {970, 970}, true},      // diagonal, 30 units off in both
        {{900, 900}, {969, 970}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fig.SimpleAreaSerch(c.a1, c.a2).contains(1), c.caught)
            << c.a1.X << "," << c.a1.Y << " " << c.a2.X;
    fig.extents.seido = 1; // x10: three units
    EXPECT_FALSE(fig.SimpleAreaSerch({1130, 1000}, {1200, 1100}).contains(1));
}

TEST_F(FigureTest, ShapesAbove255AreNeverFound) {
    for (int i = 1; i <= 256; ++i) ASSERT_TRUE(fig.insCS(i, box(0, 0, 10, 10)));
    const TSelect found = fig.SimpleAreaSerch({0, 0}, {10, 10});
    EXPECT_EQ(found.size(), 255);
    EXPECT_TRUE(found.contains(255));
    EXPECT_FALSE(found.contains(256));
}

TEST_F(FigureTest, PackJoinsTheSetIntoItsLowestEntry) {
    addShapes("abcde");
    TSelect set;
    set.insert(4);
    set.insert(2);
    set.insert(5);
    EXPECT_EQ(fig.PackShapes(set), 2);
    EXPECT_EQ(tags(*fig.SList), "abc"); // heads only: a, the pack b+d+e, c
    std::string chain;
    for (const TTShape* s = fig.GSList(2); s != nullptr; s = s->Next) chain += s->Str;
    EXPECT_EQ(chain, "bde");
    EXPECT_TRUE(fig.ssel.contains(2));
    EXPECT_EQ(fig.ssel.size(), 1);
    expectConsistent();
    EXPECT_EQ(fig.PackShapes(TSelect{}), 0);
}
