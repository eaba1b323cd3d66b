// The mouse's cursor rules that need no screen: the modifier set of an event, the nearest
// grid point and the Ctrl snap to control points.
#include "window/mouse_input.h"

#include "model/snap_points.h"

#include <algorithm>

namespace {

// Grid dots are this many pixels apart.
constexpr int GridPitch = 20;

} // namespace

Modifiers mouseModifiers(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                         bool doubleClick) {
    Modifiers s = 0;
    if (modifiers & Qt::ShiftModifier) s |= Modifier::Shift;
    if (modifiers & Qt::AltModifier) s |= Modifier::Alt;
    if (modifiers & Qt::ControlModifier) s |= Modifier::Ctrl;
    if (buttons & Qt::LeftButton) s |= Modifier::LeftButton;
    if (buttons & Qt::RightButton) s |= Modifier::RightButton;
    if (buttons & Qt::MiddleButton) s |= Modifier::MiddleButton;
    if (doubleClick) s |= Modifier::DoubleClick;
    return s;
}

MouseButton mouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    default:
        return MouseButton::Middle;
    }
}

Point nearestGridPoint(Point m, Point offset, int unitsPerPixel) {
    const int s = unitsPerPixel;
    const auto axis = [s](int v, int off) {
        return s * GridPitch * ((v - off * s + GridPitch / 2 * s) / (GridPitch * s)) + off * s;
    };
    return {axis(m.x, offset.x), axis(m.y, offset.y)};
}

Point snapMouseToNearest(Figure& figure, Point m, ShapePoints& controlPoints, int controlPointCount,
                         Point grid) {
    // The grid point is the last candidate, stored after the control points.
    const int stored = std::clamp(controlPointCount, 0, PointsPerShape - 1);
    controlPoints[stored] = grid;
    return nearestSnapPoint(figure, m, controlPoints.data(), stored + 1);
}
