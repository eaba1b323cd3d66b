// Strings placed with \put and \makebox, and the colour groups around shapes,
// for the color package ("[named]" names) or xcolor (plain names).
#include "document/document_writer.h"

#include "model/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Rotation angles are compared and written after rounding to five decimals, so
// that text turned by a few ulps from upright stays unrotated.
double roundTo5Decimals(double v) {
    return roundEven(v * 100000) / 100000.0;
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

bool DocumentWriter::isNoneColor(const std::string& name) const {
    return context_.colors.colorIndex(name) == NoneColorIndex;
}

std::string DocumentWriter::colorCommand(const std::string& name, bool box) {
    if (isNoneColor(name)) return {};
    const TexColorTable& colors = context_.colors;
    const std::string command = box ? "\\colorbox" : "\\color";
    if (!colors.isUserColorName(name)) {
        // Predefined names, and names the table does not know, are TeX's business.
        return command + (settings().useXcolor ? "{" : "[named]{") + name + "}";
    }
    // A user colour is no named colour of the driver: "[named]" would not find it.
    if ((settings().useDefineColor || context_.typesettingCopy) &&
        std::find(userColorsUsed_.begin(), userColorsUsed_.end(), name) == userColorsUsed_.end())
        userColorsUsed_.push_back(name);
    return command + "{" + name + "}";
}

void DocumentWriter::colorOpen(const std::string& name) {
    if (!isNoneColor(name)) putLine(colorGroupStart(name, false) + "%");
}

void DocumentWriter::colorClose(const std::string& name) {
    if (!isNoneColor(name)) putLine("}}%");
}

void DocumentWriter::defineUserColorsAt(size_t at) {
    const TexColorTable& colors = context_.colors;
    std::vector<std::string> lines;
    for (const std::string& name : userColorsUsed_) {
        const TexColor& entry = colors.entries[static_cast<size_t>(colors.colorIndex(name))];
        const ScreenColor tc = screenColorFromCmyk(entry.c, entry.m, entry.y, entry.k);
        // Components over 256, not 255: what documents have always carried.
        lines.push_back("\\definecolor{" + name + "}{rgb}{" + fixed(redOf(tc) / 256.0, 6, 4) + "," +
                        fixed(greenOf(tc) / 256.0, 6, 4) + "," + fixed(blueOf(tc) / 256.0, 6, 4) +
                        "}%");
    }
    outLines_.insert(outLines_.begin() +
                         static_cast<std::ptrdiff_t>(std::min(at, outLines_.size())),
                     lines.begin(), lines.end());
}

// --- Strings --------------------------------------------------------------------------

void DocumentWriter::writeString(const Shape& s) {
    const Settings& set = settings();
    const bool colour = set.colorOutput;
    // dvipdfmx, which typesets the export, ignores the rotation special.
    const bool graphicx = set.useGraphicx || context_.typesettingCopy;
    const bool boxed = s.points[3].x > 0;
    const std::string& S = s.text;
    const std::string& F = s.foreColorName;
    const std::string& B = s.backColorName;

    const std::string P = "\\put" + putPoint(s.points[1]);
    const std::string makebox = std::string("{\\makebox(0,0)") + alignment(s.points[2].x);

    double theta = angle(s.points[1], s.points[0]) - std::numbers::pi / 2;
    const double degrees = roundTo5Decimals(theta * 180 / std::numbers::pi);
    theta = roundTo5Decimals(theta);
    if (theta < 0) theta += 2 * std::numbers::pi;
    const bool rotated = theta >= 1e-4;

    if (!rotated) {
        if (boxed && colour)
            putLine(P + makebox + "{" + colorGroupStart(B, true) + colorCommand(F, false) + "{" +
                    S + "}}}}}%");
        else if (boxed)
            putLine(P + makebox + "{" + colorGroupStart("White", true) + S + "}}}}%");
        else if (colour)
            putLine(P + makebox + "{" + colorGroupStart(F, false) + S + "}}}}%");
        else
            putLine(P + makebox + "{" + S + "}}%");
        return;
    }

    // graphicx turns by degrees counterclockwise; the rt special by radians clockwise.
    const std::string RB =
        graphicx ? "{\\rotatebox{" + fixed(degrees, 7, 4) + "}"
                 : "{\\special{rt 0 0 " + fixed(2 * std::numbers::pi - theta, 7, 4) + "}";
    if (boxed && colour) {
        // Every line ends with "%": a line end inside the box would widen it by a space.
        putLine(P + RB + makebox + colorGroupStart(B, true) + "%");
        putLine(colorGroupStart(F, false) + "%");
        putLine(S + "%");
        putLine("}}%");
        putLine("}}%");
        putLine(graphicx ? "}}%" : "}\\special{rt 0 0 0}}%");
    } else if (boxed) {
        putLine(P + RB + makebox + colorGroupStart("White", true) + S + "}}}}%");
    } else if (graphicx) {
        if (colour)
            putLine(P + RB + makebox + "{" + colorGroupStart(F, false) + S + "}}}}}%");
        else
            putLine(P + RB + makebox + "{" + S + "}}}%");
    } else {
        putLine(P + RB + makebox + "{%");
        if (colour)
            putLine(colorGroupStart(F, false) + S + "}}}}}%");
        else
            putLine(S + "}}}%");
    }
}
