// The parameters the editor's commands keep between uses: those of the transforms (rotation,
// zoom) and those of the hatching of closed shapes.
#pragma once

#include "model/shape.h"

#include <cstdint>

// The corner of the selection area a rotation turns about (the popup's and menu's order).
enum class RotationCorner { UpperLeft, LowerLeft, LowerRight, UpperRight };

// The turn of a rotation, the ratios and centre of a zoom and the size of the zoom's box.
struct TransformParameters {
    double rotationAngle = 0;
    // Added to the handle's direction so that where the handle starts means no turn: pi when
    // the handle starts left of the centre.
    double rotationOffset = 0;
    double zoomRatioX = 1;
    double zoomRatioY = 1;
    Point zoomCenter;
    Point zoomBoxSize;
};

// The hatching a closed shape gets: its pattern, the spacing, width and line type of its
// lines, and whether the shape's border is drawn as well.
struct HatchParameters {
    Hatch hatch = Hatch::Cancelled;
    int spacing = 0;
    PenWidth width = PenWidth::VeryThick;
    uint8_t lineType = PenType::Solid;
    bool border = false;
};
