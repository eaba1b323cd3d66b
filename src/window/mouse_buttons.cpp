// The image's mouse handlers: each event goes to the editor in image pixels; the wheel
// scrolls the window.
#include "window/drawing_window.h"

#include <QScrollArea>
#include <QScrollBar>

void DrawingWindow::formMouseDown(MouseButton button, Modifiers shift, int x, int y) {
    if (editor_.pointerPress(button, shift, {x, y})) keysEnabled_ = true;
}

void DrawingWindow::formMouseMove(Modifiers shift, int x, int y) {
    editor_.pointerMove(shift, {x, y});
}

void DrawingWindow::formMouseUp(MouseButton /*button*/, Modifiers shift, int x, int y) {
    editor_.pointerRelease(shift, {x, y});
}

void DrawingWindow::mouseWheel(Modifiers shift, int wheelDelta) {
    QScrollBar* bar =
        withShift(shift) ? scrollArea_->horizontalScrollBar() : scrollArea_->verticalScrollBar();
    bar->setValue(bar->value() - wheelDelta / editor_.unitsPerPixel);
}
