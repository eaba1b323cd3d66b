// The cursor of the keyboard machine: a point in figure units (SEIDO units to a pixel),
// moved by the arrow keys in grid, pixel or unit steps and snapped to the grid.
#pragma once

#include "editing/key_codes.h"
#include "model/point.h"

#include <optional>

// One grid pitch is this many screen pixels.
inline constexpr int GridPixels = 20;

// Where the cursor may go: from the picture's origin offset to its last pixel.
struct CursorBounds {
    TPoint offset;       // the picture's origin, in pixels
    int widthPixels = 0; // the picture's size, in pixels
    int heightPixels = 0;
};

// The cursor after an arrow key: a grid step, with Shift one pixel, with Shift+Ctrl one
// unit. Nothing when key is no arrow or the step would leave the bounds.
std::optional<TPoint> cursorStep(TPoint cursor, uint16_t key, TShiftState shift, int unitsPerPixel,
                                 const CursorBounds& bounds);

// The grid point nearest the cursor; the grid starts at the picture's origin offset.
TPoint snapToGrid(TPoint cursor, int unitsPerPixel, TPoint offset);
