// The scroll rules of a drawing window, one axis at a time: bringing a figure point into
// view, and keeping the cross-hair away from the edges of the scroll box.
#pragma once

// Pixels between the edge and a point brought into view; positions land on the grid pitch.
inline constexpr int ScrollIntoViewMargin = 120;
inline constexpr int ScrollGrain = 20;
// How near the cross-hair may come to an edge before the box scrolls, and by how much.
inline constexpr int CursorEdgeMargin = 40;

// The scroll position that shows coordinate (figure units) at unitsPerPixel units per pixel:
// unchanged when it is inside [position, position + extent] pixels, else about 120
// pixels from the edge on a multiple of 20, never below 0.
int scrollPositionToShow(int coordinate, int unitsPerPixel, int position, int extent);

// The scroll position after the cross-hair moved to pixel px: 40 further when px came
// within 40 pixels of the far edge, 40 back (not below 0) near the near edge; unchanged
// when px is outside the visible range.
int scrollPositionAwayFromEdge(int px, int position, int extent);
