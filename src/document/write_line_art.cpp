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

bool closedPath(const Shape& s) {
    return s.pointCount >= 1 && s.points[s.pointCount - 1] == s.points[0];
}

const std::string& fillColorName(const Shape& s) {
    static const std::string white = "White";
    return s.paint == Paint::White ? white : s.backColorName;
}

// The route of a spline's outline by line type: dashed and dotted curves are cut
// by dashPath, the others end with a curve special.
int splineRoute(int penType) {
    switch (penType) {
    case PenType::Dashed:
        return 2;
    case PenType::Dotted:
        return 0;
    case PenType::DashDot:
        return 6;
    case PenType::DashDotDot:
        return 8;
    case PenType::Invisible:
        return 4;
    default:
        return 10;
    }
}

} // namespace

// --- Box ------------------------------------------------------------------------------

void DocumentWriter::writeBox(const Shape& s) {
    const bool colour = settings().colorOutput;
    const Point p0 = s.points[0], p1 = s.points[1];
    const Point corners[5] = {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}, p0};
    if (s.paint != Paint::None) {
        const std::string& fill = fillColorName(s);
        if (colour) colorOpen(fill);
        putLine("\\special{pn 0}%");
        emitShade(s.paint);
        for (const Point& c : corners)
            emitPathPoint(c.x, c.y);
        putLine("\\special{ip}%");
        if (colour) colorClose(fill);
    }
    if (colour) colorOpen(s.foreColorName);
    if (s.penType != PenType::DashDot && s.penType != PenType::DashDotDot) {
        emitPenSize(s.penWidth);
        for (const Point& c : corners)
            emitPathPoint(c.x, c.y);
        // A solid outline goes once more to the second corner so that the first
        // corner is joined rather than drawn as two line ends.
        if (s.penType == PenType::Solid) emitPathPoint(p1.x, p0.y);
        emitLineEnd(s.penType);
    } else {
        for (const Point& c : corners)
            addPoint(tpicPoint(c));
        dashPath(s.penType, s.penWidth, DashRule::WholePeriod);
    }
    if (colour) colorClose(s.foreColorName);
}

// --- Circle and ellipse ---------------------------------------------------------------

void DocumentWriter::writeCircle(const Shape& s) {
    const auto arc = arcGeometry(s);
    if (!arc) return; // a flat ellipse draws nothing
    const bool colour = settings().colorOutput;
    const Point p0 = s.points[0];
    const double rx = arc->rx, ry = arc->ry, m = arc->startAngle, o = arc->endAngle;
    const bool full = o == m;
    const double cx = p0.x - 10.0 * context_.offset.x;
    const double cy = p0.y - 10.0 * context_.offset.y;

    auto arcLine = [&](const char* special) {
        const Point c = tpicPoint(p0);
        double start = o, end = m;
        if (std::fabs(end - start) < 1e-7) {
            start = 0;
            end = TwoPi;
        }
        putText("\\special{");
        putText(special);
        for (const int32_t v : {c.x, c.y, tpicLength(rx), tpicLength(ry)}) {
            putText(" ");
            putInteger(v);
        }
        putText(" ");
        putFixed(start, 10, 7);
        putText(" ");
        putFixed(end, 10, 7);
        putLine("}%");
    };

    if (s.paint != Paint::None && full) { // arcs are never filled
        if (colour) {
            const std::string& fill = fillColorName(s);
            colorOpen(fill);
            putLine("\\special{pn 0}%");
            emitShade(s.paint);
            arcLine("ia");
            colorClose(fill);
        } else {
            emitShade(s.paint);
            arcLine("ia");
        }
    }
    if (colour) colorOpen(s.foreColorName);
    emitPenSize(s.penWidth);
    switch (s.penType) {
    case PenType::Solid:
        arcLine("ar");
        break;
    case PenType::Invisible:
        arcLine("ia");
        break;
    case PenType::Dashed:
    case PenType::Dotted:
    case PenType::DashDot:
    case PenType::DashDotDot: {
        double angle = full ? 0 : o;
        const double end = full ? FullCircleEnd : (m < o ? m + TwoPi : m);
        // Ramanujan's perimeter of the ellipse, in inches, for the share the arc spans.
        const double h = std::pow((rx - ry) / std::max(rx + ry, 1.0), 2);
        const double perimeter =
            std::numbers::pi * (rx + ry) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
        if (tooManyDashes(s.penType, s.penWidth,
                          perimeter * (end - angle) / TwoPi * gridScale / 1000)) {
            arcLine("ar"); // too long for dashes: drawn solid, as tpic draws an arc
            break;
        }
        double step = rx + ry > 0 ? ArcStepLength / (rx + ry) : end - angle;
        step = std::max(step, (end - angle) / MaxArcSamples);
        for (int samples = 0; samples <= MaxArcSamples + 1; ++samples) {
            addPoint(roundEven(roundEven(std::cos(angle) * rx + cx) * gridScale),
                     roundEven(roundEven(std::sin(angle) * ry + cy) * gridScale));
            if (angle >= end || angle >= 2 * TwoPi) break;
            angle = std::min(angle + step, end);
        }
        simplifyBufferedPath();
        dashPath(s.penType, s.penWidth, full ? DashRule::WholePeriod : DashRule::PackContinuation);
        break;
    }
    default:
        break;
    }
    if (colour) colorClose(s.foreColorName);
}

// --- Dots -----------------------------------------------------------------------------

void DocumentWriter::writeDots(const Shape& s) {
    const bool colour = settings().colorOutput;
    // Dots of the thin pen keep its full width; the others are a little smaller
    // than their pen, which looks right next to lines of that width.
    int r;
    switch (s.penWidth) {
    case PenWidth::VeryThick:
        r = settings().veryThick * 8 / 10;
        break;
    case PenWidth::Thick:
        r = settings().thick * 8 / 10;
        break;
    case PenWidth::VeryThin:
        r = settings().veryThin * 8 / 10;
        break;
    default:
        r = settings().thin;
        break;
    }
    const int32_t radius = tpicLength(r);
    const std::string fullTurn = fixed(TwoPi, 10, 7);
    if (colour) colorOpen(s.foreColorName);
    emitPenSize(PenWidth::VeryThin);
    const int count = std::min<int>(s.pointCount, PointsPerShape);
    for (int i = 0; i < count; ++i) {
        const Point c = tpicPoint(s.points[i]);
        putLine("\\special{sh 1}%");
        putText("\\special{ar ");
        for (const int32_t v : {c.x, c.y, radius, radius}) {
            putInteger(v);
            putText(" ");
        }
        putText("0 ");
        putText(fullTurn);
        putLine("}%");
    }
    if (colour) colorClose(s.foreColorName);
}

// --- Polygons, polylines, regular polygons --------------------------------------------

void DocumentWriter::writePolygon(const Shape& shape) {
    if (shape.kind == ShapeKind::RegularPolygon) {
        // Written as the polygon it stands for; the figure keeps the regular polygon.
        const int sides = shape.points[3].x;
        if (sides < 3 || sides > PointsPerShape - 1) return; // no polygon to draw
        Shape polygon = shape;
        regularPolygonVertices(sides, polygon.points, shape.points[2], shape.points[1],
                               shape.points[0]);
        polygon.pointCount = sides + 1; // points[sides] repeats the first vertex and closes it
        polygon.kind = ShapeKind::Polygon;
        writePolygon(polygon);
        return;
    }
    const Shape& s = shape;
    const bool colour = settings().colorOutput;
    const int count = std::min<int>(s.pointCount, PointsPerShape);
    if (closedPath(s) && s.paint != Paint::None) {
        const std::string& fill = fillColorName(s);
        if (colour) colorOpen(fill);
        putLine("\\special{pn 0}%");
        emitShade(s.paint);
        for (int i = 0; i < count; ++i)
            emitPathPoint(s.points[i].x, s.points[i].y);
        putLine("\\special{ip}%");
        if (colour) colorClose(fill);
    }
    if (colour) colorOpen(s.foreColorName);
    emitPenSize(s.penWidth);
    for (int i = 0; i < count; ++i)
        addPoint(s.points[i]);
    // joins the first corner
    if (s.kind == ShapeKind::Polygon && s.penType == PenType::Solid) addPoint(s.points[1]);
    flushPath(s.penType, 0);
    if (colour) colorClose(s.foreColorName);
}

// --- Lines and arrows -----------------------------------------------------------------

void DocumentWriter::writeLines(const Shape& s) {
    const bool colour = settings().colorOutput;
    const bool arrows = s.kind == ShapeKind::Arrow || s.kind == ShapeKind::ArrowHead;
    const bool patterned = s.penType == PenType::DashDot || s.penType == PenType::DashDotDot;
    if (colour) colorOpen(s.foreColorName);
    emitPenSize(s.penWidth);
    const int segments = std::min<int>(s.pointCount, PointsPerShape) / 2;
    for (int k = 1; k <= segments; ++k) {
        const Point S = s.points[2 * k - 2], T = s.points[2 * k - 1];
        if (!patterned) {
            emitPathPoint(S.x, S.y);
            emitPathPoint(T.x, T.y);
            emitLineEnd(s.penType);
        } else {
            addPoint(tpicPoint(S));
            addPoint(tpicPoint(T));
            dashPath(s.penType, s.penWidth, DashRule::WholePeriod);
        }
        // (dx, dy) / q is a vector of length 40/3 from T back towards S.
        const double dx = double(S.x) - T.x, dy = double(S.y) - T.y;
        const double q = std::sqrt(dx * dx + dy * dy) * 3 / 40;
        if (settings().winDviPro && s.kind == ShapeKind::Line && s.penType == PenType::Dotted &&
            q > 1e-4) {
            // WinDviPro leaves out the last dot of a dotted segment: one more short
            // dotted piece ending at most a unit before T supplies it.
            emitPathPoint(T.x, T.y);
            emitPathPoint(T.x + roundEven(dx / q * 0.05), T.y + roundEven(dy / q * 0.05));
            emitLineEnd(PenType::Dotted);
        }
        if (arrows && q > 1e-4) {
            const double g = dx / q, h = dy / q;
            putLine("\\special{sh 1}%");
            emitPathPoint(T.x, T.y);
            emitPathPoint(T.x + roundEven(5 * g - 1.5 * h), T.y + roundEven(1.5 * g + 5 * h));
            emitPathPoint(T.x + roundEven(4 * g), T.y + roundEven(4 * h));
            emitPathPoint(T.x + roundEven(5 * g + 1.5 * h), T.y + roundEven(-1.5 * g + 5 * h));
            emitPathPoint(T.x, T.y);
            putLine("\\special{fp}%");
        }
    }
    if (colour) colorClose(s.foreColorName);
}

// --- Splines --------------------------------------------------------------------------

void DocumentWriter::addCurvePoints(const Shape& s) {
    const int count = std::clamp<int>(s.pointCount, 0, PointsPerShape);
    for (const Point& p : SplinePoints(s.points.data(), count, SplineMode::Path))
        addPoint(p);
}

void DocumentWriter::writeSpline(const Shape& s) {
    const bool colour = settings().colorOutput;
    if (closedPath(s) && s.paint != Paint::None) {
        const std::string& fill = fillColorName(s);
        if (colour) colorOpen(fill);
        emitShade(s.paint);
        putLine("\\special{pn 0}%");
        addCurvePoints(s);
        flushPath(PenType::Solid, 6);
        if (colour) colorClose(fill);
    }
    if (colour) colorOpen(s.foreColorName);
    emitPenSize(s.penWidth);
    addCurvePoints(s);
    flushPath(s.penType, splineRoute(s.penType));
    if (colour) colorClose(s.foreColorName);
}

// --- Function graphs ------------------------------------------------------------------

void DocumentWriter::writeFunction(const Shape& s) {
    if (s.text.empty()) return; // no expression, no graph
    const bool colour = settings().colorOutput;
    if (colour) colorOpen(s.foreColorName);
    emitPenSize(s.penWidth);
    if (context_.graphLines) context_.graphLines(*this, s);
    if (colour) colorClose(s.foreColorName);
}
