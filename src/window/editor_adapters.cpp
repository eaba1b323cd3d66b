// The drawing window's operations behind the editor core's view and frame.
#include "window/editor_adapters.h"

#include "window/tform1.h"

#include <algorithm>

TPoint WindowEditorView::imagePixels() const {
    return {form_.IM.width(), form_.IM.height()};
}

void WindowEditorView::redrawFigure() {
    form_.painter().SaiByouga();
}

void WindowEditorView::clearArea(TPoint corner1, TPoint corner2) {
    form_.painter().AreaClear(corner1, corner2);
}

void WindowEditorView::redrawSelectionArea() {
    form_.painter().selAreaSaibyouga();
}

void WindowEditorView::movePointerTo(TPoint point) {
    form_.setMCur(point.X, point.Y);
}

void WindowEditorView::toggleSelectionFrame() {
    form_.painter().DrawFocusR();
}

void WindowEditorView::toggleCursor(int mode) {
    form_.DrawCur(mode);
}

void WindowEditorView::toggleMovePreview() {
    const Figure& f = form_.figure;
    ShapeRenderer r = form_.renderer();
    for (int i = 1; i <= std::min(f.SLn, TSelect::Limit); ++i)
        if (f.ssel.contains(i)) r.DrawShapeM(*form_.figure.GSList(i), dmMove, 1.0);
}

void WindowEditorView::eraseMovePreview() {
    form_.DelMoveBlue();
}

void WindowEditorFrame::showSelectionMessage(int current, int deletedCount) {
    form_.label3set(current, deletedCount);
}

void WindowEditorFrame::transformStarted() {
    form_.showTransformHelp();
}
