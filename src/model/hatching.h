// What the shading and stripes dialogs choose: the stripe family, its spacing and line, and
// for a shaded polygon its border and paint.
#pragma once

#include "model/shape.h"

#include <cstdint>

// The stripes of a hatching. Spacing is in screen pixels at the magnification in use when
// the stripes are made: 4 close, 8 middle (stripes tool only), 12 wide.
struct StripeStyle {
    Hatch pattern = Hatch::Rising; // NoStripes .. Vertical; never Cancelled
    int spacing = 4;
    PenWidth width = PenWidth::VeryThin;
    uint8_t penType = PenType::Solid; // solid, dashed or dotted
    bool operator==(const StripeStyle&) const = default;
};

// The shading dialog's choice for a polygon: its stripes, whether the polygon itself is kept
// as a border, and the border's line and paint.
struct ShadingChoice {
    StripeStyle stripes;
    bool border = true;
    PenWidth borderWidth = PenWidth::Thin;
    uint8_t borderType = PenType::Solid; // Invisible when the dialog's "no border" is checked
    uint8_t paint = Paint::None;
    bool operator==(const ShadingChoice&) const = default;
};
