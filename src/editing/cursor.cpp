// Cursor steps and the grid snap of the keyboard machine.
#include "editing/cursor.h"

#include <cstdint>

std::optional<TPoint> cursorStep(TPoint cursor, uint16_t key, TShiftState shift, int unitsPerPixel,
                                 const CursorBounds& bounds) {
    const int s = unitsPerPixel;
    const int step = exactly(shift, ssShift)            ? s
                     : exactly(shift, ssShift | ssCtrl) ? 1
                                                        : GridPixels * s;
    const int64_t maxX = int64_t{bounds.widthPixels - 1} * s;
    const int64_t maxY = int64_t{bounds.heightPixels - 1} * s;
    // 64 bits: a step from the edge of the coordinate range must not wrap.
    int64_t x = cursor.X;
    int64_t y = cursor.Y;
    switch (key) {
    case VK_LEFT:
        x -= step;
        break;
    case VK_RIGHT:
        x += step;
        break;
    case VK_UP:
        y -= step;
        break;
    case VK_DOWN:
        y += step;
        break;
    default:
        return std::nullopt;
    }
    if (x != cursor.X && (x < int64_t{bounds.offset.X} * s || x > maxX)) return std::nullopt;
    if (y != cursor.Y && (y < int64_t{bounds.offset.Y} * s || y > maxY)) return std::nullopt;
    return TPoint{static_cast<int>(x), static_cast<int>(y)};
}

TPoint snapToGrid(TPoint cursor, int unitsPerPixel, TPoint offset) {
    const int s = unitsPerPixel;
    const auto snap = [s](int v, int origin) {
        return s * GridPixels * ((v + GridPixels / 2 * s - origin * s) / (GridPixels * s)) +
               origin * s;
    };
    return {snap(cursor.X, offset.X), snap(cursor.Y, offset.Y)};
}
