// A shape of a kind with the given points, black on white; thin, solid and unpainted
// unless told otherwise: the tests' way of writing a shape by its coordinates.
#pragma once

#include "model/shape.h"

#include <initializer_list>
#include <string>

inline Shape makeShape(ShapeKind kind, std::initializer_list<Point> points,
                       int width = PenWidth::Thin, int type = PenType::Solid,
                       int paint = Paint::None, const std::string& text = "") {
    Shape s;
    s.kind = kind;
    s.foreColorName = "Black";
    s.backColorName = "White";
    s.penWidth = static_cast<PenWidth>(width);
    s.penType = static_cast<uint8_t>(type);
    s.paint = static_cast<uint8_t>(paint);
    s.text = text;
    for (Point p : points)
        s.points[s.pointCount++] = p;
    return s;
}

inline Shape shapeWithPoints(ShapeKind kind, std::initializer_list<Point> points) {
    return makeShape(kind, points);
}
