// Where the main frame opens: where it was when the program last ended, while a screen
// still holds that place; otherwise a client area that suits the screen, centred on it
// and raised a little.
#pragma once

#include "settings/settings.h"

#include <vector>

struct FramePlacement {
    int clientWidth = 0;
    int clientHeight = 0;
    int left = 0;
    int top = 0;
};

FramePlacement frameSizeRules(int screenWidth, int screenHeight);

// A screen's area on the desktop, in pixels.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The top edge of the kept client area, where the title bar sits, lies on one of the
// screens along at least MinimumVisibleEdge pixels (all of it for a narrower frame), so
// that the frame can still be seen and dragged.
inline constexpr int MinimumVisibleEdge = 100;
bool screenHoldsPlace(const FramePlace& place, const std::vector<ScreenArea>& screens);
