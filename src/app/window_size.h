// Where the main frame opens: a client area that suits the screen, centred on it and
// raised a little.
#pragma once

struct FramePlacement {
    int clientWidth = 0;
    int clientHeight = 0;
    int left = 0;
    int top = 0;
};

FramePlacement frameSizeRules(int screenWidth, int screenHeight);
