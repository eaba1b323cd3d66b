// The keyboard machine's selection state: walking the list, deleting and reviving,
// the attribute cycles, and starting a move, a copy (the core's) or a re-edit.
#include "window/drawing_window.h"

#include "window/msg_table.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace {

// Members of the selection; shape numbers start at 1.
bool someSelected(const ShapeSet& s) {
    return !s.empty() && !(s.size() == 1 && s.contains(0));
}

// A copy or a move takes the selected shapes as they are; a re-edit refuses these kinds.
bool reEditable(ShapeKind kind) {
    return kind != ShapeKind::OldLine && kind != ShapeKind::Stripes &&
           kind != ShapeKind::ShadedPolygon;
}

} // namespace

void DrawingWindow::cycleBox(AttributeBox box) {
    // The named items; the empty last one is only ever shown, never cycled to.
    const int item = (attributeItem(shared_.attributes, box) + 1) % CycledItems;
    setAttributeFromItem(shared_.attributes, box, item);
    frame_.showAttributes();
    applyAttribute(box);
}

void DrawingWindow::keySelect(uint16_t key, Modifiers shift) {
    if (key != 'E') {
        editor_.keySelect(key, shift);
        return;
    }
    Figure& f = figure;
    if (someSelected(f.selection)) {
        reEdit();
        if (f.reEdited > 0 || !showsSelection(mode())) return;
    }
    showSelectionMessage(f.current, f.deletedCount);
}

void DrawingWindow::showTransformHelp() {
    if (controls_.escButton) controls_.escButton->setChecked(true);
    for (QLabel* l : {controls_.distanceCaption, controls_.angleCaption, controls_.distanceLabel,
                      controls_.angleLabel})
        controls_.setVisible(l, false);
    controls_.setVisible(controls_.messageLabel, true);
    controls_.setText(controls_.messageLabel, msg(MsgMoveHelp, language()));
    controls_.enableMenu(Menu::File, false);
}

void DrawingWindow::reEdit() {
    Figure& f = figure;
    toggleCursor(0);
    editor_.movedCount = 0;
    int w = 0;
    for (int i = 1; i <= std::min(f.shapeCount, ShapeSet::Limit); ++i)
        if (f.selection.contains(i)) {
            ++editor_.movedCount;
            if (w == 0) w = i;
        }
    if (editor_.movedCount != 1 || f.shapeAt(w)->next != nullptr ||
        !reEditable(f.shapeAt(w)->kind)) {
        f.reEdited = 0;
        return;
    }
    f.reEdited = w;
    if (!backupStart()) {
        f.reEdited = 0;
        return;
    }
    backupSave(f.selection);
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
        painter().redrawAll();
        break;
    case ShapeKind::Polygon:
        // Drops the closing copy of the first vertex and the last vertex, which follows the
        // cursor; the polygon goes on as a shaded one.
        cs.pointCount -= 2;
        cs.kind = ShapeKind::ShadedPolygon;
        painter().redrawAll();
        break;
    case ShapeKind::RegularPolygon:
    case ShapeKind::OldPentagon:
        cs.pointCount -= 2;
        polygonSides = cs.points[3].x;
        painter().redrawAll();
        break;
    case ShapeKind::Text:
        toggleCursor(0);
        cursorPoint = cs.points[1];
        toggleCursor(0);
        openTextDialog();
        return;
    case ShapeKind::Function: {
        cs.pointCount = 4;
        cursorPoint = cs.points[4];
        target.kind = ShapeKind::Function;
        painter().redrawAll();
        image_.setPenStyle(PenType::Dotted);
        image_.setPenWidth(1);
        image_.setPenColor(0);
        image_.setBrushClear();
        const Point a = unitToPixel(cs.points[0], unitsPerPixel);
        const Point b = unitToPixel(cs.points[1], unitsPerPixel);
        image_.moveTo(a.x, a.y);
        image_.lineTo(b.x, a.y);
        image_.lineTo(b.x, b.y);
        image_.lineTo(a.x, b.y);
        image_.lineTo(a.x, a.y);
        image_.setPenStyle(PenType::Solid);
        target.kind = ShapeKind::None;
        toggleCursor(0);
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
    toggleCursor(0);
    previewToggle();
    movePointerTo(cursorPoint.x, cursorPoint.y);
}
