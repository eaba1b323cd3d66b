// Figures of n random polylines from one seed, as a figure of this program and as the same
// lines in an xfig file (FIG 3.2), so that a converter of either kind gets the same work.
#pragma once

#include "model/figure.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

// The polylines of a seed: each of 4 to 9 points within a square of 10000 figure units (ten
// inches on the default grid, where a figure unit is a thousandth of an inch).
struct RandomPolylines {
    explicit RandomPolylines(uint32_t seed) : rng(seed) {}
    // The next polyline's points.
    std::vector<Point> next() {
        std::vector<Point> points(4 + rng() % 6);
        Point p{static_cast<int32_t>(rng() % 10000), static_cast<int32_t>(rng() % 10000)};
        for (Point& q : points) {
            q = p;
            p.x = std::clamp<int32_t>(p.x + static_cast<int32_t>(rng() % 3001) - 1500, 0, 10000);
            p.y = std::clamp<int32_t>(p.y + static_cast<int32_t>(rng() % 3001) - 1500, 0, 10000);
        }
        return points;
    }
    std::mt19937 rng;
};

// penTypes cycles through the line types of the polylines: {0} solid only, {1, 2} dashed
// and dotted in turn.
inline void fillPolylines(Figure& figure, int n, uint32_t seed,
                          std::initializer_list<int> penTypes) {
    figure.extents = {10, [](const std::string& s) {
                          return TextSize{static_cast<int>(s.size()) * 6, 12};
                      }};
    RandomPolylines lines(seed);
    const std::vector<int> types(penTypes);
    for (int i = 0; i < n; ++i) {
        Shape s;
        s.kind = ShapeKind::Polyline;
        s.foreColorName = "Black";
        s.backColorName = "White";
        s.penWidth = PenWidth::Thin;
        s.penType = static_cast<uint8_t>(types[static_cast<size_t>(i) % types.size()]);
        s.paint = Paint::None;
        const std::vector<Point> points = lines.next();
        for (const Point& p : points)
            s.points[s.pointCount++] = p;
        for (int k = s.pointCount; k < PointsPerShape; ++k)
            s.points[k] = points.back();
        figure.insertCopy(figure.shapeCount + 1, s);
    }
}

// The same n polylines, solid, as an xfig file: 1200 xfig units an inch against 1000 figure
// units, lines one xfig unit (1/80 inch) wide.
inline std::string polylinesAsFig(int n, uint32_t seed) {
    std::string fig = "#FIG 3.2\nLandscape\nCenter\nInches\nLetter\n100.00\nSingle\n-2\n1200 2\n";
    RandomPolylines lines(seed);
    for (int i = 0; i < n; ++i) {
        const std::vector<Point> points = lines.next();
        fig += "2 1 0 1 0 7 50 -1 -1 0.000 0 0 -1 0 0 " + std::to_string(points.size()) + "\n\t";
        for (const Point& p : points)
            fig += " " + std::to_string(p.x * 6 / 5) + " " + std::to_string(p.y * 6 / 5);
        fig += "\n";
    }
    return fig;
}
