// The user colour rows: read from and written to the table, the duplicate check of the user
// colour dialog, and shapes coloured again by name after the user colours changed.
#include "colors/user_color_rows.h"

#include "../shape_with_points.h"
#include "model/figure.h"

#include <gtest/gtest.h>

namespace {

TEST(UserColorRowsTest, RowsGoIntoTheTableAndComeBackTheSame) {
    TexColorTable table;
    UserColorRows rows = userColorRows(table);
    EXPECT_EQ(rows[2], (UserColorRow{"Color3", 0xFFFFFF}));
    rows[2] = {"Sky", screenColorFromHex("$87CEEB")};
    rows[19] = {"", 0x000000}; // black keeps C = M = Y = 1, which must read back as black
    setUserColors(table, rows);
    EXPECT_EQ(table.colorIndex("Sky"), NoneColorIndex + 3);
    EXPECT_EQ(table.hexOf(NoneColorIndex + 3), "87CEEB");
    EXPECT_EQ(table.userColor(20).name, "Color20"); // an empty name is the slot's default
    const UserColorRows back = userColorRows(table);
    EXPECT_EQ(back[2], rows[2]);
    EXPECT_EQ(back[19], (UserColorRow{"Color20", 0x000000}));
    EXPECT_FALSE(table.isUserColorFree(3));
    EXPECT_FALSE(table.isUserColorFree(20));
    EXPECT_TRUE(table.isUserColorFree(4));
}

TEST(UserColorRowsTest, DuplicateIndexLooksAtNamedColoursThenAtTheOtherRows) {
    const TexColorTable table;
    UserColorRows rows = userColorRows(table);
    rows[3].name = "Sky";
    rows[6].name = "Sky";
    const struct {
        const char* name;
        int index;
        int expected;
    } cases[] = {
        {"Red", NoneColorIndex + 2, 15},                 // a named colour
        {"None", NoneColorIndex + 2, NoneColorIndex},    // "None" is taken too
        {"Sky", NoneColorIndex + 4, NoneColorIndex + 7}, // the other row, not itself
        {"Sky", NoneColorIndex + 7, NoneColorIndex + 4}, //
        {"Color2", NoneColorIndex + 2, -1},              // its own default
        {"Color2", NoneColorIndex + 5, NoneColorIndex + 2},
        {"red", NoneColorIndex + 1, -1}, // names are case-sensitive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(duplicateColorIndex(table, rows, c.name, c.index), c.expected);
    }
}

TEST(UserColorRowsTest, ShapesTakeTheirUserColourByNameAndDeletedNamesAreToldOnce) {
    TexColorTable table;
    Figure figure;
    auto add = [&](const char* fore, ScreenColor foreColor, const char* back) {
        Shape s = shapeWithPoints(ShapeKind::Line, {{0, 0}, {100, 0}});
        s.foreColorName = fore;
        s.foreColor = foreColor;
        s.backColorName = back;
        s.backColor = 0x123456;
        ASSERT_TRUE(figure.insertCopy(figure.shapeCount + 1, s));
    };
    add("Sky", 0x000000, "White");   // read from a document before "Sky" had a slot
    add("Red", 0x0000FF, "Gone");    // a user colour the rows no longer hold
    add("Gone", 0x00FF00, "Color4"); // the same missing name again
    UserColorRows rows = userColorRows(table);
    rows[2] = {"Sky", 0xEBCE87};
    rows[3].color = 0x00FF00;

    const std::vector<std::string> deleted = recolorUserColorShapes(*figure.shapes, table, rows);

    EXPECT_EQ(deleted, std::vector<std::string>{"Gone"});
    const struct {
        int shape;
        ScreenColor fore, back;
        const char *foreName, *backName;
    } expected[] = {
        {1, 0xEBCE87, 0x123456, "Sky", "White"}, // named colours are left as they are
        {2, 0x0000FF, 0xFFFFFF, "Red", "Gone"},  // a deleted background turns white
        {3, 0x000000, 0x00FF00, "Gone", "Color4"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.shape);
        const Shape& s = *figure.shapeAt(e.shape);
        EXPECT_EQ(s.foreColor, e.fore);
        EXPECT_EQ(s.backColor, e.back);
        EXPECT_EQ(s.foreColorName, e.foreName);
        EXPECT_EQ(s.backColorName, e.backName);
    }
}

} // namespace
