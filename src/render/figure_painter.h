// Redraws of a window's whole figure or of the part that changed: full redraws from the
// grid image, overlap-closed sets, areas, the grid and the selection frame.
#pragma once

#include "model/drawing_settings.h"
#include "model/figure.h"
#include "render/canvas.h"
#include "render/shape_renderer.h"

#include <functional>
#include <utility>

// Grid dots are every this many pixels from the picture's corner.
inline constexpr int GridPitchPixels = 20;
inline constexpr ScreenColor GridColor = 0x0000FF; // red

// The frame's grid dots on an image, from max(x1 div 20 × 20, 0) to x2 + 1 and likewise
// down from y1 to y2 + 1.
void drawGrid(Canvas& image, int x1, int y1, int y2, int x2);
// A white image of the size with the grid from (0, 0).
void makeGridImage(Canvas& gridImage, int width, int height);

// A rectangle in figure units, corners included.
struct ExtentsBox {
    Point min, max;
};

// What a full redraw draws the figure on: white, or white with the grid dots.
enum class PictureBackground { White, Grid };

class FigurePainter {
  public:
    // image holds the part of the picture its origin and size give (the window's view of
    // it, or all of it).
    FigurePainter(Figure& figure, Canvas& image, const DrawingSettings& settings,
                  const ViewState& view, PictureBackground background);

    // Called after each redraw that the window follows with its updateCommands.
    void setAfterRedraw(std::function<void()> afterRedraw) {
        afterRedraw_ = std::move(afterRedraw);
    }
    // The scratch image scratchImage of the window.
    void setScratch(Canvas* scratchImage) { scratchImage_ = scratchImage; }

    // Draws the image anew: background and the shapes that meet it. Exclusive-or marks go.
    void redrawFigure(bool solid);
    // The image after it moved over the picture: the background, the shapes that meet it and
    // the exclusive-or marks that are on.
    void redrawView();
    void redrawAll() { redrawFigure(false); }
    void redrawAllSolid() { redrawFigure(true); }
    // Redraws the set closed under overlap.
    void redrawOverlapping(const ShapeSet& set);
    // The set plus every shape whose chain extents meet one of it, repeated until stable.
    ShapeSet overlapClosure(const ShapeSet& set);
    void clearArea(Point a1, Point a2);
    void redrawArea(Point a1, Point a2);
    void redrawSelectionArea();
    // Toggles the selection frame.
    void toggleSelectionFrame();
    // The window's grid dots over a pixel rectangle, starting no earlier than Offset.
    void drawGrid(int x1, int y1, int y2, int x2);
    void clearScratchImage();

  private:
    // A shape of the list with the mode the window's state gives it (false: skipped).
    bool modeFor(int number, DrawMode& mode) const;
    void afterRedraw();
    void drawFigure(bool solid);
    // The image's part of the picture in figure units, widened by what pens and marks add
    // to a shape's extents.
    ExtentsBox imageArea() const;
    // The shape's chain may draw on the image: its extents meet the image's area.
    static bool meetsImage(const Shape* shape, const ExtentsBox& area);

    Figure& figure_;
    Canvas& image_;
    PictureBackground background_;
    const DrawingSettings& settings_;
    const ViewState& view_;
    std::function<void()> afterRedraw_;
    Canvas* scratchImage_ = nullptr;
};
