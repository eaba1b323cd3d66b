// What the function dialog edits of a function shape (ShapeKind::Function), as a value:
// the points that hold its frame, units, domain, step, line code, π flags, type and axes
// box, its text and colours.
#pragma once

#include "graphs/function_shape.h"
#include "model/shape.h"

#include <array>
#include <string>

// points[0..8] as function_shape.h reads them, and points[9] with the axes box.
inline constexpr int GraphDefinitionPoints = FunctionPointCount + 1;

struct GraphDefinition {
    std::array<Point, GraphDefinitionPoints> points{};
    std::string text;  // text: the definition, empty for a graph not defined yet
    AxisColors colors; // the shape's foreground and background colours and their names
    friend bool operator==(const GraphDefinition&, const GraphDefinition&) = default;
};

GraphDefinition graphDefinitionOf(const Shape& graph);
// Writes definition into graph; its kind, point count, line attributes, extents and chain stay.
void applyGraphDefinition(Shape& graph, const GraphDefinition& definition);
