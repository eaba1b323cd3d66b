// The scroll rules of a drawing window along one axis.
#include "window/scrolling.h"

#include <gtest/gtest.h>

namespace {

TEST(ScrollIntoView, KeepsVisiblePointsAndLandsOthersNearTheEdge) {
    const struct {
        int coordinate, unitsPerPixel, position, extent, expected;
    } cases[] = {
        {400, 10, 0, 800, 0},                            // visible: nothing moves
        {9000, 10, 0, 800, 780},                         // 900 px: 120 from the left edge
        {8000, 10, 0, 800, 0},                           // the right edge itself is still visible
        {8010, 10, 0, 800, 680}, {500, 10, 300, 800, 0}, // left of the view: never below 0
        {9000, 1, 0, 900, 8880},                         // x10
        {9013, 2, 0, 900, 4380},                         // positions stay on the 20-pixel grain
    };
    for (const auto& c : cases)
        EXPECT_EQ(scrollPositionToShow(c.coordinate, c.unitsPerPixel, c.position, c.extent),
                  c.expected)
            << c.coordinate << " at " << c.unitsPerPixel;
}

TEST(CursorNearEdge, ScrollsByFortyPixelsNeverBelowZero) {
    const struct {
        int px, position, extent, expected;
    } cases[] = {
        {770, 0, 800, 40},                      // within 40 of the right edge
        {760, 0, 800, 0},                       // exactly 40 away: stays
        {230, 200, 800, 160},                   // within 40 of the left edge
        {10, 0, 800, 0},                        // at the left edge of the picture
        {20, 20, 800, 0},     {900, 0, 800, 0}, // off screen: the rule leaves it to scrollToShow
    };
    for (const auto& c : cases)
        EXPECT_EQ(scrollPositionAwayFromEdge(c.px, c.position, c.extent), c.expected) << c.px;
}

} // namespace
