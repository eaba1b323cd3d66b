#include "model/polyline_conversion.h"

#include "curves/spline.h"
#include "model/arc_geometry.h"
#include "model/path_simplification.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// A converted full circle runs a hair past its start, so the last vertex lands
// on the first one after rounding.
constexpr double FullCircleEnd = 6.283186307179586; // 2 pi + 1e-6
constexpr int ArcSegments = 50;

TPArray boxPath(const TTShape& s) {
    const TPoint p0 = s.Pts[0], p1 = s.Pts[1];
    return {p0, {p0.X, p1.Y}, p1, {p1.X, p0.Y}, p0};
}

TPArray arcPath(const TTShape& s) {
    const auto arc = arcGeometry(s);
    if (!arc) return {};
    const TPoint p0 = s.Pts[0];
    const double rx = arc->rx, ry = arc->ry;
    double m = arc->m, o = arc->o;
    if (o == m) {
        o = 0;
        m = FullCircleEnd;
    }
    const double e = m < o ? m + TwoPi : m;
    const double step = (e - o) / ArcSegments;
    auto at = [&](double angle) {
        return TPoint{RoundEven(std::cos(angle) * rx + p0.X),
                      RoundEven(std::sin(angle) * ry + p0.Y)};
    };
    TPArray path;
    for (double angle = o; angle < e && angle < 2 * TwoPi && path.size() < ArcSegments + 1;
         angle = o + static_cast<double>(path.size()) * step)
        path.push_back(at(angle));
    removeCollinearPoints(path);
    path.push_back(at(m)); // the end exactly, after the thinning
    return path;
}

TPArray splinePath(const TTShape& s) {
    TPArray path;
    const int count = std::clamp<int>(s.PtCount, 0, PointsPerShape);
    for (const TPoint& p : SplinePoints(s.Pts.data(), count, smPath))
        addPathPoint(path, p);
    // Twice, as the writer's paths: cutting out a jog can leave a point on a line.
    simplifyPath(path);
    simplifyPath(path);
    return path;
}

// A polyline record with the pen of the converted member and the pack's colours.
TTShape polylineRecord(const TTShape& member, const TTShape& packHead) {
    TTShape s;
    s.Kind = dtPolyline;
    s.Fcolor = packHead.Fcolor;
    s.Bcolor = packHead.Bcolor;
    s.Fcolorname = packHead.Fcolorname;
    s.Bcolorname = packHead.Bcolorname;
    s.PenWidth = member.PenWidth;
    s.PenType = member.PenType;
    s.Paint = member.Paint;
    return s;
}

// The path as one new entry: pieces chained behind the first. insCS takes over the
// chain behind the record; when it fails the chain stays ours to free.
void appendPath(Figure& figure, const TPArray& path, const TTShape& record) {
    const int n = static_cast<int>(path.size()); // two or more
    TTShape head = record;
    TTShape* tail = nullptr;
    for (int start = 0; start < n - 1;) {
        const int length = std::min(ConvertedPieceLimit, n - start);
        TTShape piece = record;
        piece.PtCount = length;
        std::copy(path.begin() + start, path.begin() + start + length, piece.Pts.begin());
        std::fill(piece.Pts.begin() + length, piece.Pts.end(), piece.Pts[length - 1]);
        if (tail == nullptr) {
            head = piece;
            tail = &head;
        } else {
            tail->Next = new TTShape(piece);
            tail = tail->Next;
        }
        start += length - 1;
    }
    if (!figure.insCS(figure.SLn + 1, head)) DisposeChain(head.Next);
}

} // namespace

std::vector<TPArray> polylinePaths(const TTShape& shape, const GraphPaths& graphPaths) {
    std::vector<TPArray> paths;
    switch (shape.Kind) {
    case dtRectangle:
        paths.push_back(boxPath(shape));
        break;
    case dtCircle:
    case dtEllipse:
        paths.push_back(arcPath(shape));
        break;
    case dtSpline:
    case dtSpline2:
        paths.push_back(splinePath(shape));
        break;
    case dtFunc:
        if (!shape.Str.empty() && graphPaths) paths = graphPaths(shape);
        break;
    default:
        break; // other kinds have nothing to convert
    }
    std::erase_if(paths, [](const TPArray& path) { return path.size() < 2; });
    return paths;
}

bool appendConvertedPolylines(Figure& figure, int n, const GraphPaths& graphPaths) {
    if (n < 1 || n > figure.SLn) return false;
    const TTShape* head = figure.GSList(n);
    if (head == nullptr) return false;
    const int oldCount = figure.SLn;
    // New entries go to the end of the list: entry n stays in place while it is walked.
    for (const TTShape* member = head; member != nullptr; member = member->Next) {
        if (member->PtCount < 1) continue;
        const TTShape record = polylineRecord(*member, *head);
        for (const TPArray& path : polylinePaths(*member, graphPaths))
            appendPath(figure, path, record);
    }
    if (figure.SLn == oldCount) return false;
    TSelect added;
    for (int i = oldCount + 1; i <= std::min(figure.SLn, TSelect::Limit); ++i)
        added.insert(i);
    // Each new entry has its extents from insCS; the pack's head grows to cover them.
    figure.PackShapes(added);
    return true;
}
