// The shapes a hatching leaves in the figure: the border polygon of a shaded polygon and the
// stripes as line shapes, chained into a pack when one line shape cannot hold them.
#pragma once

#include "curves/stripes.h"
#include "model/extents.h"
#include "model/hatching.h"
#include "model/polyline_conversion.h"
#include "model/shape_attributes.h"

#include <vector>

// A line shape takes segments while it holds at most this many points; past it the next
// segment starts a new line shape chained behind (50 segments a shape).
inline constexpr int StripePointsPerShape = 98;

// The polygon kept as the border of its shading: the vertices of polygon (the closing copy of
// the first vertex included) with the choice's line and paint, alone (no chain).
Shape shadingBorder(const Shape& polygon, const ShadingChoice& choice);

// The segments as line shapes in the stripes' pen, unpainted, without text, in the current
// colours, each member extents computed. Empty when there is no segment.
OwnedChain stripeLines(const std::vector<StripeSegment>& segments, const StripeStyle& style,
                       const ShapeAttributes& colours, const ExtentsContext& extents);
