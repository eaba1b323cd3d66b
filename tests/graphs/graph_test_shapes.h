// Function shapes for the graph tests: a frame, an origin and unit lengths in figure units.
#pragma once

#include "model/shape.h"

#include <string>

// The defaults give a 2000-unit square frame with the origin at its centre and 200 figure units
// per graph unit, so the frame covers graph -5 to 5 on both axes.
struct GraphLayout {
    Point topLeft{0, 0};
    Point bottomRight{2000, 2000};
    Point origin{1000, 1000};
    int xUnit = 200;
    int yUnit = 200;
};

// Points 0 and 1 hold the frame, 2 the origin, 3 and 4 one unit along each axis, 5 and 6 the
// domain (the frame by default), 7 the step and line code, 8 the graph type in y.
inline Shape makeGraph(int type, const std::string& str, const GraphLayout& l = {},
                       int lineCode = 2, int step = 0) {
    Shape s;
    s.kind = ShapeKind::Function;
    s.pointCount = 9;
    s.penWidth = PenWidth::Thin;
    s.penType = PenType::Solid;
    s.paint = Paint::None;
    s.foreColorName = "Black";
    s.backColorName = "White";
    s.points[0] = l.topLeft;
    s.points[1] = l.bottomRight;
    s.points[2] = l.origin;
    s.points[3] = {l.origin.x + l.xUnit, l.origin.y};
    // The y unit point lies above the origin because figure y grows downward.
    s.points[4] = {l.origin.x, l.origin.y - l.yUnit};
    s.points[5] = l.topLeft;
    s.points[6] = l.bottomRight;
    s.points[7] = {step, lineCode};
    s.points[8] = {0, type};
    s.text = str;
    return s;
}
