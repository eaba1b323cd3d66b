// Scroll rules of a drawing window.
#include "window/scrolling.h"

#include <algorithm>

int scrollPositionToShow(int coordinate, int unitsPerPixel, int position, int extent) {
    // The visible range is compared in figure units, in 64 bits so the product with unitsPerPixel
    // does not overflow.
    const long long low = static_cast<long long>(position) * unitsPerPixel;
    const long long high = static_cast<long long>(position + extent) * unitsPerPixel;
    if (coordinate >= low && coordinate <= high) return position;
    // Example: coordinate 5000 at 10 units per pixel, with position 0 and extent 400, lies past
    // 4000. The result is (500 - 120) / 20 * 20 = 380.
    return std::max((coordinate / unitsPerPixel - ScrollIntoViewMargin) / ScrollGrain * ScrollGrain,
                    0);
}

int scrollPositionAwayFromEdge(int px, int position, int extent) {
    if (px < position || px > position + extent) return position;
    // Scrolls in steps of CursorEdgeMargin only, so the cursor can stay near the edge after one
    // step.
    if (px - position > extent - CursorEdgeMargin) return position + CursorEdgeMargin;
    if (px - position < CursorEdgeMargin) return std::max(position - CursorEdgeMargin, 0);
    return position;
}
