// Spline curves: a natural cubic spline through a shape's control points in the
// chord-length parameter, sampled for the screen, the extents, documents and arrow heads.
#pragma once

#include "model/point.h"

#include <vector>

namespace spline_mode_values {
enum SplineMode { Screen = 0, Extents = 1, Path = 2, ArrowEnds = 3 };
} // namespace spline_mode_values
using spline_mode_values::SplineMode;

// A curve point before rounding, in the unit of the control points.
struct CurvePoint {
    double x = 0;
    double y = 0;
};

// The spline of one call: built from the control points, evaluated, then dropped.
// Nothing is cached in the shape record, so every redraw and save prepares it anew.
class NaturalSpline {
  public:
    // Reduces every run of equal neighbours to one point, then solves for the curve.
    // Returns false when fewer than 3 distinct points remain: no spline is defined then,
    // but controls() still holds the distinct points.
    bool prepare(const Point* controls, int count);

    // The curve at parameter s in [0, 1] (0 is the first control point, 1 the last).
    CurvePoint evaluate(double s) const;
    // The same point divided by scale (units per pixel), rounded to nearest, halves to even.
    Point at(double s, double scale = 1.0) const;

    // Total chord length in the unit of the control points.
    double length() const { return length_; }
    // The distinct control points.
    const PointList& controls() const { return controls_; }
    // The parameter of each distinct control point, 0 to 1 by chord length.
    const std::vector<double>& knots() const { return t_; }

  private:
    PointList controls_;
    std::vector<double> x_, y_, t_;
    // One sixth of the second derivatives of x(t) and y(t) at the knots.
    std::vector<double> zx_, zy_;
    double length_ = 0;
};

// Curve through the first `count` control points, by mode:
// - Screen: the curve points in pixels: each evaluated point divided by `unitsPerPixel`,
//   then rounded; about ten points per control point, at most 2000.
// - Extents: two points {areaMin, areaMax}: the bounding box of the curve points in figure
//   units, starting from the first control point.
// - Path: the curve points in figure units, one per 32 units of chord length.
// - ArrowEnds: two points {first curve point after the start, curve point before the
//   end}, at the 32-unit step.
// With fewer than 3 distinct control points the curve is the straight segment through them.
PointList SplinePoints(const Point* controls, int count, SplineMode mode, int unitsPerPixel = 1);
