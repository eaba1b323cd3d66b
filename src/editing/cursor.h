// The cursor of the keyboard machine: a point in figure units (unitsPerPixel units to a pixel),
// moved by the arrow keys in grid, pixel or unit steps and snapped to the grid.
#pragma once

#include "editing/key_codes.h"
#include "model/point.h"

#include <optional>

// One grid pitch is this many screen pixels.
inline constexpr int GridPixels = 20;

// Where the cursor may go: from the picture's origin offset to its last pixel.
struct CursorBounds {
    Point offset;        // the picture's origin, in pixels
    int widthPixels = 0; // the picture's size, in pixels
    int heightPixels = 0;
};

// The cursor after an arrow key: a grid step, with Shift one pixel, with Shift+Ctrl one
// unit. Nothing when key is no arrow or the step would leave the bounds.
std::optional<Point> cursorStep(Point cursor, uint16_t key, Modifiers shift, int unitsPerPixel,
                                const CursorBounds& bounds);

// The grid point nearest the cursor; the grid starts at the picture's origin offset.
Point snapToGrid(Point cursor, int unitsPerPixel, Point offset);
