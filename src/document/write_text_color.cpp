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
    return RoundEven(v * 100000) / 100000.0;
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
    return settings().USEDEFINECOLOR && context_.colors.isNewColorName(name);
}

void DocumentWriter::colorOpenWith(const std::string& name, std::string_view plain,
                                   std::string_view named) {
    const TexColorTable& colors = context_.colors;
    if (!colors.isNewColorName(name)) {
        // Predefined names, and names the table does not know, are TeX's business.
        PutLine(std::string(settings().XCOLORFLG ? plain : named) + name + "}{%");
        return;
    }
    if (settings().USEDEFINECOLOR) {
        const TColorD& entry = colors.entries[static_cast<size_t>(colors.getColorNum(name))];
        const TColor tc = CMYK2TColor(entry.c, entry.m, entry.y, entry.k);
        // Components over 256, not 255: what documents have always carried.
        PutLine("{\\definecolor{" + name + "}{rgb}{" + Fixed(TColor2R(tc) / 256.0, 6, 4) + "," +
                Fixed(TColor2G(tc) / 256.0, 6, 4) + "," + Fixed(TColor2B(tc) / 256.0, 6, 4) + "}%");
    }
    PutLine(std::string(plain) + name + "}{%");
}

void DocumentWriter::ColorOpen(const std::string& name) {
    colorOpenWith(name, "{\\color{", "{\\color[named]{");
}

void DocumentWriter::BoxColorOpen(const std::string& name) {
    colorOpenWith(name, "{\\colorbox{", "{\\colorbox[named]{");
}

void DocumentWriter::ColorClose(const std::string& name) {
    // The third brace closes the group that \definecolor opened.
    PutLine(definesUserColor(name) ? "}}}%" : "}}%");
}

// --- Strings --------------------------------------------------------------------------

void DocumentWriter::writeString(const TTShape& s) {
    const Settings& set = settings();
    const bool colour = set.COLORFLG;
    const bool xcolor = set.XCOLORFLG;
    const bool boxed = s.Pts[3].X > 0;
    const std::string& S = s.Str;
    const std::string& F = s.Fcolorname;
    const std::string& B = s.Bcolorname;
    const std::string color = xcolor ? "{\\color{" : "{\\color[named]{";
    const std::string colorbox = xcolor ? "{\\colorbox{" : "{\\colorbox[named]{";

    const std::string P = "\\put" + putPoint(s.Pts[1]);
    const std::string makebox = std::string("{\\makebox(0,0)") + alignment(s.Pts[2].X);

    double theta = Angle(s.Pts[1], s.Pts[0]) - std::numbers::pi / 2;
    const double degrees = roundTo5Decimals(theta * 180 / std::numbers::pi);
    theta = roundTo5Decimals(theta);
    if (theta < 0) theta += 2 * std::numbers::pi;
    const bool rotated = theta >= 1e-4;

    if (!rotated) {
        if (boxed && colour)
            PutLine(P + makebox + "{" + colorbox + B + "}" + color + F + "}{" + S + "}}}}}%");
        else if (boxed)
            PutLine(P + makebox + "{" + colorbox + "White}{" + S + "}}}}%");
        else if (colour)
            PutLine(P + makebox + "{" + color + F + "}{" + S + "}}}}%");
        else
            PutLine(P + makebox + "{" + S + "}}%");
        return;
    }

    // graphicx turns by degrees counterclockwise; the rt special by radians clockwise.
    const std::string RB =
        set.USEGRAPHICX ? "{\\rotatebox{" + Fixed(degrees, 7, 4) + "}"
                        : "{\\special{rt 0 0 " + Fixed(2 * std::numbers::pi - theta, 7, 4) + "}";
    if (boxed && colour) {
        PutText(P + RB + makebox);
        BoxColorOpen(B);
        ColorOpen(F);
        PutLine(S);
        ColorClose(F);
        ColorClose(B);
        PutLine(set.USEGRAPHICX ? "}}%" : "}\\special{rt 0 0 0}}%");
    } else if (boxed) {
        PutLine(P + RB + makebox + colorbox + "White}{" + S + "}}}}%");
    } else if (set.USEGRAPHICX) {
        if (colour)
            PutLine(P + RB + makebox + "{" + color + F + "}{" + S + "}}}}}%");
        else
            PutLine(P + RB + makebox + "{" + S + "}}}%");
    } else {
        PutLine(P + RB + makebox + "{");
        if (colour && xcolor)
            PutLine("{\\color{" + lowerCase(F) + "}{" + S + "}}}}}%");
        else if (colour)
            PutLine("{\\color[named]{" + F + "}{" + S + "}}}}}%");
        else
            PutLine(S + "}}}%");
    }
}
