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
inline constexpr TColor GridColor = 0x0000FF; // red

// The frame's grid dots on an image, from max(x1 div 20 × 20, 0) to x2 + 1 and likewise
// down from y1 to y2 + 1.
void DrawGrid(Canvas& image, int x1, int y1, int y2, int x2);
// The frame's background image IM0: white, with the grid from (0, 0).
void MakeGridImage(Canvas& IM0, int width, int height);

class FigurePainter {
  public:
    // IM is the window's image, IM0 the frame's grid image of the same size.
    FigurePainter(Figure& figure, Canvas& IM, const Canvas& IM0, const DrawingSettings& settings,
                  const ViewState& view);

    // Called after each redraw that the window follows with its EnableSet.
    void setEnableSet(std::function<void()> enableSet) { enableSet_ = std::move(enableSet); }
    // The scratch image IMtmp of the window.
    void setScratch(Canvas* IMtmp) { IMtmp_ = IMtmp; }

    void SaiByouga0(bool solid);
    void SaiByouga() { SaiByouga0(false); }
    void SaiByougaSolid() { SaiByouga0(true); }
    // Redraws the set closed under overlap.
    void Saibyouga3(const TSelect& set);
    // The set plus every shape whose chain extents meet one of it, repeated until stable.
    TSelect OverlapClosure(const TSelect& set);
    void AreaClear(TPoint A1, TPoint A2);
    void AreaSaibyouga(TPoint A1, TPoint A2);
    void selAreaSaibyouga();
    // Toggles the selection frame.
    void DrawFocusR();
    // The window's grid dots over a pixel rectangle, starting no earlier than Offset.
    void DrawGrid(int x1, int y1, int y2, int x2);
    void IMtmpClear();

  private:
    // A shape of the list with the mode the window's state gives it (false: skipped).
    bool modeFor(int number, TDrawMode& mode) const;
    void enableSet();

    Figure& figure_;
    Canvas& IM_;
    const Canvas& IM0_;
    const DrawingSettings& settings_;
    const ViewState& view_;
    std::function<void()> enableSet_;
    Canvas* IMtmp_ = nullptr;
};
