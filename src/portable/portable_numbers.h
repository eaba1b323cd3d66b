// Numbers of the portable outputs: the picture's coordinates and lengths, written the
// same way whatever the locale.
#pragma once

#include "portable/portable_picture.h"

#include <string>

// At most six decimals, no trailing zeros, no "-0".
std::string decimal(double value);

// "(x,y)": a tpic point in multiples of \unitlength, Y upwards.
std::string picturePoint(const PortablePicture& picture, TpicPoint p);

// A tpic length in multiples of \unitlength.
std::string pictureLength(const PortablePicture& picture, double tpicLength);

// A tpic length as a TeX dimension in inches: "0.008in".
std::string inches(double tpicLength);

// The xcolor expression of a drawing's fill: its colour (or the current colour ".")
// mixed with white by its shade.
std::string fillColor(const Drawing& drawing);
