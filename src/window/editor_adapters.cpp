// The drawing window's operations behind the editor core's view and frame.
#include "window/editor_adapters.h"

#include "window/drawing_window.h"

#include <algorithm>

Point WindowEditorView::imagePixels() const {
    return {form_.image_.width(), form_.image_.height()};
}

void WindowEditorView::redrawFigure() {
    form_.painter().redrawAll();
}

void WindowEditorView::clearArea(Point corner1, Point corner2) {
    form_.painter().clearArea(corner1, corner2);
}

void WindowEditorView::redrawSelectionArea() {
    form_.painter().redrawSelectionArea();
}

void WindowEditorView::redrawShapes(const ShapeSet& shapes) {
    form_.painter().redrawOverlapping(shapes);
}

void WindowEditorView::movePointerTo(Point point) {
    form_.movePointerTo(point.x, point.y);
}

void WindowEditorView::toggleSelectionFrame() {
    form_.painter().toggleSelectionFrame();
}

void WindowEditorView::toggleCursor(int mode) {
    form_.toggleCursor(mode);
}

void WindowEditorView::toggleMovePreview() {
    const Figure& f = form_.figure;
    ShapeRenderer r = form_.renderer();
    for (int i = 1; i <= std::min(f.shapeCount, ShapeSet::Limit); ++i)
        if (f.selection.contains(i))
            r.drawShapeScaled(*form_.figure.shapeAt(i), DrawMode::Moving, 1.0);
}

void WindowEditorView::eraseMovePreview() {
    form_.eraseMovePreview();
}

void WindowEditorFrame::showSelectionMessage(int current, int deletedCount) {
    form_.showSelectionMessage(current, deletedCount);
}

void WindowEditorFrame::transformStarted() {
    form_.showTransformHelp();
}

ShapeAttributes& WindowEditorFrame::currentAttributes() {
    return form_.shared_.attributes;
}

void WindowEditorFrame::showAttributes() {
    form_.frame_.showAttributes();
}

NamedColor WindowEditorFrame::mixedColor() const {
    return {form_.shared_.colors.screenColorOf("None"), "None"};
}

void WindowEditorFrame::initShape(Shape& shape) {
    form_.initShape(shape);
}

void WindowEditorFrame::clearMessage() {
    form_.clearMessage();
}

void WindowEditorFrame::commandsChanged() {
    form_.updateCommands();
}

void WindowEditorFrame::cycleAttribute(CycledAttribute attribute) {
    switch (attribute) {
    case CycledAttribute::Width:
        return form_.cycleBox(AttributeBox::Width);
    case CycledAttribute::LineType:
        return form_.cycleBox(AttributeBox::LineType);
    case CycledAttribute::Paint:
        return form_.cycleBox(AttributeBox::paint);
    }
}
