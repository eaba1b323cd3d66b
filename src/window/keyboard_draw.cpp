// The drawing window's side of the drawing state: the draft's rubber band and the empty
// message line.
#include "window/drawing_window.h"

#include <QLabel>

void DrawingWindow::previewToggle() {
    if (editor_.figure.draft.pointCount > 0)
        renderer().drawShape(editor_.figure.draft, DrawMode::RubberBand);
}

void DrawingWindow::clearMessage() {
    controls_.setText(controls_.messageLabel, "");
}
