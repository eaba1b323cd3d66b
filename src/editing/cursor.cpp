// Cursor steps and the grid snap of the keyboard machine.
#include "editing/cursor.h"

#include <cstdint>

// Works in 64-bit units and returns nothing rather than a clamped point, so a refused step leaves
// the caller's cursor as it was.
std::optional<Point> cursorStep(Point cursor, uint16_t key, Modifiers shift, int unitsPerPixel,
                                const CursorBounds& bounds) {
    const int s = unitsPerPixel;
    // Shift alone steps one pixel, Shift with Ctrl one unit, anything else a grid pitch; with 10
    // units to a pixel that is 10, 1 or 200 units.
    const int step = exactly(shift, Modifier::Shift)                    ? s
                     : exactly(shift, Modifier::Shift | Modifier::Ctrl) ? 1
                                                                        : GridPixels * s;
    // The last pixel in units: 1000 pixels at 10 units each allows up to 9990.
    const int64_t maxX = int64_t{bounds.widthPixels - 1} * s;
    const int64_t maxY = int64_t{bounds.heightPixels - 1} * s;
    // 64 bits: a step from the edge of the coordinate range must not wrap.
    int64_t x = cursor.x;
    int64_t y = cursor.y;
    switch (key) {
    case Key::Left:
        x -= step;
        break;
    case Key::Right:
        x += step;
        break;
    case Key::Up:
        y -= step;
        break;
    case Key::Down:
        y += step;
        break;
    default:
        return std::nullopt;
    }
    // Only the axis that moved is checked against the bounds.
    if (x != cursor.x && (x < int64_t{bounds.offset.x} * s || x > maxX)) return std::nullopt;
    if (y != cursor.y && (y < int64_t{bounds.offset.y} * s || y > maxY)) return std::nullopt;
    return Point{static_cast<int>(x), static_cast<int>(y)};
}

Point snapToGrid(Point cursor, int unitsPerPixel, Point offset) {
    const int s = unitsPerPixel;
    // Adds half a pitch and truncates the distance from the origin to whole pitches: with s 10 and
    // origin 0, x 305 gives (305+100)/200 = 2, so 400, and x 299 gives 200.
    const auto snap = [s](int v, int origin) {
        return s * GridPixels * ((v + GridPixels / 2 * s - origin * s) / (GridPixels * s)) +
               origin * s;
    };
    return {snap(cursor.x, offset.x), snap(cursor.y, offset.y)};
}
