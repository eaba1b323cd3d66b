// Removing the points that add nothing to a path: middle points on the line of their
// neighbours and the one-unit jogs that rounding leaves in sampled curves.
#pragma once

#include "model/point.h"

#include <cstddef>
#include <span>
#include <vector>

// Whether a, b and c lie on one line, in exact integer arithmetic.
bool collinear(Point a, Point b, Point c);

// Drops every middle point that lies on the line from the last kept point to its
// successor; the first and the last point stay. The kept points move to the front
// in their order; returns how many there are.
size_t removeCollinearPoints(std::span<Point> points);
void removeCollinearPoints(PointList& points);
// The positions of the points removeCollinearPoints keeps: for points that are tested
// in one form (whole units, say) and used in another.
std::vector<size_t> keptPointPositions(std::span<const Point> points);

// Appends p to a path being gathered. From the fifth point on, a point on the line of
// the last two stored points replaces the last one: a straight run keeps its ends.
void addPathPoint(PointList& path, Point p);

// removeCollinearPoints, then the one-unit diagonal jogs between two equal steps
// (a, a+v, a+v+(±1,±1), a+2v+(±1,±1)) are cut out.
void simplifyPath(PointList& path);
