// Chosen colours on the selection or on the shape being drawn.
#include "model/shape_colors.h"

#include <algorithm>

namespace {

void takeColors(Shape& s, const NamedColor& foreground, const NamedColor& background) {
    s.foreColor = foreground.color;
    s.foreColorName = foreground.name;
    s.backColor = background.color;
    s.backColorName = background.name;
}

} // namespace

bool applyColorsToSelection(Figure& figure, const NamedColor& foreground,
                            const NamedColor& background) {
    bool changed = false;
    for (int j = 1; j <= std::min(figure.shapeCount, ShapeSet::Limit); ++j) {
        if (!figure.selection.contains(j)) continue;
        for (Shape* s = figure.shapeAt(j); s != nullptr; s = s->next) {
            // Another name for the same colours (a user colour equal to a named one) stays.
            if (s->foreColor == foreground.color && s->backColor == background.color) continue;
            takeColors(*s, foreground, background);
            changed = true;
        }
    }
    return changed;
}

void applyColorsToChain(Shape& first, const NamedColor& foreground, const NamedColor& background) {
    for (Shape* s = &first; s != nullptr; s = s->next)
        takeColors(*s, foreground, background);
}
