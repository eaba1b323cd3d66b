// The side count typed for a regular polygon: what the dialog and the tool accept.
#include "model/polygon_sides.h"

#include <gtest/gtest.h>

#include <optional>

// The accepted cases show that surrounding spaces, a single plus sign and leading zeros are
// allowed and that the default range is 3..98. A sign other than +, fractions, hexadecimal,
// embedded spaces and values too large for an int are all rejected.
TEST(PolygonSides, WholeNumbersWithinTheToolsRange) {
    struct Case {
        const char* text;
        std::optional<int> sides;
    };
    for (const Case c : {
             Case{"3", 3},
             Case{"98", 98},
             Case{"  7 ", 7},
             Case{"+5", 5},
             Case{"007", 7},
             Case{"2", std::nullopt},
             Case{"99", std::nullopt},
             Case{"-5", std::nullopt},
             Case{"", std::nullopt},
             Case{"   ", std::nullopt},
             Case{"5a", std::nullopt},
             Case{"a5", std::nullopt},
             Case{"5 5", std::nullopt},
             Case{"5.0", std::nullopt},
             Case{"+", std::nullopt},
             Case{"+-5", std::nullopt},
             Case{"0x10", std::nullopt},
             Case{"99999999999999999999", std::nullopt},
         }) {
        EXPECT_EQ(parsePolygonSides(c.text), c.sides) << '"' << c.text << '"';
    }
}

TEST(PolygonSides, TheDialogStopsOneBelowTheTool) {
    // Passing MaxDialogSides lowers the upper bound to 97, while the lower bound stays 3.
    EXPECT_EQ(parsePolygonSides("97", MaxDialogSides), 97);
    EXPECT_EQ(parsePolygonSides("98", MaxDialogSides), std::nullopt);
    EXPECT_EQ(parsePolygonSides("3", MaxDialogSides), 3);
}
