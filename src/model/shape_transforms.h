// Scaling, mirroring and rotation of shapes about a centre, kind by kind, with the
// conversions a kind needs when the transform cannot be held in it.
#pragma once

#include "model/figure.h"
#include "model/polyline_conversion.h"

#include <optional>

// Scales every entry of set and every member of its chain about center by rx and ry
// (negative factors mirror). On uneven scaling (|rx| != |ry|) a circle first becomes an
// ellipse and a regular polygon a polygon. Points round halves to even; a mirrored arc
// swaps its start and end, a mirrored string its alignment; a function graph's frame is
// put in order again. Extents of the changed entries are recomputed. The shapes are
// taken as they are: a step that must start from the originals restores them first
// (ShapeBackup::restore). A factor that is not a finite number changes nothing.
void scaleShapes(Figure& figure, const ShapeSet& set, Point center, double rx, double ry);

// Turns every entry of set and every member of its chain about center by angle
// (radians, counterclockwise on paper). When angle is not 0, kinds that cannot be turned
// are converted first: a function graph into the polylines graphPaths gives for it
// (graphPolylinePaths of graphs/graph_paths.h, bound to WINDVIPRO, in the editor; it
// stays a function when there are none), a rectangle into a 5-point polygon, an ellipse
// into a spline. Extents of the changed entries are recomputed. As scaleShapes, the
// shapes are taken as they are. An angle that is not a finite number changes nothing.
void rotateShapes(Figure& figure, const ShapeSet& set, Point center, double angle,
                  const GraphPaths& graphPaths);

// The conversions, one record each (its chain is not walked).
// A circle becomes the ellipse through the same points: corner = centre + (r, r).
void circleToEllipse(Shape& circle);
// A regular polygon becomes a closed polygon of its n vertices and the first again.
void regularPolygonToPolygon(Shape& polygon);
// A rectangle becomes the polygon of its four corners and the first again.
void rectangleToPolygon(Shape& rectangle);
// An ellipse (or an arc of one) becomes a spline through points of its outline: 40
// steps from the end direction round to the start, then the start itself.
void ellipseToSpline(Shape& ellipse);

// The handle's direction from center as seen on paper plus offset (0 or pi), in [0, 2*pi).
double handleAngle(Point center, Point handle, double offset);

// The factors of one interactive zoom step: the handle's offset from center divided by
// the reference box's size. With keepAspect both take the larger; when only one size is
// non-zero, both take its factor. None when both sizes are 0: such a box gives no factor,
// and the zoom does not start (zoomBoxUsable).
struct ZoomRatios {
    double x = 1;
    double y = 1;
};
std::optional<ZoomRatios> zoomRatios(Point center, Point handle, Point boxSize, bool keepAspect);
// Whether a zoom with this reference box size can run: false when both sizes are 0.
bool zoomBoxUsable(Point boxSize);
