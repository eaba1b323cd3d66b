// The runs of a sampled function graph as paths: what the document writes as tpic paths
// and what the conversion into polylines turns into shapes, gathered the same way.
#pragma once

#include "graphs/graph_sampler.h"
#include "model/point.h"

#include <functional>
#include <vector>

// With WINDVIPRO on, parametric and polar paths are cut into pieces of at most this
// many points plus one: the driver's path buffer is small.
inline constexpr int WinDviProLimit = 100;

// How one path of a graph is drawn: straight or as a spline with its pen type, or as a
// graph path by its line code (the out-of-domain spline parts of y = f(x) and x = f(y)).
struct GraphPathStyle {
    int penType = PenType::Solid;
    DocumentOutput output = DocumentOutput::Straight;
    int lineCode = 0;
};

// A figure-unit point of the graph in the units of its paths; output is how its path
// will be drawn.
using GraphPointPlacement = std::function<Point(GraphPoint, DocumentOutput output)>;
// Takes one finished path; it may move the points away.
using GraphPathSink = std::function<void(PointList& path, const GraphPathStyle& style)>;

// Gathers the points of every run with addPathPoint and hands on each finished path:
// y = f(x) and x = f(y) runs thinned by whole-unit collinearity, the left out-of-domain
// part from the domain outwards; parametric and polar runs in WinDviPro pieces when
// windvipro is on and through a spline when their line code asks for one; implicit
// runs as traced.
void walkGraphPaths(const DocumentGraph& graph, bool windvipro, const GraphPointPlacement& place,
                    const GraphPathSink& finish);

// The paths a function shape becomes when converted into polylines, in whole figure
// units and simplified; windvipro cuts them as a document would. Nothing for another
// kind or an empty definition.
std::vector<PointList> graphPolylinePaths(const Shape& shape, bool windvipro);
