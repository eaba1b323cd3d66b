// Border polygons and stripe line shapes of the hatching tools.
#include "editing/stripe_shapes.h"

#include <new>

// Returns a copy of the polygon as a plain polygon without a chain, carrying the line and paint
// chosen in the dialog.
Shape shadingBorder(const Shape& polygon, const ShadingChoice& choice) {
    Shape border;
    copyShape(border, polygon);
    border.kind = ShapeKind::Polygon;
    border.next = nullptr;
    border.penWidth = choice.borderWidth;
    border.penType = choice.borderType;
    border.paint = choice.paint;
    return border;
}

// Packs each segment as a start and end point pair into line shapes that are chained together;
// when there are no segments the chain comes back empty.
OwnedChain stripeLines(const std::vector<StripeSegment>& segments, const StripeStyle& style,
                       const ShapeAttributes& colours, const ExtentsContext& extents) {
    OwnedChain head;
    Shape* last = nullptr;
    for (const StripeSegment& segment : segments) {
        // A new member starts once the last one holds more than StripePointsPerShape points, so a
        // member ends with one or two points beyond that limit.
        if (last == nullptr || last->pointCount > StripePointsPerShape) {
            Shape* member = nullptr;
            try {
                member = new Shape;
            } catch (const std::bad_alloc&) {
                // When memory runs out, the chain built so far is returned and the remaining
                // segments are dropped.
                break; // the stripes made so far stay
            }
            member->kind = ShapeKind::Line;
            member->penWidth = style.width;
            member->penType = style.penType;
            member->paint = Paint::None;
            member->foreColor = colours.foreground.color;
            member->foreColorName = colours.foreground.name;
            member->backColor = colours.background.color;
            member->backColorName = colours.background.name;
            if (last == nullptr)
                head.reset(member);
            else
                last->next = member;
            last = member;
        }
        last->points[last->pointCount++] = segment.from;
        last->points[last->pointCount++] = segment.to;
    }
    // The extents are computed only after every point has been placed.
    for (Shape* s = head.get(); s != nullptr; s = s->next)
        shapeExtents(*s, extents);
    return head;
}
