// Function shapes for the graph tests: a frame, an origin and unit lengths in figure units.
#pragma once

#include "model/shape.h"

#include <string>

struct GraphLayout {
    TPoint topLeft{0, 0};
    TPoint bottomRight{2000, 2000};
    TPoint origin{1000, 1000};
    int xUnit = 200;
    int yUnit = 200;
};

inline TTShape makeGraph(int type, const std::string& str, const GraphLayout& l = {},
                         int lineCode = 2, int step = 0) {
    TTShape s;
    s.Kind = dtFunc;
    s.PtCount = 9;
    s.PenWidth = pwHOSO;
    s.PenType = psSolid;
    s.Paint = NoPaint;
    s.Fcolorname = "Black";
    s.Bcolorname = "White";
    s.Pts[0] = l.topLeft;
    s.Pts[1] = l.bottomRight;
    s.Pts[2] = l.origin;
    s.Pts[3] = {l.origin.X + l.xUnit, l.origin.Y};
    s.Pts[4] = {l.origin.X, l.origin.Y - l.yUnit};
    s.Pts[5] = l.topLeft;
    s.Pts[6] = l.bottomRight;
    s.Pts[7] = {step, lineCode};
    s.Pts[8] = {0, type};
    s.Str = str;
    return s;
}
