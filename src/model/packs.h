// Packs taken apart again: an entry's members back into the list, and a single line, arrow,
// dot or box split into one shape per segment, dot or side.
#pragma once

#include "model/figure.h"

// Makes every member behind the head of entry i an entry of its own, inserted at i + 1 one
// after the other, so they end in reverse chain order. Extents are recomputed and the entry
// with its former members (numbers up to ShapeSet::Limit) becomes the selection. Returns the
// number of members taken out; 0 (nothing changed) for an entry without a chain.
int unpackEntry(Figure& figure, int i);

// A box becomes a line of four segments, its sides in turn from its first corner up, across,
// down and back. Other kinds are left alone; returns whether the shape was a box.
bool boxToSides(Shape& shape);

// Whether shape alone (no chain) is a line, dots or arrows that splitShape takes apart.
bool splittable(const Shape& shape);

// Shape i keeps its first segment (dot); each further whole segment (dot) becomes a new shape
// of the same kind, pen and paint with the colours of colours, chained behind it, and the
// chain is unpacked: the pieces become entries i + 1 onwards in reverse order, all selected.
// False (the overflow message told, the shape as it was) when memory runs out.
bool splitShape(Figure& figure, int i, const Shape& colours);
