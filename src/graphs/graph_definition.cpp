/*
 * Moves the part of a function shape that the dialog edits (its first ten points, its text, and
 * its colours with their names) into a GraphDefinition value and back again.
 */
#include "graphs/graph_definition.h"

#include <algorithm>

GraphDefinition graphDefinitionOf(const Shape& graph) {
    GraphDefinition d;
    // Exactly ten points are copied, so the shape must hold at least that many.
    std::copy_n(graph.points.begin(), d.points.size(), d.points.begin());
    d.text = graph.text;
    d.colors = {graph.foreColor, graph.backColor, graph.foreColorName, graph.backColorName};
    return d;
}

void applyGraphDefinition(Shape& graph, const GraphDefinition& definition) {
    std::copy(definition.points.begin(), definition.points.end(), graph.points.begin());
    graph.text = definition.text;
    graph.foreColor = definition.colors.foreColor;
    graph.backColor = definition.colors.backColor;
    graph.foreColorName = definition.colors.foreColorName;
    graph.backColorName = definition.colors.backColorName;
}
