// The interactive rotation: the selected shapes turned about a corner of their area by the
// direction of a handle the cursor carries, every step from the originals in the backup.
#include "editing/editor.h"

#include "model/shape_transforms.h"

#include <numbers>

bool Editor::startRotation(RotationCorner corner) {
    Figure& f = figure;
    if (mode_ != EditorMode::Select) return false;
    transform.rotationOffset = 0;
    if (!someShapeSelected()) {
        popupOpen = false;
        return false;
    }
    if (!backup.start(f)) return false;
    changeMode(ModeEvent::StartRotate);
    f.updateSelectionArea();
    Point a1 = f.selectionMin, a2 = f.selectionMax;
    const Shape* current = f.shapeAt(f.current);
    if (singleSelection() && current && current->kind == ShapeKind::Arrow) {
        // An arrow turns about an end of its own box.
        a1 = current->points[0];
        a2 = current->points[1];
    }
    backup.save(f, f.selection);
    transform.rotationAngle = 0;
    // The handle starts level with the centre on the box's other side: to the right of a
    // left corner, to the left of a right one (there the offset makes its direction 0).
    constexpr double Pi = std::numbers::pi;
    switch (corner) {
    case RotationCorner::UpperLeft:
        transform.zoomCenter = a1;
        cursorPoint = {a2.x, a1.y};
        break;
    case RotationCorner::LowerLeft:
        transform.zoomCenter = {a1.x, a2.y};
        cursorPoint = a2;
        break;
    case RotationCorner::LowerRight:
        transform.zoomCenter = a2;
        cursorPoint = {a1.x, a2.y};
        transform.rotationOffset = Pi;
        break;
    case RotationCorner::UpperRight:
        transform.zoomCenter = {a2.x, a1.y};
        cursorPoint = a1;
        transform.rotationOffset = Pi;
        break;
    }

    showTransformStart();
    return true;
}

void Editor::rotateStep() {
    Figure& f = figure;
    transform.rotationAngle =
        handleAngle(transform.zoomCenter, cursorPoint, transform.rotationOffset);
    backup.restore(f, f.selection);
    view_.toggleCursor(1);
    rotateShapes(f, f.selection, transform.zoomCenter, transform.rotationAngle, graphPaths);
    view_.toggleMovePreview();
    view_.toggleSelectionFrame();
}
