#include "graphs/graph_definition.h"

#include <algorithm>

GraphDefinition graphDefinitionOf(const TTShape& graph) {
    GraphDefinition d;
    std::copy_n(graph.Pts.begin(), d.points.size(), d.points.begin());
    d.text = graph.Str;
    d.colors = {graph.Fcolor, graph.Bcolor, graph.Fcolorname, graph.Bcolorname};
    return d;
}

void applyGraphDefinition(TTShape& graph, const GraphDefinition& definition) {
    std::copy(definition.points.begin(), definition.points.end(), graph.Pts.begin());
    graph.Str = definition.text;
    graph.Fcolor = definition.colors.Fcolor;
    graph.Bcolor = definition.colors.Bcolor;
    graph.Fcolorname = definition.colors.Fcolorname;
    graph.Bcolorname = definition.colors.Bcolorname;
}
