// The user colour rows: read from the table, checked for unique names, written back.
#include "colors/user_color_rows.h"

#include "model/shape_list.h"

#include <algorithm>

// Row k - 1 holds user slot k (table entry 68 + k), with its CMYK values turned into a screen
// colour, so the rows carry what the dialog shows rather than the stored CMYK.
UserColorRows userColorRows(const TexColorTable& table) {
    UserColorRows rows;
    for (int k = 1; k <= UserColorCount; ++k) {
        const TexColor& e = table.userColor(k);
        rows[k - 1] = {e.name, screenColorFromCmyk(e.c, e.m, e.y, e.k)};
    }
    return rows;
}

std::string defaultUserColorName(int k) {
    return "Color" + std::to_string(k);
}

int duplicateColorIndex(const TexColorTable& table, const UserColorRows& rows,
                        const std::string& name, int index) {
    // Entries 0..68 are read from the table, but user slots are read from the edited rows. A name
    // is therefore checked against names not yet written back. For example, with row 3 named
    // "Color3", name "Color3" at index 70 returns 71.
    for (int i = 0; i <= NoneColorIndex; ++i)
        if (i != index && table.entries[i].name == name) return i;
    for (int k = 1; k <= UserColorCount; ++k)
        if (NoneColorIndex + k != index && rows[k - 1].name == name) return NoneColorIndex + k;
    return -1;
}

void setUserColors(TexColorTable& table, const UserColorRows& rows) {
    for (int k = 1; k <= UserColorCount; ++k) {
        const UserColorRow& row = rows[k - 1];
        const CMYK v = cmykFromScreenColor(row.color);
        // An empty row name falls back to "Color" k, so no slot is written back without a name.
        table.userColor(k) = {row.name.empty() ? defaultUserColorName(k) : row.name, v.c, v.m, v.y,
                              v.k};
    }
}

std::vector<std::string> recolorUserColorShapes(ShapeList& shapes, const TexColorTable& table,
                                                const UserColorRows& rows) {
    std::vector<std::string> deleted;
    // The colour of the row named `name`, or `fallback` (and the name noted) when none is.
    auto resolve = [&](const std::string& name, ScreenColor& color, ScreenColor fallback) {
        // Names of entries 0..68 keep their colour. Only other names are looked up among the rows,
        // and the first row with that name wins.
        if (table.namedColorIndex(name) >= 0) return;
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const UserColorRow& r) { return r.name == name; });
        if (row != rows.end()) {
            color = row->color;
            return;
        }
        color = fallback;
        // Each missing name is noted once, in the order first met, however many shapes carry it.
        if (std::find(deleted.begin(), deleted.end(), name) == deleted.end())
            deleted.push_back(name);
    };
    // The list is indexed from 1 to count().
    for (int i = 1; i <= shapes.count(); ++i) {
        Shape* s = shapes.item(i);
        resolve(s->foreColorName, s->foreColor, 0x000000);
        resolve(s->backColorName, s->backColor, 0xFFFFFF);
    }
    return deleted;
}
