// The tpic specials of the line-art kinds: boxes, circles and ellipses, dots,
// polygons and polylines, lines and arrows, splines and the frame of graphs.
#include "document/document_writer.h"

#include "curves/spline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// A full dashed circle is sampled a little past its start so that the pattern
// closes over it.
constexpr double FullCircleEnd = 6.283285307179587; // 2 pi + 0.0001
// Dashed arcs are sampled about 12 figure units apart on the larger radius.
constexpr double ArcStepLength = 24; // divided by rx + ry
// Bounds the samples of absurdly large circles.
constexpr int MaxArcSamples = 100000;

bool closedPath(const TTShape& s) {
    return s.PtCount >= 1 && s.Pts[s.PtCount - 1] == s.Pts[0];
}

const std::string& fillColorName(const TTShape& s) {
    static const std::string white = "White";
    return s.Paint == PaintWhite ? white : s.Bcolorname;
}

// The route of a spline's outline by line type: dashed and dotted curves are cut
// by DashPath, the others end with a curve special.
int splineRoute(int penType) {
    switch (penType) {
    case psDash:
        return 2;
    case psDot:
        return 0;
    case psDashDot:
        return 6;
    case psDashDotDot:
        return 8;
    case psClear:
        return 4;
    default:
        return 10;
    }
}

} // namespace

// --- Box ------------------------------------------------------------------------------

void DocumentWriter::writeBox(const TTShape& s) {
    const bool colour = settings().COLORFLG;
    const TPoint p0 = s.Pts[0], p1 = s.Pts[1];
    const TPoint corners[5] = {p0, {p1.X, p0.Y}, p1, {p0.X, p1.Y}, p0};
    if (s.Paint != NoPaint) {
        const std::string& fill = fillColorName(s);
        if (colour) ColorOpen(fill);
        PutLine("\\special{pn 0}%");
        EmitSh(s.Paint);
        for (const TPoint& c : corners)
            EmitPa(c.X, c.Y);
        PutLine("\\special{ip}%");
        if (colour) ColorClose(fill);
    }
    if (colour) ColorOpen(s.Fcolorname);
    if (s.PenType != psDashDot && s.PenType != psDashDotDot) {
        EmitPn(s.PenWidth);
        for (const TPoint& c : corners)
            EmitPa(c.X, c.Y);
        // A solid outline goes once more to the second corner so that the first
        // corner is joined rather than drawn as two line ends.
        if (s.PenType == psSolid) EmitPa(p1.X, p0.Y);
        EmitLineEnd(s.PenType);
    } else {
        for (const TPoint& c : corners)
            AddPoint(tpicPoint(c));
        DashPath(s.PenType, s.PenWidth, DashRule::WholePeriod);
    }
    if (colour) ColorClose(s.Fcolorname);
}

// --- Circle and ellipse ---------------------------------------------------------------

void DocumentWriter::writeCircle(const TTShape& s) {
    const auto arc = arcGeometry(s);
    if (!arc) return; // a flat ellipse draws nothing
    const bool colour = settings().COLORFLG;
    const TPoint p0 = s.Pts[0];
    const double rx = arc->rx, ry = arc->ry, m = arc->m, o = arc->o;
    const bool full = o == m;
    const double cx = p0.X - 10.0 * context_.Offset.X;
    const double cy = p0.Y - 10.0 * context_.Offset.Y;

    auto arcLine = [&](const char* special) {
        const TPoint c = tpicPoint(p0);
        double start = o, end = m;
        if (std::fabs(end - start) < 1e-7) {
            start = 0;
            end = TwoPi;
        }
        PutLine(std::string("\\special{") + special + " " + std::to_string(c.X) + " " +
                std::to_string(c.Y) + " " + std::to_string(tpicLength(rx)) + " " +
                std::to_string(tpicLength(ry)) + " " + Fixed(start, 10, 7) + " " +
                Fixed(end, 10, 7) + "}%");
    };

    if (s.Paint != NoPaint && full) { // arcs are never filled
        if (colour) {
            const std::string& fill = fillColorName(s);
            ColorOpen(fill);
            PutLine("\\special{pn 0}%");
            EmitSh(s.Paint);
            arcLine("ia");
            ColorClose(fill);
        } else {
            EmitSh(s.Paint);
            arcLine("ia");
        }
    }
    if (colour) ColorOpen(s.Fcolorname);
    EmitPn(s.PenWidth);
    switch (s.PenType) {
    case psSolid:
        arcLine("ar");
        break;
    case psClear:
        arcLine("ia");
        break;
    case psDash:
    case psDot:
    case psDashDot:
    case psDashDotDot: {
        double angle = full ? 0 : o;
        const double end = full ? FullCircleEnd : (m < o ? m + TwoPi : m);
        // Ramanujan's perimeter of the ellipse, in inches, for the share the arc spans.
        const double h = std::pow((rx - ry) / std::max(rx + ry, 1.0), 2);
        const double perimeter =
            std::numbers::pi * (rx + ry) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
        if (tooManyDashes(s.PenType, s.PenWidth,
                          perimeter * (end - angle) / TwoPi * GridScale / 1000)) {
            arcLine("ar"); // too long for dashes: drawn solid, as tpic draws an arc
            break;
        }
        double step = rx + ry > 0 ? ArcStepLength / (rx + ry) : end - angle;
        step = std::max(step, (end - angle) / MaxArcSamples);
        for (int samples = 0; samples <= MaxArcSamples + 1; ++samples) {
            AddPoint(RoundEven(RoundEven(std::cos(angle) * rx + cx) * GridScale),
                     RoundEven(RoundEven(std::sin(angle) * ry + cy) * GridScale));
            if (angle >= end || angle >= 2 * TwoPi) break;
            angle = std::min(angle + step, end);
        }
        SimplifyPath();
        DashPath(s.PenType, s.PenWidth, full ? DashRule::WholePeriod : DashRule::PackContinuation);
        break;
    }
    default:
        break;
    }
    if (colour) ColorClose(s.Fcolorname);
}

// --- Dots -----------------------------------------------------------------------------

void DocumentWriter::writeDots(const TTShape& s) {
    const bool colour = settings().COLORFLG;
    // Dots of the thin pen keep its full width; the others are a little smaller
    // than their pen, which looks right next to lines of that width.
    int r;
    switch (s.PenWidth) {
    case pwFUTO:
        r = settings().VeryThick * 8 / 10;
        break;
    case pwCHUU:
        r = settings().Thick * 8 / 10;
        break;
    case pwGOKUHOSO:
        r = settings().VeryThin * 8 / 10;
        break;
    default:
        r = settings().Thin;
        break;
    }
    const std::string radius = std::to_string(tpicLength(r));
    if (colour) ColorOpen(s.Fcolorname);
    EmitPn(pwGOKUHOSO);
    const int count = std::min<int>(s.PtCount, PointsPerShape);
    for (int i = 0; i < count; ++i) {
        const TPoint c = tpicPoint(s.Pts[i]);
        PutLine("\\special{sh 1}%");
        PutLine("\\special{ar " + std::to_string(c.X) + " " + std::to_string(c.Y) + " " + radius +
                " " + radius + " 0 " + Fixed(TwoPi, 10, 7) + "}%");
    }
    if (colour) ColorClose(s.Fcolorname);
}

// --- Polygons, polylines, regular polygons --------------------------------------------

void DocumentWriter::writePolygon(const TTShape& shape) {
    TTShape s = shape;
    if (s.Kind == dtPolyn) {
        // Written as the polygon it stands for; the figure keeps the regular polygon.
        const int sides = s.Pts[3].X;
        if (sides < 3 || sides > PointsPerShape - 1) return; // no polygon to draw
        TPtList vertices;
        setpoly(sides, vertices, s.Pts[2], s.Pts[1], s.Pts[0]);
        s.Pts = vertices; // vertices[sides] repeats the first vertex and closes it
        s.PtCount = sides + 1;
        s.Kind = dtPolygon;
    }
    const bool colour = settings().COLORFLG;
    const int count = std::min<int>(s.PtCount, PointsPerShape);
    if (closedPath(s) && s.Paint != NoPaint) {
        const std::string& fill = fillColorName(s);
        if (colour) ColorOpen(fill);
        PutLine("\\special{pn 0}%");
        EmitSh(s.Paint);
        for (int i = 0; i < count; ++i)
            EmitPa(s.Pts[i].X, s.Pts[i].Y);
        PutLine("\\special{ip}%");
        if (colour) ColorClose(fill);
    }
    if (colour) ColorOpen(s.Fcolorname);
    EmitPn(s.PenWidth);
    for (int i = 0; i < count; ++i)
        AddPoint(s.Pts[i]);
    if (s.Kind == dtPolygon && s.PenType == psSolid) AddPoint(s.Pts[1]); // joins the first corner
    FlushPath(s.PenType, 0);
    if (colour) ColorClose(s.Fcolorname);
}

// --- Lines and arrows -----------------------------------------------------------------

void DocumentWriter::writeLines(const TTShape& s) {
    const bool colour = settings().COLORFLG;
    const bool arrows = s.Kind == dtArrow || s.Kind == dtSArrow;
    const bool patterned = s.PenType == psDashDot || s.PenType == psDashDotDot;
    if (colour) ColorOpen(s.Fcolorname);
    EmitPn(s.PenWidth);
    const int segments = std::min<int>(s.PtCount, PointsPerShape) / 2;
    for (int k = 1; k <= segments; ++k) {
        const TPoint S = s.Pts[2 * k - 2], T = s.Pts[2 * k - 1];
        if (!patterned) {
            EmitPa(S.X, S.Y);
            EmitPa(T.X, T.Y);
            EmitLineEnd(s.PenType);
        } else {
            AddPoint(tpicPoint(S));
            AddPoint(tpicPoint(T));
            DashPath(s.PenType, s.PenWidth, DashRule::WholePeriod);
        }
        // (dx, dy) / q is a vector of length 40/3 from T back towards S.
        const double dx = double(S.X) - T.X, dy = double(S.Y) - T.Y;
        const double q = std::sqrt(dx * dx + dy * dy) * 3 / 40;
        if (settings().WINDVIPRO && s.Kind == dtLine && s.PenType == psDot && q > 1e-4) {
            // WinDviPro leaves out the last dot of a dotted segment: one more short
            // dotted piece ending at most a unit before T supplies it.
            EmitPa(T.X, T.Y);
            EmitPa(T.X + RoundEven(dx / q * 0.05), T.Y + RoundEven(dy / q * 0.05));
            EmitLineEnd(psDot);
        }
        if (arrows && q > 1e-4) {
            const double g = dx / q, h = dy / q;
            PutLine("\\special{sh 1}%");
            EmitPa(T.X, T.Y);
            EmitPa(T.X + RoundEven(5 * g - 1.5 * h), T.Y + RoundEven(1.5 * g + 5 * h));
            EmitPa(T.X + RoundEven(4 * g), T.Y + RoundEven(4 * h));
            EmitPa(T.X + RoundEven(5 * g + 1.5 * h), T.Y + RoundEven(-1.5 * g + 5 * h));
            EmitPa(T.X, T.Y);
            PutLine("\\special{fp}%");
        }
    }
    if (colour) ColorClose(s.Fcolorname);
}

// --- Splines --------------------------------------------------------------------------

void DocumentWriter::addCurvePoints(const TTShape& s) {
    const int count = std::clamp<int>(s.PtCount, 0, PointsPerShape);
    for (const TPoint& p : SplinePoints(s.Pts.data(), count, smPath))
        AddPoint(p);
}

void DocumentWriter::writeSpline(const TTShape& s) {
    const bool colour = settings().COLORFLG;
    if (closedPath(s) && s.Paint != NoPaint) {
        const std::string& fill = fillColorName(s);
        if (colour) ColorOpen(fill);
        EmitSh(s.Paint);
        PutLine("\\special{pn 0}%");
        addCurvePoints(s);
        FlushPath(psSolid, 6);
        if (colour) ColorClose(fill);
    }
    if (colour) ColorOpen(s.Fcolorname);
    EmitPn(s.PenWidth);
    addCurvePoints(s);
    FlushPath(s.PenType, splineRoute(s.PenType));
    if (colour) ColorClose(s.Fcolorname);
}

// --- Function graphs ------------------------------------------------------------------

void DocumentWriter::writeFunction(const TTShape& s) {
    if (s.Str.empty()) return; // no expression, no graph
    const bool colour = settings().COLORFLG;
    if (colour) ColorOpen(s.Fcolorname);
    EmitPn(s.PenWidth);
    if (context_.graphLines) context_.graphLines(*this, s);
    if (colour) ColorClose(s.Fcolorname);
}
