// The image's mouse handlers: presses fix points and open the popups, moves steer the
// cursor or the rubber band, releases end an area selection; and the wheel.
#include "window/drawing_window.h"

#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

namespace {

bool transformRunning(const DrawingWindow& f) {
    return transformRuns(f.mode());
}

Point scaled(Point p, int unitsPerPixel) {
    return {p.x * unitsPerPixel, p.y * unitsPerPixel};
}

} // namespace

void DrawingWindow::formMouseDown(MouseButton button, Modifiers shift, int x, int y) {
    const bool right = button == MouseButton::Right || (shift & Modifier::RightButton);
    Shape& cs = figure.draft;
    if (popupOpen && !right) {
        popupOpen = false;
        // This press only took the popup away.
        if (cs.kind != ShapeKind::None || movesShapes(mode())) return;
    }
    mousePixel = {x, y};
    keysEnabled_ = true;

    if (right) {
        if (transformRunning(*this)) {
            popupOpen = true;
            transformPopup_->popup(QCursor::pos());
        } else if (showsSelection(mode())) {
            popupOpen = true;
            if (QAction* reEditItem = popupItem(Menu::SelectionPopup, Command::ReEdit))
                reEditItem->setEnabled(singleSelection());
            selectionPopup_->popup(QCursor::pos());
        } else if (cs.pointCount == 0) {
            cursorPoint = scaled(mousePixel, unitsPerPixel);
            painter().redrawAll();
            toggleCursor(1);
            cursorToGrid();
        } else if (mouseMode) {
            popupOpen = true;
            drawingPopup_->popup(QCursor::pos());
        } else {
            mouseMode = true;
            keyboardMode = false;
        }
        return;
    }

    if (controls_.lineTypeBox && controls_.lineTypeBox->hasFocus()) {
        controls_.lineTypeBox->setEnabled(false);
        controls_.lineTypeBox->setEnabled(true);
    }
    if (!showsSelection(mode())) {
        if (button != MouseButton::Left) return;
        if (cs.kind == ShapeKind::None) {
            if (!areaSelecting) {
                bandStart = mousePixel;
                areaSelecting = true;
            }
        } else if (mouseMode) {
            // A click is Enter; Shift+click finishes the shape as Shift+Enter does.
            uint16_t key = Key::Enter;
            formKeyDown(key, static_cast<Modifiers>(shift & ~Modifier::LeftButton));
        }
    } else if (!transformRunning(*this) || figure.current == 0) {
        if (!areaSelecting) {
            bandStart = mousePixel;
            areaSelecting = true;
        }
        showSelectionMessage(figure.current, figure.deletedCount);
    } else if (mouseMode) {
        uint16_t key = Key::Enter;
        formKeyDown(key, 0);
    } else {
        mouseMode = true;
        keyboardMode = false;
    }
}

void DrawingWindow::cursorToGrid() {
    uint16_t key = Key::Space;
    formKeyDown(key, Modifier::Shift);
    movePointerTo(cursorPoint.x, cursorPoint.y);
    popupOpen = false;
}

void DrawingWindow::formMouseMove(Modifiers shift, int x, int y) {
    Shape& cs = figure.draft;
    if (transformRunning(*this)) {
        if (keyboardMode) return;
        toggleCursor(2);
        editor_.previousCursorPoint = cursorPoint;
        painter().toggleSelectionFrame();
        eraseMovePreview();
        mouseToCursor(shift, x, y);
        // Zoom and rotation steps come with the transforms; until then only a move follows.
        if (movesShapes(mode())) moveStep(true);
        return;
    }
    if (cs.kind != ShapeKind::None) {
        if (!mouseMode || drawingCurve) return;
        toggleCursor(2);
        if (cs.pointCount > 0) renderer().drawShape(cs, DrawMode::RubberBand);
        mouseToCursor(shift, x, y);
        if (cs.pointCount > 0) renderer().drawShape(cs, DrawMode::RubberBand);
        toggleCursor(1);
        return;
    }
    if (areaSelecting) {
        toggleAreaBand(bandStart, mousePixel);
        mousePixel = {x, y};
        toggleAreaBand(bandStart, mousePixel);
    }
}

void DrawingWindow::formMouseUp(MouseButton /*Button*/, Modifiers shift, int x, int y) {
    if (!areaSelecting) {
        mouseMode = true;
        keyboardMode = false;
        return;
    }
    // The band on the image is the one last drawn, so it goes before mousePixel moves.
    toggleAreaBand(bandStart, mousePixel);
    mousePixel = {x, y};
    if (bandStart.x > mousePixel.x) std::swap(bandStart.x, mousePixel.x);
    if (bandStart.y > mousePixel.y) std::swap(bandStart.y, mousePixel.y);
    const ShapeSet hit =
        figure.shapesMeeting(scaled(bandStart, unitsPerPixel), scaled(mousePixel, unitsPerPixel));

    ShapeSet chosen = hit;
    const Point p = scaled({x, y}, unitsPerPixel);
    if (!figure.selection.empty() && figure.selectionMin.x <= p.x && p.x <= figure.selectionMax.x &&
        figure.selectionMin.y <= p.y && p.y <= figure.selectionMax.y && figure.shapeCount > 0) {
        // Clicking again where shapes overlap steps to the next one hit, in list order.
        const int start = figure.current;
        int next = start;
        for (int step = 0; step < figure.shapeCount; ++step) {
            next = next >= figure.shapeCount ? 1 : next + 1;
            if (hit.contains(next) || next == start) break;
        }
        figure.current = next;
        chosen.clear();
        chosen.insert(next);
    }
    select(chosen, withShift(shift));
    figure.updateSelectionArea();
}

void DrawingWindow::mouseWheel(Modifiers shift, int wheelDelta) {
    QScrollBar* bar =
        withShift(shift) ? scrollArea_->horizontalScrollBar() : scrollArea_->verticalScrollBar();
    bar->setValue(bar->value() - wheelDelta / unitsPerPixel);
}

void DrawingWindow::mouseToCursor(Modifiers shift, int x, int y) {
    const Point m = scaled({x, y}, unitsPerPixel);
    if (!(shift & Modifier::Ctrl)) {
        cursorPoint = m;
        return;
    }
    cursorPoint = snapMouseToNearest(figure, m, editor_.controlPoints, editor_.controlPointCount,
                                     nearestGridPoint(m, offset, unitsPerPixel));
}

void DrawingWindow::toggleAreaBand(Point a1, Point a2) {
    image_.setPenStyle(PenType::Dotted);
    image_.setPenColor(0);
    image_.setPenMode(PenMode::NotXor);
    image_.setPenWidth(1);
    image_.setBrushClear();
    image_.rectangle(a1.x, a1.y, a2.x, a2.y);
    image_.setPenStyle(PenType::Solid);
    image_.setPenMode(PenMode::Copy);
}
