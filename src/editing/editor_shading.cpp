// The two hatching tools of the drawing state: a polygon finished through the shading dialog
// (its border and exact stripes, "OK?" until kept), and the stripes tool, which covers the
// closed area around a point of the picture.
#include "editing/editor.h"
#include "editing/stripe_shapes.h"

#include "curves/stripes.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The chain becomes the new last entry; false, the chain freed, when the list cannot take it.
bool appendChain(Figure& f, OwnedChain chain) {
    if (!chain || !f.insertCopy(f.shapeCount + 1, *chain)) return false;
    Shape* head = chain.release();
    head->next = nullptr; // the entry's record holds the members now
    delete head;
    return true;
}

// What the shading dialog opens with: the polygon's own line and paint as its border.
ShadingChoice initialShading(const Shape& polygon) {
    ShadingChoice choice;
    choice.border = polygon.penType != PenType::Invisible;
    choice.borderWidth = polygon.penWidth;
    choice.borderType = polygon.penType;
    choice.paint = polygon.paint;
    return choice;
}

} // namespace

bool Editor::shadingSequence(int pointsBefore) {
    Figure& f = figure;
    Shape& cs = f.draft;
    view_.toggleCursor(0);
    // The closing copy of the first vertex; a polygon of a full 100 vertices closes by itself.
    const bool closing = cs.pointCount < PointsPerShape;
    for (int i = cs.pointCount; i < PointsPerShape; ++i)
        cs.points[i] = cs.points[0];
    if (closing) cs.pointCount += 1;
    const int closedCount = cs.pointCount;
    const int vertices = closing ? closedCount - 1 : closedCount;
    // Where the border goes: a new last entry, or the place of the re-edited polygon.
    const int target = f.reEdited > 0 ? f.reEdited : f.shapeCount + 1;
    Shape original;
    copyShape(original, cs);
    original.next = nullptr;
    // The paint box goes to no paint, and the polygon with it.
    ShapeAttributes& attributes = frame_.currentAttributes();
    attributes.paint = Paint::None;
    cs.paint = Paint::None;
    frame_.showAttributes();

    // After No or Cancel the polygon is drawn on: its points before the Shift+Enter, the
    // border line last chosen.
    const auto drawOn = [&] {
        cs.kind = ShapeKind::ShadedPolygon;
        cs.text.clear();
        original.penWidth = cs.penWidth;
        original.penType = cs.penType;
        copyShape(cs, original);
        cs.pointCount = pointsBefore;
        view_.redrawFigure();
        previewToggle();
        view_.toggleCursor(0);
    };

    bool borderAdded = false;
    bool stripesAdded = false;
    for (;;) {
        const std::optional<ShadingChoice> choice = frame_.editShading(initialShading(cs));
        if (!choice) {
            drawOn();
            return true;
        }
        // The border's line and paint become the current attributes, as the dialog's radios
        // set the boxes.
        attributes.width = choice->borderWidth;
        attributes.lineType = choice->borderType;
        attributes.paint = choice->paint;
        frame_.showAttributes();

        const Shape border = shadingBorder(cs, *choice);
        borderAdded = stripesAdded = false;
        if (choice->border && f.reEdited == 0) borderAdded = f.insertCopy(f.shapeCount + 1, border);
        if (choice->stripes.pattern != Hatch::NoStripes) {
            const std::vector<StripeSegment> segments =
                polygonStripes(cs.points, vertices, choice->stripes.pattern,
                               choice->stripes.spacing, unitsPerPixel);
            stripesAdded =
                appendChain(f, stripeLines(segments, choice->stripes, attributes, f.extents));
        }
        // A re-edited polygon's border takes its place once the stripes are in the list.
        if (choice->border && f.reEdited > 0) {
            Shape& place = *f.shapeAt(target);
            copyShape(place, border);
            place.next = nullptr;
            f.recomputeExtents(target);
            borderAdded = true;
        }
        view_.redrawFigure();
        view_.toggleCursor(0);
        cs.kind = ShapeKind::None;
        view_.showPendingPaint();
        if (frame_.ask(DrawingQuestion::ShadingOk) == Answer::Yes) break;

        if (stripesAdded) f.discardShape(f.shapeCount);
        if (borderAdded) {
            Shape& place = *f.shapeAt(target);
            copyShape(cs, place);
            cs.next = nullptr;
            place.kind = ShapeKind::None;
            if (f.reEdited == 0) f.discardShape(f.shapeCount);
        }
        drawOn();
        cs.pointCount = closedCount;
    }

    view_.redrawFigure();
    modified = true;
    frame_.clearMessage();
    if (f.reEdited > 0) {
        // The re-edit ends here: the border in the polygon's place is selected; without a
        // border the polygon goes and the stripes are selected.
        int kept = f.reEdited;
        if (!borderAdded) {
            f.discardShape(kept);
            kept = stripesAdded ? f.shapeCount : 0;
        }
        f.reEdited = 0;
        backup.free();
        cs.pointCount = 0;
        cs.kind = ShapeKind::None;
        if (kept > 0) {
            f.selection.clear();
            f.selection.insert(kept);
            f.current = kept;
            changeMode(ModeEvent::Select);
            frame_.showMessageLine();
            selectShapes(f.selection);
            frame_.showSelectionMessage(f.current, f.deletedCount);
        } else {
            f.selection.clear();
            f.current = 0;
        }
        view_.redrawFigure();
    }
    return false;
}

void Editor::stripesSequence() {
    Figure& f = figure;
    Shape& cs = f.draft;
    view_.toggleCursor(0);
    cs.pointCount = std::min(cs.pointCount + 1, PointsPerShape);
    cs.paint = Paint::None;
    ShapeAttributes& attributes = frame_.currentAttributes();
    attributes.paint = Paint::None;
    frame_.showAttributes();
    const std::optional<StripeStyle> style = frame_.editStripes();
    // The area test knows the straight and 45° stripes only.
    if (style && style->pattern >= Hatch::Rising && style->pattern <= Hatch::Vertical) {
        BitRaster raster = view_.solidRaster();
        const AreaStripes found =
            areaStripes(raster, cs.points[0], style->pattern, style->spacing, unitsPerPixel);
        if (found.outcome == AreaStripesOutcome::OpenArea) {
            frame_.tellStripesRefused(StripesRefusal::OpenArea);
        } else if (found.outcome == AreaStripesOutcome::NoStripeNearSeed ||
                   found.segments.empty()) {
            frame_.tellStripesRefused(StripesRefusal::NoStripeAtPoint);
        } else if (appendChain(f, stripeLines(found.segments, *style, attributes, f.extents))) {
            modified = true;
        }
    }
    initShape(cs);
    view_.redrawFigure();
}
