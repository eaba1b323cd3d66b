/*
 * Writes tpic values as picture text. decimal is the one formatter, and the other functions scale
 * their value before passing it to decimal.
 */
#include "portable/portable_numbers.h"

#include <charconv>
#include <cmath>

std::string decimal(double value) {
    if (!std::isfinite(value)) value = 0;
    char text[64];
    // Fixed notation with six decimals, so 0.0125 gives "0.012500" and is trimmed to "0.0125".
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    if (error != std::errc()) return "0";
    std::string s(text, end);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A value like -0.0000001 prints as "-0.000000" and trims to "-0".
    if (s == "-0") s = "0";
    return s;
}

std::string picturePoint(const PortablePicture& picture, TpicPoint p) {
    return "(" + decimal(p.x * picture.unitsPerTpic) + "," + decimal(-p.y * picture.unitsPerTpic) +
           ")";
}

std::string pictureLength(const PortablePicture& picture, double tpicLength) {
    return decimal(tpicLength * picture.unitsPerTpic);
}

std::string inches(double tpicLength) {
    return decimal(tpicLength / 1000) + "in";
}

std::string fillColor(const Drawing& d) {
    const std::string color = d.color.empty() ? "." : d.color;
    if (d.shade >= 1) return color;
    if (d.shade <= 0) return "white";
    // A shade of 0.4567 gives round(456.7) / 10 = 45.7, so the result is "color!45.7".
    return color + "!" + decimal(std::round(d.shade * 1000) / 10);
}
