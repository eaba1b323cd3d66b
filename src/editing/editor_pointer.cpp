// The mouse on the picture: presses fix points and open the popups, moves steer the cursor,
// the rubber band or the selection area, releases end an area selection.
#include "editing/editor.h"

#include <utility>

namespace {

// Pixels become figure units: (3,4) at 10 units per pixel is (30,40).
Point scaled(Point p, int unitsPerPixel) {
    return {p.x * unitsPerPixel, p.y * unitsPerPixel};
}

} // namespace

bool Editor::pointerPress(MouseButton button, Modifiers shift, Point pixel) {
    // A right press is either the right button or a left button with the RightButton modifier.
    const bool right = button == MouseButton::Right || (shift & Modifier::RightButton);
    Shape& cs = figure.draft;
    if (popupOpen && !right) {
        popupOpen = false;
        // This press only took the popup away.
        if (cs.kind != ShapeKind::None || movesShapes(mode_)) return false;
    }
    mousePixel = pixel;

    if (right) {
        if (transformRuns(mode_)) {
            popupOpen = true;
            view_.openPopup(Popup::Transform);
        } else if (showsSelection(mode_)) {
            popupOpen = true;
            view_.openPopup(Popup::Selection);
        } else if (cs.pointCount == 0) {
            cursorPoint = scaled(mousePixel, unitsPerPixel);
            view_.redrawFigure();
            view_.toggleCursor(1);
            cursorToGrid();
        } else if (mouseMode) {
            popupOpen = true;
            view_.openPopup(Popup::Drawing);
        } else {
            mouseMode = true;
            keyboardMode = false;
        }
        return true;
    }

    frame_.picturePressed();
    if (!showsSelection(mode_)) {
        // In drawing, only the left button places points or starts a band.
        if (button != MouseButton::Left) return true;
        if (cs.kind == ShapeKind::None) {
            if (!areaSelecting) {
                bandStart = mousePixel;
                areaSelecting = true;
            }
        } else if (mouseMode) {
            // A click is Enter; Shift+click finishes the shape as Shift+Enter does.
            sendKey(Key::Enter, static_cast<Modifiers>(shift & ~Modifier::LeftButton));
        }
    } else if (!transformRuns(mode_) || figure.current == 0) {
        if (!areaSelecting) {
            bandStart = mousePixel;
            areaSelecting = true;
        }
        frame_.showSelectionMessage(figure.current, figure.deletedCount);
    } else if (mouseMode) {
        sendKey(Key::Enter);
    } else {
        mouseMode = true;
        keyboardMode = false;
    }
    return true;
}

void Editor::cursorToGrid() {
    // Uses the draw state's Shift+Space grid snap, then brings the pointer to the snapped cursor.
    sendKey(Key::Space, Modifier::Shift);
    view_.movePointerTo(cursorPoint);
    popupOpen = false;
}

void Editor::popupKey(uint16_t key, Modifiers shift, bool pointerToCursor) {
    sendKey(key, shift);
    if (pointerToCursor) view_.movePointerTo(cursorPoint);
    popupOpen = false;
}

void Editor::pointerMove(Modifiers shift, Point pixel) {
    Shape& cs = figure.draft;
    if (transformRuns(mode_)) {
        // A transform steered by the keyboard ignores mouse moves.
        if (keyboardMode) return;
        view_.toggleCursor(2);
        previousCursorPoint = cursorPoint;
        view_.toggleSelectionFrame();
        view_.eraseMovePreview();
        pointerToCursor(shift, pixel);
        if (movesShapes(mode_))
            moveStep(true);
        else if (mode_ == EditorMode::Rotate)
            rotateStep();
        else
            zoomStep(withShift(shift)); // Shift keeps the aspect

        return;
    }
    if (cs.kind != ShapeKind::None) {
        // While a curve is being drawn, or the shape is steered by keys, mouse moves leave the
        // draft alone.
        if (!mouseMode || drawingCurve) return;
        view_.toggleCursor(2);
        previewToggle();
        pointerToCursor(shift, pixel);
        previewToggle();
        view_.toggleCursor(1);
        return;
    }
    if (areaSelecting) {
        // The band is toggled off at its old corner and on at the new one.
        view_.toggleAreaBand(bandStart, mousePixel);
        mousePixel = pixel;
        view_.toggleAreaBand(bandStart, mousePixel);
    }
}

void Editor::pointerRelease(Modifiers shift, Point pixel) {
    if (!areaSelecting) {
        // A release with no band only hands steering to the mouse.
        mouseMode = true;
        keyboardMode = false;
        return;
    }
    // The band on the image is the one last drawn, so it goes before mousePixel moves.
    view_.toggleAreaBand(bandStart, mousePixel);
    mousePixel = pixel;
    // The corners are put in order: a band from (50,40) to (20,60) becomes (20,40) to (50,60).
    if (bandStart.x > mousePixel.x) std::swap(bandStart.x, mousePixel.x);
    if (bandStart.y > mousePixel.y) std::swap(bandStart.y, mousePixel.y);
    Figure& f = figure;
    const ShapeSet hit =
        f.shapesMeeting(scaled(bandStart, unitsPerPixel), scaled(mousePixel, unitsPerPixel));

    ShapeSet chosen = hit;
    const Point p = scaled(pixel, unitsPerPixel);
    // A release inside the current selection's area steps through the shapes the band hit instead
    // of selecting them all.
    if (!f.selection.empty() && f.selectionMin.x <= p.x && p.x <= f.selectionMax.x &&
        f.selectionMin.y <= p.y && p.y <= f.selectionMax.y && f.shapeCount > 0) {
        // Clicking again where shapes overlap steps to the next one hit, in list order.
        const int start = f.current;
        int next = start;
        // The search wraps after the last shape and stops at the next one hit, or back at the
        // start. With current 2, 4 shapes and hit {1,2}, it tries 3, then 4, then 1, and stops at
        // 1.
        for (int step = 0; step < f.shapeCount; ++step) {
            next = next >= f.shapeCount ? 1 : next + 1;
            if (hit.contains(next) || next == start) break;
        }
        f.current = next;
        chosen.clear();
        chosen.insert(next);
    }
    // Shift is passed on to selectShapes with the chosen set.
    selectShapes(chosen, withShift(shift));
    f.updateSelectionArea();
}

void Editor::pointerToCursor(Modifiers shift, Point pixel) {
    const Point m = scaled(pixel, unitsPerPixel);
    // Without Ctrl, the cursor is the mouse's point exactly; with Ctrl, snapMouseToNearest works
    // from the control points and the grid point nearest the mouse.
    if (!(shift & Modifier::Ctrl)) {
        cursorPoint = m;
        return;
    }
    cursorPoint = snapMouseToNearest(figure, m, controlPoints, controlPointCount,
                                     nearestGridPoint(m, offset, unitsPerPixel));
}
