#include "render/shape_renderer.h"

#include "curves/spline.h"
#include "graphs/graph_sampler.h"
#include "model/geometry.h"
#include "model/path_simplification.h"
#include "render/text_metrics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Screen dash and dot lengths in figure units, whatever the magnification.
constexpr double DashUnits = 80;
constexpr double DotUnits = 30;
// A solid stroke walked by the dash stroker: long dashes without gaps.
const DashPattern SolidPattern = {50, 0};
const DashPattern ClearPattern = {0, 10};

// The light colour paint: pixels with x - y even in the colour, the others white.
constexpr std::array<uint8_t, 8> Checkerboard = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

bool usesStrokerPattern(int penType) {
    return penType >= psDash && penType <= psDashDotDot;
}

int clampCount(int count) {
    return std::clamp(count, 0, PointsPerShape);
}

} // namespace

int ScreenPenWidth(TPenWidth width, int seido, const DrawingSettings& settings) {
    const int setting = settings.widthOf(width);
    switch (seido) {
    case 1:
        return setting;
    case 2:
        return std::max(1, setting / 2);
    case 5:
        return std::max(1, setting / 5);
    default:
        // At x1 the widths are fixed so that thin lines stay one pixel.
        switch (width) {
        case pwFUTO:
            return 3;
        case pwCHUU:
            return 2;
        default:
            return 1;
        }
    }
}

DashPattern MakeDashPattern(int penStyle, int w, int seido) {
    const double dash = DashUnits / w / seido;
    const double dot = DotUnits / w / seido;
    switch (penStyle) {
    case psDash:
        return {dash, dash};
    case psDot:
        return {dot, dot};
    case psDashDot:
        return {dash, dot, dot, dot};
    case psDashDotDot:
        return {dash, dot, dot, dot, dot, dot};
    case psClear:
        return ClearPattern;
    default:
        return SolidPattern;
    }
}

void FitDashPattern(DashPattern& pattern, double length, int w) {
    if (pattern.size() < 2) return;
    const double p0 = pattern[0], p1 = pattern[1];
    if (p0 + p1 <= 0 || w <= 0) return;
    const double n = std::trunc(length / (p0 + p1) / w);
    const double total = (p0 + p1) * n * w + p0 * w;
    if (std::abs(length) > 0.00001 && total > 0) {
        pattern[0] = p0 * length / total;
        pattern[1] = p1 * length / total;
    }
}

double PathLength(const TPArray& points) {
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += std::hypot(double(points[i].X) - points[i - 1].X,
                             double(points[i].Y) - points[i - 1].Y);
    return length;
}

ShapeRenderer::ShapeRenderer(Canvas& canvas, const DrawingSettings& settings, const ViewState& view)
    : canvas_(canvas), settings_(settings), view_(view) {}

void ShapeRenderer::DrawShape(TTShape& shape, TDrawMode mode) {
    DrawShapeM(shape, mode, 1.0);
}

void ShapeRenderer::DrawShapeM(TTShape& shape, TDrawMode mode, double ratio) {
    DrawShapeMM(shape, mode, true, ratio);
}

void ShapeRenderer::DrawShapeMM(TTShape& shape, TDrawMode mode, bool wholeChain, double /*ratio*/) {
    for (TTShape* s = &shape; s != nullptr; s = wholeChain ? s->Next : nullptr)
        drawOne(*s, mode);
    canvas_.setPenColor(0);
    canvas_.setPenStyle(psSolid);
    canvas_.setPenWidth(1);
    canvas_.setPenMode(PenMode::Copy);
    canvas_.setBrushColor(0xFFFFFF);
    canvas_.setBrushClear();
}

void ShapeRenderer::SetShapePen(const TTShape& shape, TDrawMode mode) {
    const int tableWidth = ScreenPenWidth(shape.PenWidth, view_.seido, settings_);
    int w = tableWidth;
    TColor color = shape.Fcolor;
    int style = shape.PenType;
    PenMode penMode = PenMode::Copy;
    switch (mode) {
    case dmNormal:
        break;
    case dmDraw:
        style = psDot;
        penMode = PenMode::NotXor;
        if (shape.Kind != dtDot) w = 1;
        break;
    case dmSelect:
        color = settings_.SelectColor;
        // An invisible outline shows dotted when nothing else of the shape would show.
        if (style == psClear && shape.Paint == NoPaint) style = psDot;
        break;
    case dmMove:
        color = view_.copying ? settings_.CopyColor : settings_.MoveColor;
        if (style == psClear && shape.Paint == NoPaint) style = psSolid;
        penMode = PenMode::NotXor;
        break;
    case dmSolid:
        color = 0;
        style = psSolid;
        break;
    case dmDumy:
        color = GrayColor;
        style = psSolid;
        break;
    }
    if (style < psSolid || style > psClear) style = psSolid;
    w_ = w;
    c_ = color;
    penStyle_ = style;
    pattern_ = MakeDashPattern(style, w, view_.seido);
    stroked_ = (mode == dmNormal || mode == dmSelect) && usesStrokerPattern(shape.PenType) && w > 1;
    canvas_.setPenColor(color);
    canvas_.setPenWidth(w);
    canvas_.setPenStyle(static_cast<TPenStyle>(style));
    canvas_.setPenMode(penMode);
}

void ShapeRenderer::SetShapeBrush(const TTShape& shape, TDrawMode mode) {
    if (mode == dmSelect) {
        canvas_.setBrushColor(settings_.SelectColor);
        return;
    }
    if (mode == dmMove) {
        canvas_.setBrushColor(view_.copying ? settings_.CopyColor : settings_.MoveColor);
        return;
    }
    switch (shape.Paint) {
    case PaintDark:
        canvas_.setBrushColor(settings_.COLORFLG ? shape.Bcolor : GrayColor);
        break;
    case PaintLight:
        if (settings_.COLORFLG)
            canvas_.setBrushPattern(Checkerboard, shape.Bcolor, 0xFFFFFF);
        else
            canvas_.setBrushColor(ButtonFaceColor);
        break;
    default:
        canvas_.setBrushColor(0xFFFFFF);
        break;
    }
}

void ShapeRenderer::drawOne(TTShape& shape, TDrawMode mode) {
    canvas_.setBrushColor(0xFFFFFF);
    canvas_.setBrushClear();
    SetShapePen(shape, mode);
    fillRubberBand(shape, mode);
    SetShapePen(shape, mode);
    switch (shape.Kind) {
    case dtLine:
    case dtArrow:
    case dtSArrow:
        drawSegments(shape, mode);
        break;
    case dtRectangle:
        drawRectangle(shape, mode);
        break;
    case dtCircle:
    case dtEllipse:
        drawCircleOrEllipse(shape, mode);
        break;
    case dtDot:
        drawDots(shape, mode);
        break;
    case dtPolygon:
    case dtDiag:
        drawPolygon(shape, mode);
        break;
    case dtStr:
        drawString(shape, mode);
        break;
    case dtFunc:
        drawFunction(shape, mode);
        break;
    case dtMLine:
        drawMLine(shape, mode);
        break;
    case dtSpline:
    case dtSpline2:
        drawSpline(shape, mode);
        break;
    case dtPolyline:
        drawPolyline(shape, mode);
        break;
    case dtPolyn:
        drawPolyn(shape, mode);
        break;
    default:
        break;
    }
}

void ShapeRenderer::fillRubberBand(TTShape& shape, TDrawMode mode) {
    const int n = shape.PtCount;
    if (n < 0) return;
    auto& pts = shape.Pts;
    const TPoint cur = view_.CurPt;
    switch (shape.Kind) {
    case dtLine:
    case dtArrow:
    case dtSArrow:
    case dtSpline:
        if (mode == dmDraw && n <= 99) pts[n] = cur;
        break;
    case dtPolygon:
    case dtDiag:
        if (mode == dmDraw) pts[n > 98 ? std::min(n, PointsPerShape) - 1 : n] = cur;
        break;
    case dtPolyline:
        if (mode == dmDraw)
            for (int i = n; i < PointsPerShape; ++i)
                pts[i] = cur;
        break;
    case dtSpline2:
        if (mode == dmDraw && n <= 99)
            pts[n] = {cur.X * 10 / view_.seido, cur.Y * 10 / view_.seido};
        break;
    case dtPolyn:
        for (int i = n; i < 3; ++i)
            pts[i] = cur;
        break;
    case dtStr:
        break;
    default:
        for (int i = n; i < 4; ++i)
            pts[i] = cur;
        break;
    }
}

void ShapeRenderer::strokeFitted(const TPArray& points) {
    DashPattern pattern = pattern_;
    FitDashPattern(pattern, PathLength(points), w_);
    StrokePattern(points, canvas_, true, pattern, w_);
}

void ShapeRenderer::drawSegments(TTShape& shape, TDrawMode mode) {
    const int n = clampCount(shape.PtCount);
    const int segments = std::min((n + 1) / 2, PointsPerShape / 2);
    const bool arrow = shape.Kind == dtArrow || shape.Kind == dtSArrow;
    for (int i = 1; i <= segments; ++i) {
        if (mode == dmDraw && 2 * i <= n) {
            // A fixed segment shows its own line type; only the free one is dotted.
            canvas_.setPenColor(shape.Fcolor);
            canvas_.setPenStyle(static_cast<TPenStyle>(std::min<int>(shape.PenType, psClear)));
            canvas_.setPenMode(PenMode::NotXor);
        } else {
            SetShapePen(shape, mode);
        }
        const TPoint s = pixel(shape.Pts[2 * i - 2]);
        const TPoint t = pixel(shape.Pts[2 * i - 1]);
        if (stroked_) {
            strokeFitted({s, t});
        } else {
            canvas_.moveTo(s.X, s.Y);
            canvas_.lineTo(t.X, t.Y);
        }
        if (arrow) drawArrowHead(s, t);
    }
}

void ShapeRenderer::drawArrowHead(TPoint s, TPoint t) {
    const double dx = s.X - t.X, dy = s.Y - t.Y;
    const double q = std::sqrt(dx * dx + dy * dy) * 3 / 40;
    if (q <= 0.001) return;
    // A unit of 40/3 pixels pointing back along the segment.
    const double ux = dx / q, uy = dy / q;
    const bool filled = view_.seido <= 2;
    const double s2 = (view_.seido == 1 || view_.seido == 5) ? 2 : 1;
    const auto at = [t](double x, double y) {
        return TPoint{t.X + RoundEven(x), t.Y + RoundEven(y)};
    };
    canvas_.setPenStyle(psSolid);
    if (filled) {
        const TPoint head[5] = {
            t,
            at((5 * ux - 1.5 * uy) * s2 / 2, (1.5 * ux + 5 * uy) * s2 / 2),
            at(2 * ux * s2, 2 * uy * s2),
            at((5 * ux + 1.5 * uy) * s2 / 2, (-1.5 * ux + 5 * uy) * s2 / 2),
            t,
        };
        canvas_.setBrushColor(canvas_.penColor());
        canvas_.polygon(head, 5);
        canvas_.setBrushClear();
    } else {
        const TPoint left = at((0.5 * ux - 0.2 * uy) * s2, (0.2 * ux + 0.5 * uy) * s2);
        const TPoint right = at((0.5 * ux + 0.2 * uy) * s2, (-0.2 * ux + 0.5 * uy) * s2);
        canvas_.moveTo(t.X, t.Y);
        canvas_.lineTo(left.X, left.Y);
        canvas_.moveTo(t.X, t.Y);
        canvas_.lineTo(right.X, right.Y);
    }
}

void ShapeRenderer::drawRectangle(const TTShape& shape, TDrawMode mode) {
    const TPoint a = pixel(shape.Pts[0]), b = pixel(shape.Pts[1]);
    const int x0 = std::min(a.X, b.X), y0 = std::min(a.Y, b.Y);
    const int x1 = std::max(a.X, b.X), y1 = std::max(a.Y, b.Y);
    if (shape.Paint != NoPaint) {
        SetShapeBrush(shape, mode);
        if (exclusiveOr()) {
            canvas_.rectangle(x0, y0, x1 + 1, y1 + 1);
            canvas_.setBrushClear();
            return;
        }
        canvas_.setPenStyle(psClear);
        canvas_.rectangle(x0, y0, x1 + 1, y1 + 1);
        canvas_.setPenStyle(static_cast<TPenStyle>(penStyle_));
    }
    if (stroked_) {
        StrokePattern({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}, canvas_, true, pattern_,
                      w_);
    } else {
        canvas_.setBrushClear();
        canvas_.rectangle(x0, y0, x1 + 1, y1 + 1);
    }
}

void ShapeRenderer::drawCircleOrEllipse(const TTShape& shape, TDrawMode mode) {
    const TPoint c = pixel(shape.Pts[0]), p1 = pixel(shape.Pts[1]);
    const TPoint a = pixel(shape.Pts[2]), b = pixel(shape.Pts[3]);
    int rx, ry;
    if (shape.Kind == dtCircle) {
        rx = ry =
            static_cast<int>(std::trunc(std::hypot(double(p1.X) - c.X, double(p1.Y) - c.Y) + 0.5));
    } else {
        rx = std::abs(p1.X - c.X);
        ry = std::abs(p1.Y - c.Y);
    }
    const int bx1 = c.X - rx, by1 = c.Y - ry, bx2 = c.X + rx + 1, by2 = c.Y + ry + 1;
    const bool whole = Angle(shape.Pts[0], shape.Pts[2]) == Angle(shape.Pts[0], shape.Pts[3]);
    const bool painted = shape.Paint != NoPaint && whole;
    if (painted) {
        SetShapeBrush(shape, mode);
        if (!exclusiveOr()) canvas_.setPenStyle(psClear);
        canvas_.ellipse(bx1, by1, bx2, by2);
        canvas_.setPenStyle(static_cast<TPenStyle>(penStyle_));
        canvas_.setBrushClear();
    }
    if (painted && exclusiveOr()) {
        // Outlined with the fill.
    } else if (!stroked_) {
        canvas_.arc(bx1, by1, bx2, by2, a.X, a.Y, b.X, b.Y);
    } else {
        canvas_.beginPath();
        if (whole)
            AddEllipse(canvas_, bx1, by1, bx2, by2);
        else
            AddArc(canvas_, bx1, by1, bx2, by2, a.X, a.Y, b.X, b.Y);
        canvas_.endPath();
        canvas_.flattenPath();
        TPath path;
        path.LoadFromCanvas(canvas_);
        StrokeFigures(path, canvas_, w_, true, pattern_);
    }
    // The guide from the centre to the end still being chosen.
    if (shape.PtCount < 4) {
        const TPoint end = shape.PtCount < 3 ? a : b;
        canvas_.setPenWidth(1);
        canvas_.moveTo(c.X, c.Y);
        canvas_.lineTo(end.X, end.Y);
        canvas_.setPenWidth(w_);
    }
}

void ShapeRenderer::drawDots(const TTShape& shape, TDrawMode mode) {
    const int n = clampCount(shape.PtCount);
    if (n < 1) return;
    canvas_.setBrushColor(mode == dmNormal ? shape.Fcolor : c_);
    canvas_.setPenStyle(psSolid);
    for (int i = 0; i < n; ++i) {
        const TPoint p = pixel(shape.Pts[i]);
        canvas_.ellipse(p.X - 1, p.Y - 1, p.X + 2, p.Y + 2);
    }
    canvas_.setBrushClear();
}

void ShapeRenderer::drawPolygon(const TTShape& shape, TDrawMode mode) {
    const int n = clampCount(shape.PtCount);
    if (n < 1) return;
    std::array<TPoint, PointsPerShape> pts;
    for (int i = 0; i < PointsPerShape; ++i)
        pts[i] = pixel(shape.Pts[i]);
    if (shape.Paint != NoPaint) {
        if (n == 1) {
            canvas_.polyline(pts.data(), PointsPerShape);
        } else {
            SetShapeBrush(shape, mode);
            if (exclusiveOr()) {
                canvas_.polygon(pts.data(), PointsPerShape);
                canvas_.setBrushClear();
                return;
            }
            if (w_ > 1) canvas_.setPenStyle(psClear);
            canvas_.polygon(pts.data(), PointsPerShape);
            canvas_.setPenStyle(static_cast<TPenStyle>(penStyle_));
        }
    }
    canvas_.setBrushClear();
    if (stroked_) {
        StrokePattern(TPArray(pts.begin(), pts.begin() + std::min(n + 1, PointsPerShape)), canvas_,
                      true, pattern_, w_);
    } else {
        canvas_.polygon(pts.data(), PointsPerShape);
    }
}

void ShapeRenderer::drawString(const TTShape& shape, TDrawMode mode) {
    const int code = shape.Pts[2].X;
    if (code == 6) return; // a label the screen does not show
    canvas_.setPenColor(shape.Fcolor);
    canvas_.setPenStyle(psDot);
    TColor fontColor = shape.Fcolor;
    if (mode == dmSelect) fontColor = settings_.SelectColor;
    if (mode == dmMove) fontColor = view_.copying ? settings_.CopyColor : settings_.MoveColor;
    if (mode == dmDumy) fontColor = GrayColor;
    canvas_.setFont(canvasFont(view_.seido));
    canvas_.setFontColor(fontColor);
    if (shape.Pts[3].X > 0)
        canvas_.setBrushColor(shape.Bcolor);
    else
        canvas_.setBrushClear();

    const TextSize size = canvas_.textExtent(shape.Str);
    const int w = size.width, h = size.height;
    const TPoint anchor = pixel(shape.Pts[1]);
    const int x = anchor.X, y = anchor.Y;
    int x1, y1, x2, y2;
    switch (code) {
    case 1:
        x1 = x, y1 = y, x2 = x + w, y2 = y + h;
        break;
    case 3:
        x1 = x - w, y1 = y - h, x2 = x, y2 = y;
        break;
    case 4:
        x1 = x - w, y1 = y, x2 = x, y2 = y + h;
        break;
    case 5: {
        const int cx = x - w / 2, cy = y + h / 2;
        x1 = cx, y1 = cy - h, x2 = cx + w, y2 = cy;
        break;
    }
    default:
        x1 = x, y1 = y - h, x2 = x + w, y2 = y;
        break;
    }
    canvas_.textRect(x1 - 1, y1 - 1, x2 + 1, y2 + 1, x1, y1, shape.Str);

    SetShapePen(shape, mode);
    if (shape.PtCount < 2 || shape.PtCount > 4) return;
    double angle = Angle(shape.Pts[1], shape.Pts[0]) - std::numbers::pi / 2;
    angle = RoundEven(angle * 10000) / 10000.0;
    if (angle < 0) angle += 2 * std::numbers::pi;
    if (angle <= 0.0001) return;
    // The text stays upright; its box, turned about the anchor, shows the rotation.
    const double cs = std::cos(angle), sn = std::sin(angle);
    const auto turn = [&](int px, int py) {
        const double dx = px - x, dy = py - y;
        return TPoint{x + RoundEven(cs * dx + sn * dy), y + RoundEven(-sn * dx + cs * dy)};
    };
    const TPoint frame[4] = {turn(x1, y1), turn(x2, y1), turn(x2, y2), turn(x1, y2)};
    canvas_.setBrushClear();
    canvas_.polygon(frame, 4);
}

void ShapeRenderer::drawFunction(const TTShape& shape, TDrawMode mode) {
    canvas_.setBrushClear();
    if (mode == dmDraw && shape.PtCount > 0) {
        const TPoint a = pixel(shape.Pts[0]), b = pixel(shape.Pts[1]);
        canvas_.rectangle(a.X, a.Y, b.X, b.Y);
    }
    if (!shape.Str.empty()) DrawGraph(shape);
}

void ShapeRenderer::DrawGraph(const TTShape& shape) {
    const ScreenGraph graph = screenRuns(shape, view_.seido);
    const int w = canvas_.penWidth();
    switch (graph.stroke) {
    case ScreenStroke::FittedPattern:
        for (const ScreenRun& run : graph.runs) {
            DashPattern pattern = MakeDashPattern(run.penType, w, view_.seido);
            if (run.penType != psSolid) FitDashPattern(pattern, PathLength(run.points), w);
            StrokePattern(run.points, canvas_, true, pattern, w);
        }
        break;
    case ScreenStroke::OnePath: {
        TPath path;
        for (const ScreenRun& run : graph.runs) {
            for (size_t i = 0; i < run.points.size(); ++i)
                path.Add({run.points[i], i == 0 ? ptMoveTo : ptLineTo, false});
        }
        StrokeFigures(path, canvas_, w, true, MakeDashPattern(shape.PenType, w, view_.seido));
        break;
    }
    case ScreenStroke::Polylines:
        for (const ScreenRun& run : graph.runs)
            canvas_.polyline(run.points.data(), static_cast<int>(run.points.size()));
        break;
    }
}

void ShapeRenderer::drawMLine(const TTShape& shape, TDrawMode mode) {
    const int n = clampCount(shape.PtCount);
    const auto scaled = [this](TPoint p) {
        return TPoint{RoundEven(double(p.X) / view_.seido), RoundEven(double(p.Y) / view_.seido)};
    };
    for (int i = 1; i < n; i += 2) {
        const TPoint a = scaled(shape.Pts[i - 1]), b = scaled(shape.Pts[i]);
        if (mode == dmNormal) {
            StrokePattern({a, b}, canvas_, true, pattern_, w_);
        } else {
            canvas_.moveTo(a.X, a.Y);
            canvas_.lineTo(b.X, b.Y);
        }
    }
}

void ShapeRenderer::drawSpline(const TTShape& shape, TDrawMode mode) {
    const int n = clampCount(shape.PtCount);
    // dtSpline2 keeps its points at a tenth of a pixel whatever the magnification.
    const int scale = shape.Kind == dtSpline2 ? 10 : view_.seido;
    const auto scaled = [scale](TPoint p) {
        return TPoint{RoundEven(double(p.X) / scale), RoundEven(double(p.Y) / scale)};
    };
    if (mode == dmDraw && (n == 1 || (n == 2 && shape.Pts[1] == shape.Pts[2]))) {
        const TPoint a = scaled(shape.Pts[0]), b = scaled(shape.Pts[1]);
        canvas_.moveTo(a.X, a.Y);
        canvas_.lineTo(b.X, b.Y);
        return;
    }
    if (n < 2) return;
    // While drawing, the cursor is the spline's last control point.
    const int controls = mode == dmDraw ? std::min(n + 1, PointsPerShape) : n;
    const bool closed = shape.Pts[controls - 1] == shape.Pts[0];
    const TPArray curve = SplinePoints(shape.Pts.data(), controls, smScreen, scale);
    if (curve.empty()) return;
    if (closed && shape.Paint != NoPaint) {
        SetShapePen(shape, mode);
        SetShapeBrush(shape, mode);
        if (mode == dmDraw || exclusiveOr()) {
            canvas_.polygon(curve.data(), static_cast<int>(curve.size()));
        } else {
            canvas_.setPenStyle(psClear);
            canvas_.polygon(curve.data(), static_cast<int>(curve.size()));
            canvas_.setPenStyle(static_cast<TPenStyle>(penStyle_));
            StrokePattern(curve, canvas_, true, pattern_, w_);
        }
        canvas_.setBrushClear();
        return;
    }
    if (mode == dmDraw) {
        canvas_.polyline(curve.data(), static_cast<int>(curve.size()));
        return;
    }
    TPArray points = curve;
    removeCollinearPoints(points);
    strokeFitted(points);
}

void ShapeRenderer::drawPolyline(const TTShape& shape, TDrawMode mode) {
    const int n = clampCount(shape.PtCount);
    std::array<TPoint, PointsPerShape> pts;
    for (int i = 0; i < PointsPerShape; ++i)
        pts[i] = pixel(shape.Pts[i]);
    const bool closed = n > 2 && shape.Pts[n - 1] == shape.Pts[0];
    if (closed && shape.Paint != NoPaint) {
        SetShapePen(shape, mode);
        SetShapeBrush(shape, mode);
        if (exclusiveOr()) {
            canvas_.polygon(pts.data(), PointsPerShape);
            canvas_.setBrushClear();
            return;
        }
        if (w_ > 1) canvas_.setPenStyle(psClear);
        canvas_.polygon(pts.data(), PointsPerShape);
        canvas_.setPenStyle(static_cast<TPenStyle>(penStyle_));
    }
    canvas_.setBrushClear();
    if (!stroked_) {
        if (closed)
            canvas_.polygon(pts.data(), PointsPerShape);
        else
            canvas_.polyline(pts.data(), PointsPerShape);
    } else if (closed) {
        StrokePattern(TPArray(pts.begin(), pts.begin() + std::min(n + 1, PointsPerShape)), canvas_,
                      true, pattern_, w_);
    } else {
        strokeFitted(TPArray(pts.begin(), pts.begin() + n));
    }
}

void ShapeRenderer::drawPolyn(const TTShape& shape, TDrawMode mode) {
    const int sides = shape.Pts[3].X;
    if (sides < 3 || sides >= PointsPerShape) return;
    TPtList vertices;
    setpoly(sides, vertices, shape.Pts[2], shape.Pts[1], shape.Pts[0]);
    for (TPoint& p : vertices)
        p = pixel(p);
    if (shape.Paint != NoPaint) {
        SetShapePen(shape, mode);
        SetShapeBrush(shape, mode);
        if (exclusiveOr()) {
            canvas_.polygon(vertices.data(), PointsPerShape);
            canvas_.setBrushClear();
            return;
        }
        canvas_.setPenStyle(psClear);
        canvas_.polygon(vertices.data(), PointsPerShape);
        canvas_.setPenStyle(static_cast<TPenStyle>(penStyle_));
    }
    canvas_.setBrushClear();
    if (stroked_)
        StrokePattern(TPArray(vertices.begin(), vertices.begin() + sides + 1), canvas_, true,
                      pattern_, w_);
    else
        canvas_.polygon(vertices.data(), PointsPerShape);
}
