// An unchangeable copy of a window's figure (its entries and its deleted shapes), cheap to
// keep many of: an entry's chain is copied once and shared by every snapshot that holds it
// unchanged. The undo history keeps these; the recovery writer writes them on another thread.
#pragma once

#include "model/figure.h"

#include <memory>
#include <vector>

// An entry and the shapes chained behind it, in chain order, their next links empty.
struct ShapeChain {
    std::vector<Shape> records;
};
using SharedChain = std::shared_ptr<const ShapeChain>;

struct FigureSnapshot {
    std::vector<SharedChain> entries; // the shape list, entry 1 first
    std::vector<SharedChain> deleted; // the deleted shapes, oldest first
};

// The figure as it is now. Chains equal to one of previous (when given) are shared with it.
FigureSnapshot takeSnapshot(const Figure& figure, const FigureSnapshot* previous = nullptr);
// Whether the figure's lists hold exactly what the snapshot holds: every field a document
// keeps, the points up to each record's point count; the slots after them (scratch of the
// window) and the extents (they follow the window's scale) are not compared.
bool sameAsSnapshot(const Figure& figure, const FigureSnapshot& snapshot);
// Replaces both lists of the figure by copies of the snapshot's, with their chains; the
// selection, the draft and the extents (recomputeExtents) are left to the caller.
void restoreSnapshot(Figure& figure, const FigureSnapshot& snapshot);
// Whether two snapshots hold the same lists: a shared chain at once, others as sameAsSnapshot
// compares them.
bool sameSnapshots(const FigureSnapshot& a, const FigureSnapshot& b);
