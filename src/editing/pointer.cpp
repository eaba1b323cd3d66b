// The pointer's cursor rules: the nearest grid point and the Ctrl snap to control points.
#include "editing/pointer.h"

#include "model/snap_points.h"

#include <algorithm>

namespace {

// Grid dots are this many pixels apart.
constexpr int GridPitch = 20;

} // namespace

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
