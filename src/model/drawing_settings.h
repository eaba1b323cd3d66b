// The drawing settings shared by every window, with their start values.
// One value lives in the main frame and is passed by reference to what needs it.
#pragma once

#include "model/shape.h"

struct DrawingSettings {
    // Line widths in 1/1000 inch.
    int VeryThin = 4;
    int Thin = 8;
    int Thick = 13;
    int VeryThick = 20;
    double DashLength = 0.07; // inch
    double DotGap = 0.045;    // inch
    double DarkGray = 1.0;    // gray level of paint 0: 0 none .. 1 black
    double LightGray = 0.3;   // gray level of paint 1
    int GRIDLENGTH = 0;       // 0 = 0.2 inch, 1 = 5 mm, 2 = 1 cm
    int UNITLENGTH = 0;       // picture unit: 0 = 0.1in, 1 = 1pt, 2 = 1cm
    int Magnification = 1;    // of new windows: 1, 2, 5 or 10
    int Language = 1;         // 0 English, 1 Japanese
    bool COLORFLG = false;
    int StrAlign = 6;
    int ANGLELARGE = 200;
    int ANGLEMIDDLE = 150;
    int ANGLESMALL = 100;
    TColor CursorColor = 0x008000; // green
    TColor SelectColor = 0x0000FF; // red
    TColor MoveColor = 0xFF0000;   // blue
    TColor CopyColor = 0xFFFF00;   // aqua

    // The width setting of a TPenWidth, in 1/1000 inch.
    int widthOf(TPenWidth w) const {
        switch (w) {
        case pwFUTO: return VeryThick;
        case pwCHUU: return Thick;
        case pwHOSO: return Thin;
        default: return VeryThin;
        }
    }
};

// Figure units per screen pixel at a display magnification (1, 2, 5, 10).
inline int SeidoOf(int magnification) { return 10 / magnification; }
