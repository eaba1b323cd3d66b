// The selection and the edit commands: selecting and showing a selection's attributes,
// z-order, deleting the last shape, clearing, the menu and popup wrappers, and the move step.
#include "window/drawing_window.h"

#include "window/color_swatch.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

ShapeSet unite(const ShapeSet& a, const ShapeSet& b) {
    ShapeSet u = a;
    for (int i = 0; i <= ShapeSet::Limit; ++i)
        if (b.contains(i)) u.insert(i);
    return u;
}

bool overlaps(Point a1, Point a2, Point b1, Point b2) {
    return a1.x <= b2.x && b1.x <= a2.x && a1.y <= b2.y && b1.y <= a2.y;
}

} // namespace

void DrawingWindow::select(const ShapeSet& set, bool add) {
    areaSelecting = false;
    if (set.empty()) {
        pressEsc();
        return;
    }
    if (!showsSelection(mode())) startSelectMode();
    editor_.select(set, add);
}

void DrawingWindow::enterSelectMode(const ShapeSet& set) {
    endReEdit();
    editor_.enterSelectMode(set);
    updateCommands();
    if (controls_.escButton) controls_.escButton->setChecked(false);
}

void DrawingWindow::startSelectMode() {
    ShapeSet first;
    first.insert(1);
    enterSelectMode(first);
}

// A command that changes the list or the selection first puts a re-edited shape back,
// as Esc does: the backup and reEdited only hold for the list they were taken from.
void DrawingWindow::endReEdit() {
    if (figure.reEdited > 0 && !showsSelection(mode())) pressEsc();
}

void DrawingWindow::deleteLastShape() {
    endReEdit();
    editor_.deleteLastShape();
}

void DrawingWindow::clearAllShapes() {
    endReEdit();
    if (controls_.escButton) controls_.escButton->setChecked(true);
    editor_.clearAllShapes();
}

void DrawingWindow::deleteSelection() {
    sendKey(Key::Delete);
}

void DrawingWindow::revive() {
    sendKey(Key::Insert);
}

void DrawingWindow::reEditSelection() {
    sendKey('E');
}

void DrawingWindow::startMove() {
    sendKey('M');
    movePointerTo(cursorPoint.x, cursorPoint.y);
    popupOpen = false;
}

void DrawingWindow::startCopy() {
    sendKey('C');
    popupOpen = false;
}

void DrawingWindow::pressEsc() {
    sendKey(Key::Esc);
}

void DrawingWindow::moveStep(bool cursorMode) {
    editor_.moveStep(cursorMode);
}

void DrawingWindow::eraseMovePreview() {
    Figure& f = figure;
    const int last = std::min(f.shapeCount, ShapeSet::Limit);
    ShapeRenderer r = renderer();
    for (int i = 1; i <= last; ++i) {
        if (!f.selection.contains(i)) continue;
        for (Shape* s = f.shapeAt(i); s != nullptr; s = s->next)
            if (s->kind != ShapeKind::Text) r.drawHeadOrChain(*s, DrawMode::Moving, false, 1.0);
    }
    // Text does not undo under exclusive-or: its area is cleared and what lay under it drawn.
    ShapeSet under;
    for (int i = 1; i <= last; ++i) {
        if (!f.selection.contains(i)) continue;
        bool hasText = false;
        for (const Shape* s = f.shapeAt(i); s != nullptr; s = s->next)
            hasText |= s->kind == ShapeKind::Text;
        if (!hasText) continue;
        f.recomputeExtents(i);
        for (const Shape* s = f.shapeAt(i); s != nullptr; s = s->next) {
            if (s->kind != ShapeKind::Text) continue;
            painter().clearArea(s->areaMin, s->areaMax);
            for (int j = 1; j <= last; ++j) {
                if (f.selection.contains(j)) continue;
                Point lo, hi;
                f.entryArea(j, lo, hi);
                if (overlaps(lo, hi, s->areaMin, s->areaMax)) under.insert(j);
            }
        }
    }
    for (int j = 1; j <= std::min(f.shapeCount, ShapeSet::Limit); ++j)
        if (under.contains(j)) r.drawShapeScaled(*f.shapeAt(j), DrawMode::Normal, 1.0);
}
