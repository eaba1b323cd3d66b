// The colours chosen in the colour dialog on the selection or on the shape being drawn, and
// the window's shapes after the user colours changed.
#include "window/drawing_window.h"

#include "colors/user_color_rows.h"
#include "model/shape_colors.h"

void DrawingWindow::applyChosenColors() {
    const ShapeAttributes& a = shared_.attributes;
    Shape& cs = editor_.figure.draft;
    if (!editor_.figure.selection.empty()) {
        cs.foreColor = a.foreground.color;
        cs.foreColorName = a.foreground.name;
        cs.backColor = a.background.color;
        cs.backColorName = a.background.name;
        if (applyColorsToSelection(editor_.figure, a.foreground, a.background))
            editor_.modified = true;
        redrawSelection();
    } else if (cs.pointCount > 0) {
        previewToggle();
        applyColorsToChain(cs, a.foreground, a.background);
        previewToggle();
    } else {
        applyColorsToChain(cs, a.foreground, a.background);
    }
}

void DrawingWindow::userColorsChanged(const UserColorRows& rows) {
    const std::vector<std::string> deleted =
        recolorUserColorShapes(*editor_.figure.shapes, shared_.colors, rows);
    repaintFigure();
    for (const std::string& name : deleted)
        prompter_.informTitled(name + " was deleted.", "UserColor");
}
