// The path buffer every path-writing kind goes through: points are gathered,
// thinned, converted to tpic units and written as "pa" runs or dashes.
#include "document/document_writer.h"

#include "model/path_simplification.h"

namespace {

bool isStraightRoute(int route) {
    return route == 0 || route == 2 || route == 6 || route == 8;
}

} // namespace

void DocumentWriter::AddPoint(int32_t x, int32_t y) {
    addPathPoint(path_, {x, y});
}

void DocumentWriter::AddScaledPoint(double x, double y) {
    AddPoint(RoundEven(x * GridScale), RoundEven(y * GridScale));
}

void DocumentWriter::SimplifyPath() {
    simplifyPath(path_);
}

void DocumentWriter::FlushPath(int t, int route, bool prescaled) {
    SimplifyPath();
    if (!prescaled) {
        for (TPoint& p : path_)
            p = tpicPoint(p);
        SimplifyPath();
    }
    if (isStraightRoute(route)) {
        if (t >= 1 && t <= 4) {
            DashPath(t, currentWidth, DashRule::PackContinuation);
        } else {
            for (const TPoint& p : path_)
                putPa(p);
            EmitLineEnd(t);
        }
    } else {
        for (const TPoint& p : path_)
            putPa(p);
        EmitCurveEnd(t, currentWidth);
    }
    clearPath();
}

void DocumentWriter::FlushGraphPath(int style, bool suppress) {
    for (TPoint& p : path_)
        p = tpicPoint(p);
    SimplifyPath();
    if (!suppress) {
        for (const TPoint& p : path_)
            putPa(p);
        switch (style) {
        case 0:
        case 1:
            EmitLineEnd(2);
            break;
        case 2:
        case 3:
            EmitCurveEnd(1, currentWidth);
            break;
        case 4:
        case 5:
            EmitCurveEnd(5, currentWidth);
            break;
        case 6:
        case 7:
            EmitCurveEnd(3, currentWidth);
            break;
        case 8:
        case 9:
            EmitCurveEnd(4, currentWidth);
            break;
        default:
            break; // the points alone
        }
    }
    clearPath();
}
