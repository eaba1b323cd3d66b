// Angle and rotation helpers shared by extents, rendering, the writer and transforms.
#pragma once

#include "model/point.h"

// Direction from a to b as seen on paper (Y up), in radians in [0, 2*pi).
double angle(Point a, Point b);

// p turned about c by angle counterclockwise on paper, rounded halves to even.
Point rotatePoint(Point p, Point c, double angle);
