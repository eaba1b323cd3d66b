// How one shape chain is drawn on a window's image in each draw mode: pens and
// widths per magnification, dash patterns, fills, arrow heads, dots, text and graphs.
#pragma once

#include "model/drawing_settings.h"
#include "model/shape.h"
#include "render/canvas.h"
#include "render/path_stroke.h"

#include <string>

// What the renderer reads of its window.
struct ViewState {
    int unitsPerPixel = 10;        // figure units per pixel
    Point cursorPoint{400, 400};   // cursor, figure units: the free end of rubber bands
    Point offset{};                // picture origin
    bool showsSelection = false;   // selected shapes are drawn in the selection colour
    bool copying = false;          // a copy runs: moved shapes take the copy colour
    bool transformRunning = false; // a move, zoom or rotation runs
    bool rotating = false;
    double rotationAngle = 0;
    Point zoomCenter{};
};

inline constexpr ScreenColor GrayColor = 0x808080;
inline constexpr ScreenColor SilverColor = 0xC0C0C0;
// Stands for the system button face: the light paint without colour output.
inline constexpr ScreenColor ButtonFaceColor = 0xF0F0F0;

// Pen width in pixels of a line width at a display scale.
int screenPenWidth(PenWidth width, int unitsPerPixel, const DrawingSettings& settings);
// The dash pattern of a pen style for pen width w at unitsPerPixel (dashes
// of 80 units, dots of 30).
DashPattern makeDashPattern(int penStyle, int w, int unitsPerPixel);
// Stretches the first dash and gap so that a whole number of periods plus one dash
// spans the length: the path begins and ends with a dash.
void fitDashPattern(DashPattern& pattern, double length, int w);
// Sum of the distances between consecutive points.
double pathLength(const PointList& points);

// Pixel of a figure point: each coordinate divided by unitsPerPixel, truncated towards zero.
inline Point unitToPixel(Point p, int unitsPerPixel) {
    return {p.x / unitsPerPixel, p.y / unitsPerPixel};
}

// Draws shapes on a canvas for one window. Cheap to make; holds references only.
class ShapeRenderer {
  public:
    ShapeRenderer(Canvas& canvas, const DrawingSettings& settings, const ViewState& view);

    // Rubber bands write the cursor into the points a shape still lacks, hence Shape&.
    void drawShape(Shape& shape, DrawMode mode);
    void drawShapeScaled(Shape& shape, DrawMode mode, double ratio);
    void drawHeadOrChain(Shape& shape, DrawMode mode, bool wholeChain, double ratio);

    void setShapePen(const Shape& shape, DrawMode mode);
    void setShapeBrush(const Shape& shape, DrawMode mode);
    // The curve of a function shape with the pen set up for it.
    void drawGraph(const Shape& shape);

    // The context of the shape drawn last (for the window and for checks).
    int penWidth() const { return penWidth_; }
    const DashPattern& dashPattern() const { return pattern_; }
    bool stroked() const { return stroked_; }

  private:
    void drawOne(Shape& shape, DrawMode mode);
    void fillRubberBand(Shape& shape, DrawMode mode);
    void drawSegments(Shape& shape, DrawMode mode);
    void drawArrowHead(Point s, Point t);
    void drawRectangle(const Shape& shape, DrawMode mode);
    void drawCircleOrEllipse(const Shape& shape, DrawMode mode);
    void drawDots(const Shape& shape, DrawMode mode);
    void drawPolygon(const Shape& shape, DrawMode mode);
    void drawString(const Shape& shape, DrawMode mode);
    void drawFunction(const Shape& shape, DrawMode mode);
    void drawMLine(const Shape& shape, DrawMode mode);
    void drawSpline(const Shape& shape, DrawMode mode);
    void drawPolyline(const Shape& shape, DrawMode mode);
    void drawPolyn(const Shape& shape, DrawMode mode);
    // Open polyline through the stroker with the pattern fitted to its length.
    void strokeFitted(const PointList& points);
    Point pixel(Point p) const { return unitToPixel(p, view_.unitsPerPixel); }
    // A painted shape drawn with exclusive-or goes to the canvas as one figure, fill and
    // outline together: drawn one after the other, they would cancel where they meet.
    bool exclusiveOr() const { return canvas_.penMode() == PenMode::NotXor; }

    Canvas& canvas_;
    const DrawingSettings& settings_;
    const ViewState& view_;
    int penWidth_ = 1;
    ScreenColor penColor_ = 0;
    int penStyle_ = PenType::Solid;
    DashPattern pattern_;
    bool stroked_ = false;
};
