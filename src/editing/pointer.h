// The mouse as the editor core sees it: the button of a press, and the cursor rules of
// the pointer (the nearest grid point, the Ctrl snap to the nearest control point).
#pragma once

#include "model/figure.h"
#include "model/point.h"

enum class MouseButton { Left, Right, Middle };

// The grid point nearest to m (units) with the window's offset (pixels): ties go
// to the larger coordinate, like the keyboard's snap to the grid.
Point nearestGridPoint(Point m, Point offset, int unitsPerPixel);

// The Ctrl snap of the mouse: the control point of the figure's shapes, of the shape being drawn
// and of controlPoints[0..controlPointCount-1] nearest to m, else the grid point `grid`, which is
// stored in controlPoints[controlPointCount] and tried last so that a control point at the same
// distance wins. Within one distance the first candidate in list order wins (strict comparison).
Point snapMouseToNearest(Figure& figure, Point m, ShapePoints& controlPoints, int controlPointCount,
                         Point grid);
