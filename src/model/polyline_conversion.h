// Conversion of boxes, circles, ellipses, splines and function graphs into polylines:
// what the "convert to polylines" command and the arcs over segments are made of.
#pragma once

#include "model/figure.h"

#include <functional>
#include <memory>
#include <vector>

// Converted curves become polylines of at most this many points each.
inline constexpr int ConvertedPieceLimit = 96;

// The paths of a function graph in figure units, each simplified. The model cannot
// sample graphs: callers pass graphPolylinePaths (graphs/graph_paths.h).
using GraphPaths = std::function<std::vector<PointList>(const Shape&)>;

// The paths, in figure units, that one shape becomes: one for a box, a circle, an ellipse
// or a spline (its fill is not converted), graphPaths' for a function graph, none for
// other kinds or a graph without graphPaths. Paths of fewer than two points (a flat
// ellipse, say) are left out.
std::vector<PointList> polylinePaths(const Shape& shape, const GraphPaths& graphPaths);

// A chain of shapes owned as a whole: freeing the head frees every member behind it.
struct ChainDisposer {
    void operator()(Shape* head) const { disposeChain(head); }
};
using OwnedChain = std::unique_ptr<Shape, ChainDisposer>;

// The polylines one shape alone becomes (its chain is not walked): its polylinePaths,
// each a chain of pieces of at most ConvertedPieceLimit points, each piece starting where
// the one before ended, all pieces of all paths chained in one chain. The pieces keep the
// shape's pen and paint and take colourSource's colours (the head of the shape's pack).
// Extents are computed with context. Empty when the shape gives no path.
OwnedChain convertedPolylineChain(const Shape& shape, const Shape& colourSource,
                                  const GraphPaths& graphPaths, const ExtentsContext& context);

// Appends the polylines of entry n and every member of its chain: each path becomes a new entry, a
// chain of pieces of at most ConvertedPieceLimit points, each starting where the one before ended.
// They keep their member's pen and paint and take the colours of entry n's first shape. The new
// entries numbered up to ShapeSet::Limit are then packed into one, which becomes the selection
// (packShapes). Entry n stays. Returns whether anything was appended; nothing is for n out of
// range.
bool appendConvertedPolylines(Figure& figure, int n, const GraphPaths& graphPaths = {});
