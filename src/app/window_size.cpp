// The frame's size rules by screen size.
#include "app/window_size.h"

FramePlacement frameSizeRules(int W, int H) {
    FramePlacement p;
    p.clientWidth = W >= 1101 ? 900 : (W >= 801 ? 760 : W - 30);
    p.clientHeight = H >= 801 ? 650 : (H >= 561 ? 500 : H - 70);
    p.left = (W - p.clientWidth) / 2;
    p.top = (H - p.clientHeight) / 2 - 30; // leaves room for the title bar
    return p;
}
