// The mouse's cursor rules that need no screen: the modifier set of an event, the nearest
// grid point and the Ctrl snap to control points.
#include "window/mouse_input.h"

#include "model/snap_points.h"

#include <algorithm>

namespace {

// Grid dots are this many pixels apart.
constexpr int GridPitch = 20;

} // namespace

TShiftState mouseShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                            bool doubleClick) {
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    if (doubleClick) s |= ssDouble;
    return s;
}

TMouseButton mouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return TMouseButton::mbLeft;
    case Qt::RightButton: return TMouseButton::mbRight;
    default: return TMouseButton::mbMiddle;
    }
}

TPoint NearestGridPoint(TPoint m, TPoint offset, int seido) {
    const int s = seido;
    const auto axis = [s](int v, int off) {
        return s * GridPitch * ((v - off * s + GridPitch / 2 * s) / (GridPitch * s)) + off * s;
    };
    return {axis(m.X, offset.X), axis(m.Y, offset.Y)};
}

TPoint SnapMouseToNearest(Figure& figure, TPoint m, TPtList& seigyo, int seigyon, TPoint grid) {
    // The grid point is the last candidate, stored after the control points.
    const int stored = std::clamp(seigyon, 0, PointsPerShape - 1);
    seigyo[stored] = grid;
    return NearestSnapPoint(figure, m, seigyo.data(), stored + 1);
}
