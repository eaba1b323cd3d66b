// The path buffer every path-writing kind goes through: points are gathered,
// thinned, converted to tpic units and written as "pa" runs or dashes.
#include "document/document_writer.h"

#include "model/path_simplification.h"

namespace {

// Routes 0, 2, 6 and 8 end as lines or dashes; any other route, such as 4 or 10, ends with a curve
// special.
bool isStraightRoute(int route) {
    return route == 0 || route == 2 || route == 6 || route == 8;
}

} // namespace

void DocumentWriter::addPoint(int32_t x, int32_t y) {
    addPathPoint(path_, {x, y});
}

void DocumentWriter::addScaledPoint(double x, double y) {
    addPoint(roundEven(x * gridScale), roundEven(y * gridScale));
}

void DocumentWriter::simplifyBufferedPath() {
    simplifyPath(path_);
}

// Thinning runs in figure units and, unless the points are already tpic units, again after they
// are converted.
void DocumentWriter::flushPath(int t, int route, bool prescaled) {
    simplifyBufferedPath();
    if (!prescaled) {
        for (Point& p : path_)
            p = tpicPoint(p);
        simplifyBufferedPath();
    }
    if (isStraightRoute(route)) {
        // Pen types 1 to 4 on a straight route are cut by dashPath; other types write the points
        // and end them with emitLineEnd.
        if (t >= 1 && t <= 4) {
            dashPath(t, currentWidth, DashRule::PackContinuation);
        } else {
            for (const Point& p : path_)
                putPathPoint(p);
            emitLineEnd(t);
        }
    } else {
        for (const Point& p : path_)
            putPathPoint(p);
        emitCurveEnd(t, currentWidth);
    }
    // Each flush leaves the buffer empty for the next shape.
    clearPath();
}

// Graph styles come in pairs that share one ending; styles outside 0 to 9 write the points with no
// ending, and suppress drops them unwritten.
void DocumentWriter::flushGraphPath(int style, bool suppress) {
    for (Point& p : path_)
        p = tpicPoint(p);
    simplifyBufferedPath();
    if (!suppress) {
        for (const Point& p : path_)
            putPathPoint(p);
        switch (style) {
        case 0:
        case 1:
            emitLineEnd(2);
            break;
        case 2:
        case 3:
            emitCurveEnd(1, currentWidth);
            break;
        case 4:
        case 5:
            emitCurveEnd(5, currentWidth);
            break;
        case 6:
        case 7:
            emitCurveEnd(3, currentWidth);
            break;
        case 8:
        case 9:
            emitCurveEnd(4, currentWidth);
            break;
        default:
            break; // the points alone
        }
    }
    clearPath();
}
