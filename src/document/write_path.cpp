// The path buffer every path-writing kind goes through: points are gathered,
// thinned, converted to tpic units and written as "pa" runs or dashes.
#include "document/document_writer.h"

namespace {

// (a - b) x (a - c) == 0 in exact integer arithmetic.
bool collinear(TPoint a, TPoint b, TPoint c) {
    return (int64_t(a.X) - b.X) * (int64_t(a.Y) - c.Y) ==
           (int64_t(a.Y) - b.Y) * (int64_t(a.X) - c.X);
}

bool isStraightRoute(int route) {
    return route == 0 || route == 2 || route == 6 || route == 8;
}

} // namespace

void DocumentWriter::AddPoint(int32_t x, int32_t y) {
    const TPoint p{x, y};
    const size_t c = path_.size();
    // Only from the fourth point on: the first points of a path stay as given.
    if (c > 3 && collinear(p, path_[c - 1], path_[c - 2]))
        path_[c - 1] = p;
    else
        path_.push_back(p);
}

void DocumentWriter::AddScaledPoint(double x, double y) {
    AddPoint(RoundEven(x * GridScale), RoundEven(y * GridScale));
}

void DocumentWriter::SimplifyPath() {
    if (path_.size() < 3) return;
    // Drop every point that lies on the line from the last kept point to its successor.
    // Kept points are compacted to the front, so a long path costs one pass.
    size_t kept = 2; // path_[0 .. kept - 1]; the last of them is still a candidate
    for (size_t i = 2; i < path_.size(); ++i) {
        if (collinear(path_[kept - 2], path_[kept - 1], path_[i]))
            path_[kept - 1] = path_[i];
        else
            path_[kept++] = path_[i];
    }
    path_.resize(kept);
    // Rounding a sampled curve leaves one-unit diagonal jogs between two equal
    // steps (a, a+v, a+v+(±1,±1), a+2v+(±1,±1)); the jog is cut out. The points from
    // `next` on are still to be examined; path_[0 .. out - 1] is the result so far,
    // its last two points the first two of the window.
    if (path_.size() < 4) return;
    size_t out = 2, next = 2;
    while (next + 2 <= path_.size()) {
        const TPoint a = path_[out - 2], b = path_[out - 1], c = path_[next], d = path_[next + 1];
        const bool equalSteps = a.X - b.X == c.X - d.X && a.Y - b.Y == c.Y - d.Y;
        const bool unitJog =
            (b.X - c.X == 1 || c.X - b.X == 1) && (b.Y - c.Y == 1 || c.Y - b.Y == 1);
        if (equalSteps && unitJog) {
            path_[out - 1] = d;
            next += 2;
        } else {
            path_[out++] = path_[next++];
        }
    }
    while (next < path_.size())
        path_[out++] = path_[next++];
    path_.resize(out);
}

void DocumentWriter::FlushPath(int t, int route, bool convert, bool prescaled) {
    SimplifyPath();
    const bool toShapes = convert || converting_;
    if (!prescaled) {
        // Converted shapes go back into the figure, so they keep its origin.
        for (TPoint& p : path_)
            p = toShapes ? TPoint{RoundEven(p.X * GridScale), RoundEven(p.Y * GridScale)}
                         : tpicPoint(p);
        SimplifyPath();
    }
    if (toShapes) {
        appendConvertedPath();
    } else if (isStraightRoute(route)) {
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
