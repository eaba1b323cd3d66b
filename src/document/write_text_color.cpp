// Strings placed with \put and \makebox, and the colour groups around shapes,
// for the color package ("[named]" names) or xcolor (plain names).
#include "document/document_writer.h"

#include "model/geometry.h"

#include <cctype>
#include <cmath>
#include <numbers>

namespace {

// Rotation angles are compared and written after rounding to five decimals, so
// that text turned by a few ulps from upright stays unrotated.
double roundTo5Decimals(double v) {
    return roundEven(v * 100000) / 100000.0;
}

std::string lowerCase(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const char* alignment(int code) {
    switch (code) {
    case 1:
        return "[lt]";
    case 3:
        return "[rb]";
    case 4:
        return "[rt]";
    case 5:
        return ""; // centred on the anchor
    default:
        return "[lb]";
    }
}

} // namespace

// --- Colour groups --------------------------------------------------------------------

bool DocumentWriter::definesUserColor(const std::string& name) const {
    return settings().useDefineColor && context_.colors.isUserColorName(name);
}

void DocumentWriter::colorOpenWith(const std::string& name, std::string_view plain,
                                   std::string_view named) {
    const TexColorTable& colors = context_.colors;
    if (!colors.isUserColorName(name)) {
        // Predefined names, and names the table does not know, are TeX's business.
        putLine(std::string(settings().useXcolor ? plain : named) + name + "}{%");
        return;
    }
    if (settings().useDefineColor) {
        const TexColor& entry = colors.entries[static_cast<size_t>(colors.colorIndex(name))];
        const ScreenColor tc = screenColorFromCmyk(entry.c, entry.m, entry.y, entry.k);
        // Components over 256, not 255: what documents have always carried.
        putLine("{\\definecolor{" + name + "}{rgb}{" + fixed(redOf(tc) / 256.0, 6, 4) + "," +
                fixed(greenOf(tc) / 256.0, 6, 4) + "," + fixed(blueOf(tc) / 256.0, 6, 4) + "}%");
    }
    putLine(std::string(plain) + name + "}{%");
}

void DocumentWriter::colorOpen(const std::string& name) {
    colorOpenWith(name, "{\\color{", "{\\color[named]{");
}

void DocumentWriter::boxColorOpen(const std::string& name) {
    colorOpenWith(name, "{\\colorbox{", "{\\colorbox[named]{");
}

void DocumentWriter::colorClose(const std::string& name) {
    // The third brace closes the group that \definecolor opened.
    putLine(definesUserColor(name) ? "}}}%" : "}}%");
}

// --- Strings --------------------------------------------------------------------------

void DocumentWriter::writeString(const Shape& s) {
    const Settings& set = settings();
    const bool colour = set.colorOutput;
    const bool xcolor = set.useXcolor;
    const bool boxed = s.points[3].x > 0;
    const std::string& S = s.text;
    const std::string& F = s.foreColorName;
    const std::string& B = s.backColorName;
    const std::string color = xcolor ? "{\\color{" : "{\\color[named]{";
    const std::string colorbox = xcolor ? "{\\colorbox{" : "{\\colorbox[named]{";

    const std::string P = "\\put" + putPoint(s.points[1]);
    const std::string makebox = std::string("{\\makebox(0,0)") + alignment(s.points[2].x);

    double theta = angle(s.points[1], s.points[0]) - std::numbers::pi / 2;
    const double degrees = roundTo5Decimals(theta * 180 / std::numbers::pi);
    theta = roundTo5Decimals(theta);
    if (theta < 0) theta += 2 * std::numbers::pi;
    const bool rotated = theta >= 1e-4;

    if (!rotated) {
        if (boxed && colour)
            putLine(P + makebox + "{" + colorbox + B + "}" + color + F + "}{" + S + "}}}}}%");
        else if (boxed)
            putLine(P + makebox + "{" + colorbox + "White}{" + S + "}}}}%");
        else if (colour)
            putLine(P + makebox + "{" + color + F + "}{" + S + "}}}}%");
        else
            putLine(P + makebox + "{" + S + "}}%");
        return;
    }

    // graphicx turns by degrees counterclockwise; the rt special by radians clockwise.
    const std::string RB =
        set.useGraphicx ? "{\\rotatebox{" + fixed(degrees, 7, 4) + "}"
                        : "{\\special{rt 0 0 " + fixed(2 * std::numbers::pi - theta, 7, 4) + "}";
    if (boxed && colour) {
        putText(P + RB + makebox);
        boxColorOpen(B);
        colorOpen(F);
        putLine(S);
        colorClose(F);
        colorClose(B);
        putLine(set.useGraphicx ? "}}%" : "}\\special{rt 0 0 0}}%");
    } else if (boxed) {
        putLine(P + RB + makebox + colorbox + "White}{" + S + "}}}}%");
    } else if (set.useGraphicx) {
        if (colour)
            putLine(P + RB + makebox + "{" + color + F + "}{" + S + "}}}}}%");
        else
            putLine(P + RB + makebox + "{" + S + "}}}%");
    } else {
        putLine(P + RB + makebox + "{");
        if (colour && xcolor)
            putLine("{\\color{" + lowerCase(F) + "}{" + S + "}}}}}%");
        else if (colour)
            putLine("{\\color[named]{" + F + "}{" + S + "}}}}}%");
        else
            putLine(S + "}}}%");
    }
}
