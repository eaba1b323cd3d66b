// The window's side of the shape backup: the core's backup taken of the window's figure.
#include "window/drawing_window.h"

bool DrawingWindow::backupStart() {
    return editor_.backup.start(figure);
}

void DrawingWindow::backupSave(const ShapeSet& set) {
    editor_.backup.save(figure, set);
}

void DrawingWindow::backupRestore(const ShapeSet& set) {
    editor_.backup.restore(figure, set);
}

void DrawingWindow::backupFree() {
    editor_.backup.free();
}
