/*
 * Finds the candidate nearest to a point by feeding candidates one at a time into Nearest, which
 * keeps the best squared distance seen so far. Shapes offer points by kind: most kinds offer their
 * stored points, rectangles all four corners, and regular polygons their computed vertices.
 */
#include "model/snap_points.h"

#include "model/polygon_sides.h"

#include <algorithm>

namespace {

struct Nearest {
    Point from;
    Point point;
    double best = 1e10; // nothing counts as near beyond this

    void offer(Point p) {
        const double dx = static_cast<double>(from.x) - p.x;
        const double dy = static_cast<double>(from.y) - p.y;
        // The coordinates are widened to double before subtracting and squaring. Only a strictly
        // smaller value replaces the best, so the first of equal candidates wins.
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            point = p;
        }
    }
};

void offerShape(Nearest& n, const Shape& s) {
    switch (s.kind) {
    case ShapeKind::Line:
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
    case ShapeKind::Dot:
    case ShapeKind::Polygon:
    case ShapeKind::Arrow:
    case ShapeKind::OldLine:
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
    case ShapeKind::Polyline:
    case ShapeKind::OldPentagon:
        // The count is capped at PointsPerShape, so a larger pointCount never reads past points.
        for (int i = 0; i < std::min<int>(s.pointCount, PointsPerShape); ++i)
            n.offer(s.points[i]);
        break;
    case ShapeKind::Rectangle:
        n.offer(s.points[0]);
        n.offer(s.points[1]);
        // The two unstored corners take the x of one stored corner and the y of the other.
        n.offer({s.points[0].x, s.points[1].y});
        n.offer({s.points[1].x, s.points[0].y});
        break;
    case ShapeKind::RegularPolygon: {
        // The side count is kept in points[3].x.
        const int sides = s.points[3].x;
        // A regular polygon still being placed has no vertices yet.
        if (s.pointCount < 3 || sides < MinPolygonSides || sides > MaxPolygonSides) break;
        ShapePoints vertices{};
        regularPolygonVertices(sides, vertices, s.points[2], s.points[1], s.points[0]);
        for (int i = 0; i < sides; ++i)
            n.offer(vertices[i]);
        break;
    }
    default: // strings, graphs, arrow heads and tool kinds offer nothing
        break;
    }
}

void offerChain(Nearest& n, const Shape* s) {
    if (s == nullptr) return;
    // The rest of the chain is offered before this shape, so the last member comes first and the
    // head last.
    offerChain(n, s->next);
    offerShape(n, *s);
}

} // namespace

Point nearestSnapPoint(Figure& figure, Point from, const Point* extra, int extraCount) {
    Nearest n{from, from};
    for (int i = 1; i <= figure.shapeCount; ++i)
        offerChain(n, figure.shapeAt(i));
    offerChain(n, &figure.draft);
    for (int i = 0; i < extraCount; ++i)
        n.offer(extra[i]);
    return n.point;
}
