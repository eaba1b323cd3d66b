#include "model/extents.h"

#include "curves/spline.h"
#include "model/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

struct Box {
    TPoint min, max;
    void widen(TPoint p) {
        min = {std::min(min.X, p.X), std::min(min.Y, p.Y)};
        max = {std::max(max.X, p.X), std::max(max.Y, p.Y)};
    }
    static Box of(TPoint a, TPoint b) {
        Box box{a, a};
        box.widen(b);
        return box;
    }
};

int usedPoints(const TTShape& s) { return std::clamp(s.PtCount, 0, PointsPerShape); }

Box pointsBox(const TTShape& s) {
    Box box{s.Pts[0], s.Pts[0]};
    for (int i = 1; i < usedPoints(s); ++i) box.widen(s.Pts[i]);
    return box;
}

// Arc of a circle (rx = ry) or an ellipse from direction a to e; the
// quadrant points where the arc reaches its top, left, bottom and right widen the box.
Box arcBox(TPoint c, double rx, double ry, double a, double e, bool truncateFirst) {
    auto at = [&](double t) {
        return Moved(c, RoundEven(std::cos(t) * rx), -int64_t{RoundEven(std::sin(t) * ry)});
    };
    Box box = Box::of(at(a), at(e));
    if (e < a) e += 2 * pi;
    if (e == a) {
        a = 0;
        e = 2 * pi;
    }
    // Circles add the nudge after truncating, ellipses before: both are kept as found.
    double t = truncateFirst ? (std::trunc(2 * a / pi) + 0.99999) * pi / 2
                             : std::trunc(2 * a / pi + 0.99999) * pi / 2;
    for (; t < e; t += pi / 2) box.widen(at(t));
    return box;
}

Box circleBox(const TTShape& s) {
    const TPoint p0 = s.Pts[0], p1 = s.Pts[1];
    const double r = std::hypot(double(p0.X) - p1.X, double(p0.Y) - p1.Y);
    return arcBox(p0, r, r, Angle(p0, s.Pts[2]), Angle(p0, s.Pts[3]), true);
}

Box ellipseBox(const TTShape& s) {
    const TPoint p0 = s.Pts[0], p1 = s.Pts[1];
    const double rx = std::abs(double(p1.X) - p0.X);
    const double ry = std::abs(double(p1.Y) - p0.Y);
    double a = 0, e = 0;
    if (ry != 0) {
        // The arc ends measured on the circle of radius rx the ellipse is stretched onto.
        auto onCircle = [&](TPoint p) {
            return TPoint{p.X, RoundEven(rx * (double(p.Y) - p0.Y) / ry + p0.Y)};
        };
        a = Angle(p0, onCircle(s.Pts[2]));
        e = Angle(p0, onCircle(s.Pts[3]));
    }
    return arcBox(p0, rx, ry, a, e, false);
}

Box arrowBox(const TTShape& s, int seido) {
    Box box = Box::of(s.Pts[0], s.Pts[1]);
    const int n = usedPoints(s);
    for (int i = 1; 2 * i - 1 < n; ++i) {
        const TPoint S = s.Pts[2 * i - 2], T = s.Pts[2 * i - 1];
        box.widen(S);
        box.widen(T);
        const double dx = double(S.X) - T.X, dy = double(S.Y) - T.Y;
        const double q = std::sqrt(dx * dx + dy * dy) * 3 / 40;
        if (q <= 0.001) continue;
        const double ux = dx / q, uy = dy / q;
        auto head = [&](double hx, double hy) {
            box.widen(Moved(T, RoundEven(hx), RoundEven(hy)));
        };
        if (seido <= 2) { // filled heads at x5 and x10
            const double k = 2;
            head((5 * ux - 1.5 * uy) * k / 2, (1.5 * ux + 5 * uy) * k / 2);
            head((5 * ux + 1.5 * uy) * k / 2, (-1.5 * ux + 5 * uy) * k / 2);
        } else { // open heads at x1 and x2
            const double k = seido == 5 ? 8 : 10;
            head((0.5 * ux - 0.2 * uy) * k, (0.2 * ux + 0.5 * uy) * k);
            head((0.5 * ux + 0.2 * uy) * k, (-0.2 * ux + 0.5 * uy) * k);
        }
    }
    // Keep horizontal and vertical arrows easy to hit.
    constexpr int thin = 4, margin = 5;
    if (int64_t{box.max.Y} - box.min.Y <= thin) {
        box.min = Moved(box.min, 0, -margin);
        box.max = Moved(box.max, 0, margin);
    } else if (int64_t{box.max.X} - box.min.X <= thin) {
        box.min = Moved(box.min, -margin, 0);
        box.max = Moved(box.max, margin, 0);
    }
    return box;
}

Box stringBox(const TTShape& s, const ExtentsContext& context) {
    TextSize size;
    if (context.measureText) size = context.measureText(s.Str);
    const int64_t w = int64_t{size.width} * context.seido;
    const int64_t h = int64_t{size.height} * context.seido;
    const TPoint a = s.Pts[1];
    const int code = s.Pts[2].X;
    TPoint corner[4];
    switch (code) {
    case 1: corner[0] = a, corner[1] = Moved(a, 0, h), corner[2] = Moved(a, w, h), corner[3] = Moved(a, w, 0); break;
    case 3: corner[0] = a, corner[1] = Moved(a, 0, -h), corner[2] = Moved(a, -w, -h), corner[3] = Moved(a, -w, 0); break;
    case 4: corner[0] = a, corner[1] = Moved(a, -w, 0), corner[2] = Moved(a, -w, h), corner[3] = Moved(a, 0, h); break;
    case 5: {
        const TPoint c = Moved(a, -(w / 2), h / 2);
        corner[0] = c, corner[1] = Moved(c, w, 0), corner[2] = Moved(c, w, -h), corner[3] = Moved(c, 0, -h);
        break;
    }
    default: corner[0] = a, corner[1] = Moved(a, w, 0), corner[2] = Moved(a, w, -h), corner[3] = Moved(a, 0, -h);
    }
    Box box{corner[0], corner[0]};
    for (const TPoint& p : corner) box.widen(p);

    double g = 0;
    if (s.PtCount >= 2 && s.PtCount <= 4) {
        g = Angle(s.Pts[1], s.Pts[0]) - pi / 2;
        g = RoundEven(g * 100000) / 100000.0;
        if (g < 0) g += 2 * pi;
    }
    if (g != 0) {
        // The screen shows the upright text and its turned frame: both count.
        for (int i = code == 5 ? 0 : 1; i < 4; ++i)
            box.widen(RotatePoint(corner[i], code == 5 ? s.Pts[1] : corner[0], g));
    }
    return box;
}

Box splineBox(const TTShape& s) {
    const TPArray box = SplinePoints(s.Pts.data(), usedPoints(s), smExtents);
    return Box::of(box[0], box[1]);
}

Box polynBox(const TTShape& s) {
    TPtList vertices;
    setpoly(s.Pts[3].X, vertices, s.Pts[2], s.Pts[1], s.Pts[0]);
    Box box{vertices[0], vertices[0]};
    const int n = std::clamp(s.Pts[3].X, 1, PointsPerShape);
    for (int i = 1; i < n; ++i) box.widen(vertices[i]);
    return box;
}

} // namespace

void ShapeExtents(TTShape& shape, const ExtentsContext& context) {
    Box box;
    switch (shape.Kind) {
    case dtRectangle:
    case dtFunc: box = Box::of(shape.Pts[0], shape.Pts[1]); break;
    case dtCircle: box = circleBox(shape); break;
    case dtEllipse: box = ellipseBox(shape); break;
    case dtArrow:
    case dtSArrow: box = arrowBox(shape, context.seido); break;
    case dtStr: box = stringBox(shape, context); break;
    case dtSpline:
    case dtSpline2: box = splineBox(shape); break;
    case dtPolyn: box = polynBox(shape); break;
    case dtLine:
    case dtDot:
    case dtPolygon:
    case dtMLine:
    case dtPolyline: box = pointsBox(shape); break;
    default: return; // dtNon and the tool kinds keep their extents
    }
    shape.AreaMin = box.min;
    shape.AreaMax = box.max;
}

void ChainExtents(TTShape* shape, const ExtentsContext& context) {
    for (TTShape* s = shape; s != nullptr; s = s->Next) ShapeExtents(*s, context);
}
