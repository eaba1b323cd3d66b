// Pasting the frame's clipboard into the figure.
#include "editing/editor.h"

void Editor::pasteShapes(const ShapeClipboard& clipboard) {
    if (clipboard.empty()) return;
    endReEdit();
    const ShapeSet pasted = clipboard.pasteInto(figure);
    modified = true;
    // Numbers beyond a selection's reach leave the select state, as selecting nothing does.
    selectShapes(pasted);
    figure.updateSelectionArea();
}
