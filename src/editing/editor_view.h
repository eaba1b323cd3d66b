// What the editor core asks of the widget that shows its figure: redraws and the
// exclusive-or marks (cross-hair, selection frame, move preview), each call toggling its mark.
#pragma once

#include "curves/bit_raster.h"
#include "model/figure.h"
#include "model/point.h"

// The popup menus of the picture, one for each state.
enum class Popup {
    Drawing,   // points fixed with the mouse
    Selection, // the select state
    Transform, // a move or copy runs
};

class EditorView {
  public:
    virtual ~EditorView() = default;
    // The size of the image in pixels, which may exceed the picture's.
    virtual Point imagePixels() const = 0;
    // The whole figure drawn again; the marks are gone afterwards.
    virtual void redrawFigure() = 0;
    // The area between two figure points cleared to the background.
    virtual void clearArea(Point corner1, Point corner2) = 0;
    // The shapes that overlap the selection area drawn again.
    virtual void redrawSelectionArea() = 0;
    // The shapes that overlap any of the given ones drawn again.
    virtual void redrawShapes(const ShapeSet& shapes) = 0;
    // The mouse pointer onto a figure point, so that the mouse goes on from there.
    virtual void movePointerTo(Point point) = 0;
    // The dotted frame around the selection area.
    virtual void toggleSelectionFrame() = 0;
    // The cross-hair at the cursor; mode 1 is the move preview's own, mode 2 does not scroll
    // the cursor into view.
    virtual void toggleCursor(int mode) = 0;
    // The selected shapes in the move colour, where they are now.
    virtual void toggleMovePreview() = 0;
    // Takes the move-colour preview away and draws again what a moved text covered.
    virtual void eraseMovePreview() = 0;
    // The shape being drawn as a rubber band, where it is now.
    virtual void toggleDraftPreview() = 0;
    // A graph's frame between two figure points, dotted, while the graph is re-edited.
    virtual void markGraphFrame(Point corner1, Point corner2) = 0;
    // What was drawn reaches the screen before a question is asked about it.
    virtual void showPendingPaint() = 0;
    // The popup menu of a state, at the pointer.
    virtual void openPopup(Popup popup) = 0;
    // The dotted rubber band of an area selection between two image pixels.
    virtual void toggleAreaBand(Point corner1, Point corner2) = 0;
    // The figure's shapes drawn solid black on white at the magnification in use, as large as
    // the picture's image, without grid, strings or marks: what the stripes tool reads.
    virtual BitRaster solidRaster() = 0;
};
