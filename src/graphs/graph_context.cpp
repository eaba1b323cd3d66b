#include "graphs/graph_context.h"

#include <cmath>
#include <numbers>

int OutOfDomainPenType(int style) {
    switch (style) {
    case 0: return psDot;
    case 2: return psClear;
    case 3: return psDashDot;
    case 4: return psDashDotDot;
    default: return psDash;
    }
}

bool GraphContext::drawable() const {
    return !definition.empty() && ux * uy != 0 && std::isfinite(ux) && std::isfinite(uy);
}

GraphContext MakeGraphContext(const TTShape& s) {
    GraphContext g;
    g.left = s.Pts[0].X;
    g.top = s.Pts[0].Y;
    g.right = s.Pts[1].X;
    g.bottom = s.Pts[1].Y;
    g.ox = s.Pts[2].X;
    g.oy = s.Pts[2].Y;
    const int piFlags = s.Pts[8].X;
    g.ux = s.Pts[3].X - g.ox;
    if (piFlags == 1 || piFlags == 3) g.ux /= std::numbers::pi;
    g.uy = g.oy - s.Pts[4].Y;
    if (piFlags == 2 || piFlags == 3) g.uy /= std::numbers::pi;
    g.type = s.Pts[8].Y;
    g.domainStart = s.Pts[5];
    g.domainEnd = s.Pts[6];
    g.step = s.Pts[7].X;
    g.lineCode = s.Pts[7].Y;
    // Line codes out of range fall back to dashed, straight, as the dialog reads them.
    if (g.lineCode < 0 || g.lineCode > 9) g.lineCode = 2;
    g.style = g.lineCode / 2;
    g.spline = g.lineCode % 2 == 1;
    g.penType = s.PenType;
    g.outPenType = OutOfDomainPenType(g.style);
    g.definition = s.Str;
    return g;
}
