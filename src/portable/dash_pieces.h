// A path cut into the dashes a PDF dash pattern draws on it, for outputs that have no
// dash patterns of their own (pict2e).
#pragma once

#include "portable/portable_picture.h"

#include <vector>

// The "on" pieces of the pattern on, off, on, off, ... laid along path from its start, as a
// PDF viewer lays a dash array with phase 0: the pattern runs on through the path's corners
// and curves, and a dash that spans a corner is one piece. Lengths in tpic units. Pieces of
// no length are left out. Without a drawable pattern (on <= 0 or on + off <= 0) the path
// is one piece.
std::vector<PortablePath> dashPieces(const PortablePath& path, double on, double off);

// The arc of a Drawing of Form::Arc as cubic Bézier curves of at most a quarter turn each.
PortablePath arcPath(const Drawing& arc);
