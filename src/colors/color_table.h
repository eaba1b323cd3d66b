// The TeX colour table: the 68 dvips colour names, "None" and 20 user colours,
// with the conversions between CMYK values, screen colours and hexadecimal RGB text.
#pragma once

#include "model/shape.h"

#include <array>
#include <string>

struct TexColor {
    std::string name;
    double c = 0, m = 0, y = 0, k = 0; // cyan, magenta, yellow, black: 0..1
};

inline constexpr int NamedColorCount = 68; // entries 0..67
inline constexpr int NoneColorIndex = 68;
inline constexpr int FirstUserColor = 69; // entries 69..88 are user colours 1..20
inline constexpr int UserColorCount = 20;
inline constexpr int ColorTableSize = 89;

struct CMYK {
    double c = 0, m = 0, y = 0, k = 0;
};

// Screen colours are 0x00BBGGRR; RGB integers 0x00RRGGBB.
ScreenColor screenColorFromCmyk(double c, double m, double y, double k);
int32_t screenColorFromRgb(int32_t rgb);
int32_t rgbFromScreenColor(ScreenColor tc);
int redOf(ScreenColor tc);
int greenOf(ScreenColor tc);
int blueOf(ScreenColor tc);
// Six upper-case hexadecimal digits RRGGBB.
std::string hexFromScreenColor(ScreenColor tc);
std::string hexFromCmyk(double c, double m, double y, double k);
// s is a decimal or "$"-prefixed hexadecimal RGB integer; white when it does not convert.
ScreenColor screenColorFromHex(const std::string& s);
CMYK cmykFromScreenColor(ScreenColor tc);

class TexColorTable {
  public:
    TexColorTable(); // the constant start table; user colours "Color1".."Color20", white

    std::array<TexColor, ColorTableSize> entries;

    // Exact, case-sensitive lookups.
    int namedColorIndex(const std::string& name) const;       // 0..68 or -1
    int colorIndex(const std::string& name) const;            // 0..88 or -1
    bool isUserColorName(const std::string& name) const;      // a user colour (69..88)
    ScreenColor screenColorOf(const std::string& name) const; // black when unknown

    // User colour slot k, 1..20.
    TexColor& userColor(int k) { return entries[NoneColorIndex + k]; }
    const TexColor& userColor(int k) const { return entries[NoneColorIndex + k]; }
    // Still named "Color" k and white: free for a colour read from a document.
    bool isUserColorFree(int k) const;
    // The RGB text of entry i.
    std::string hexOf(int index) const;
};
