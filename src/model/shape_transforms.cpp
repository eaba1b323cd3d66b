#include "model/shape_transforms.h"

#include "model/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// A whole ellipse runs a hair past its start, so its last point lands on the first.
constexpr double WholeLoopExtra = 1e-6;
constexpr int EllipseSteps = 40;

// String alignment codes: the anchor's corner of the text.
enum Alignment : int32_t { UpperLeft = 1, LowerLeft = 2, LowerRight = 3, UpperRight = 4 };

// How many of a record's leading points a transform moves: all 100 for the kinds that
// repeat their last vertex to the end, the side and side indicator of a regular polygon
// (point 3 holds its number of sides), the frame, origin, unit marks and ranges of a
// graph, the two points of a string (its alignment code follows).
int movedPointCount(const Shape& s, int functionPoints) {
    int n;
    switch (s.kind) {
    case ShapeKind::Polygon:
    case ShapeKind::Polyline:
        n = PointsPerShape;
        break;
    case ShapeKind::RegularPolygon:
        n = s.pointCount - 1;
        break;
    case ShapeKind::Function:
        n = functionPoints;
        break;
    case ShapeKind::Text:
        n = 2;
        break;
    default:
        n = s.pointCount;
        break;
    }
    return std::clamp(n, 0, PointsPerShape);
}

int32_t scaled(int32_t v, int32_t c, double ratio) {
    return saturate(int64_t(roundEven((double(v) - c) * ratio)) + c);
}

void orderCorners(Point& a, Point& b) {
    if (a.x > b.x) std::swap(a.x, b.x);
    if (a.y > b.y) std::swap(a.y, b.y);
}

int32_t mirroredAlignment(int32_t code, bool leftRight, bool upDown) {
    if (leftRight) {
        switch (code) {
        case UpperLeft:
            code = UpperRight;
            break;
        case UpperRight:
            code = UpperLeft;
            break;
        case LowerLeft:
            code = LowerRight;
            break;
        case LowerRight:
            code = LowerLeft;
            break;
        default:
            break;
        }
    }
    if (upDown) {
        switch (code) {
        case UpperLeft:
            code = LowerLeft;
            break;
        case LowerLeft:
            code = UpperLeft;
            break;
        case LowerRight:
            code = UpperRight;
            break;
        case UpperRight:
            code = LowerRight;
            break;
        default:
            break;
        }
    }
    return code;
}

// A graph's frame has 7 meaningful points; its others hold ranges, step and style.
constexpr int FunctionFramePoints = 7;

void scaleRecord(Shape& s, Point c, double rx, double ry, bool uneven) {
    if (uneven) {
        if (s.kind == ShapeKind::Circle)
            circleToEllipse(s);
        else if (s.kind == ShapeKind::RegularPolygon)
            regularPolygonToPolygon(s);
    }
    const int n = movedPointCount(s, FunctionFramePoints);
    for (int k = 0; k < n; ++k)
        s.points[k] = {scaled(s.points[k].x, c.x, rx), scaled(s.points[k].y, c.y, ry)};
    switch (s.kind) {
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
        // A reflection turns the arc's direction round; swapping its ends keeps its side.
        if (rx * ry < 0) std::swap(s.points[2], s.points[3]);
        break;
    case ShapeKind::Function:
        orderCorners(s.points[0], s.points[1]);
        orderCorners(s.points[5], s.points[6]);
        break;
    case ShapeKind::Text:
        s.points[2].x = mirroredAlignment(s.points[2].x, rx < 0, ry < 0);
        break;
    default:
        break;
    }
}

// Replaces the record at member by the chain that follows it in pieces (pieces' head is
// freed, its contents move into member); the rest of member's chain goes behind the
// pieces. Returns the last piece.
Shape* spliceInPlace(Shape* member, OwnedChain pieces) {
    Shape* rest = member->next;
    Shape* head = pieces.release();
    Shape* second = head->next;
    *member = std::move(*head);
    head->next = nullptr;
    delete head;
    member->next = second;
    Shape* last = member;
    while (last->next != nullptr)
        last = last->next;
    last->next = rest;
    return last;
}

bool isFlatEllipse(const Shape& s) {
    return s.kind == ShapeKind::Ellipse && s.points[1].y == s.points[0].y;
}

void rotateRecord(Shape& s, Point c, double angle) {
    if (isFlatEllipse(s)) {
        // Draws nothing: it only follows its centre, so that it stays flat.
        const Point m = rotatePoint(s.points[0], c, angle);
        const int64_t dx = int64_t(m.x) - s.points[0].x, dy = int64_t(m.y) - s.points[0].y;
        const int n = movedPointCount(s, 0);
        for (int k = 0; k < n; ++k)
            s.points[k] = moved(s.points[k], dx, dy);
        return;
    }
    const int n = movedPointCount(s, 0); // a graph is turned as its polylines
    for (int k = 0; k < n; ++k)
        s.points[k] = rotatePoint(s.points[k], c, angle);
}

} // namespace

void circleToEllipse(Shape& s) {
    const double dx = double(s.points[1].x) - s.points[0].x;
    const double dy = double(s.points[1].y) - s.points[0].y;
    const auto r = static_cast<int64_t>(std::floor(std::sqrt(dx * dx + dy * dy) + 0.5));
    s.kind = ShapeKind::Ellipse;
    s.points[1] = moved(s.points[0], r, r);
}

void regularPolygonToPolygon(Shape& s) {
    const int n = std::clamp<int>(s.points[3].x, 3, PointsPerShape - 2);
    ShapePoints vertices;
    regularPolygonVertices(n, vertices, s.points[2], s.points[1], s.points[0]);
    std::copy(vertices.begin(), vertices.begin() + n, s.points.begin());
    std::fill(s.points.begin() + n, s.points.end(), s.points[0]);
    s.kind = ShapeKind::Polygon;
    s.pointCount = n + 1;
}

void rectangleToPolygon(Shape& s) {
    const Point p0 = s.points[0], p1 = s.points[1];
    s.points[1] = {p0.x, p1.y};
    s.points[2] = p1;
    s.points[3] = {p1.x, p0.y};
    std::fill(s.points.begin() + 4, s.points.end(), p0);
    s.kind = ShapeKind::Polygon;
    s.pointCount = 5;
}

void ellipseToSpline(Shape& s) {
    const Point m = s.points[0];
    const double rx = std::fabs(double(s.points[1].x) - m.x);
    const double ry = std::fabs(double(s.points[1].y) - m.y);
    // The arc's ends are directions from the centre; stretched to a circle, their angles
    // are the ellipse's parameters. The angles count clockwise on paper, as Y grows downwards.
    const double stretch = ry == 0 ? 1 : rx / ry;
    auto parameter = [&](Point p) {
        const Point onCircle{p.x, saturate(roundEven((double(p.y) - m.y) * stretch + m.y))};
        return TwoPi - angle(m, onCircle);
    };
    double start = parameter(s.points[2]);
    double end = parameter(s.points[3]);
    if (start == end) { // the whole ellipse
        end = 0;
        start = TwoPi + WholeLoopExtra;
    }
    const double last = start < end ? start + TwoPi : start;
    const double step = (last - end) / EllipseSteps;
    auto at = [&](double t) {
        return Point{saturate(roundEven(std::cos(t) * rx + m.x)),
                     saturate(roundEven(std::sin(t) * ry + m.y))};
    };
    ShapePoints points;
    int k = 0;
    for (double t = end; t < last && t < 2 * TwoPi && k < PointsPerShape - 1; t += step)
        points[k++] = at(t);
    points[k++] = at(start);
    std::fill(points.begin() + k, points.end(), points[k - 1]);
    s.points = points;
    s.kind = ShapeKind::Spline;
    s.pointCount = k;
}

void scaleShapes(Figure& figure, const ShapeSet& set, Point center, double rx, double ry) {
    if (!std::isfinite(rx) || !std::isfinite(ry)) return; // no factor: nothing to scale by
    const bool uneven = std::fabs(rx) != std::fabs(ry);
    for (int i = 1; i <= std::min(figure.shapeCount, ShapeSet::Limit); ++i) {
        if (!set.contains(i)) continue;
        for (Shape* s = figure.shapeAt(i); s != nullptr; s = s->next)
            scaleRecord(*s, center, rx, ry, uneven);
        figure.recomputeExtents(i);
    }
}

void rotateShapes(Figure& figure, const ShapeSet& set, Point center, double angle,
                  const GraphPaths& graphPaths) {
    if (!std::isfinite(angle)) return;
    for (int i = 1; i <= std::min(figure.shapeCount, ShapeSet::Limit); ++i) {
        if (!set.contains(i)) continue;
        Shape* head = figure.shapeAt(i);
        if (head == nullptr) continue;
        if (angle != 0) {
            const Shape colours = *head; // the pack's colours, before the head may change
            for (Shape* s = head; s != nullptr; s = s->next) {
                switch (s->kind) {
                case ShapeKind::Function:
                    if (OwnedChain pieces =
                            convertedPolylineChain(*s, colours, graphPaths, figure.extents))
                        s = spliceInPlace(s, std::move(pieces));
                    break;
                case ShapeKind::Rectangle:
                    rectangleToPolygon(*s);
                    break;
                case ShapeKind::Ellipse:
                    if (!isFlatEllipse(*s)) ellipseToSpline(*s);
                    break;
                default:
                    break;
                }
            }
        }
        for (Shape* s = head; s != nullptr; s = s->next)
            rotateRecord(*s, center, angle);
        figure.recomputeExtents(i);
    }
}

double handleAngle(Point center, Point handle, double offset) {
    double a = angle(center, handle) + offset;
    while (a >= TwoPi)
        a -= TwoPi;
    while (a < 0)
        a += TwoPi;
    return a;
}

bool zoomBoxUsable(Point boxSize) {
    return boxSize.x != 0 || boxSize.y != 0;
}

std::optional<ZoomRatios> zoomRatios(Point center, Point handle, Point boxSize, bool keepAspect) {
    if (!zoomBoxUsable(boxSize)) return std::nullopt;
    const double tx = boxSize.x == 0 ? 0 : (double(handle.x) - center.x) / boxSize.x;
    const double ty = boxSize.y == 0 ? 0 : (double(handle.y) - center.y) / boxSize.y;
    if (boxSize.y == 0) return ZoomRatios{tx, tx};
    if (boxSize.x == 0) return ZoomRatios{ty, ty};
    if (keepAspect) {
        const double larger = std::max(tx, ty);
        return ZoomRatios{larger, larger};
    }
    return ZoomRatios{tx, ty};
}
