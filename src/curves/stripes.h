// Hatching stripes computed from a polygon's edges or from an area of a drawing's raster, as
// segments in figure units that the caller stores as line shapes.
#pragma once

#include "curves/bit_raster.h"
#include "model/hatching.h"
#include "model/point.h"

#include <vector>

struct StripeSegment {
    Point from;
    Point to;
    bool operator==(const StripeSegment&) const = default;
};

// The stripes of pattern over the polygon whose vertexCount edges run from points[i] to
// points[i + 1] (the polygon layout repeats the first vertex after the last; with 100 vertices
// the last edge runs back to points[0]). The stripes are spacing screen pixels apart at
// unitsPerPixel figure units per pixel. NoStripes gives none.
std::vector<StripeSegment> polygonStripes(const ShapePoints& points, int vertexCount, Hatch pattern,
                                          int spacing, int unitsPerPixel);

enum class AreaStripesOutcome {
    Filled,           // the area around the seed is covered
    NoStripeNearSeed, // the seed lies on a line or too near one: nothing to cover
    OpenArea,         // the area reaches the raster's edge: not closed, nothing is made
};

struct AreaStripes {
    AreaStripesOutcome outcome = AreaStripesOutcome::NoStripeNearSeed;
    std::vector<StripeSegment> segments;
};

// The stripes of pattern (Rising, Falling, Horizontal or Vertical) over the area of raster's
// free pixels around seed (figure units). The raster is painted black where stripes go (also
// the part covered before an open area was found). Other patterns cover nothing.
AreaStripes areaStripes(BitRaster& raster, Point seed, Hatch pattern, int spacing,
                        int unitsPerPixel);

// What a stripe fill held at most, for measuring it.
struct AreaStripesLoad {
    size_t peakPending = 0; // pixels found on neighbouring stripes, waiting to be walked
};
AreaStripes areaStripes(BitRaster& raster, Point seed, Hatch pattern, int spacing,
                        int unitsPerPixel, AreaStripesLoad& load);
