// Arrow heads on the ends of circles, ellipses, splines and polylines: where their shaft
// lies, and the short arrows chained behind the shape.
#pragma once

#include "model/figure.h"

// Length in units, along the arc, of the shaft of a head on a circle or ellipse.
inline constexpr double ArcShaftLength = 15;
// Length in units of the shaft of a head on a polyline, whatever the segment's length.
inline constexpr double PolylineShaftLength = 40;

struct ArrowShaft {
    enum class Outcome {
        Made,      // tail to tip is the shaft
        None,      // the shape has no end to put a head on (a polyline of one point)
        WrongKind, // not a circle, ellipse, spline or polyline
    };
    Outcome outcome = Outcome::None;
    Point tail, tip; // the head is drawn at the tip
};

// The shaft of a head at the start (atEnd false) or the end of shape alone.
ArrowShaft arrowShaft(const Shape& shape, bool atEnd);

// Whether every shape chained behind the head of shape is an arrow head.
bool onlyArrowHeadsBehind(const Shape& shape);

// Frees the arrow heads directly behind the head of shape; returns how many.
int removeArrowHeads(Shape& shape);
