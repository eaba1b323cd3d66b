// The TeX colour table and the conversions between CMYK, screen colours and RGB text.
#include "colors/color_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

struct NamedCmyk {
    const char* name;
    double c, m, y, k;
};

// The named colours of dvips (dvipsnam.def of the LaTeX graphics bundle), in that file's
// order and with its values, so that a name written into a document means to TeX exactly
// what the editor showed.
// clang-format off
constexpr NamedCmyk DvipsColors[NamedColorCount] = {
    {"GreenYellow",    0.15, 0, 0.69, 0},
    {"Yellow",         0, 0, 1, 0},
    {"Goldenrod",      0, 0.10, 0.84, 0},
    {"Dandelion",      0, 0.29, 0.84, 0},
    {"Apricot",        0, 0.32, 0.52, 0},
    {"Peach",          0, 0.50, 0.70, 0},
    {"Melon",          0, 0.46, 0.50, 0},
    {"YellowOrange",   0, 0.42, 1, 0},
    {"Orange",         0, 0.61, 0.87, 0},
    {"BurntOrange",    0, 0.51, 1, 0},
    {"Bittersweet",    0, 0.75, 1, 0.24},
    {"RedOrange",      0, 0.77, 0.87, 0},
    {"Mahogany",       0, 0.85, 0.87, 0.35},
    {"Maroon",         0, 0.87, 0.68, 0.32},
    {"BrickRed",       0, 0.89, 0.94, 0.28},
    {"Red",            0, 1, 1, 0},
    {"OrangeRed",      0, 1, 0.50, 0},
    {"RubineRed",      0, 1, 0.13, 0},
    {"WildStrawberry", 0, 0.96, 0.39, 0},
    {"Salmon",         0, 0.53, 0.38, 0},
    {"CarnationPink",  0, 0.63, 0, 0},
    {"Magenta",        0, 1, 0, 0},
    {"VioletRed",      0, 0.81, 0, 0},
    {"Rhodamine",      0, 0.82, 0, 0},
    {"Mulberry",       0.34, 0.90, 0, 0.02},
    {"RedViolet",      0.07, 0.90, 0, 0.34},
    {"Fuchsia",        0.47, 0.91, 0, 0.08},
    {"Lavender",       0, 0.48, 0, 0},
    {"Thistle",        0.12, 0.59, 0, 0},
    {"Orchid",         0.32, 0.64, 0, 0},
    {"DarkOrchid",     0.40, 0.80, 0.20, 0},
    {"Purple",         0.45, 0.86, 0, 0},
    {"Plum",           0.50, 1, 0, 0},
    {"Violet",         0.79, 0.88, 0, 0},
    {"RoyalPurple",    0.75, 0.90, 0, 0},
    {"BlueViolet",     0.86, 0.91, 0, 0.04},
    {"Periwinkle",     0.57, 0.55, 0, 0},
    {"CadetBlue",      0.62, 0.57, 0.23, 0},
    {"CornflowerBlue", 0.65, 0.13, 0, 0},
    {"MidnightBlue",   0.98, 0.13, 0, 0.43},
    {"NavyBlue",       0.94, 0.54, 0, 0},
    {"RoyalBlue",      1, 0.50, 0, 0},
    {"Blue",           1, 1, 0, 0},
    {"Cerulean",       0.94, 0.11, 0, 0},
    {"Cyan",           1, 0, 0, 0},
    {"ProcessBlue",    0.96, 0, 0, 0},
    {"SkyBlue",        0.62, 0, 0.12, 0},
    {"Turquoise",      0.85, 0, 0.20, 0},
    {"TealBlue",       0.86, 0, 0.34, 0.02},
    {"Aquamarine",     0.82, 0, 0.30, 0},
    {"BlueGreen",      0.85, 0, 0.33, 0},
    {"Emerald",        1, 0, 0.50, 0},
    {"JungleGreen",    0.99, 0, 0.52, 0},
    {"SeaGreen",       0.69, 0, 0.50, 0},
    {"Green",          1, 0, 1, 0},
    {"ForestGreen",    0.91, 0, 0.88, 0.12},
    {"PineGreen",      0.92, 0, 0.59, 0.25},
    {"LimeGreen",      0.50, 0, 1, 0},
    {"YellowGreen",    0.44, 0, 0.74, 0},
    {"SpringGreen",    0.26, 0, 0.76, 0},
    {"OliveGreen",     0.64, 0, 0.95, 0.40},
    {"RawSienna",      0, 0.72, 1, 0.45},
    {"Sepia",          0, 0.83, 1, 0.70},
    {"Brown",          0, 0.81, 1, 0.60},
    {"Tan",            0.14, 0.42, 0.56, 0},
    {"Gray",           0, 0, 0, 0.50},
    {"Black",          0, 0, 0, 1},
    {"White",          0, 0, 0, 0},
};
// clang-format on

// "None" is not a dvips name but still needs a screen colour: a grey.
constexpr NamedCmyk NoneColor = {"None", 0, 0.02, 0, 0.48};

// One screen channel from the black ink and the channel's own ink.
int channel(double k, double ink) {
    double covered = k + (1 - k) * ink;
    // Inks outside 0..1 or not numbers at all (a hand-edited settings file) must still give
    // a byte; the negated test sends NaN to full cover.
    if (!(covered <= 1)) covered = 1;
    if (covered < 0) covered = 0;
    // nearbyint follows the current rounding mode: to nearest, halves to even.
    return static_cast<int>(std::nearbyint(255 * (1 - covered)));
}

bool isHexDigit(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
}

int hexValue(char ch) {
    if (ch <= '9') return ch - '0';
    if (ch <= 'F') return ch - 'A' + 10;
    return ch - 'a' + 10;
}

// Reads s in the Pascal integer notation colour texts use: an optionally signed decimal
// that fits a 32-bit integer, or "$" and hexadecimal digits whose value fits 32 bits.
// Nothing else, not even surrounding blanks, converts.
bool parseInteger(const std::string& s, uint32_t& bits) {
    if (s.empty()) return false;
    if (s[0] == '$') {
        if (s.size() == 1) return false;
        uint64_t v = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            if (!isHexDigit(s[i])) return false;
            v = v * 16 + static_cast<uint64_t>(hexValue(s[i]));
            if (v > UINT32_MAX) return false;
        }
        bits = static_cast<uint32_t>(v);
        return true;
    }
    size_t i = 0;
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        i = 1;
    }
    if (i == s.size()) return false;
    // The magnitude may reach 2^31 only for a negative number.
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    uint64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + static_cast<uint64_t>(s[i] - '0');
        if (v > limit) return false;
    }
    bits = negative ? static_cast<uint32_t>(0 - v) : static_cast<uint32_t>(v);
    return true;
}

} // namespace

ScreenColor screenColorFromCmyk(double c, double m, double y, double k) {
    const int r = channel(k, c), g = channel(k, m), b = channel(k, y);
    return static_cast<ScreenColor>(r | (g << 8) | (b << 16));
}

// The exchange is done on unsigned bits so that negative inputs (StrToInt of "-1") stay
// defined; the byte above blue is dropped, as neither form has room for it.
int32_t screenColorFromRgb(int32_t rgb) {
    const uint32_t v = static_cast<uint32_t>(rgb);
    return static_cast<int32_t>(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
}

int32_t rgbFromScreenColor(ScreenColor tc) {
    return screenColorFromRgb(tc);
}

int redOf(ScreenColor tc) {
    return static_cast<int>(static_cast<uint32_t>(tc) & 0xFF);
}
int greenOf(ScreenColor tc) {
    return static_cast<int>((static_cast<uint32_t>(tc) >> 8) & 0xFF);
}
int blueOf(ScreenColor tc) {
    return static_cast<int>((static_cast<uint32_t>(tc) >> 16) & 0xFF);
}

std::string hexFromScreenColor(ScreenColor tc) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    const uint32_t rgb = static_cast<uint32_t>(rgbFromScreenColor(tc));
    std::string s(6, '0');
    for (int i = 0; i < 6; ++i)
        s[5 - i] = Digits[(rgb >> (4 * i)) & 0xF];
    return s;
}

std::string hexFromCmyk(double c, double m, double y, double k) {
    return hexFromScreenColor(screenColorFromCmyk(c, m, y, k));
}

ScreenColor screenColorFromHex(const std::string& s) {
    uint32_t bits = 0;
    if (!parseInteger(s, bits)) bits = 0xFFFFFF;
    return screenColorFromRgb(static_cast<int32_t>(bits));
}

CMYK cmykFromScreenColor(ScreenColor tc) {
    const double r = redOf(tc) / 255.0, g = greenOf(tc) / 255.0, b = blueOf(tc) / 255.0;
    double k = std::min({1 - r, 1 - g, 1 - b});
    // Pure black is kept as full C, M and Y rather than K alone, which also avoids 0/0.
    if (k == 1) k = 0;
    return {(1 - r - k) / (1 - k), (1 - g - k) / (1 - k), (1 - b - k) / (1 - k), k};
}

TexColorTable::TexColorTable() {
    for (int i = 0; i < NamedColorCount; ++i) {
        const NamedCmyk& d = DvipsColors[i];
        entries[i] = {d.name, d.c, d.m, d.y, d.k};
    }
    entries[NoneColorIndex] = {NoneColor.name, NoneColor.c, NoneColor.m, NoneColor.y, NoneColor.k};
    for (int k = 1; k <= UserColorCount; ++k)
        userColor(k) = {"Color" + std::to_string(k)};
}

namespace {
int findName(const std::array<TexColor, ColorTableSize>& entries, const std::string& name,
             int last) {
    for (int i = 0; i <= last; ++i)
        if (entries[i].name == name) return i;
    return -1;
}
} // namespace

int TexColorTable::namedColorIndex(const std::string& name) const {
    return findName(entries, name, NoneColorIndex);
}

int TexColorTable::colorIndex(const std::string& name) const {
    return findName(entries, name, ColorTableSize - 1);
}

bool TexColorTable::isUserColorName(const std::string& name) const {
    return colorIndex(name) >= FirstUserColor;
}

ScreenColor TexColorTable::screenColorOf(const std::string& name) const {
    const int i = colorIndex(name);
    if (i < 0) return 0;
    const TexColor& e = entries[i];
    return screenColorFromCmyk(e.c, e.m, e.y, e.k);
}

bool TexColorTable::isUserColorFree(int k) const {
    if (k < 1 || k > UserColorCount) return false;
    return userColor(k).name == "Color" + std::to_string(k) &&
           hexOf(NoneColorIndex + k) == "FFFFFF";
}

std::string TexColorTable::hexOf(int index) const {
    if (index < 0 || index >= ColorTableSize) throw std::out_of_range("colour table index");
    const TexColor& e = entries[index];
    return hexFromCmyk(e.c, e.m, e.y, e.k);
}
