// The ratio dialog's work on the figure and the mirrors that take its path: the shapes backed
// up when it opens, each preview scaled from the originals, OK keeping and Cancel restoring.
#include "editing/editor.h"

#include "model/shape_transforms.h"

#include <algorithm>

namespace {

// Displayed coordinates are units over ten from the picture's origin.
constexpr double UnitsPerDisplayed = 10;

} // namespace

DisplayedPoint Editor::displayedPoint(Point p) const {
    return {(p.x - double(offset.x) * unitsPerPixel) / UnitsPerDisplayed,
            (p.y - double(offset.y) * unitsPerPixel) / UnitsPerDisplayed};
}

Point Editor::pointFromDisplayed(DisplayedPoint d) const {
    return {roundEven(d.x * UnitsPerDisplayed) + offset.x * unitsPerPixel,
            roundEven(d.y * UnitsPerDisplayed) + offset.y * unitsPerPixel};
}

void Editor::spanRatioTargets() {
    figure.areaOfSet(ratioTargets_.shapes, figure.selectionMin, figure.selectionMax);
}

std::optional<Point> Editor::prepareRatioDialog(RatioCorner corner) {
    Figure& f = figure;
    if (transformRuns(mode_)) return std::nullopt;
    endReEdit();
    if (f.shapeCount < 1) return std::nullopt;
    ratioTargets_.shapes.clear();
    for (int i = 1; i <= std::min(f.shapeCount, ShapeSet::Limit); ++i)
        if (f.selection.contains(i)) ratioTargets_.shapes.insert(i);
    ratioTargets_.selected = !ratioTargets_.shapes.empty();
    if (!ratioTargets_.selected)
        for (int i = 1; i <= std::min(f.shapeCount, ShapeSet::Limit); ++i)
            ratioTargets_.shapes.insert(i);
    spanRatioTargets();
    if (!backup.start(f)) return std::nullopt;
    backup.save(f, ratioTargets_.shapes);
    return corner == RatioCorner::LowerRight ? f.selectionMax : f.selectionMin;
}

void Editor::applyRatios(double xRatio, double yRatio, Point center, bool keep) {
    Figure& f = figure;
    if (!backup.alive()) return; // no dialog was prepared
    const bool wholeFigure = !ratioTargets_.selected;
    if (wholeFigure) view_.toggleCursor(0);
    backup.restore(f, ratioTargets_.shapes);
    scaleShapes(f, ratioTargets_.shapes, center, xRatio, yRatio);
    spanRatioTargets();
    if (keep) {
        backup.free();
        if (xRatio != 1 || yRatio != 1) modified = true;
    }
    view_.redrawFigure();
    if (wholeFigure) {
        previewToggle(); // a shape being drawn goes on where it was
        view_.toggleCursor(0);
    } else {
        view_.toggleSelectionFrame();
    }
}

void Editor::cancelRatios() {
    Figure& f = figure;
    if (!backup.alive()) return;
    const bool wholeFigure = !ratioTargets_.selected;
    if (wholeFigure) view_.toggleCursor(0);
    backup.restore(f, ratioTargets_.shapes);
    backup.free();
    spanRatioTargets();
    view_.redrawFigure();
    if (wholeFigure) {
        previewToggle();
        view_.toggleCursor(0);
    } else {
        view_.toggleSelectionFrame();
    }
}

void Editor::mirror(RatioCorner corner, double xRatio, double yRatio) {
    // Chosen from a popup, the popup's use of the mouse ends here.
    popupOpen = false;
    if (const std::optional<Point> center = prepareRatioDialog(corner))
        applyRatios(xRatio, yRatio, *center, true);
}

void Editor::mirrorRight() {
    mirror(RatioCorner::LowerRight, -1, 1);
}

void Editor::mirrorLeft() {
    mirror(RatioCorner::UpperLeft, -1, 1);
}

void Editor::mirrorUp() {
    mirror(RatioCorner::UpperLeft, 1, -1);
}

void Editor::mirrorDown() {
    mirror(RatioCorner::LowerRight, 1, -1);
}
