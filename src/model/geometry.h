// Angle and rotation helpers shared by extents, rendering, the writer and transforms.
#pragma once

#include "model/point.h"

// Direction from a to b as seen on paper (Y up), in radians in [0, 2*pi).
double Angle(TPoint a, TPoint b);

// p turned about c by angle counterclockwise on paper, rounded halves to even.
TPoint RotatePoint(TPoint p, TPoint c, double angle);
