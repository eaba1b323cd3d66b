// Extents: the rectangle in figure units that encloses what a shape draws.
// They decide hit tests, partial redraws, the selection frame and the picture box.
#pragma once

#include "model/shape.h"

#include <functional>
#include <string>

// Size of a text in pixels on the window's canvas, at the renderer's text size.
struct TextSize {
    int width = 0;
    int height = 0;
};
using TextMeasure = std::function<TextSize(const std::string&)>;

struct ExtentsContext {
    int unitsPerPixel = 10;  // figure units per pixel of the window
    TextMeasure measureText; // none measures every text as empty
};

// Sets areaMin and areaMax of one record. Kinds that only stand for tools
// (and ShapeKind::None) keep whatever extents they have.
void shapeExtents(Shape& shape, const ExtentsContext& context);

// shapeExtents for the shape and every shape chained behind it.
void chainExtents(Shape* shape, const ExtentsContext& context);
