// Arming a drawing tool from the frame's tool buttons and shape menu: the plain tools, the
// marks with their size, and the tools that go on through passing points.
#include "editing/editor.h"

#include <optional>

void Editor::armTool(ShapeKind kind) {
    Shape& cs = figure.draft;
    if (cs.kind != ShapeKind::None) {
        initShape(cs);
        view_.redrawFigure();
        view_.toggleCursor(1);
    }
    mouseMode = !keyboardMode;
    cs.next = nullptr;
    cs.text.clear();
    cs.kind = kind;
    if (cs.pointCount > 0) {
        cs.pointCount = 0;
        view_.redrawFigure();
        view_.toggleCursor(1);
    }
    view_.movePointerTo(cursorPoint);
    // After the redraws above, whose status text would take its place.
    frame_.showArmingPrompt(kind);
}

void Editor::armMark(ShapeKind kind, int size) {
    // The mark builders read the size from this slot; initShape keeps the points.
    figure.draft.points[4].x = size;
    initShape(figure.draft);
    view_.redrawFigure();
    view_.toggleCursor(1);
    armTool(kind);
}

void Editor::armPointTool(ShapeKind kind) {
    frame_.releaseToolButtons();
    figure.draft.kind = kind;
    figure.draft.next = nullptr;
    frame_.showPointToolPrompt(kind);
    view_.movePointerTo(cursorPoint);
    mouseMode = true;
    keyboardMode = false;
}

void Editor::armRegularPolygon() {
    const std::optional<int> sides = frame_.askPolygonSides();
    if (!sides) return;
    polygonSides = *sides;
    figure.draft.points[3] = {polygonSides, 0};
    armPointTool(ShapeKind::RegularPolygon);
}
