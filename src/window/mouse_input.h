// What the drawing window's mouse handlers take: the button, the modifier set of a mouse
// event, and the Ctrl snap that moves the cursor to the nearest point under the mouse.
#pragma once

#include "editing/key_codes.h"
#include "model/figure.h"

#include <QFlags>
#include <Qt>

enum class MouseButton { Left, Right, Middle };

// The modifier set of a mouse event: Shift, Alt and Ctrl, the buttons held and the
// double-click flag, so that a click can go on to the keyboard machine as a key.
Modifiers mouseModifiers(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                         bool doubleClick = false);
// The button of a press or release; the other buttons count as the middle one.
MouseButton mouseButton(Qt::MouseButton button);

// The grid point nearest to m (units) with the window's offset (pixels): ties go
// to the larger coordinate, like the keyboard's snap to the grid.
Point nearestGridPoint(Point m, Point offset, int unitsPerPixel);

// The Ctrl snap of the mouse: the control point of the figure's shapes, of the shape being drawn
// and of controlPoints[0..controlPointCount-1] nearest to m, else the grid point `grid`, which is
// stored in controlPoints[controlPointCount] and tried last so that a control point at the same
// distance wins. Within one distance the first candidate in list order wins (strict comparison).
Point snapMouseToNearest(Figure& figure, Point m, ShapePoints& controlPoints, int controlPointCount,
                         Point grid);
