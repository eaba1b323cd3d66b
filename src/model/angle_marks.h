// Right-angle and angle marks: the two segments of a figure nearest to a point, the corner
// where their lines meet, and the mark built there into the shape being drawn.
#pragma once

#include "model/point.h"
#include "model/shape.h"

#include <vector>

class Figure;

struct Segment {
    Point from;
    Point to;
};

// The segments a mark may be put against, from one shape (a head, never a pack member).
std::vector<Segment> markSegments(const Shape& shape);

// Distance from c to the segment from p to q; 10001 for a segment of no length.
double segmentDistance(Point p, Point q, Point c);

// Fills mark with a right-angle mark (a 3-point polyline) of arm length mark.points[4].x at
// the corner nearest to cursor. When no mark can be built, mark.pointCount is left at 0.
void buildRightAngleMark(Shape& mark, const Figure& figure, Point cursor);

// Fills mark with an angle mark (a circle arc of radius mark.points[4].x) about the corner
// nearest to cursor, or leaves mark.pointCount at 0.
void buildAngleMark(Shape& mark, const Figure& figure, Point cursor);
