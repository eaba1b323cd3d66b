// What the drawing window's mouse handlers take: the button, the modifier set of a mouse
// event, and the Ctrl snap that moves the cursor to the nearest point under the mouse.
#pragma once

#include "model/figure.h"
#include "editing/key_codes.h"

#include <QFlags>
#include <Qt>

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The modifier set of a mouse event: Shift, Alt and Ctrl, the buttons held and the
// double-click flag, so that a click can go on to the keyboard machine as a key.
TShiftState mouseShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                            bool doubleClick = false);
// The button of a press or release; the other buttons count as the middle one.
TMouseButton mouseButton(Qt::MouseButton button);

// The grid point nearest to m (units) with the window's offset (pixels): ties go
// to the larger coordinate, like the keyboard's snap to the grid.
TPoint NearestGridPoint(TPoint m, TPoint offset, int seido);

// The Ctrl snap of the mouse: the control point of the figure's shapes, of the shape being
// drawn and of seigyo[0..seigyon-1] nearest to m, else the grid point `grid`, which is
// stored in seigyo[seigyon] and tried last so that a control point at the same distance
// wins. Within one distance the first candidate in list order wins (strict comparison).
TPoint SnapMouseToNearest(Figure& figure, TPoint m, TPtList& seigyo, int seigyon, TPoint grid);
