// The list container: positions, nil results, renumbering and the cursor.
#include "model/shape_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The vector owns the shapes, and the list holds only pointers into it.
class ListTest : public ::testing::Test {
  protected:
    std::vector<Shape> shapes = std::vector<Shape>(8);
    ShapeList list;

    void fill(int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(list.insert(&shapes[i], i + 1));
    }
    // Walks the ring and checks that the indices run 1..Count in order.
    std::vector<Shape*> entries() {
        std::vector<Shape*> out;
        list.rewind();
        for (int i = 1; i <= list.count(); ++i) {
            // Checks the stored index of each node as the walk passes it.
            EXPECT_EQ(list.cursorNode()->index, i);
            out.push_back(list.takeNext());
        }
        // After count steps the cursor is back on the sentinel, which shows that the ring closes.
        EXPECT_TRUE(list.cursorAtSentinel());
        return out;
    }
};

} // namespace

TEST_F(ListTest, EmptyListGivesNilEverywhere) {
    EXPECT_EQ(list.item(0), nullptr);
    EXPECT_EQ(list.item(1), nullptr);
    list.rewind();
    EXPECT_TRUE(list.cursorAtSentinel());
    // Removing from an empty list is ignored.
    list.remove(1); // ignored
    EXPECT_EQ(list.count(), 0);
}

TEST_F(ListTest, OutOfRangePositionsGiveNilAndMoveCursorToSentinel) {
    fill(3);
    EXPECT_EQ(list.item(0), nullptr);
    // A failed lookup leaves the cursor on the sentinel, not where it was.
    EXPECT_TRUE(list.cursorAtSentinel());
    EXPECT_EQ(list.item(4), nullptr);
    EXPECT_EQ(list.item(-7), nullptr);
    EXPECT_FALSE(list.insert(&shapes[5], 5)); // Count + 2
    // Insert accepts positions 1..count + 1 only.
    EXPECT_FALSE(list.insert(&shapes[5], 0));
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(entries(), (std::vector<Shape*>{&shapes[0], &shapes[1], &shapes[2]}));
}

TEST_F(ListTest, InsertAtFrontRenumbersTheRest) {
    fill(3);
    ASSERT_TRUE(list.insert(&shapes[4], 1));
    // The cursor stays on the inserted node, and the three older entries move to positions 2..4.
    EXPECT_EQ(list.cursorNode()->shape, &shapes[4]);
    EXPECT_EQ(list.item(4), &shapes[2]);
    EXPECT_EQ(entries(), (std::vector<Shape*>{&shapes[4], &shapes[0], &shapes[1], &shapes[2]}));
    ASSERT_TRUE(list.insert(&shapes[5], 5)); // Count + 1 appends
    EXPECT_EQ(list.item(5), &shapes[5]);
}

TEST_F(ListTest, RemoveLeavesCursorOnFollowerOrPredecessor) {
    fill(4);
    list.remove(2);
    // The removed entry's follower takes its number, 2, and the cursor.
    EXPECT_EQ(list.cursorNode()->shape, &shapes[2]);
    EXPECT_EQ(list.cursorNode()->index, 2);
    list.remove(3); // the last entry
    // With no follower, the cursor falls back to the predecessor.
    EXPECT_EQ(list.cursorNode()->shape, &shapes[2]);
    EXPECT_EQ(entries(), (std::vector<Shape*>{&shapes[0], &shapes[2]}));
    // Position 9 does not exist, and nothing changes.
    list.remove(9);
    EXPECT_EQ(list.count(), 2);
}

TEST_F(ListTest, LocateFindsEveryEntryFromAnyCursor) {
    fill(8);
    // Every (from, to) pair exercises the forward, backward, first and last walks.
    for (int from = 0; from <= 9; ++from)
        for (int to = 1; to <= 8; ++to) {
            // Positions 0 and 9 leave the cursor on the sentinel, which tests the walks that start
            // from there.
            list.locate(from);
            EXPECT_EQ(list.item(to), &shapes[to - 1]) << from << "->" << to;
        }
}

TEST_F(ListTest, MoveItemReorders) {
    fill(4);
    // Entry 1 is taken out and put back at position 4, so the others move up one place.
    ASSERT_TRUE(list.moveItem(1, 4));
    EXPECT_EQ(entries(), (std::vector<Shape*>{&shapes[1], &shapes[2], &shapes[3], &shapes[0]}));
    ASSERT_TRUE(list.moveItem(3, 2));
    EXPECT_EQ(entries(), (std::vector<Shape*>{&shapes[1], &shapes[3], &shapes[2], &shapes[0]}));
    // The source position 5 is past the count.
    EXPECT_FALSE(list.moveItem(5, 1));
}

TEST_F(ListTest, RemoveAtCursorRemovesTheCursorEntry) {
    fill(3);
    // The lookup leaves the cursor on entry 2, the entry removeAtCursor then takes.
    list.item(2);
    list.removeAtCursor();
    EXPECT_EQ(entries(), (std::vector<Shape*>{&shapes[0], &shapes[2]}));
}

TEST_F(ListTest, ConstWalkGivesEveryEntryAndLeavesTheCursor) {
    const ShapeList& readOnly = list;
    // An empty list gives begin equal to end.
    EXPECT_EQ(readOnly.begin(), readOnly.end());
    fill(4);
    list.remove(2);
    list.item(2);
    std::vector<const Shape*> walked;
    for (const Shape* s : readOnly)
        walked.push_back(s);
    // The walk skips the removed entry and follows the renumbered order.
    EXPECT_EQ(walked, (std::vector<const Shape*>{&shapes[0], &shapes[2], &shapes[3]}));
    // a following removeAtCursor still takes entry 2
    EXPECT_EQ(list.cursorNode()->shape, &shapes[2]);
}
