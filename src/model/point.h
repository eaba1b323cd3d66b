// Figure coordinates: integer units, X to the right, Y downwards.
// One unit is 1/1000 inch times the grid factor; one grid is 200 units.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr int PointsPerShape = 100;

// The fixed point list of a shape record (indices 0..99).
using ShapePoints = std::array<Point, PointsPerShape>;
// A growable point run: flattened curves and paths.
using PointList = std::vector<Point>;

// A coordinate kept within the 32-bit range: extreme documents must not wrap around.
inline int32_t saturate(int64_t v) {
    return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : v));
}
// p moved by (dx, dy), saturating.
inline Point moved(Point p, int64_t dx, int64_t dy) {
    return {saturate(p.x + dx), saturate(p.y + dy)};
}

inline Point makePoint(int32_t i, int32_t j) {
    return {i, j};
}
// The transposed point, for graphs laid out as x = f(y).
inline Point transposedPoint(int32_t i, int32_t j) {
    return {j, i};
}
