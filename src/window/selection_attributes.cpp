// The current attributes applied to the shape being drawn or to the selection, and the
// reset of a shape record for a new shape.
#include "window/drawing_window.h"

#include <QAbstractButton>

namespace {

constexpr ScreenColor Black = 0x000000;
constexpr ScreenColor White = 0xFFFFFF;

// Kinds that can be painted: rectangle, circle, ellipse, polygon, splines, polyline and
// regular polygon.
bool paintable(ShapeKind k) {
    // Only these kinds take paint. applyPaintBox leaves every other kind, text included,
    // unchanged.
    switch (k) {
    case ShapeKind::Rectangle:
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
    case ShapeKind::Polygon:
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
    case ShapeKind::Polyline:
    case ShapeKind::RegularPolygon:
        return true;
    default:
        return false;
    }
}

// Every member of every selected entry's chain.
template <class Apply> void forSelectedShapes(Figure& figure, Apply apply) {
    // Visits entries 1 to shapeCount, capped at ShapeSet::Limit. For each selected entry it
    // follows the next links to the end of the chain.
    for (int j = 1; j <= std::min(figure.shapeCount, ShapeSet::Limit); ++j)
        if (figure.selection.contains(j))
            for (Shape* s = figure.shapeAt(j); s != nullptr; s = s->next)
                apply(*s);
}

} // namespace

// The preview is taken off while an attribute changes; a mixed value (the box's empty
// item) becomes the default, which the boxes then show.
template <class T> T DrawingWindow::chosenValue(std::optional<T>& value, T fallback) {
    // An empty optional stands for a mixed value. The fallback is written back into the shared
    // attributes, so later calls and the other windows see it, and showAttributes runs only in
    // that case.
    previewToggle();
    if (!value) {
        value = fallback;
        frame_.showAttributes();
    }
    return *value;
}

void DrawingWindow::redrawSelection() {
    // The frame is toggled off, the shapes overlapping the selection are redrawn, and the frame is
    // toggled on again. This puts it back on top of the redrawn shapes.
    painter().toggleSelectionFrame();
    painter().redrawOverlapping(editor_.figure.selection);
    painter().toggleSelectionFrame();
}

void DrawingWindow::applyWidthBox() {
    // Text shapes keep their width. modified is set only when a shape's width actually changes, so
    // picking the same width leaves the figure unmodified.
    const PenWidth width = chosenValue(shared_.attributes.width, PenWidth::Thin);
    Shape& cs = editor_.figure.draft;
    cs.penWidth = width;
    if (!editor_.figure.selection.empty()) {
        forSelectedShapes(editor_.figure, [&](Shape& s) {
            if (s.kind != ShapeKind::Text && s.penWidth != width) {
                s.penWidth = width;
                editor_.modified = true;
            }
        });
        redrawSelection();
    } else if (cs.pointCount > 0) {
        // With no selection but a draft under way, the draft and every member of its chain take
        // the width, except text.
        for (Shape* s = &cs; s != nullptr; s = s->next)
            if (s->kind != ShapeKind::Text) s->penWidth = width;
        // Puts the preview back, now drawn with the new width, after chosenValue took it off.
        previewToggle();
    }
}

void DrawingWindow::applyLineTypeBox() {
    // The index is the box's item, stored as penType in the draft and in each selected non-text
    // shape. The figure is marked modified only where the value differs.
    const uint8_t index = chosenValue(shared_.attributes.lineType, uint8_t{PenType::Solid});
    Shape& cs = editor_.figure.draft;
    cs.penType = static_cast<uint8_t>(index);
    if (!editor_.figure.selection.empty()) {
        forSelectedShapes(editor_.figure, [&](Shape& s) {
            if (s.kind != ShapeKind::Text && s.penType != index) {
                s.penType = static_cast<uint8_t>(index);
                editor_.modified = true;
            }
        });
        redrawSelection();
    } else if (cs.pointCount > 0) {
        previewToggle();
    }
}

void DrawingWindow::applyPaintBox() {
    const uint8_t index = chosenValue(shared_.attributes.paint, uint8_t{Paint::None});
    Shape& cs = editor_.figure.draft;
    cs.paint = static_cast<uint8_t>(index);
    // Unlike width and line type, modified is set for each selected entry, whether or not its
    // paint changed.
    if (!editor_.figure.selection.empty()) {
        for (int j = 1; j <= std::min(editor_.figure.shapeCount, ShapeSet::Limit); ++j) {
            if (!editor_.figure.selection.contains(j)) continue;
            for (Shape* s = editor_.figure.shapeAt(j); s != nullptr; s = s->next) {
                if (!paintable(s->kind)) continue;
                s->paint = static_cast<uint8_t>(index);
                // White paint needs a white background; dark and light ones print as grey
                // levels of black without colour output.
                if (index == Paint::White) {
                    s->backColor = White;
                    s->backColorName = "White";
                } else if ((index == Paint::Dark || index == Paint::Light) &&
                           !shared_.settings.colorOutput) {
                    s->backColor = Black;
                    s->backColorName = "Black";
                }
            }
            editor_.modified = true;
        }
        redrawSelection();
    } else if (cs.pointCount > 0) {
        previewToggle();
    }
}

// Any box other than Width and LineType is handled as the paint box.
void DrawingWindow::applyAttribute(AttributeBox box) {
    if (box == AttributeBox::Width)
        applyWidthBox();
    else if (box == AttributeBox::LineType)
        applyLineTypeBox();
    else
        applyPaintBox();
}

// Re-applying width and line type turns a mixed value into its default.
void DrawingWindow::attributesBackToDrawing() {
    ShapeAttributes& a = shared_.attributes;
    applyWidthBox();
    applyLineTypeBox();
    // The colours of a mixed selection do not carry over to drawing.
    if (a.foreground.name == "None")
        a.foreground = {shared_.colors.screenColorOf("Black"), "Black"};
    if (a.background.name == "None")
        a.background = {shared_.colors.screenColorOf("White"), "White"};
    if (controls_.escButton) controls_.escButton->setChecked(true);
    // Paint is reset and shown before applyPaintBox reads it, so the draft and any still-selected
    // shapes get no paint.
    a.paint = Paint::None;
    frame_.showAttributes();
    applyPaintBox();
}

// Resets the record to an empty shape of the kind. It takes the current colours, width and line
// type, with Thin and Solid standing in for mixed values. Paint is always None. The rotation angle
// that is reset belongs to the editor's transform, not to the shape.
void DrawingWindow::initShapeOfKind(Shape& shape, ShapeKind kind) {
    ShapeAttributes& a = shared_.attributes;
    shape.kind = kind;
    shape.pointCount = 0;
    shape.paint = Paint::None;
    shape.penWidth = a.width.value_or(PenWidth::Thin);
    shape.penType = a.lineType.value_or(PenType::Solid);
    shape.foreColor = a.foreground.color;
    shape.foreColorName = a.foreground.name;
    shape.backColor = a.background.color;
    shape.backColorName = a.background.name;
    editor_.transform.rotationAngle = 0;
    shape.text.clear();
    shape.next = nullptr;
    shape.areaMin = shape.areaMax = {0, 0};
    // With a selection in place the reset stops here. Otherwise Esc is sent, the Esc button is
    // checked, and the shared paint is cleared and shown.
    if (!editor_.figure.selection.empty()) return;
    pressEsc();
    if (controls_.escButton) controls_.escButton->setChecked(true);
    a.paint = Paint::None;
    frame_.showAttributes();
}
