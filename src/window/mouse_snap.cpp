// The mouse's cursor rules that need no screen: the modifier set of an event, the nearest
// grid point and the Ctrl snap to control points.
#include "window/mouse_input.h"

#include "model/polygon_sides.h"

namespace {

// Squared distances are compared as doubles: the products do not fit 32 bits.
double squaredDistance(TPoint a, TPoint b) {
    const double dx = static_cast<double>(a.X) - b.X;
    const double dy = static_cast<double>(a.Y) - b.Y;
    return dx * dx + dy * dy;
}

// Grid dots are this many pixels apart.
constexpr int GridPitch = 20;

// Nothing is nearer than this; the grid candidate always beats it.
constexpr double FarAway = 1e10;

struct Nearest {
    TPoint from;
    double best = FarAway;
    TPoint point;

    void offer(TPoint p) {
        const double d = squaredDistance(from, p);
        if (d < best) {
            best = d;
            point = p;
        }
    }
};

// The points a shape offers to the snap; kinds without meaningful vertices offer none.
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
        for (int i = 0; i < s.PtCount && i < PointsPerShape; ++i)
            n.offer(s.Pts[i]);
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
        for (int i = 0; i < sides; ++i)
            n.offer(vertices[i]);
        break;
    }
    default:
        break;
    }
}

// A pack chain is visited from its last member back to its head.
void offerChain(Nearest& n, const TTShape* s) {
    if (!s) return;
    offerChain(n, s->Next);
    offerShape(n, *s);
}

} // namespace

TShiftState mouseShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                            bool doubleClick) {
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    if (doubleClick) s |= ssDouble;
    return s;
}

TMouseButton mouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return TMouseButton::mbLeft;
    case Qt::RightButton: return TMouseButton::mbRight;
    default: return TMouseButton::mbMiddle;
    }
}

TPoint NearestGridPoint(TPoint m, TPoint offset, int seido) {
    const int s = seido;
    const auto axis = [s](int v, int off) {
        return s * GridPitch * ((v - off * s + GridPitch / 2 * s) / (GridPitch * s)) + off * s;
    };
    return {axis(m.X, offset.X), axis(m.Y, offset.Y)};
}

TPoint SnapMouseToNearest(Figure& figure, TPoint m, TPtList& seigyo, int seigyon, TPoint grid) {
    Nearest n{m, FarAway, m};
    for (int i = 1; i <= figure.SLn; ++i)
        offerChain(n, figure.GSList(i));
    offerChain(n, &figure.CShape);
    const int stored = seigyon < 0 ? 0 : (seigyon < PointsPerShape ? seigyon : PointsPerShape - 1);
    for (int i = 0; i < stored; ++i)
        n.offer(seigyo[i]);
    seigyo[stored] = grid;
    n.offer(grid);
    return n.point;
}
