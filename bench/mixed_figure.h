// A figure of n mixed shapes of every common kind, widths, line types and paints, spread
// over span (figure units), with text measured at a fixed width: the benchmarks' input.
#pragma once

#include "model/figure.h"

#include <string>

inline void fillMixed(Figure& figure, int n, Point span) {
    static const ShapeKind kinds[] = {ShapeKind::Line,    ShapeKind::Rectangle, ShapeKind::Circle,
                                      ShapeKind::Ellipse, ShapeKind::Arrow,     ShapeKind::Text,
                                      ShapeKind::Spline,  ShapeKind::Polygon,   ShapeKind::Dot,
                                      ShapeKind::Polyline};
    figure.extents = {10, [](const std::string& s) {
                          return TextSize{static_cast<int>(s.size()) * 6, 12};
                      }};
    for (int i = 0; i < n; ++i) {
        Shape s;
        s.kind = kinds[i % 10];
        s.foreColorName = "Black";
        s.backColorName = "White";
        s.penWidth = static_cast<PenWidth>(i % 4);
        s.penType = static_cast<uint8_t>(i % 3); // solid, dashed, dotted
        s.paint = static_cast<uint8_t>(i % 4);
        const int x = (i * 37) % span.x, y = (i * 91) % span.y;
        s.pointCount = 4;
        s.points[0] = {x, y};
        s.points[1] = {x + 400, y + 200};
        s.points[2] = s.kind == ShapeKind::Text ? Point{2, 0} : Point{x + 100, y + 300};
        s.points[3] = s.kind == ShapeKind::Text ? Point{0, 0} : Point{x, y + 150};
        for (int k = 4; k < PointsPerShape; ++k)
            s.points[k] = s.points[s.kind == ShapeKind::Polygon ? 0 : 3];
        if (s.kind == ShapeKind::Text) s.text = "label " + std::to_string(i);
        figure.insertCopy(figure.shapeCount + 1, s);
    }
}
