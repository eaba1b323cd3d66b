// The selection and the edit commands: selecting and showing a selection's attributes,
// z-order, deleting the last shape, clearing, the menu and popup wrappers, and the move step.
#include "window/drawing_window.h"

#include "window/color_swatch.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

// Uses closed intervals on both axes, so boxes that only touch at an edge or corner count as
// overlapping. a1 and b1 are the low corners; a2 and b2 are the high ones.
bool overlaps(Point a1, Point a2, Point b1, Point b2) {
    return a1.x <= b2.x && b1.x <= a2.x && a1.y <= b2.y && b1.y <= a2.y;
}

} // namespace

void DrawingWindow::select(const ShapeSet& set, bool add) {
    editor_.selectShapes(set, add);
}

void DrawingWindow::enterSelectMode(const ShapeSet& set) {
    editor_.startSelection(set);
}

void DrawingWindow::startSelectMode() {
    // Entries are numbered from 1, so select mode starts on the first entry.
    ShapeSet first;
    first.insert(1);
    enterSelectMode(first);
}

void DrawingWindow::deleteLastShape() {
    editor_.endReEdit();
    editor_.deleteLastShape();
}

void DrawingWindow::clearAllShapes() {
    editor_.endReEdit();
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
    editor_.popupKey('M', 0, true);
}

void DrawingWindow::startCopy() {
    editor_.popupKey('C', 0, false);
}

void DrawingWindow::pressEsc() {
    sendKey(Key::Esc);
}

// Makes two passes over the selected entries, numbered 1 to shapeCount and never past
// ShapeSet::Limit. The first pass draws each non-text shape of a chain again in Moving mode, which
// takes its preview off. The second pass handles text shapes.
void DrawingWindow::eraseMovePreview() {
    Figure& f = editor_.figure;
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
        // Extents are recomputed first so that areaMin and areaMax match the text's current place
        // before its area is cleared.
        f.recomputeExtents(i);
        for (const Shape* s = f.shapeAt(i); s != nullptr; s = s->next) {
            if (s->kind != ShapeKind::Text) continue;
            painter().clearArea(s->areaMin, s->areaMax);
            for (int j = 1; j <= last; ++j) {
                if (f.selection.contains(j)) continue;
                Point lo, hi;
                f.entryArea(j, lo, hi);
                // Only unselected entries are collected. An entry that overlaps several text areas
                // is still held once by the set, so it is redrawn once.
                if (overlaps(lo, hi, s->areaMin, s->areaMax)) under.insert(j);
            }
        }
    }
    // The redraw runs only after every text area has been cleared, so a later clear cannot wipe
    // out an entry that was already redrawn.
    for (int j = 1; j <= std::min(f.shapeCount, ShapeSet::Limit); ++j)
        if (under.contains(j)) r.drawShapeScaled(*f.shapeAt(j), DrawMode::Normal, 1.0);
}
