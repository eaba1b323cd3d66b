// The list container: positions, nil results, renumbering and the cursor.
#include "model/shape_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ListTest : public ::testing::Test {
  protected:
    std::vector<TTShape> shapes = std::vector<TTShape>(8);
    TList list;

    void fill(int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(list.Insert(&shapes[i], i + 1));
    }
    // Walks the ring and checks that the indices run 1..Count in order.
    std::vector<TTShape*> entries() {
        std::vector<TTShape*> out;
        list.Rewind();
        for (int i = 1; i <= list.Count(); ++i) {
            EXPECT_EQ(list.Cur()->Index, i);
            out.push_back(list.TakeNext());
        }
        EXPECT_TRUE(list.curIsSentinel());
        return out;
    }
};

} // namespace

TEST_F(ListTest, EmptyListGivesNilEverywhere) {
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_EQ(list.GetItem(1), nullptr);
    list.Rewind();
    EXPECT_TRUE(list.curIsSentinel());
    list.Delete(1); // ignored
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ListTest, OutOfRangePositionsGiveNilAndMoveCursorToSentinel) {
    fill(3);
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_TRUE(list.curIsSentinel());
    EXPECT_EQ(list.GetItem(4), nullptr);
    EXPECT_EQ(list.GetItem(-7), nullptr);
    EXPECT_FALSE(list.Insert(&shapes[5], 5)); // Count + 2
    EXPECT_FALSE(list.Insert(&shapes[5], 0));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(entries(), (std::vector<TTShape*>{&shapes[0], &shapes[1], &shapes[2]}));
}

TEST_F(ListTest, InsertAtFrontRenumbersTheRest) {
    fill(3);
    ASSERT_TRUE(list.Insert(&shapes[4], 1));
    EXPECT_EQ(list.Cur()->Item, &shapes[4]);
    EXPECT_EQ(list.GetItem(4), &shapes[2]);
    EXPECT_EQ(entries(), (std::vector<TTShape*>{&shapes[4], &shapes[0], &shapes[1], &shapes[2]}));
    ASSERT_TRUE(list.Insert(&shapes[5], 5)); // Count + 1 appends
    EXPECT_EQ(list.GetItem(5), &shapes[5]);
}

TEST_F(ListTest, DeleteLeavesCursorOnFollowerOrPredecessor) {
    fill(4);
    list.Delete(2);
    EXPECT_EQ(list.Cur()->Item, &shapes[2]);
    EXPECT_EQ(list.Cur()->Index, 2);
    list.Delete(3); // the last entry
    EXPECT_EQ(list.Cur()->Item, &shapes[2]);
    EXPECT_EQ(entries(), (std::vector<TTShape*>{&shapes[0], &shapes[2]}));
    list.Delete(9);
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(ListTest, LocateFindsEveryEntryFromAnyCursor) {
    fill(8);
    // Every (from, to) pair exercises the forward, backward, first and last walks.
    for (int from = 0; from <= 9; ++from)
        for (int to = 1; to <= 8; ++to) {
            list.Locate(from);
            EXPECT_EQ(list.GetItem(to), &shapes[to - 1]) << from << "->" << to;
        }
}

TEST_F(ListTest, MoveItemReorders) {
    fill(4);
    ASSERT_TRUE(list.MoveItem(1, 4));
    EXPECT_EQ(entries(), (std::vector<TTShape*>{&shapes[1], &shapes[2], &shapes[3], &shapes[0]}));
    ASSERT_TRUE(list.MoveItem(3, 2));
    EXPECT_EQ(entries(), (std::vector<TTShape*>{&shapes[1], &shapes[3], &shapes[2], &shapes[0]}));
    EXPECT_FALSE(list.MoveItem(5, 1));
}

TEST_F(ListTest, DeleteCurRemovesTheCursorEntry) {
    fill(3);
    list.GetItem(2);
    list.DeleteCur();
    EXPECT_EQ(entries(), (std::vector<TTShape*>{&shapes[0], &shapes[2]}));
}

TEST_F(ListTest, ConstWalkGivesEveryEntryAndLeavesTheCursor) {
    const TList& readOnly = list;
    EXPECT_EQ(readOnly.begin(), readOnly.end());
    fill(4);
    list.Delete(2);
    list.GetItem(2);
    std::vector<const TTShape*> walked;
    for (const TTShape* s : readOnly)
        walked.push_back(s);
    EXPECT_EQ(walked, (std::vector<const TTShape*>{&shapes[0], &shapes[2], &shapes[3]}));
    EXPECT_EQ(list.Cur()->Item, &shapes[2]); // a following DeleteCur still takes entry 2
}
