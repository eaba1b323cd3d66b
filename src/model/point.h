// Figure coordinates: integer units, X to the right, Y downwards.
// One unit is 1/1000 inch times the grid factor; one grid is 200 units.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

inline constexpr int PointsPerShape = 100;

// The fixed point list of a shape record (indices 0..99).
using TPtList = std::array<TPoint, PointsPerShape>;
// A growable point run: flattened curves and paths.
using TPArray = std::vector<TPoint>;

// A coordinate kept within the 32-bit range: extreme documents must not wrap around.
inline int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : v));
}
// p moved by (dx, dy), saturating.
inline TPoint Moved(TPoint p, int64_t dx, int64_t dy) {
    return {Saturate(p.X + dx), Saturate(p.Y + dy)};
}

inline TPoint mkp(int32_t i, int32_t j) { return {i, j}; }
// The transposed point, for graphs laid out as x = f(y).
inline TPoint mkpx(int32_t i, int32_t j) { return {j, i}; }
