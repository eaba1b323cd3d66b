#include "model/snap_points.h"

#include "model/polygon_sides.h"

#include <algorithm>

namespace {

struct Nearest {
    TPoint from;
    TPoint point;
    double best = 1e10; // nothing counts as near beyond this

    void offer(TPoint p) {
        const double dx = static_cast<double>(from.X) - p.X;
        const double dy = static_cast<double>(from.Y) - p.Y;
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            point = p;
        }
    }
};

void offerShape(Nearest& n, const TTShape& s) {
    switch (s.Kind) {
    case dtLine:
    case dtCircle:
    case dtEllipse:
    case dtDot:
    case dtPolygon:
    case dtArrow:
    case dtMLine:
    case dtSpline:
    case dtSpline2:
    case dtPolyline:
    case dtPoly5:
        for (int i = 0; i < std::min<int>(s.PtCount, PointsPerShape); ++i) n.offer(s.Pts[i]);
        break;
    case dtRectangle:
        n.offer(s.Pts[0]);
        n.offer(s.Pts[1]);
        n.offer({s.Pts[0].X, s.Pts[1].Y});
        n.offer({s.Pts[1].X, s.Pts[0].Y});
        break;
    case dtPolyn: {
        const int sides = s.Pts[3].X;
        // A regular polygon still being placed has no vertices yet.
        if (s.PtCount < 3 || sides < MinPolygonSides || sides > MaxPolygonSides) break;
        TPtList vertices{};
        setpoly(sides, vertices, s.Pts[2], s.Pts[1], s.Pts[0]);
        for (int i = 0; i < sides; ++i) n.offer(vertices[i]);
        break;
    }
    default: // strings, graphs, arrow heads and tool kinds offer nothing
        break;
    }
}

void offerChain(Nearest& n, const TTShape* s) {
    if (s == nullptr) return;
    offerChain(n, s->Next);
    offerShape(n, *s);
}

} // namespace

TPoint NearestSnapPoint(Figure& figure, TPoint from, const TPoint* extra, int extraCount) {
    Nearest n{from, from};
    for (int i = 1; i <= figure.SLn; ++i) offerChain(n, figure.GSList(i));
    offerChain(n, &figure.CShape);
    for (int i = 0; i < extraCount; ++i) n.offer(extra[i]);
    return n.point;
}
