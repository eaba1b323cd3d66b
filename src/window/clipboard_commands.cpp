// Copy and paste through the frame's shape clipboard, from the Edit menu, its keys and the
// selection popup; the clipboard is shared by every window.
#include "window/drawing_window.h"

void DrawingWindow::copyToClipboard() {
    shared_.clipboard.copySelection(editor_.figure);
    updateCommands();
}

void DrawingWindow::pasteFromClipboard() {
    // A running transform holds a backup of the list as it is; it ends first.
    if (transformRuns(mode())) return;
    editor_.pasteShapes(shared_.clipboard);
    repaintFigure();
}
