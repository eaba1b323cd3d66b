// The interactive zoom: the selected shapes scaled about a fixed corner while the cursor
// drags the opposite corner of their box, every step from the originals in the backup.
#include "editing/editor.h"

#include "model/shape_transforms.h"

namespace {

// A single segment is scaled along itself: its start stays, its end is the handle.
bool scalesAlongItself(ShapeKind kind) {
    return kind == ShapeKind::Line || kind == ShapeKind::Arrow || kind == ShapeKind::ArrowHead;
}

} // namespace

bool Editor::startZoom() {
    Figure& f = figure;
    if (mode_ != EditorMode::Select) return false;
    if (!someShapeSelected()) {
        popupOpen = false;
        return false;
    }
    f.recomputeExtents(0);
    f.updateSelectionArea();
    Point center = f.selectionMin, handle = f.selectionMax;
    const Shape* current = f.shapeAt(f.current);
    if (singleSelection() && current && scalesAlongItself(current->kind)) {
        center = current->points[0];
        handle = current->points[1];
    }
    const Point size{handle.x - center.x, handle.y - center.y};
    // A box of no width and no height gives no factor to scale by.
    if (!zoomBoxUsable(size)) return false;
    if (!backup.start(f)) return false;
    keyboardMode = false;
    changeMode(ModeEvent::StartZoom);
    backup.save(f, f.selection);
    transform.zoomCenter = center;
    transform.zoomBoxSize = size;
    transform.zoomRatioX = transform.zoomRatioY = 1;
    cursorPoint = handle;

    showTransformStart();
    return true;
}

void Editor::zoomStep(bool keepAspect) {
    Figure& f = figure;
    const std::optional<ZoomRatios> r =
        zoomRatios(transform.zoomCenter, cursorPoint, transform.zoomBoxSize, keepAspect);
    if (r) {
        transform.zoomRatioX = r->x;
        transform.zoomRatioY = r->y;
    }
    view_.toggleCursor(1);
    backup.restore(f, f.selection);
    scaleShapes(f, f.selection, transform.zoomCenter, transform.zoomRatioX, transform.zoomRatioY);
    f.updateSelectionArea();
    view_.toggleMovePreview();
    view_.toggleSelectionFrame();
}
