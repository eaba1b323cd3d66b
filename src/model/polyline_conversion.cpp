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

PointList boxPath(const Shape& s) {
    const Point p0 = s.points[0], p1 = s.points[1];
    return {p0, {p0.x, p1.y}, p1, {p1.x, p0.y}, p0};
}

PointList arcPath(const Shape& s) {
    const auto arc = arcGeometry(s);
    if (!arc) return {};
    const Point p0 = s.points[0];
    const double rx = arc->rx, ry = arc->ry;
    double m = arc->startAngle, o = arc->endAngle;
    if (o == m) {
        o = 0;
        m = FullCircleEnd;
    }
    const double e = m < o ? m + TwoPi : m;
    const double step = (e - o) / ArcSegments;
    auto at = [&](double angle) {
        return Point{roundEven(std::cos(angle) * rx + p0.x),
                     roundEven(std::sin(angle) * ry + p0.y)};
    };
    PointList path;
    for (double angle = o; angle < e && angle < 2 * TwoPi && path.size() < ArcSegments + 1;
         angle = o + static_cast<double>(path.size()) * step)
        path.push_back(at(angle));
    removeCollinearPoints(path);
    path.push_back(at(m)); // the end exactly, after the thinning
    return path;
}

PointList splinePath(const Shape& s) {
    PointList path;
    const int count = std::clamp<int>(s.pointCount, 0, PointsPerShape);
    for (const Point& p : SplinePoints(s.points.data(), count, SplineMode::Path))
        addPathPoint(path, p);
    // Twice, as the writer's paths: cutting out a jog can leave a point on a line.
    simplifyPath(path);
    simplifyPath(path);
    return path;
}

// A polyline record with the pen of the converted member and the pack's colours.
Shape polylineRecord(const Shape& member, const Shape& packHead) {
    Shape s;
    s.kind = ShapeKind::Polyline;
    s.foreColor = packHead.foreColor;
    s.backColor = packHead.backColor;
    s.foreColorName = packHead.foreColorName;
    s.backColorName = packHead.backColorName;
    s.penWidth = member.penWidth;
    s.penType = member.penType;
    s.paint = member.paint;
    return s;
}

// The path as a chain of pieces behind one another, each starting where the one before
// ended. *tail becomes the last piece.
OwnedChain pathChain(const PointList& path, const Shape& record, Shape** tail) {
    const int n = static_cast<int>(path.size()); // two or more
    OwnedChain head;
    Shape* last = nullptr;
    for (int start = 0; start < n - 1;) {
        const int length = std::min(ConvertedPieceLimit, n - start);
        auto piece = std::make_unique<Shape>(record);
        piece->next = nullptr;
        piece->pointCount = length;
        std::copy(path.begin() + start, path.begin() + start + length, piece->points.begin());
        std::fill(piece->points.begin() + length, piece->points.end(), piece->points[length - 1]);
        Shape* added = piece.release();
        if (last == nullptr)
            head.reset(added);
        else
            last->next = added;
        last = added;
        start += length - 1;
    }
    *tail = last;
    return head;
}

// The path as one new entry. insertCopy takes over the chain behind the head record;
// when it fails the chain stays ours to free.
void appendPath(Figure& figure, const PointList& path, const Shape& record) {
    Shape* tail = nullptr;
    OwnedChain chain = pathChain(path, record, &tail);
    const bool stored = figure.insertCopy(figure.shapeCount + 1, *chain);
    if (stored) chain->next = nullptr; // the list's entry owns the pieces behind the head now
}

} // namespace

std::vector<PointList> polylinePaths(const Shape& shape, const GraphPaths& graphPaths) {
    std::vector<PointList> paths;
    switch (shape.kind) {
    case ShapeKind::Rectangle:
        paths.push_back(boxPath(shape));
        break;
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
        paths.push_back(arcPath(shape));
        break;
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
        paths.push_back(splinePath(shape));
        break;
    case ShapeKind::Function:
        if (!shape.text.empty() && graphPaths) paths = graphPaths(shape);
        break;
    default:
        break; // other kinds have nothing to convert
    }
    std::erase_if(paths, [](const PointList& path) { return path.size() < 2; });
    return paths;
}

bool appendConvertedPolylines(Figure& figure, int n, const GraphPaths& graphPaths) {
    if (n < 1 || n > figure.shapeCount) return false;
    const Shape* head = figure.shapeAt(n);
    if (head == nullptr) return false;
    const int oldCount = figure.shapeCount;
    // New entries go to the end of the list: entry n stays in place while it is walked.
    for (const Shape* member = head; member != nullptr; member = member->next) {
        if (member->pointCount < 1) continue;
        const Shape record = polylineRecord(*member, *head);
        for (const PointList& path : polylinePaths(*member, graphPaths))
            appendPath(figure, path, record);
    }
    if (figure.shapeCount == oldCount) return false;
    ShapeSet added;
    for (int i = oldCount + 1; i <= std::min(figure.shapeCount, ShapeSet::Limit); ++i)
        added.insert(i);
    // Each new entry has its extents from insertCopy; the pack's head grows to cover them.
    figure.packShapes(added);
    return true;
}

OwnedChain convertedPolylineChain(const Shape& shape, const Shape& colourSource,
                                  const GraphPaths& graphPaths, const ExtentsContext& context) {
    OwnedChain chain;
    if (shape.pointCount < 1) return chain;
    const Shape record = polylineRecord(shape, colourSource);
    Shape* tail = nullptr;
    for (const PointList& path : polylinePaths(shape, graphPaths)) {
        Shape* pathTail = nullptr;
        OwnedChain pieces = pathChain(path, record, &pathTail);
        if (tail == nullptr)
            chain = std::move(pieces);
        else
            tail->next = pieces.release();
        tail = pathTail;
    }
    chainExtents(chain.get(), context);
    return chain;
}
