// The shape backup: only the saved shapes come back, with their packs, and a freed backup
// holds nothing.
#include "editing/shape_backup.h"

#include <gtest/gtest.h>

namespace {

TTShape line(int x) {
    TTShape s;
    s.Kind = dtLine;
    s.PtCount = 2;
    s.Pts[0] = {x, 0};
    s.Pts[1] = {x, 100};
    return s;
}

int chainLength(const TTShape* s) {
    int n = 0;
    for (; s != nullptr; s = s->Next)
        ++n;
    return n;
}

class Backup : public testing::Test {
  protected:
    void SetUp() override {
        for (int x : {100, 200, 300}) {
            const TTShape s = line(x);
            ASSERT_TRUE(figure.insCS(figure.SLn + 1, s));
        }
        // Shape 2 is a pack of two.
        TTShape* member = new TTShape(line(250));
        member->Next = nullptr;
        figure.GSList(2)->Next = member;
    }
    TSelect set(std::initializer_list<int> numbers) {
        TSelect s;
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
    for (int i = 1; i <= 3; ++i)
        for (TTShape* s = figure.GSList(i); s != nullptr; s = s->Next)
            s->Pts[0].X += 7;
    // A pack member the command dropped comes back too.
    DisposeChain(figure.GSList(2)->Next);
    figure.GSList(2)->Next = nullptr;

    backup.restore(figure, set({2}));
    EXPECT_EQ(figure.GSList(1)->Pts[0].X, 107);
    EXPECT_EQ(figure.GSList(2)->Pts[0].X, 200);
    ASSERT_EQ(chainLength(figure.GSList(2)), 2);
    EXPECT_EQ(figure.GSList(2)->Next->Pts[0].X, 250);
    EXPECT_EQ(figure.GSList(3)->Pts[0].X, 307);

    // The restored chain is the figure's own: changing it leaves the backup intact.
    figure.GSList(2)->Next->Pts[0].X = 1;
    backup.restore(figure, set({2}));
    EXPECT_EQ(figure.GSList(2)->Next->Pts[0].X, 250);
}

TEST_F(Backup, FreedBackupRestoresNothing) {
    ASSERT_TRUE(backup.start(figure));
    backup.save(figure, set({1}));
    backup.free();
    EXPECT_FALSE(backup.alive());
    figure.GSList(1)->Pts[0].X = 5;
    backup.restore(figure, set({1}));
    EXPECT_EQ(figure.GSList(1)->Pts[0].X, 5);
}

TEST(CopyShapeDeep, CopiesTheChainNotItsLinks) {
    TTShape head = line(1);
    head.Next = new TTShape(line(2));
    head.Next->Next = new TTShape(line(3));
    head.Next->Next->Next = nullptr;
    TTShape copy;
    copyShapeDeep(copy, head);
    ASSERT_EQ(chainLength(&copy), 3);
    EXPECT_NE(copy.Next, head.Next);
    EXPECT_EQ(copy.Next->Next->Pts[0].X, 3);
    DisposeChain(head.Next);
    DisposeChain(copy.Next);
}

} // namespace
