// The commands that derive shapes from the selected one: dots and arcs on a line's first
// segment, the conversion of a curve to polylines in place, and its crossings with the other
// shapes as control points for the nearest-point snaps.
#include "editing/editor.h"

#include "model/derived_shapes.h"

namespace {

// The lowest selected number, 0 when nothing is selected.
int lowestSelected(const Figure& f) {
    for (int i = 1; i <= std::min(f.shapeCount, ShapeSet::Limit); ++i)
        if (f.selection.contains(i)) return i;
    return 0;
}

// The selection is exactly one shape: its number, else 0.
int onlySelected(const Figure& f) {
    const int i = lowestSelected(f);
    return i > 0 && f.selection.size() == 1 ? i : 0;
}

} // namespace

void Editor::processSegment(SegmentOp op) {
    Figure& f = figure;
    if (f.shapeCount < 1) return;
    const int i = onlySelected(f);
    Shape* line = i > 0 ? f.shapeAt(i) : nullptr;
    if (line == nullptr || (line->kind != ShapeKind::Line && line->kind != ShapeKind::OldLine) ||
        line->pointCount < 2)
        return;
    const ShapeAttributes& a = frame_.currentAttributes();
    Shape style;
    style.penWidth = line->penWidth;
    style.foreColor = a.foreground.color;
    style.foreColorName = a.foreground.name;
    style.backColor = a.background.color;
    style.backColorName = a.background.name;
    const Point from = line->points[0], to = line->points[1];
    view_.toggleSelectionFrame();
    if (op == SegmentOp::Midpoint || op == SegmentOp::Trisection) {
        // The dots join the line's pack directly behind it.
        Shape* dots = new Shape(segmentDots(from, to, op == SegmentOp::Trisection, style));
        dots->next = line->next;
        line->next = dots;
        f.recomputeExtents(i);
        ShapeSet only;
        only.insert(i);
        f.selection = only;
        f.current = i;
        modified = true;
    } else if (appendSegmentArc(f, from, to, op == SegmentOp::ArcOver, style, graphPaths)) {
        // The arc is turned as a confirmed rotation is, which empties the control points.
        controlPointCount = 0;
        modified = true;
    }
    f.updateSelectionArea();
    view_.redrawFigure();
    view_.toggleSelectionFrame();
    frame_.showSelectionMessage(f.current, f.deletedCount);
    frame_.commandsChanged();
}

void Editor::convertToPolyline() {
    Figure& f = figure;
    const int i = onlySelected(f);
    if (i == 0 || !convertToPolylinesInPlace(f, i, graphPaths)) return;
    modified = true;
}

void Editor::addCrossingPoints() {
    Figure& f = figure;
    if (!singleSelection()) return;
    controlPointCount = 0;
    controlPointCount = crossingPoints(f, f.current, graphPaths, controlPoints);
}
