// Shapes derived from shapes already in a figure: dots at the midpoint or trisection points
// of a line's first segment, flat arcs over or under it, the polyline copy or replacement of
// a curve, and the points where one shape crosses the others.
#pragma once

#include "model/figure.h"
#include "model/polyline_conversion.h"

#include <optional>

enum class SegmentOp { Midpoint, Trisection, ArcOver, ArcUnder };

// Boxes, circles, ellipses, function graphs and splines: the kinds polylinePaths converts.
bool convertibleKind(ShapeKind kind);
// Lines, arrows, arrow heads and old lines: their points are read in pairs, one segment each.
bool segmentKind(ShapeKind kind);

// The polylines shape i and its chain become, taken out of the figure again: the figure, its
// selection and selection area are left as they were. Empty for other kinds or when the
// conversion gives nothing.
OwnedChain polylineCopy(Figure& figure, int i, const GraphPaths& graphPaths);

// Shape i replaced in its place by the pack of its polylines; the selection and selection
// area are put back. False (nothing changes) for other kinds or when nothing was converted.
bool convertToPolylinesInPlace(Figure& figure, int i, const GraphPaths& graphPaths);

// A dot shape for the midpoint (one point) or the two trisection points (the one nearer the
// segment's end first) of the segment a-b; coordinates truncated toward zero. `style` gives
// its pen width and colours; the rest is solid, unpainted and without text.
Shape segmentDots(Point a, Point b, bool trisection, const Shape& style);

// Appends a flat half ellipse over (or under) the segment a-b as a polyline chain from its left
// end A (the upper one of a vertical segment) to the point 2*rx from A towards the other end,
// bulging by ry = min(0.3 * h, 180) (h half the length) to the left of A->B on screen (over)
// or to the right (under). It becomes the last entry and the only selection, with its area.
// False, and nothing changes, when a and b coincide or it cannot be stored. `style` as for
// segmentDots.
bool appendSegmentArc(Figure& figure, Point a, Point b, bool over, const Shape& style,
                      const GraphPaths& graphPaths);

// Where segment p1-p2 meets segment q1-q2; segments lying within 8 units of each other's line
// give the middle of their common part.
std::optional<Point> segmentCrossing(Point p1, Point p2, Point q1, Point q2);

// The most crossing points kept: the mouse snap puts its grid point in the slot after them.
inline constexpr int CrossingPointLimit = 99;

// The points where shape `current` (its polylines for a curve) crosses the other lines,
// arrows and curves of the figure, in list order, at most CrossingPointLimit. The figure is
// left as it was.
int crossingPoints(Figure& figure, int current, const GraphPaths& graphPaths, ShapePoints& points);
