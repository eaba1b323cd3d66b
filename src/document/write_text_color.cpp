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

bool DocumentWriter::isNoneColor(const std::string& name) {
    return colorIndex_.indexOf(name) == NoneColorIndex;
}

std::string DocumentWriter::colorCommand(const std::string& name, bool box) {
    const size_t start = out_.size();
    putColorCommand(name, box);
    std::string command(out_.view().substr(start));
    out_.truncate(start);
    return command;
}

void DocumentWriter::putColorCommand(const std::string& name, bool box) {
    const int index = colorIndex_.indexOf(name);
    if (index == NoneColorIndex) return;
    putText(box ? "\\colorbox" : "\\color");
    if (index < FirstUserColor) {
        // Predefined names, and names the table does not know, are TeX's business.
        putText(settings().useXcolor ? "{" : "[named]{");
        putText(name);
        putText("}");
        return;
    }
    // A user colour is no named colour of the driver: "[named]" would not find it.
    if ((settings().useDefineColor || context_.typesettingCopy) &&
        std::find(userColorsUsed_.begin(), userColorsUsed_.end(), name) == userColorsUsed_.end())
        userColorsUsed_.push_back(name);
    putText("{");
    putText(name);
    putText("}");
}

void DocumentWriter::colorOpen(const std::string& name) {
    if (isNoneColor(name)) return;
    putText("{");
    putColorCommand(name, false);
    putLine("{%");
}

void DocumentWriter::colorClose(const std::string& name) {
    if (!isNoneColor(name)) putLine("}}%");
}

void DocumentWriter::putUserColorDefinitions(const std::vector<std::string>& names) {
    const TexColorTable& colors = context_.colors;
    for (const std::string& name : names) {
        const TexColor& entry = colors.entries[static_cast<size_t>(colors.colorIndex(name))];
        const ScreenColor tc = screenColorFromCmyk(entry.c, entry.m, entry.y, entry.k);
        // Components over 256, not 255: what documents have always carried.
        putText("\\definecolor{");
        putText(name);
        putText("}{rgb}{");
        putFixed(redOf(tc) / 256.0, 6, 4);
        putText(",");
        putFixed(greenOf(tc) / 256.0, 6, 4);
        putText(",");
        putFixed(blueOf(tc) / 256.0, 6, 4);
        putLine("}%");
    }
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
