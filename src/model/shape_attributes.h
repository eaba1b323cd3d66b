// The current attributes: what a new shape takes and what the frame's attribute boxes and
// colour swatches show. A selection of shapes that differ leaves a value empty (mixed).
#pragma once

#include "model/shape.h"

#include <cstdint>
#include <optional>
#include <string>

struct NamedColor {
    ScreenColor color = 0x000000;
    std::string name = "Black"; // "None" when the selected shapes differ
    bool operator==(const NamedColor&) const = default;
};

struct ShapeAttributes {
    std::optional<PenWidth> width = PenWidth::Thin;
    std::optional<uint8_t> lineType = PenType::Solid; // a pen style
    std::optional<uint8_t> paint = Paint::None;
    NamedColor foreground{0x000000, "Black"};
    NamedColor background{0xFFFFFF, "White"};
    bool operator==(const ShapeAttributes&) const = default;
};
