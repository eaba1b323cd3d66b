// A re-edit (E in the select state): the one selected shape becomes the draft again, its
// last point following the cursor, while the shape waits unseen in the list; Esc puts it back.
#include "editing/editor.h"

#include <algorithm>

namespace {

bool reEditable(ShapeKind kind) {
    return kind != ShapeKind::OldLine && kind != ShapeKind::Stripes &&
           kind != ShapeKind::ShadedPolygon;
}

} // namespace

void Editor::reEdit() {
    Figure& f = figure;
    view_.toggleCursor(0);
    movedCount = 0;
    int w = 0;
    for (int i = 1; i <= std::min(f.shapeCount, ShapeSet::Limit); ++i)
        if (f.selection.contains(i)) {
            ++movedCount;
            if (w == 0) w = i;
        }
    if (movedCount != 1 || f.shapeAt(w)->next != nullptr || !reEditable(f.shapeAt(w)->kind)) {
        f.reEdited = 0;
        return;
    }
    f.reEdited = w;
    if (!backup.start(f)) {
        f.reEdited = 0;
        return;
    }
    backup.save(f, f.selection);
    sendKey(Key::Esc); // leaves the selection state; reEdited stays
    Shape& target = *f.shapeAt(w);
    Shape& cs = f.draft;
    copyShape(cs, target);
    cs.next = nullptr;
    target.kind = ShapeKind::None; // stays in the list, unseen, while its copy is edited
    switch (cs.kind) {
    case ShapeKind::Line:
    case ShapeKind::Rectangle:
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
    case ShapeKind::Dot:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
    case ShapeKind::Polyline:
        cs.pointCount -= 1;
        view_.redrawFigure();
        break;
    case ShapeKind::Polygon:
        // Drops the closing copy of the first vertex and the last vertex, which follows the
        // cursor; the polygon goes on as a shaded one.
        cs.pointCount -= 2;
        cs.kind = ShapeKind::ShadedPolygon;
        view_.redrawFigure();
        break;
    case ShapeKind::RegularPolygon:
    case ShapeKind::OldPentagon:
        cs.pointCount -= 2;
        polygonSides = cs.points[3].x;
        view_.redrawFigure();
        break;
    case ShapeKind::Text:
        view_.toggleCursor(0);
        cursorPoint = cs.points[1];
        view_.toggleCursor(0);
        openTextDialog();
        return;
    case ShapeKind::Function: {
        cs.pointCount = 4;
        cursorPoint = cs.points[4];
        target.kind = ShapeKind::Function;
        view_.redrawFigure();
        view_.markGraphFrame(cs.points[0], cs.points[1]);
        target.kind = ShapeKind::None;
        view_.toggleCursor(0);
        // y counted in units of pi is what Shift at the (0,1) point means.
        const bool piY = cs.points[8].x == 2 || cs.points[8].x == 3;
        sendKey(Key::Enter, piY ? Modifier::Shift : 0);
        return;
    }
    default:
        break;
    }
    cs.pointCount = std::clamp(cs.pointCount, 0, PointsPerShape - 1);
    cursorPoint = cs.points[cs.pointCount];
    view_.toggleCursor(0);
    previewToggle();
    view_.movePointerTo(cursorPoint);
}
