/*
 * Draws the shapes of a figure on a canvas in normal, rubber-band, selected, moving, solid or
 * dimmed mode. drawShape walks a shape's next chain and passes each shape to drawOne. drawOne sets
 * the pen with setShapePen, puts the cursor into any points not yet placed, and dispatches on the
 * shape's kind. setShapePen also stores the pen width, colour, style, dash pattern and stroked_ in
 * the renderer; the drawers read this shared state. Each drawer maps figure points to pixels,
 * fills with setShapeBrush under an invisible pen, and outlines with canvas primitives or, for
 * patterned wide pens, with strokePattern. When the chain is done, the canvas is reset to a black,
 * solid, one-pixel copy pen and a clear brush.
 */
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
// Dash and dot lengths are fixed in figure units, so on screen they shrink as the magnification
// falls.
constexpr double DotUnits = 30;
// A solid stroke walked by the dash stroker: long dashes without gaps.
const DashPattern SolidPattern = {50, 0};
// Dashes of zero length separated by gaps of ten pen widths, used for the invisible pen type.
const DashPattern ClearPattern = {0, 10};

// The light colour paint: pixels with x - y even in the colour, the others white.
constexpr std::array<uint8_t, 8> Checkerboard = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

// Depends on the enum order: every pen type from Dashed through DashDotDot takes the dash stroker.
bool usesStrokerPattern(int penType) {
    return penType >= PenType::Dashed && penType <= PenType::DashDotDot;
}

// Keeps point counts within 0..PointsPerShape, so loops over a shape's points stay inside its
// array.
int clampCount(int count) {
    return std::clamp(count, 0, PointsPerShape);
}

} // namespace

// At 2 and 5 units per pixel, the width setting is divided and never falls below one pixel; for
// example, a setting of 3 at 2 units per pixel gives 1.
int screenPenWidth(PenWidth width, int unitsPerPixel, const DrawingSettings& settings) {
    const int setting = settings.widthOf(width);
    switch (unitsPerPixel) {
    case 1:
        return setting;
    case 2:
        return std::max(1, setting / 2);
    case 5:
        return std::max(1, setting / 5);
    default:
        // At x1 the widths are fixed so that thin lines stay one pixel.
        switch (width) {
        case PenWidth::VeryThick:
            return 3;
        case PenWidth::Thick:
            return 2;
        default:
            return 1;
        }
    }
}

// strokePattern multiplies pattern entries by the pen width, so lengths in figure units are
// divided by the width and by the units per pixel. For a dashed pen of width 2 at 2 units per
// pixel, the dash is 80 / 2 / 2 = 20 widths, which is 40 pixels. Solid and every unlisted style
// get SolidPattern.
DashPattern makeDashPattern(int penStyle, int w, int unitsPerPixel) {
    const double dash = DashUnits / w / unitsPerPixel;
    const double dot = DotUnits / w / unitsPerPixel;
    switch (penStyle) {
    case PenType::Dashed:
        return {dash, dash};
    case PenType::Dotted:
        return {dot, dot};
    case PenType::DashDot:
        return {dash, dot, dot, dot};
    case PenType::DashDotDot:
        return {dash, dot, dot, dot, dot, dot};
    case PenType::Invisible:
        return ClearPattern;
    default:
        return SolidPattern;
    }
}

// Scales the first dash and gap so that the length holds n whole periods plus a final dash, so the
// line ends on a dash. With {10, 10}, w = 2 and length 110, n = 2 and total = 100, so the pattern
// becomes {11, 11}: 88 + 22 = 110. Later entries are left unscaled.
void fitDashPattern(DashPattern& pattern, double length, int w) {
    if (pattern.size() < 2) return;
    const double p0 = pattern[0], p1 = pattern[1];
    if (p0 + p1 <= 0 || w <= 0) return;
    const double n = std::trunc(length / (p0 + p1) / w);
    const double total = (p0 + p1) * n * w + p0 * w;
    // A length of about zero, or a total of zero, leaves the pattern unchanged.
    if (std::abs(length) > 0.00001 && total > 0) {
        pattern[0] = p0 * length / total;
        pattern[1] = p1 * length / total;
    }
}

// Differences are taken in double, so coordinates far apart cannot overflow an int.
double pathLength(const PointList& points) {
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += std::hypot(double(points[i].x) - points[i - 1].x,
                             double(points[i].y) - points[i - 1].y);
    return length;
}

// Only references are kept, so the canvas, settings and view must outlive the renderer.
ShapeRenderer::ShapeRenderer(Canvas& canvas, const DrawingSettings& settings, const ViewState& view)
    : canvas_(canvas), settings_(settings), view_(view) {}

void ShapeRenderer::drawShape(Shape& shape, DrawMode mode) {
    drawShapeScaled(shape, mode, 1.0);
}

void ShapeRenderer::drawShapeScaled(Shape& shape, DrawMode mode, double ratio) {
    drawHeadOrChain(shape, mode, true, ratio);
}

// With wholeChain false, only the head is drawn. The pen and brush are reset afterwards so that
// the next caller starts from a known canvas state.
void ShapeRenderer::drawHeadOrChain(Shape& shape, DrawMode mode, bool wholeChain,
                                    double /*ratio*/) {
    for (Shape* s = &shape; s != nullptr; s = wholeChain ? s->next : nullptr)
        drawOne(*s, mode);
    canvas_.setPenColor(0);
    canvas_.setPenStyle(PenType::Solid);
    canvas_.setPenWidth(1);
    canvas_.setPenMode(PenMode::Copy);
    canvas_.setBrushColor(0xFFFFFF);
    canvas_.setBrushClear();
}

void ShapeRenderer::setShapePen(const Shape& shape, DrawMode mode) {
    const int tableWidth = screenPenWidth(shape.penWidth, view_.unitsPerPixel, settings_);
    int w = tableWidth;
    ScreenColor color = shape.foreColor;
    int style = shape.penType;
    PenMode penMode = PenMode::Copy;
    switch (mode) {
    case DrawMode::Normal:
        break;
    // NotXor inverts the XOR of pen and pixel, so drawing the same band twice restores the pixels
    // underneath.
    case DrawMode::RubberBand:
        style = PenType::Dotted;
        penMode = PenMode::NotXor;
        if (shape.kind != ShapeKind::Dot) w = 1;
        break;
    case DrawMode::Selected:
        color = settings_.selectColor;
        // An invisible outline shows dotted when nothing else of the shape would show.
        if (style == PenType::Invisible && shape.paint == Paint::None) style = PenType::Dotted;
        break;
    case DrawMode::Moving:
        color = view_.copying ? settings_.copyColor : settings_.moveColor;
        if (style == PenType::Invisible && shape.paint == Paint::None) style = PenType::Solid;
        penMode = PenMode::NotXor;
        break;
    case DrawMode::Solid:
        color = 0;
        style = PenType::Solid;
        break;
    case DrawMode::Dimmed:
        color = GrayColor;
        style = PenType::Solid;
        break;
    }
    // A style outside the range Solid..Invisible falls back to Solid.
    if (style < PenType::Solid || style > PenType::Invisible) style = PenType::Solid;
    penWidth_ = w;
    penColor_ = color;
    penStyle_ = style;
    pattern_ = makeDashPattern(style, w, view_.unitsPerPixel);
    // The dash stroker is used only for normal or selected drawing of a dashed or dotted pen type
    // wider than one pixel; other strokes use the canvas's own pen styles. The test reads the
    // shape's pen type, not the style this mode has chosen.
    stroked_ = (mode == DrawMode::Normal || mode == DrawMode::Selected) &&
               usesStrokerPattern(shape.penType) && w > 1;
    canvas_.setPenColor(color);
    canvas_.setPenWidth(w);
    canvas_.setPenStyle(static_cast<PenType>(style));
    canvas_.setPenMode(penMode);
}

// Selected and moving shapes fill in their mode's colour whatever the paint. Dark and light paint
// turn into gray or the button-face colour when output is not in colour.
void ShapeRenderer::setShapeBrush(const Shape& shape, DrawMode mode) {
    if (mode == DrawMode::Selected) {
        canvas_.setBrushColor(settings_.selectColor);
        return;
    }
    if (mode == DrawMode::Moving) {
        canvas_.setBrushColor(view_.copying ? settings_.copyColor : settings_.moveColor);
        return;
    }
    switch (shape.paint) {
    case Paint::Dark:
        canvas_.setBrushColor(settings_.colorOutput ? shape.backColor : GrayColor);
        break;
    case Paint::Light:
        if (settings_.colorOutput)
            canvas_.setBrushPattern(Checkerboard, shape.backColor, 0xFFFFFF);
        else
            canvas_.setBrushColor(ButtonFaceColor);
        break;
    default:
        canvas_.setBrushColor(0xFFFFFF);
        break;
    }
}

void ShapeRenderer::drawOne(Shape& shape, DrawMode mode) {
    // The brush is cleared first so that a previous shape's fill never carries over to a shape
    // without paint.
    canvas_.setBrushColor(0xFFFFFF);
    canvas_.setBrushClear();
    setShapePen(shape, mode);
    fillRubberBand(shape, mode);
    setShapePen(shape, mode);
    switch (shape.kind) {
    case ShapeKind::Line:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
        drawSegments(shape, mode);
        break;
    case ShapeKind::Rectangle:
        drawRectangle(shape, mode);
        break;
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
        drawCircleOrEllipse(shape, mode);
        break;
    case ShapeKind::Dot:
        drawDots(shape, mode);
        break;
    case ShapeKind::Polygon:
    case ShapeKind::ShadedPolygon:
        drawPolygon(shape, mode);
        break;
    case ShapeKind::Text:
        drawString(shape, mode);
        break;
    case ShapeKind::Function:
        drawFunction(shape, mode);
        break;
    case ShapeKind::OldLine:
        drawMLine(shape, mode);
        break;
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
        drawSpline(shape, mode);
        break;
    case ShapeKind::Polyline:
        drawPolyline(shape, mode);
        break;
    case ShapeKind::RegularPolygon:
        drawPolyn(shape, mode);
        break;
    default:
        break;
    }
}

// Writes the cursor into slots not yet placed, so a shape under construction follows the cursor.
// Regular polygons and the default kinds fill their first three or four slots in every mode, not
// only while rubber-banding.
void ShapeRenderer::fillRubberBand(Shape& shape, DrawMode mode) {
    const int n = shape.pointCount;
    if (n < 0) return;
    auto& pts = shape.points;
    const Point cur = view_.cursorPoint;
    switch (shape.kind) {
    case ShapeKind::Line:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
    case ShapeKind::Spline:
        if (mode == DrawMode::RubberBand && n <= 99) pts[n] = cur;
        break;
    case ShapeKind::Polygon:
    case ShapeKind::ShadedPolygon:
        if (mode == DrawMode::RubberBand) pts[n > 98 ? std::min(n, PointsPerShape) - 1 : n] = cur;
        break;
    case ShapeKind::Polyline:
        if (mode == DrawMode::RubberBand)
            for (int i = n; i < PointsPerShape; ++i)
                pts[i] = cur;
        break;
    case ShapeKind::OldSpline:
        if (mode == DrawMode::RubberBand && n <= 99)
            pts[n] = {cur.x * 10 / view_.unitsPerPixel, cur.y * 10 / view_.unitsPerPixel};
        break;
    case ShapeKind::RegularPolygon:
        for (int i = n; i < 3; ++i)
            pts[i] = cur;
        break;
    case ShapeKind::Text:
        break;
    default:
        for (int i = n; i < 4; ++i)
            pts[i] = cur;
        break;
    }
}

// Fits a copy, so the stretched lengths never leak into pattern_ and the next stroke.
void ShapeRenderer::strokeFitted(const PointList& points) {
    DashPattern pattern = pattern_;
    fitDashPattern(pattern, pathLength(points), penWidth_);
    strokePattern(points, canvas_, true, pattern, penWidth_);
}

void ShapeRenderer::drawSegments(Shape& shape, DrawMode mode) {
    const int n = clampCount(shape.pointCount);
    // Segment i joins points 2i − 2 and 2i − 1. An odd count rounds up, so that while
    // rubber-banding the last segment ends at the cursor point that fillRubberBand wrote. With n =
    // 3, segment 1 is fixed and segment 2 is the free one.
    const int segments = std::min((n + 1) / 2, PointsPerShape / 2);
    const bool arrow = shape.kind == ShapeKind::Arrow || shape.kind == ShapeKind::ArrowHead;
    for (int i = 1; i <= segments; ++i) {
        if (mode == DrawMode::RubberBand && 2 * i <= n) {
            // A fixed segment shows its own line type; only the free one is dotted.
            canvas_.setPenColor(shape.foreColor);
            canvas_.setPenStyle(
                static_cast<PenType>(std::min<int>(shape.penType, PenType::Invisible)));
            canvas_.setPenMode(PenMode::NotXor);
        } else {
            // The pen is set again here because the fixed-segment branch overwrites colour, style
            // and mode.
            setShapePen(shape, mode);
        }
        const Point s = pixel(shape.points[2 * i - 2]);
        const Point t = pixel(shape.points[2 * i - 1]);
        if (stroked_) {
            strokeFitted({s, t});
        } else {
            canvas_.moveTo(s.x, s.y);
            canvas_.lineTo(t.x, t.y);
        }
        if (arrow) drawArrowHead(s, t);
    }
}

void ShapeRenderer::drawArrowHead(Point s, Point t) {
    const double dx = s.x - t.x, dy = s.y - t.y;
    const double q = std::sqrt(dx * dx + dy * dy) * 3 / 40;
    // A segment of (nearly) zero length has no direction for the head.
    if (q <= 0.001) return;
    // A unit of 40/3 pixels pointing back along the segment.
    const double ux = dx / q, uy = dy / q;
    // At 1 or 2 units per pixel the head is a filled dart: tip, a barb 2.5·u·s2 back and 0.75·u·s2
    // aside, a notch at 2·u·s2, the other barb, and the tip again. Otherwise it is two strokes
    // 0.5·u·s2 back and 0.2·u·s2 aside. s2 doubles the size at 1 and 5 units per pixel.
    const bool filled = view_.unitsPerPixel <= 2;
    const double s2 = (view_.unitsPerPixel == 1 || view_.unitsPerPixel == 5) ? 2 : 1;
    const auto at = [t](double x, double y) {
        return Point{t.x + roundEven(x), t.y + roundEven(y)};
    };
    canvas_.setPenStyle(PenType::Solid);
    if (filled) {
        const Point head[5] = {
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
        const Point left = at((0.5 * ux - 0.2 * uy) * s2, (0.2 * ux + 0.5 * uy) * s2);
        const Point right = at((0.5 * ux + 0.2 * uy) * s2, (-0.2 * ux + 0.5 * uy) * s2);
        canvas_.moveTo(t.x, t.y);
        canvas_.lineTo(left.x, left.y);
        canvas_.moveTo(t.x, t.y);
        canvas_.lineTo(right.x, right.y);
    }
}

void ShapeRenderer::drawRectangle(const Shape& shape, DrawMode mode) {
    // The corners are normalised, and the canvas's rectangle excludes its right and bottom edges,
    // so the +1 includes the far corners' pixels.
    const Point a = pixel(shape.points[0]), b = pixel(shape.points[1]);
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
    if (shape.paint != Paint::None) {
        setShapeBrush(shape, mode);
        // In exclusive-or drawing, fill and outline come from a single rectangle call and the
        // method returns.
        if (exclusiveOr()) {
            canvas_.rectangle(x0, y0, x1 + 1, y1 + 1);
            canvas_.setBrushClear();
            return;
        }
        canvas_.setPenStyle(PenType::Invisible);
        canvas_.rectangle(x0, y0, x1 + 1, y1 + 1);
        canvas_.setPenStyle(static_cast<PenType>(penStyle_));
    }
    if (stroked_) {
        // The patterned outline is one closed polyline of five points, starting and ending at (x0,
        // y0); its pattern is not fitted.
        strokePattern({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}, canvas_, true, pattern_,
                      penWidth_);
    } else {
        canvas_.setBrushClear();
        canvas_.rectangle(x0, y0, x1 + 1, y1 + 1);
    }
}

// Point 0 is the centre, point 1 sets the radii, and points 2 and 3 are the arc's ends. A circle's
// radius is rounded to the nearest pixel; a radius point 3 right and 4 down gives 5.
void ShapeRenderer::drawCircleOrEllipse(const Shape& shape, DrawMode mode) {
    const Point c = pixel(shape.points[0]), p1 = pixel(shape.points[1]);
    const Point a = pixel(shape.points[2]), b = pixel(shape.points[3]);
    int rx, ry;
    if (shape.kind == ShapeKind::Circle) {
        rx = ry =
            static_cast<int>(std::trunc(std::hypot(double(p1.x) - c.x, double(p1.y) - c.y) + 0.5));
    } else {
        rx = std::abs(p1.x - c.x);
        ry = std::abs(p1.y - c.y);
    }
    const int bx1 = c.x - rx, by1 = c.y - ry, bx2 = c.x + rx + 1, by2 = c.y + ry + 1;
    // Equal start and end angles mean a whole ellipse, and only a whole ellipse is painted.
    const bool whole =
        angle(shape.points[0], shape.points[2]) == angle(shape.points[0], shape.points[3]);
    const bool painted = shape.paint != Paint::None && whole;
    if (painted) {
        setShapeBrush(shape, mode);
        if (!exclusiveOr()) canvas_.setPenStyle(PenType::Invisible);
        canvas_.ellipse(bx1, by1, bx2, by2);
        canvas_.setPenStyle(static_cast<PenType>(penStyle_));
        canvas_.setBrushClear();
    }
    if (painted && exclusiveOr()) {
        // Outlined with the fill.
    } else if (!stroked_) {
        canvas_.arc(bx1, by1, bx2, by2, a.x, a.y, b.x, b.y);
    } else {
        // The arc is built as a canvas path, flattened into line segments, and copied out, so
        // strokeFigures can walk the pattern along it.
        canvas_.beginPath();
        if (whole)
            addEllipse(canvas_, bx1, by1, bx2, by2);
        else
            addArc(canvas_, bx1, by1, bx2, by2, a.x, a.y, b.x, b.y);
        canvas_.endPath();
        canvas_.flattenPath();
        RecordedPath path;
        path.loadFromCanvas(canvas_);
        strokeFigures(path, canvas_, penWidth_, true, pattern_);
    }
    // The guide from the centre to the end still being chosen.
    if (shape.pointCount < 4) {
        const Point end = shape.pointCount < 3 ? a : b;
        canvas_.setPenWidth(1);
        canvas_.moveTo(c.x, c.y);
        canvas_.lineTo(end.x, end.y);
        canvas_.setPenWidth(penWidth_);
    }
}

void ShapeRenderer::drawDots(const Shape& shape, DrawMode mode) {
    const int n = clampCount(shape.pointCount);
    if (n < 1) return;
    // Each dot is a 3 × 3-pixel ellipse, filled in the shape's colour in normal mode and in the
    // mode's pen colour otherwise.
    canvas_.setBrushColor(mode == DrawMode::Normal ? shape.foreColor : penColor_);
    canvas_.setPenStyle(PenType::Solid);
    for (int i = 0; i < n; ++i) {
        const Point p = pixel(shape.points[i]);
        canvas_.ellipse(p.x - 1, p.y - 1, p.x + 2, p.y + 2);
    }
    canvas_.setBrushClear();
}

void ShapeRenderer::drawPolygon(const Shape& shape, DrawMode mode) {
    const int n = clampCount(shape.pointCount);
    if (n < 1) return;
    std::array<Point, PointsPerShape> pts;
    for (int i = 0; i < PointsPerShape; ++i)
        pts[i] = pixel(shape.points[i]);
    if (shape.paint != Paint::None) {
        // A painted polygon with one point is drawn as a polyline instead of being filled.
        if (n == 1) {
            canvas_.polyline(pts.data(), PointsPerShape);
        } else {
            setShapeBrush(shape, mode);
            if (exclusiveOr()) {
                canvas_.polygon(pts.data(), PointsPerShape);
                canvas_.setBrushClear();
                return;
            }
            // The fill's own outline is hidden only for pens wider than a pixel, which the outline
            // drawn next covers.
            if (penWidth_ > 1) canvas_.setPenStyle(PenType::Invisible);
            canvas_.polygon(pts.data(), PointsPerShape);
            canvas_.setPenStyle(static_cast<PenType>(penStyle_));
        }
    }
    canvas_.setBrushClear();
    if (stroked_) {
        strokePattern(PointList(pts.begin(), pts.begin() + std::min(n + 1, PointsPerShape)),
                      canvas_, true, pattern_, penWidth_);
    } else {
        canvas_.polygon(pts.data(), PointsPerShape);
    }
}

void ShapeRenderer::drawString(const Shape& shape, DrawMode mode) {
    // points[2].x picks where the anchor sits on the text box: 1 top-left, 3 bottom-right, 4
    // top-right, 5 centre, otherwise bottom-left. For code 5 with w = 40, h = 10 and anchor (100,
    // 50), the box is (80, 45)-(120, 55).
    const int code = shape.points[2].x;
    if (code == 6) return; // a label the screen does not show
    canvas_.setPenColor(shape.foreColor);
    canvas_.setPenStyle(PenType::Dotted);
    ScreenColor fontColor = shape.foreColor;
    if (mode == DrawMode::Selected) fontColor = settings_.selectColor;
    if (mode == DrawMode::Moving)
        fontColor = view_.copying ? settings_.copyColor : settings_.moveColor;
    if (mode == DrawMode::Dimmed) fontColor = GrayColor;
    canvas_.setFont(canvasFont(view_.unitsPerPixel));
    canvas_.setFontColor(fontColor);
    // A positive points[3].x draws the text on an opaque box in the back colour.
    if (shape.points[3].x > 0)
        canvas_.setBrushColor(shape.backColor);
    else
        canvas_.setBrushClear();

    const TextSize size = canvas_.textExtent(shape.text);
    const int w = size.width, h = size.height;
    const Point anchor = pixel(shape.points[1]);
    const int x = anchor.x, y = anchor.y;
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
    // The clip rectangle is one pixel wider than the text box on every side.
    canvas_.textRect(x1 - 1, y1 - 1, x2 + 1, y2 + 1, x1, y1, shape.text);

    setShapePen(shape, mode);
    if (shape.pointCount < 2 || shape.pointCount > 4) return;
    // Rounding to four decimals snaps angles that are about zero to zero, so unrotated text draws
    // no frame; negative angles are moved into [0, 2π).
    double textAngle = angle(shape.points[1], shape.points[0]) - std::numbers::pi / 2;
    textAngle = roundEven(textAngle * 10000) / 10000.0;
    if (textAngle < 0) textAngle += 2 * std::numbers::pi;
    if (textAngle <= 0.0001) return;
    // The text stays upright; its box, turned about the anchor, shows the rotation.
    const double cs = std::cos(textAngle), sn = std::sin(textAngle);
    const auto turn = [&](int px, int py) {
        const double dx = px - x, dy = py - y;
        return Point{x + roundEven(cs * dx + sn * dy), y + roundEven(-sn * dx + cs * dy)};
    };
    const Point frame[4] = {turn(x1, y1), turn(x2, y1), turn(x2, y2), turn(x1, y2)};
    canvas_.setBrushClear();
    canvas_.polygon(frame, 4);
}

void ShapeRenderer::drawFunction(const Shape& shape, DrawMode mode) {
    canvas_.setBrushClear();
    // While rubber-banding, the box being dragged between points 0 and 1 is outlined.
    if (mode == DrawMode::RubberBand && shape.pointCount > 0) {
        const Point a = pixel(shape.points[0]), b = pixel(shape.points[1]);
        canvas_.rectangle(a.x, a.y, b.x, b.y);
    }
    if (!shape.text.empty()) drawGraph(shape);
}

void ShapeRenderer::drawGraph(const Shape& shape) {
    const ScreenGraph graph = screenRuns(shape, view_.unitsPerPixel);
    // The width is the canvas pen's, already set by setShapePen.
    const int w = canvas_.penWidth();
    switch (graph.stroke) {
    case ScreenStroke::FittedPattern:
        // Each run gets a pattern for its own pen type, and it is fitted to the run's length
        // unless the run is solid.
        for (const ScreenRun& run : graph.runs) {
            DashPattern pattern = makeDashPattern(run.penType, w, view_.unitsPerPixel);
            if (run.penType != PenType::Solid) fitDashPattern(pattern, pathLength(run.points), w);
            strokePattern(run.points, canvas_, true, pattern, w);
        }
        break;
    case ScreenStroke::OnePath: {
        // Every run starts with a move, so strokeFigures strokes the runs as separate figures with
        // the shape's unfitted pattern.
        RecordedPath path;
        for (const ScreenRun& run : graph.runs) {
            for (size_t i = 0; i < run.points.size(); ++i)
                path.add({run.points[i], i == 0 ? PathStep::MoveTo : PathStep::LineTo, false});
        }
        strokeFigures(path, canvas_, w, true,
                      makeDashPattern(shape.penType, w, view_.unitsPerPixel));
        break;
    }
    case ScreenStroke::Polylines:
        for (const ScreenRun& run : graph.runs)
            canvas_.polyline(run.points.data(), static_cast<int>(run.points.size()));
        break;
    }
}

void ShapeRenderer::drawMLine(const Shape& shape, DrawMode mode) {
    const int n = clampCount(shape.pointCount);
    // These points are divided by the units per pixel directly instead of through pixel().
    const auto scaled = [this](Point p) {
        return Point{roundEven(double(p.x) / view_.unitsPerPixel),
                     roundEven(double(p.y) / view_.unitsPerPixel)};
    };
    // Points pair up as (0, 1), (2, 3) and so on, and an odd last point is ignored; for example, n
    // = 5 gives two segments.
    for (int i = 1; i < n; i += 2) {
        const Point a = scaled(shape.points[i - 1]), b = scaled(shape.points[i]);
        if (mode == DrawMode::Normal) {
            strokePattern({a, b}, canvas_, true, pattern_, penWidth_);
        } else {
            canvas_.moveTo(a.x, a.y);
            canvas_.lineTo(b.x, b.y);
        }
    }
}

void ShapeRenderer::drawSpline(const Shape& shape, DrawMode mode) {
    const int n = clampCount(shape.pointCount);
    // ShapeKind::OldSpline keeps its points at a tenth of a pixel whatever the magnification.
    const int scale = shape.kind == ShapeKind::OldSpline ? 10 : view_.unitsPerPixel;
    const auto scaled = [scale](Point p) {
        return Point{roundEven(double(p.x) / scale), roundEven(double(p.y) / scale)};
    };
    // With one point, or a second point equal to the third, the rubber band shows a straight line.
    if (mode == DrawMode::RubberBand &&
        (n == 1 || (n == 2 && shape.points[1] == shape.points[2]))) {
        const Point a = scaled(shape.points[0]), b = scaled(shape.points[1]);
        canvas_.moveTo(a.x, a.y);
        canvas_.lineTo(b.x, b.y);
        return;
    }
    if (n < 2) return;
    // While drawing, the cursor is the spline's last control point.
    const int controls = mode == DrawMode::RubberBand ? std::min(n + 1, PointsPerShape) : n;
    // The spline counts as closed when its last control point equals its first.
    const bool closed = shape.points[controls - 1] == shape.points[0];
    const PointList curve = SplinePoints(shape.points.data(), controls, SplineMode::Screen, scale);
    if (curve.empty()) return;
    if (closed && shape.paint != Paint::None) {
        setShapePen(shape, mode);
        setShapeBrush(shape, mode);
        if (mode == DrawMode::RubberBand || exclusiveOr()) {
            canvas_.polygon(curve.data(), static_cast<int>(curve.size()));
        } else {
            canvas_.setPenStyle(PenType::Invisible);
            canvas_.polygon(curve.data(), static_cast<int>(curve.size()));
            canvas_.setPenStyle(static_cast<PenType>(penStyle_));
            // A filled closed spline gets its outline from the dash stroker with an unfitted
            // pattern, whatever stroked_ says.
            strokePattern(curve, canvas_, true, pattern_, penWidth_);
        }
        canvas_.setBrushClear();
        return;
    }
    if (mode == DrawMode::RubberBand) {
        canvas_.polyline(curve.data(), static_cast<int>(curve.size()));
        return;
    }
    // An open curve always goes through strokeFitted with pattern_, whatever stroked_ says, after
    // collinear points are removed.
    PointList points = curve;
    removeCollinearPoints(points);
    strokeFitted(points);
}

void ShapeRenderer::drawPolyline(const Shape& shape, DrawMode mode) {
    const int n = clampCount(shape.pointCount);
    std::array<Point, PointsPerShape> pts;
    for (int i = 0; i < PointsPerShape; ++i)
        pts[i] = pixel(shape.points[i]);
    // A polyline counts as closed when it has more than two points and the last equals the first.
    const bool closed = n > 2 && shape.points[n - 1] == shape.points[0];
    if (closed && shape.paint != Paint::None) {
        setShapePen(shape, mode);
        setShapeBrush(shape, mode);
        if (exclusiveOr()) {
            canvas_.polygon(pts.data(), PointsPerShape);
            canvas_.setBrushClear();
            return;
        }
        if (penWidth_ > 1) canvas_.setPenStyle(PenType::Invisible);
        canvas_.polygon(pts.data(), PointsPerShape);
        canvas_.setPenStyle(static_cast<PenType>(penStyle_));
    }
    canvas_.setBrushClear();
    // While rubber-banding, fillRubberBand has set every slot after n to the cursor, so drawing
    // all slots ends the line at the cursor.
    if (!stroked_) {
        if (closed)
            canvas_.polygon(pts.data(), PointsPerShape);
        else
            canvas_.polyline(pts.data(), PointsPerShape);
    } else if (closed) {
        // A closed patterned outline uses an unfitted pattern; an open one is fitted to its first
        // n points.
        strokePattern(PointList(pts.begin(), pts.begin() + std::min(n + 1, PointsPerShape)),
                      canvas_, true, pattern_, penWidth_);
    } else {
        strokeFitted(PointList(pts.begin(), pts.begin() + n));
    }
}

void ShapeRenderer::drawPolyn(const Shape& shape, DrawMode mode) {
    // points[3].x holds the side count, which must lie in 3..PointsPerShape − 1.
    const int sides = shape.points[3].x;
    if (sides < 3 || sides >= PointsPerShape) return;
    ShapePoints vertices;
    regularPolygonVertices(sides, vertices, shape.points[2], shape.points[1], shape.points[0]);
    for (Point& p : vertices)
        p = pixel(p);
    if (shape.paint != Paint::None) {
        setShapePen(shape, mode);
        setShapeBrush(shape, mode);
        if (exclusiveOr()) {
            canvas_.polygon(vertices.data(), PointsPerShape);
            canvas_.setBrushClear();
            return;
        }
        // Unlike drawPolygon, this fill always hides its own outline, whatever the pen's width.
        canvas_.setPenStyle(PenType::Invisible);
        canvas_.polygon(vertices.data(), PointsPerShape);
        canvas_.setPenStyle(static_cast<PenType>(penStyle_));
    }
    canvas_.setBrushClear();
    if (stroked_)
        strokePattern(PointList(vertices.begin(), vertices.begin() + sides + 1), canvas_, true,
                      pattern_, penWidth_);
    else
        canvas_.polygon(vertices.data(), PointsPerShape);
}
