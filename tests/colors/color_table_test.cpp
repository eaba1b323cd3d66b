#include "colors/color_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>

namespace {

ScreenColor colorOf(const TexColor& e) {
    return screenColorFromCmyk(e.c, e.m, e.y, e.k);
}

TEST(ScreenColorFromCmyk, ConvertsInksToScreenBytes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double c, m, y, k;
        ScreenColor expected;
    } cases[] = {
        {0, 0, 0, 1, 0x000000},       // Black
        {0, 0, 0, 0, 0xFFFFFF},       // White
        {0, 1, 1, 0, 0x0000FF},       // Red: red is the low byte
        {1, 1, 0, 0, 0xFF0000},       // Blue
        {0, 0, 0, 0.5, 0x808080},     // Gray: 127.5 rounds to the even 128
        {0, 0.29, 0.84, 0, 0x29B5FF}, // Dandelion: 181.05 -> 181, 40.8 -> 41
        {0.5, 0, 0, 0.5, 0x808040},   // black ink covers part of the cyan
        {-1, 2, 0, 0, 0xFF00FF},      // out-of-range inks clamp instead of wrapping
        {nan, 0, 0, 0, 0xFFFF00},     // a NaN ink gives no red rather than garbage
    };
    for (const Case& t : cases)
        EXPECT_EQ(screenColorFromCmyk(t.c, t.m, t.y, t.k), t.expected)
            << t.c << "," << t.m << "," << t.y << "," << t.k;
}

TEST(ScreenColor, ByteOrderAndHexText) {
    EXPECT_EQ(screenColorFromRgb(0x123456), 0x563412);
    EXPECT_EQ(rgbFromScreenColor(0x563412), 0x123456);
    EXPECT_EQ(screenColorFromRgb(-1), 0xFFFFFF); // the byte above blue has nowhere to go
    EXPECT_EQ(redOf(0x563412), 0x12);
    EXPECT_EQ(greenOf(0x563412), 0x34);
    EXPECT_EQ(blueOf(0x563412), 0x56);

    EXPECT_EQ(hexFromScreenColor(0x0000FF), "FF0000");
    EXPECT_EQ(hexFromScreenColor(0), "000000");
    EXPECT_EQ(hexFromScreenColor(0x0ABCDE), "DEBC0A");
    EXPECT_EQ(hexFromScreenColor(static_cast<ScreenColor>(0xFF010203)), "030201");
    EXPECT_EQ(hexFromCmyk(0, 1, 1, 0), "FF0000");
}

TEST(ScreenColorFromHex, AcceptsOnlyWholeIntegers) {
    struct Case {
        const char* text;
        int32_t rgb; // what the text denotes, before the byte exchange
    } cases[] = {
        {"$FF0000", 0xFF0000},
        {"$ff8000", 0xFF8000},
        {"$0000000000FF", 0x0000FF}, // leading zeros do not count towards the width
        {"255", 0x0000FF},
        {"+255", 0x0000FF},
        {"-2147483648", INT32_MIN}, // the most negative integer converts: black
        {"$FFFFFFFF", -1},          // hexadecimal may use all 32 bits
        {"", 0xFFFFFF},
        {"$", 0xFFFFFF},
        {"-", 0xFFFFFF},
        {"FF0000", 0xFFFFFF}, // hexadecimal needs the "$"
        {"0x12", 0xFFFFFF},
        {"$12G", 0xFFFFFF},
        {"-$10", 0xFFFFFF},
        {" 12", 0xFFFFFF},
        {"12 ", 0xFFFFFF},
        {"1.5", 0xFFFFFF},
        {"2147483648", 0xFFFFFF}, // beyond 32 bits: no conversion, not a wrap
        {"-2147483649", 0xFFFFFF},
        {"$100000000", 0xFFFFFF},
        {"99999999999999999999999999", 0xFFFFFF},
    };
    for (const Case& t : cases)
        EXPECT_EQ(screenColorFromHex(t.text), screenColorFromRgb(t.rgb)) << t.text;
}

TEST(CmykFromScreenColor, BlackKeepsFullColourInks) {
    const CMYK black = cmykFromScreenColor(0x000000);
    EXPECT_EQ(black.c, 1);
    EXPECT_EQ(black.m, 1);
    EXPECT_EQ(black.y, 1);
    EXPECT_EQ(black.k, 0);
    const CMYK white = cmykFromScreenColor(0xFFFFFF);
    EXPECT_EQ(white.c + white.m + white.y + white.k, 0);
    const CMYK red = cmykFromScreenColor(0x0000FF);
    EXPECT_EQ(red.c, 0);
    EXPECT_EQ(red.m, 1);
    EXPECT_EQ(red.y, 1);
    EXPECT_EQ(red.k, 0);
}

// Slots store colours as CMYK, so every screen colour must come back byte for byte, or a
// registered user colour would collide with itself on the next read.
TEST(CmykFromScreenColor, RoundTripsEveryScreenColour) {
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int b = 0; b < 256; ++b) {
                const ScreenColor tc = r | g << 8 | b << 16;
                const CMYK v = cmykFromScreenColor(tc);
                ASSERT_EQ(screenColorFromCmyk(v.c, v.m, v.y, v.k), tc) << std::hex << tc;
                ASSERT_TRUE(v.c >= 0 && v.c <= 1 && v.m >= 0 && v.m <= 1 && v.y >= 0 && v.y <= 1 &&
                            v.k >= 0 && v.k <= 1)
                    << std::hex << tc;
            }
}

TEST(TexColorTable, LayoutOfTheStartTable) {
    const TexColorTable t;
    struct Case {
        int index;
        const char* name;
        double c, m, y, k;
    } cases[] = {
        {0, "GreenYellow", 0.15, 0, 0.69, 0},
        {3, "Dandelion", 0, 0.29, 0.84, 0},
        {15, "Red", 0, 1, 1, 0},
        {42, "Blue", 1, 1, 0, 0},
        {54, "Green", 1, 0, 1, 0},
        {65, "Gray", 0, 0, 0, 0.5},
        {66, "Black", 0, 0, 0, 1},
        {67, "White", 0, 0, 0, 0},
        {68, "None", 0, 0.02, 0, 0.48},
        {69, "Color1", 0, 0, 0, 0},
        {88, "Color20", 0, 0, 0, 0},
    };
    for (const Case& e : cases) {
        const TexColor& d = t.entries[e.index];
        EXPECT_EQ(d.name, e.name) << e.index;
        EXPECT_TRUE(d.c == e.c && d.m == e.m && d.y == e.y && d.k == e.k) << e.name;
    }
    for (int k = 1; k <= UserColorCount; ++k) {
        EXPECT_EQ(t.userColor(k).name, "Color" + std::to_string(k));
        EXPECT_EQ(t.hexOf(NoneColorIndex + k), "FFFFFF");
    }
    // Every name finds its own entry: no duplicate or misspelt copy hides another.
    for (int i = 0; i < ColorTableSize; ++i)
        EXPECT_EQ(t.colorIndex(t.entries[i].name), i);
}

// The table was generated from the graphics bundle's dvipsnam.def; when TeX is installed,
// hold it to that file so that a name means to TeX what the editor shows.
TEST(TexColorTable, MatchesInstalledDvipsNames) {
    std::ifstream in("/usr/share/texlive/texmf-dist/tex/latex/graphics/dvipsnam.def");
    if (!in) GTEST_SKIP() << "dvipsnam.def not installed";
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    const std::regex define(
        R"(\\DefineNamedColor\{named\}\{(\w+)\}\s*\{cmyk\}\{([^,]+),([^,]+),([^,]+),([^}]+)\})");
    const TexColorTable t;
    int i = 0;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), define); it != std::sregex_iterator();
         ++it, ++i) {
        ASSERT_LT(i, NamedColorCount);
        const std::smatch& m = *it;
        const TexColor& d = t.entries[i];
        EXPECT_EQ(d.name, m[1].str()) << i;
        EXPECT_EQ(d.c, std::stod(m[2].str())) << d.name;
        EXPECT_EQ(d.m, std::stod(m[3].str())) << d.name;
        EXPECT_EQ(d.y, std::stod(m[4].str())) << d.name;
        EXPECT_EQ(d.k, std::stod(m[5].str())) << d.name;
    }
    EXPECT_EQ(i, NamedColorCount);
}

TEST(TexColorTable, LookupsAreExactAndCaseSensitive) {
    TexColorTable t;
    t.userColor(2).name = "Sky";
    t.userColor(3).name = "Red"; // lookups reach the named entry first
    struct Case {
        const char* name;
        int tex, any;
        bool user;
    } cases[] = {
        {"Red", 15, 15, false},  {"red", -1, -1, false},    {"Red ", -1, -1, false},
        {"None", 68, 68, false}, {"Color1", -1, 69, true},  {"Color20", -1, 88, true},
        {"Sky", -1, 70, true},   {"Color2", -1, -1, false}, {"Nope", -1, -1, false},
        {"", -1, -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.namedColorIndex(c.name), c.tex) << c.name;
        EXPECT_EQ(t.colorIndex(c.name), c.any) << c.name;
        EXPECT_EQ(t.isUserColorName(c.name), c.user) << c.name;
    }
}

TEST(TexColorTable, ColourByName) {
    TexColorTable t;
    EXPECT_EQ(t.screenColorOf("Nope"), 0);
    EXPECT_EQ(t.screenColorOf("white"), 0);
    EXPECT_EQ(t.screenColorOf("White"), 0xFFFFFF);
    // A swatch stores only the name; looking it up again must give the colour shown.
    const int dandelion = t.colorIndex("Dandelion");
    ASSERT_GE(dandelion, 0);
    EXPECT_EQ(t.screenColorOf(t.entries[dandelion].name), colorOf(t.entries[dandelion]));
    EXPECT_EQ(t.screenColorOf("Dandelion"), 0x29B5FF);

    const CMYK sky = cmykFromScreenColor(0xEBCE87);
    t.userColor(4) = {"Sky", sky.c, sky.m, sky.y, sky.k};
    EXPECT_EQ(t.screenColorOf("Sky"), 0xEBCE87);
    EXPECT_EQ(t.hexOf(NoneColorIndex + 4), "87CEEB");
}

TEST(TexColorTable, UserSlotIsFreeOnlyWithDefaultNameAndWhite) {
    TexColorTable t;
    EXPECT_TRUE(t.isUserColorFree(1));
    t.userColor(1).name = "Sky";
    EXPECT_FALSE(t.isUserColorFree(1));
    t.userColor(2).k = 0.5; // default name but a grey value
    EXPECT_FALSE(t.isUserColorFree(2));
    t.userColor(3) = {"Color4"}; // white, but another slot's default name
    EXPECT_FALSE(t.isUserColorFree(3));
    t.userColor(5) = {"Color5", 0.001, 0, 0, 0}; // rounds to FFFFFF: still free
    EXPECT_TRUE(t.isUserColorFree(5));
    EXPECT_FALSE(t.isUserColorFree(0));
    EXPECT_FALSE(t.isUserColorFree(21));
}

} // namespace
