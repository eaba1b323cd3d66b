// Copy and paste through the frame's shape clipboard, from the Edit menu, its keys and the
// selection popup; the clipboard is shared by every window.
#include "window/drawing_window.h"

// While a transform runs the selected shapes stand where they may not stay, and its backup
// holds the list as it is: nothing is copied or pasted until it ends.

void DrawingWindow::copyToClipboard() {
    if (transformRuns(mode())) return;
    shared_.clipboard.copySelection(editor_.figure);
    updateCommands();
}

void DrawingWindow::pasteFromClipboard() {
    if (transformRuns(mode())) return;
    editor_.pasteShapes(shared_.clipboard);
    repaintFigure();
}
