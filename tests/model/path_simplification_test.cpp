// Thinning paths: collinear middle points, the stored path's straight runs and the
// one-unit jogs of rounded curves.
#include "model/path_simplification.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(CollinearPoints, MiddlePointsOnTheLineOfTheirNeighboursGo) {
    const struct {
        PointList in, out;
    } cases[] = {
        {{{0, 0}, {1, 1}, {2, 2}, {3, 0}}, {{0, 0}, {2, 2}, {3, 0}}},
        {{{0, 0}, {2, 0}, {1, 0}, {3, 3}}, {{0, 0}, {1, 0}, {3, 3}}}, // backwards along the line
        {{{0, 0}, {5, 5}, {5, 5}, {9, 0}}, {{0, 0}, {5, 5}, {9, 0}}}, // a repeated point
        {{{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {3, 0}}},
        // Tested against the last kept point, not the removed one.
        {{{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 0}, {6, 0}, {6, 5}},
         {{0, 0}, {2, 2}, {3, 0}, {6, 0}, {6, 5}}},
        {{}, {}},
        {{{4, 4}}, {{4, 4}}},
        // Far apart: the cross products need 64 bits.
        {{{-2000000000, 0}, {0, 1}, {2000000000, 2}}, {{-2000000000, 0}, {2000000000, 2}}},
    };
    for (const auto& c : cases) {
        PointList points = c.in;
        removeCollinearPoints(points);
        EXPECT_EQ(points, c.out);

        // A shape's fixed point array: the kept points move to the front, the rest stays.
        ShapePoints fixed{};
        std::copy(c.in.begin(), c.in.end(), fixed.begin());
        fixed[c.in.size()] = {77, 77};
        const size_t kept = removeCollinearPoints(std::span<Point>(fixed.data(), c.in.size()));
        ASSERT_EQ(kept, c.out.size());
        EXPECT_TRUE(std::equal(c.out.begin(), c.out.end(), fixed.begin()));
        EXPECT_EQ(fixed[c.in.size()], (Point{77, 77}));

        // The same decision by position.
        PointList byPosition;
        for (size_t i : keptPointPositions(c.in))
            byPosition.push_back(c.in[i]);
        EXPECT_EQ(byPosition, c.out);
    }
}

TEST(PathPoints, AStraightRunKeepsItsEndsFromTheFifthPointOn) {
    PointList path;
    for (Point p : {Point{0, 0}, Point{1, 0}, Point{2, 0}, Point{3, 0}})
        addPathPoint(path, p); // the first four stay as given
    EXPECT_EQ(path.size(), 4u);
    addPathPoint(path, {4, 0}); // on the line of the last two: replaces the last
    addPathPoint(path, {9, 0});
    EXPECT_EQ(path, (PointList{{0, 0}, {1, 0}, {2, 0}, {9, 0}}));
    addPathPoint(path, {9, 5}); // a corner is kept
    EXPECT_EQ(path.back(), (Point{9, 5}));
    EXPECT_EQ(path.size(), 5u);
}

TEST(SimplifiedPath, CollinearPointsAndOneUnitJogsGo) {
    const struct {
        PointList in, out;
    } cases[] = {
        // a, a+v, a+v+(1,1), a+2v+(1,1): the jog between two equal steps is cut out.
        {{{0, 0}, {10, 0}, {11, 1}, {21, 1}}, {{0, 0}, {21, 1}}},
        {{{0, 0}, {10, 0}, {11, 1}, {21, 1}, {21, 50}}, {{0, 0}, {21, 1}, {21, 50}}},
        {{{0, 0}, {10, 0}, {9, -1}, {19, -1}}, {{0, 0}, {19, -1}}},
        // Two jogs in a row: the same start is tested again after a cut.
        {{{0, 0}, {10, 0}, {11, 1}, {21, 1}, {22, 2}, {43, 3}}, {{0, 0}, {43, 3}}},
        // Unequal steps, or a jog of two units, stay.
        {{{0, 0}, {10, 0}, {11, 1}, {20, 1}}, {{0, 0}, {10, 0}, {11, 1}, {20, 1}}},
        {{{0, 0}, {10, 0}, {12, 2}, {22, 2}}, {{0, 0}, {10, 0}, {12, 2}, {22, 2}}},
        // Collinear points go first.
        {{{0, 0}, {5, 0}, {10, 0}, {10, 7}}, {{0, 0}, {10, 0}, {10, 7}}},
        {{{3, 3}, {4, 4}}, {{3, 3}, {4, 4}}},
    };
    for (const auto& c : cases) {
        PointList path = c.in;
        simplifyPath(path);
        EXPECT_EQ(path, c.out);
    }
}

} // namespace
