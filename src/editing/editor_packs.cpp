// Packing and unpacking the selection, splitting a shape, and arrow heads on curve ends.
#include "editing/editor.h"
#include "model/arrow_heads.h"
#include "model/packs.h"

#include <algorithm>

void Editor::packSelection() {
    Figure& f = figure;
    if (!someShapeSelected()) return;
    endReEdit();
    const int pack = f.packShapes(f.selection);
    // packShapes returns 0 when no pack was made; current and modified are then left as they were.
    if (pack == 0) return;
    f.current = pack;
    modified = true;
    frame_.showSelectionMessage(f.current, f.deletedCount);
}

void Editor::unpackSelection() {
    Figure& f = figure;
    // current must name an existing shape; numbers start at 1.
    if (f.current < 1 || f.current > f.shapeCount) return;
    endReEdit();
    // The selection frame is toggled off before the shapes change and on again afterwards, so it
    // is drawn over the new area.
    view_.toggleSelectionFrame();
    Shape* shape = f.shapeAt(f.current);
    bool done = false;
    if (singleSelection() && shape != nullptr) {
        // A box that cannot be split for want of memory stays a box.
        const Shape before = *shape;
        boxToSides(*shape);
        if (splittable(*shape)) {
            Shape colours;
            const ShapeAttributes& a = frame_.currentAttributes();
            colours.foreColor = a.foreground.color;
            colours.foreColorName = a.foreground.name;
            colours.backColor = a.background.color;
            colours.backColorName = a.background.name;
            // The split's new pieces take the frame's current colours.
            if (!splitShape(f, f.current, colours)) *shape = before;
            done = true;
        }
    }
    if (!done) {
        const int last = f.shapeCount;
        // Only numbers up to ShapeSet::Limit can be in a selection, so the loop stops there.
        for (int i = 1; i <= std::min(last, ShapeSet::Limit); ++i)
            if (f.selection.contains(i)) unpackEntry(f, i);
    }
    // A box turned into its sides is new even when nothing was unpacked.
    f.recomputeExtents(0);
    f.updateSelectionArea();
    if (f.shapeCount > 0) modified = true;
    view_.toggleSelectionFrame();
    frame_.showSelectionMessage(f.current, f.deletedCount);
}

Editor::ArrowHeadOutcome Editor::addArrowHead(bool atEnd) {
    Figure& f = figure;
    // Heads are added only in the select state and to a single selected shape.
    if (mode_ != EditorMode::Select || !singleSelection()) return ArrowHeadOutcome::Nothing;
    const Shape* shape = f.shapeAt(f.current);
    if (shape == nullptr) return ArrowHeadOutcome::Nothing;
    // WrongShape tells the caller the shape cannot take a head; Nothing means no head and no
    // message.
    if (!onlyArrowHeadsBehind(*shape)) return ArrowHeadOutcome::WrongShape;
    const ArrowShaft shaft = arrowShaft(*shape, atEnd);
    if (shaft.outcome == ArrowShaft::Outcome::WrongKind) return ArrowHeadOutcome::WrongShape;
    if (shaft.outcome != ArrowShaft::Outcome::Made) return ArrowHeadOutcome::Nothing;
    // The head takes the pen of its shape and the colours of the shape being drawn.
    Shape head;
    head.kind = ShapeKind::ArrowHead;
    head.foreColor = f.draft.foreColor;
    head.foreColorName = f.draft.foreColorName;
    head.backColor = f.draft.backColor;
    head.backColorName = f.draft.backColorName;
    head.penType = shape->penType;
    head.penWidth = shape->penWidth;
    head.paint = Paint::None;
    head.pointCount = 2;
    head.points[0] = shaft.tail;
    head.points[1] = shaft.tip;
    // The head goes at the end of the list; if the insert fails, the figure is left unchanged.
    if (!f.insertCopy(f.shapeCount + 1, head)) return ArrowHeadOutcome::Nothing;
    view_.toggleSelectionFrame();
    // When the new last number fits in a set, the current shape and the head are packed into one.
    if (f.shapeCount <= ShapeSet::Limit) {
        ShapeSet joined;
        joined.insert(f.current);
        joined.insert(f.shapeCount);
        f.packShapes(joined);
    } else {
        // A number no selection can hold: the head joins the chain without a pack of the set.
        Shape* added = f.shapeAt(f.shapeCount);
        // The head is taken back off the end of the list and hung at the end of the current
        // shape's chain.
        f.shapes->remove(f.shapeCount);
        --f.shapeCount;
        Shape* target = f.shapeAt(f.current);
        Shape* tail = target;
        while (tail->next != nullptr)
            tail = tail->next;
        tail->next = added;
        // The shape's area grows to take in the head's: a shape whose minimum is (10,20), with a
        // head whose minimum is (5,30), gets (5,20).
        target->areaMin = {std::min(target->areaMin.x, added->areaMin.x),
                           std::min(target->areaMin.y, added->areaMin.y)};
        target->areaMax = {std::max(target->areaMax.x, added->areaMax.x),
                           std::max(target->areaMax.y, added->areaMax.y)};
        f.updateSelectionArea();
    }
    modified = true;
    view_.redrawSelectionArea();
    view_.toggleSelectionFrame();
    return ArrowHeadOutcome::Added;
}

bool Editor::deleteArrowHeads() {
    Figure& f = figure;
    if (mode_ != EditorMode::Select || !singleSelection()) return false;
    Shape* shape = f.shapeAt(f.current);
    if (shape == nullptr) return false;
    // No heads removed: true is returned with nothing redrawn and modified unchanged.
    if (removeArrowHeads(*shape) == 0) return true;
    view_.toggleSelectionFrame();
    // The old area is cleared before the extents shrink, so the removed heads leave the image.
    view_.clearArea(f.selectionMin, f.selectionMax);
    f.recomputeExtents(f.current);
    view_.redrawSelectionArea();
    f.updateSelectionArea();
    view_.toggleSelectionFrame();
    modified = true;
    return true;
}
