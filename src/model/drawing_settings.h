// The drawing settings shared by every window, with their start values.
// One value lives in the main frame and is passed by reference to what needs it.
#pragma once

#include "model/shape.h"

struct DrawingSettings {
    // Line widths in 1/1000 inch.
    int veryThin = 4;
    int thin = 8;
    int thick = 13;
    int veryThick = 20;
    double dashLength = 0.07; // inch
    double dotGap = 0.045;    // inch
    double darkGray = 1.0;    // gray level of paint 0: 0 none .. 1 black
    double lightGray = 0.3;   // gray level of paint 1
    int gridLength = 0;       // 0 = 0.2 inch, 1 = 5 mm, 2 = 1 cm
    int unitLength = 0;       // picture unit: 0 = 0.1in, 1 = 1pt, 2 = 1cm
    int magnification = 1;    // of new windows: 1, 2, 5 or 10
    int language = 1;         // 0 English, 1 Japanese
    bool colorOutput = false;
    int textAlignment = 6;
    int markSizeLarge = 200;
    int markSizeMiddle = 150;
    int markSizeSmall = 100;
    ScreenColor cursorColor = 0x008000; // green
    ScreenColor selectColor = 0x0000FF; // red
    ScreenColor moveColor = 0xFF0000;   // blue
    ScreenColor copyColor = 0xFFFF00;   // aqua

    // The width setting of a PenWidth, in 1/1000 inch.
    int widthOf(PenWidth w) const {
        switch (w) {
        case PenWidth::VeryThick:
            return veryThick;
        case PenWidth::Thick:
            return thick;
        case PenWidth::Thin:
            return thin;
        default:
            return veryThin;
        }
    }
};

// Figure units per screen pixel at a display magnification (1, 2, 5, 10).
inline int unitsPerPixelAt(int magnification) {
    return 10 / magnification;
}
