// A shape of a kind with the given points, black on white, thin and unpainted: the tests'
// way of writing a shape by its coordinates.
#pragma once

#include "model/shape.h"

#include <initializer_list>

inline Shape shapeWithPoints(ShapeKind kind, std::initializer_list<Point> points) {
    Shape s;
    s.kind = kind;
    s.foreColorName = "Black";
    s.backColorName = "White";
    s.penWidth = PenWidth::Thin;
    s.paint = Paint::None;
    for (Point p : points)
        s.points[s.pointCount++] = p;
    return s;
}
