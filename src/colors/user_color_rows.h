// The 20 user colours as the user colour dialog edits them (a name and a screen colour per
// slot), and putting edited rows back into the colour table and onto a window's shapes.
#pragma once

#include "colors/color_table.h"

#include <array>
#include <string>
#include <vector>

class ShapeList;

struct UserColorRow {
    std::string name;
    ScreenColor color = 0xFFFFFF;
    bool operator==(const UserColorRow&) const = default;
};
using UserColorRows = std::array<UserColorRow, UserColorCount>;

// The rows as the table holds them (entries 69..88, colours through screenColorFromCmyk).
UserColorRows userColorRows(const TexColorTable& table);

// The name a slot has while nobody defined it: "Color" k (k = 1..20).
std::string defaultUserColorName(int k);

// The index of another entry with this name: the named entries 0..68 first, then the rows
// (row k as 68 + k), skipping the entry `index` itself; -1 when the name is unique.
int duplicateColorIndex(const TexColorTable& table, const UserColorRows& rows,
                        const std::string& name, int index);

// Table entries 68 + k take row k's name (an empty one becomes "Color" k) and colour.
void setUserColors(TexColorTable& table, const UserColorRows& rows);

// After the user colours changed: every entry of the list (the first shape of each pack)
// whose colour name is not one of the named entries 0..68 takes the colour of the row of
// that name. A name no row holds any more keeps the name with black (foreground) or white
// (background); those names are returned once each, in the order found.
std::vector<std::string> recolorUserColorShapes(ShapeList& shapes, const TexColorTable& table,
                                                const UserColorRows& rows);
