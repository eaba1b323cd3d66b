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
    int seido = 10;                // figure units per pixel
    TPoint CurPt{400, 400};        // cursor, figure units: the free end of rubber bands
    TPoint Offset{};               // picture origin
    bool copying = false;          // a copy runs: moved shapes take the copy colour
    bool transformRunning = false; // a move, zoom or rotation runs
    bool rotating = false;
    double RotAngle = 0;
    TPoint ZoomCenter{};
};

inline constexpr TColor GrayColor = 0x808080;
inline constexpr TColor SilverColor = 0xC0C0C0;
// Stands for the system button face: the light paint without colour output.
inline constexpr TColor ButtonFaceColor = 0xF0F0F0;

// Pen width in pixels of a line width at a display scale.
int ScreenPenWidth(TPenWidth width, int seido, const DrawingSettings& settings);
// The dash pattern of a pen style for pen width w at seido (dashes of 80 units, dots of 30).
DashPattern MakeDashPattern(int penStyle, int w, int seido);
// Stretches the first dash and gap so that a whole number of periods plus one dash
// spans the length: the path begins and ends with a dash.
void FitDashPattern(DashPattern& pattern, double length, int w);
// Sum of the distances between consecutive points.
double PathLength(const TPArray& points);

// Pixel of a figure point: each coordinate divided by seido, truncated towards zero.
inline TPoint UnitToPixel(TPoint p, int seido) {
    return {p.X / seido, p.Y / seido};
}

// Draws shapes on a canvas for one window. Cheap to make; holds references only.
class ShapeRenderer {
  public:
    ShapeRenderer(Canvas& canvas, const DrawingSettings& settings, const ViewState& view);

    // Rubber bands write the cursor into the points a shape still lacks, hence TTShape&.
    void DrawShape(TTShape& shape, TDrawMode mode);
    void DrawShapeM(TTShape& shape, TDrawMode mode, double ratio);
    void DrawShapeMM(TTShape& shape, TDrawMode mode, bool wholeChain, double ratio);

    void SetShapePen(const TTShape& shape, TDrawMode mode);
    void SetShapeBrush(const TTShape& shape, TDrawMode mode);
    // The curve of a function shape with the pen set up for it.
    void DrawGraph(const TTShape& shape);

    // The context of the shape drawn last (for the window and for checks).
    int penWidth() const { return w_; }
    const DashPattern& dashPattern() const { return pattern_; }
    bool stroked() const { return stroked_; }

  private:
    void drawOne(TTShape& shape, TDrawMode mode);
    void fillRubberBand(TTShape& shape, TDrawMode mode);
    void drawSegments(TTShape& shape, TDrawMode mode);
    void drawArrowHead(TPoint s, TPoint t);
    void drawRectangle(const TTShape& shape, TDrawMode mode);
    void drawCircleOrEllipse(const TTShape& shape, TDrawMode mode);
    void drawDots(const TTShape& shape, TDrawMode mode);
    void drawPolygon(const TTShape& shape, TDrawMode mode);
    void drawString(const TTShape& shape, TDrawMode mode);
    void drawFunction(const TTShape& shape, TDrawMode mode);
    void drawMLine(const TTShape& shape, TDrawMode mode);
    void drawSpline(const TTShape& shape, TDrawMode mode);
    void drawPolyline(const TTShape& shape, TDrawMode mode);
    void drawPolyn(const TTShape& shape, TDrawMode mode);
    // Open polyline through the stroker with the pattern fitted to its length.
    void strokeFitted(const TPArray& points);
    TPoint pixel(TPoint p) const { return UnitToPixel(p, view_.seido); }
    // A painted shape drawn with exclusive-or goes to the canvas as one figure, fill and
    // outline together: drawn one after the other, they would cancel where they meet.
    bool exclusiveOr() const { return canvas_.penMode() == PenMode::NotXor; }

    Canvas& canvas_;
    const DrawingSettings& settings_;
    const ViewState& view_;
    int w_ = 1;
    TColor c_ = 0;
    int penStyle_ = psSolid;
    DashPattern pattern_;
    bool stroked_ = false;
};
