// The frame's size rules by screen size, and whether a kept place is still on a screen.
#include "app/window_size.h"

#include <algorithm>

FramePlacement frameSizeRules(int W, int H) {
    FramePlacement p;
    p.clientWidth = W >= 1101 ? 900 : (W >= 801 ? 760 : W - 30);
    p.clientHeight = H >= 801 ? 650 : (H >= 561 ? 500 : H - 70);
    p.left = (W - p.clientWidth) / 2;
    p.top = (H - p.clientHeight) / 2 - 30; // leaves room for the title bar
    return p;
}

bool screenHoldsPlace(const FramePlace& place, const std::vector<ScreenArea>& screens) {
    if (!place.kept()) return false;
    const int needed = std::min(place.width, MinimumVisibleEdge);
    return std::any_of(screens.begin(), screens.end(), [&](const ScreenArea& s) {
        if (place.top < s.top || place.top >= s.top + s.height) return false;
        const int from = std::max(place.left, s.left);
        const int to = std::min(place.left + place.width, s.left + s.width);
        return to - from >= needed;
    });
}
