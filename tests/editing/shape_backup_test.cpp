// The shape backup: only the saved shapes come back, with their packs, and a freed backup
// holds nothing.
#include "editing/shape_backup.h"

#include <gtest/gtest.h>

namespace {

// Each line runs upright from (x, 0) to (x, 100), so points[0].x tells the shapes apart and shows
// any later shift of 7.
Shape line(int x) {
    Shape s;
    s.kind = ShapeKind::Line;
    s.pointCount = 2;
    s.points[0] = {x, 0};
    s.points[1] = {x, 100};
    return s;
}

// Counts the head and every pack member reached through next links; a null head gives 0.
int chainLength(const Shape* s) {
    int n = 0;
    for (; s != nullptr; s = s->next)
        ++n;
    return n;
}

class Backup : public testing::Test {
  protected:
    // Shapes 1 to 3 are lines at x 100, 200 and 300; inserting at shapeCount + 1 appends each one,
    // and a failed insert stops the set-up.
    void SetUp() override {
        for (int x : {100, 200, 300}) {
            const Shape s = line(x);
            ASSERT_TRUE(figure.insertCopy(figure.shapeCount + 1, s));
        }
        // Shape 2 is a pack of two.
        Shape* member = new Shape(line(250));
        member->next = nullptr;
        figure.shapeAt(2)->next = member;
    }
    ShapeSet set(std::initializer_list<int> numbers) {
        ShapeSet s;
        for (int n : numbers)
            s.insert(n);
        return s;
    }
    Figure figure;
    ShapeBackup backup;
};

TEST_F(Backup, RestorePutsBackTheSavedShapesWithTheirPacks) {
    ASSERT_TRUE(backup.start(figure));
    EXPECT_TRUE(backup.alive());
    backup.save(figure, set({2}));
    // Shifting every shape and member makes the saved shape show its old x after restore, while
    // unsaved shapes keep the shift.
    for (int i = 1; i <= 3; ++i)
        for (Shape* s = figure.shapeAt(i); s != nullptr; s = s->next)
            s->points[0].x += 7;
    // A pack member the command dropped comes back too.
    disposeChain(figure.shapeAt(2)->next);
    figure.shapeAt(2)->next = nullptr;

    // Only shape 2 was saved, so shapes 1 and 3 stay at 107 and 307, and shape 2 returns to 200
    // with its member at 250.
    backup.restore(figure, set({2}));
    EXPECT_EQ(figure.shapeAt(1)->points[0].x, 107);
    EXPECT_EQ(figure.shapeAt(2)->points[0].x, 200);
    ASSERT_EQ(chainLength(figure.shapeAt(2)), 2);
    EXPECT_EQ(figure.shapeAt(2)->next->points[0].x, 250);
    EXPECT_EQ(figure.shapeAt(3)->points[0].x, 307);

    // The restored chain is the figure's own: changing it leaves the backup intact.
    figure.shapeAt(2)->next->points[0].x = 1;
    // A second restore after the member was set to 1 gives 250 again, so each restore hands out a
    // copy.
    backup.restore(figure, set({2}));
    EXPECT_EQ(figure.shapeAt(2)->next->points[0].x, 250);
}

TEST_F(Backup, FreedBackupRestoresNothing) {
    ASSERT_TRUE(backup.start(figure));
    backup.save(figure, set({1}));
    // Once the backup is freed, restore leaves shape 1 at 5 instead of the saved 100.
    backup.free();
    EXPECT_FALSE(backup.alive());
    figure.shapeAt(1)->points[0].x = 5;
    backup.restore(figure, set({1}));
    EXPECT_EQ(figure.shapeAt(1)->points[0].x, 5);
}

// A three-link chain is copied: the copy is also three long, its links are other pointers, and the
// last link still has x 3.
TEST(CopyShapeDeep, CopiesTheChainNotItsLinks) {
    Shape head = line(1);
    head.next = new Shape(line(2));
    head.next->next = new Shape(line(3));
    head.next->next->next = nullptr;
    Shape copy;
    copyShapeDeep(copy, head);
    ASSERT_EQ(chainLength(&copy), 3);
    EXPECT_NE(copy.next, head.next);
    EXPECT_EQ(copy.next->next->points[0].x, 3);
    // Each chain is disposed of on its own, since the copy shares no links with the original.
    disposeChain(head.next);
    disposeChain(copy.next);
}

} // namespace
