// The nearest-point snap of the cursor (keyboard Ctrl+Space and Ctrl+click): which
// points every shape offers, and the order in which equal distances are decided.
#pragma once

#include "model/figure.h"

// The nearest of: the control points of shapes 1..shapeCount (each pack chain from its last
// member back to its head), then of draft's chain, then extra[0..extraCount-1].
// Squared distances are compared as doubles and only a strictly smaller one replaces
// the best, so among equals the first candidate wins. None nearer than 1e10 units²:
// returns from unchanged.
Point nearestSnapPoint(Figure& figure, Point from, const Point* extra, int extraCount);
