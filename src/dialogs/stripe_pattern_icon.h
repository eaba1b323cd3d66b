// The pictures on the pattern buttons of the hatching dialogs: a small square crossed by the
// pattern's stripes, so the direction is seen before the stripes are made.
#pragma once

#include "model/shape.h"

#include <QIcon>

// Empty for Hatch::Cancelled and Hatch::NoStripes, which have no stripes to show.
QIcon stripePatternIcon(Hatch pattern);

// The edge of the square, in device-independent pixels.
inline constexpr int StripePatternIconSize = 24;
