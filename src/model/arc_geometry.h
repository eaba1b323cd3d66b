// A circle or an ellipse as documents and conversions see it: its radii and the
// directions of its arc's ends as tpic angles.
#pragma once

#include "model/shape.h"

#include <optional>

// The radii and the arc's directions m (start point) and o (end point) as tpic angles,
// clockwise on paper; equal for the whole figure.
struct ArcGeometry {
    double rx, ry, startAngle, endAngle;
};

// None for a flat ellipse (ry = 0), which draws nothing.
std::optional<ArcGeometry> arcGeometry(const Shape& shape);
