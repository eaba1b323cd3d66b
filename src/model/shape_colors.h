// The colours chosen in the colour dialog put on the selection or on the shape being drawn:
// a colour and its TeX name always travel together.
#pragma once

#include "model/figure.h"
#include "model/shape_attributes.h"

// Every selected entry and every shape chained to it take both colours and names, except a
// shape whose two colours already are these: it keeps its names. True when a shape changed.
bool applyColorsToSelection(Figure& figure, const NamedColor& foreground,
                            const NamedColor& background);

// The shape and the shapes chained to it take both colours and names.
void applyColorsToChain(Shape& first, const NamedColor& foreground, const NamedColor& background);
