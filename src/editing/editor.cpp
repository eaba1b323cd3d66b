// The editor core: its mode changes, the cursor moves and the transform state of the
// keyboard machine.
#include "editing/editor.h"

#include "editing/cursor.h"
#include "model/shape_list.h"
#include "model/snap_points.h"

#include <algorithm>

namespace {

bool isArrow(uint16_t key) {
    return key == Key::Left || key == Key::Up || key == Key::Right || key == Key::Down;
}

// How many of a shape's points a move shifts: the slots after the last vertex of polygons
// and polylines repeat a vertex; the codes of regular polygons, strings and graphs stay.
int movedPoints(const Shape& s) {
    switch (s.kind) {
    case ShapeKind::Polygon:
    case ShapeKind::Polyline:
        // Every slot is shifted so the repeated vertices in the trailing slots stay equal to the
        // last real vertex.
        return PointsPerShape;
    case ShapeKind::RegularPolygon:
        return s.pointCount - 1;
    case ShapeKind::Text:
        return 2;
    case ShapeKind::Function:
        return 7;
    default:
        return s.pointCount;
    }
}

// Copies a and adds b's members one by one, bit 0 and Limit included.
ShapeSet unite(const ShapeSet& a, const ShapeSet& b) {
    ShapeSet u = a;
    for (int i = 0; i <= ShapeSet::Limit; ++i)
        if (b.contains(i)) u.insert(i);
    return u;
}

ShapeSet only(int n) {
    ShapeSet s;
    s.insert(n);
    return s;
}

// Line types past these are not in the attribute box, which then keeps what it showed.
constexpr uint8_t ListedLineTypes = 6;

// Members of the selection; shape numbers start at 1.
bool someSelected(const ShapeSet& s) {
    // A set holding only 0 counts as no selection: {0} gives false, {0,3} true.
    return !s.empty() && !(s.size() == 1 && s.contains(0));
}

// Leaves colours and pens as they are; enterSelectMode sees the draft as empty by its kind and
// point count.
void clearDraft(Shape& draft) {
    draft.pointCount = 0;
    draft.kind = ShapeKind::None;
    draft.next = nullptr;
}

} // namespace

// Width and line type fall back to Thin and Solid when select() has reset them because the
// selected shapes disagreed.
void Editor::initShape(Shape& shape) {
    const ShapeAttributes& a = frame_.currentAttributes();
    shape.pointCount = 0;
    shape.foreColor = a.foreground.color;
    shape.foreColorName = a.foreground.name;
    shape.backColor = a.background.color;
    shape.backColorName = a.background.name;
    shape.paint = Paint::None;
    shape.penWidth = a.width.value_or(PenWidth::Thin);
    shape.penType = a.lineType.value_or(PenType::Solid);
    shape.kind = ShapeKind::None;
    // Each new shape also resets the transform's rotation angle to 0.
    transform.rotationAngle = 0;
    shape.text.clear();
    shape.next = nullptr;
    shape.areaMin = shape.areaMax = {0, 0};
    if (figure.selection.empty()) frame_.attributesBackToDrawing();
}

void Editor::showTransformStart() {
    view_.movePointerTo(cursorPoint);
    view_.redrawFigure();
    view_.toggleMovePreview();
    view_.toggleSelectionFrame();
    view_.toggleCursor(0);
}

void Editor::changeMode(ModeEvent event) {
    mode_ = nextMode(mode_, event);
}

bool Editor::cursorStep(uint16_t key, Modifiers shift, bool transformBounds) {
    const Point image = view_.imagePixels();
    // Transform steps may range over the whole image the view holds; other states stay within the
    // picture size kept here.
    const CursorBounds bounds{offset, transformBounds ? image.x : imageWidth,
                              transformBounds ? image.y : imageHeight};
    const std::optional<Point> next = ::cursorStep(cursorPoint, key, shift, unitsPerPixel, bounds);
    if (!next) return false;
    cursorPoint = *next;
    return true;
}

void Editor::snapCursorToGrid() {
    cursorPoint = snapToGrid(cursorPoint, unitsPerPixel, offset);
}

void Editor::snapCursorToNearestPoint() {
    // The count is clamped so a count outside 0..PointsPerShape never reads past controlPoints.
    cursorPoint = nearestSnapPoint(figure, cursorPoint, controlPoints.data(),
                                   std::clamp(controlPointCount, 0, PointsPerShape));
}

bool Editor::singleSelection() const {
    return figure.selection.size() == 1 && figure.selection.contains(figure.current);
}

bool Editor::someShapeSelected() const {
    return someSelected(figure.selection);
}

void Editor::cursorToReferencePoint(const Shape& shape) {
    // A string's anchor is points[1], the point \put places it at; other shapes use points[0].
    if (singleSelection())
        cursorPoint = shape.kind == ShapeKind::Text ? shape.points[1] : shape.points[0];
    else
        cursorPoint = figure.selectionMin;
}

bool Editor::startMoveOrCopy(bool copy) {
    Figure& f = figure;
    view_.toggleSelectionFrame();
    movedCount = 0;
    int lowest = 0;
    // Only numbers the set can hold are scanned; the lowest selected one gives the cursor's
    // reference point.
    const int last = std::min(f.shapeCount, ShapeSet::Limit);
    for (int i = 1; i <= last; ++i)
        if (f.selection.contains(i)) {
            ++movedCount;
            if (lowest == 0) lowest = i;
        }
    // Nothing selected: the frame is drawn back so the screen is as before.
    if (lowest == 0) {
        view_.toggleSelectionFrame();
        return false;
    }
    cursorToReferencePoint(*f.shapeAt(lowest));
    moveStart = cursorPoint;
    if (copy) {
        previousSelection = f.selection;
        f.selection.clear();
        // Each selected shape is deep-copied through the draft and appended; the new last number
        // joins the selection, so the copies move while the originals, kept in previousSelection,
        // stay.
        for (int i = 1; i <= last; ++i) {
            if (!previousSelection.contains(i)) continue;
            copyShapeDeep(f.draft, *f.shapeAt(i));
            if (f.insertCopy(f.shapeCount + 1, f.draft))
                f.selection.insert(f.shapeCount);
            else
                disposeChain(f.draft.next); // the list did not take it
            // The chain now belongs to the list or was freed; the draft must not point at it.
            f.draft.next = nullptr;
        }
        // Esc restores this current shape and removes the last movedCount shapes.
        f.currentBeforeCopy = f.current;
        f.current = f.shapeCount;
    } else {
        // A move keeps a backup of the selected shapes for Esc to restore; without memory for it
        // nothing starts.
        if (!backup.start(f)) {
            view_.toggleSelectionFrame();
            return false;
        }
        backup.save(f, f.selection);
        previousSelection = f.selection;
    }
    changeMode(copy ? ModeEvent::StartCopy : ModeEvent::StartMove);
    view_.movePointerTo(cursorPoint);
    frame_.transformStarted();

    // The area is recomputed for the shapes that now move, cleared and redrawn before the preview
    // and frame are toggled on.
    f.updateSelectionArea();
    view_.clearArea(f.selectionMin, f.selectionMax);
    view_.redrawSelectionArea();
    view_.toggleMovePreview();
    view_.toggleSelectionFrame();
    view_.toggleCursor(0);
    return true;
}

void Editor::moveStep(bool preview) {
    Figure& f = figure;
    view_.toggleCursor(preview ? 1 : 0);
    // d is the cursor's move since keyTransform stored previousCursorPoint, so each call shifts by
    // only the last step: from (400,400) to (600,400) d is (200,0).
    const Point d{cursorPoint.x - previousCursorPoint.x, cursorPoint.y - previousCursorPoint.y};
    const auto shift = [d](Point& p) { p = {p.x + d.x, p.y + d.y}; };
    const int last = std::min(f.shapeCount, ShapeSet::Limit);
    for (int i = 1; i <= last; ++i) {
        if (!f.selection.contains(i)) continue;
        // Shapes chained behind an entry, such as pack members and arrow heads, are shifted with
        // it.
        for (Shape* s = f.shapeAt(i); s != nullptr; s = s->next) {
            for (int k = 0; k < std::clamp(movedPoints(*s), 0, PointsPerShape); ++k)
                shift(s->points[k]);
            // The area bounds follow too, so the selection frame is drawn at the new place without
            // recomputing the extents.
            shift(s->areaMin);
            shift(s->areaMax);
        }
    }
    shift(f.selectionMin);
    shift(f.selectionMax);
    view_.toggleMovePreview();
    view_.toggleSelectionFrame();
}

void Editor::applyTransformPreview() {
    if (movesShapes(mode_))
        moveStep(true);
    else if (mode_ == EditorMode::Rotate)
        rotateStep();
    else
        zoomStep(true); // the keys always keep the aspect
}

void Editor::keyTransform(uint16_t key, Modifiers shift) {
    Figure& f = figure;
    // Space snaps only with exactly Shift (grid) or exactly Ctrl (nearest point).
    const bool snap =
        key == Key::Space && (exactly(shift, Modifier::Shift) || exactly(shift, Modifier::Ctrl));
    // The frame, cursor and move preview are erased before anything changes, and
    // previousCursorPoint records the start of this step for moveStep.
    if (key == Key::Enter || key == Key::Esc || isArrow(key) || snap) {
        view_.toggleSelectionFrame();
        view_.toggleCursor(0);
        previousCursorPoint = cursorPoint;
        view_.eraseMovePreview();
    }
    if (key == Key::Enter) {
        // Enter keeps the result: the backup is dropped and extents and selection area recomputed
        // from the transformed shapes.
        backup.free();
        f.recomputeExtents(0);
        f.updateSelectionArea();
        changeMode(ModeEvent::EndTransform);
        frame_.showSelectionMessage(f.current, f.deletedCount);
        view_.redrawFigure();
        view_.toggleSelectionFrame();
        f.draft.pointCount = 0;
        f.draft.kind = ShapeKind::None;
        modified = true;
        mouseMode = false;
        controlPointCount = 0;
        return;
    }
    if (key == Key::Esc) {
        if (mode_ == EditorMode::Copy) {
            // The copies are the last movedCount entries, appended by startMoveOrCopy; removing
            // them from the end restores the list.
            for (int i = 0; i < movedCount; ++i)
                f.discardShape(f.shapeCount);
            f.current = f.currentBeforeCopy;
            f.selection = previousSelection;
        } else {
            // A move, zoom or rotation puts the originals back from the backup.
            backup.restore(f, f.selection);
        }
        backup.free();
        f.recomputeExtents(0);
        frame_.showSelectionMessage(f.current, f.deletedCount);
        changeMode(ModeEvent::EndTransform);
        popupOpen = false;
        f.updateSelectionArea();
        view_.redrawFigure();
        view_.toggleSelectionFrame();
        f.draft.pointCount = 0;
        f.draft.kind = ShapeKind::None;
        return;
    }
    if (snap) {
        if (exactly(shift, Modifier::Shift))
            snapCursorToGrid();
        else
            snapCursorToNearestPoint();
    } else if (isArrow(key)) {
        // A refused step leaves the cursor in place; the preview is still drawn again at the
        // unchanged cursor.
        cursorStep(key, shift, true);
    } else {
        return;
    }
    keyboardMode = true;
    mouseMode = false;
    applyTransformPreview();
}

bool Editor::stepCurrent(bool up) {
    Figure& f = figure;
    if (f.shapeCount < 1) return false;
    view_.toggleSelectionFrame();
    previousSelection = f.selection;
    if (up)
        f.current = f.current < 2 ? f.shapeCount : f.current - 1;
    else
        f.current = f.current < f.shapeCount ? f.current + 1 : 1;
    f.selection = only(f.current);
    f.updateSelectionArea();
    view_.redrawShapes(unite(previousSelection, f.selection));
    view_.toggleSelectionFrame();
    cursorToReferencePoint(*f.shapeAt(f.current));
    return true;
}

void Editor::reviveDeleted() {
    Figure& f = figure;
    if (f.deletedCount < 1) return;
    view_.toggleSelectionFrame();
    // The revived shape goes in at the current position, so a current of 0 is taken as 1.
    if (f.current == 0) f.current = 1;
    const ShapeSet before = f.selection;
    if (f.reviveLast()) {
        // The revived shape pushes every number from current on one up.
        previousSelection.clear();
        // Renumbering example: selection {2,5} with current 3 becomes {2,6}, so the redraw covers
        // the old shapes at their new numbers.
        for (int i = 1; i <= ShapeSet::Limit; ++i)
            if (before.contains(i)) previousSelection.insert(i >= f.current ? i + 1 : i);
        modified = true;
    }
    clearDraft(f.draft);
    f.selection = only(f.current);
    f.updateSelectionArea();
    view_.redrawShapes(unite(f.selection, previousSelection));
    view_.toggleSelectionFrame();
}

void Editor::deleteSelection() {
    Figure& f = figure;
    if (f.shapeCount < 1) return;
    view_.toggleSelectionFrame();
    f.deleteSelected();
    f.selection = only(f.current);
    f.updateSelectionArea();
    view_.redrawFigure();
    view_.toggleSelectionFrame();
    modified = true;
    clearDraft(f.draft);
}

void Editor::reordered() {
    Figure& f = figure;
    modified = true;
    f.updateSelectionArea();
    view_.redrawSelectionArea();
    view_.toggleSelectionFrame();
    frame_.showSelectionMessage(f.current, f.deletedCount);
    popupOpen = false;
}

void Editor::raiseSelection() {
    Figure& f = figure;
    view_.toggleSelectionFrame();
    const int last = f.shapeCount;
    int moved = 0;
    // Each shape moved to the end pulls the later ones down by one, so the j-th is found at j -
    // moved: with {2,4} of five, 2 goes to 5 and then 4, now at 3, goes to 5.
    for (int j = 1; j <= std::min(last, ShapeSet::Limit); ++j)
        if (f.selection.contains(j) && f.shapes->moveItem(j - moved, last)) ++moved;
    f.current = f.shapeCount;
    f.selection.clear();
    // The moved shapes are the last moved numbers, in their old order: {4,5} in that example.
    for (int i = f.shapeCount - moved + 1; i <= f.shapeCount; ++i)
        f.selection.insert(i);
    reordered();
}

void Editor::lowerSelection() {
    Figure& f = figure;
    view_.toggleSelectionFrame();
    int moved = 0;
    for (int n = std::min(f.shapeCount, ShapeSet::Limit); n >= 1; --n)
        // The shapes already moved to the front push this one up by their number.
        if (f.selection.contains(n) && f.shapes->moveItem(n + moved, 1)) ++moved;
    f.current = std::min(f.shapeCount, 1); // no current shape in an empty list
    f.selection.clear();
    // With {2,4}: 4 goes to 1, then 2, now at 3, goes to 1, giving {1,2} in the old order.
    for (int i = 1; i <= moved; ++i)
        f.selection.insert(i);
    reordered();
}

void Editor::select(const ShapeSet& set, bool add) {
    Figure& f = figure;
    int first = 1;
    // first is the lowest member of the set, or shapeCount when none is lower; its shape seeds the
    // attribute boxes.
    while (!set.contains(first) && first < f.shapeCount)
        ++first;
    const Shape* shown = f.shapeAt(first);
    ShapeAttributes& a = frame_.currentAttributes();
    if (shown) {
        a.width = shown->penWidth;
        a.paint = shown->paint;
        a.foreground = {shown->foreColor, shown->foreColorName};
        a.background = {shown->backColor, shown->backColorName};
        if (shown->penType < ListedLineTypes) a.lineType = shown->penType;
        frame_.showAttributes();
    }
    view_.toggleSelectionFrame();
    // Adding deselects nothing, so only the union needs redrawing; a replacement also redraws what
    // was selected before.
    if (add) {
        f.selection = unite(f.selection, set);
        previousSelection.clear();
    } else {
        previousSelection = f.selection;
        f.selection = set;
    }
    f.current = first;
    frame_.showSelectionMessage(f.current, f.deletedCount);
    if (shown) {
        // Values the selected shapes do not share show as mixed.
        const NamedColor none = frame_.mixedColor();
        for (int i = 1; i <= std::min(f.shapeCount, ShapeSet::Limit); ++i) {
            if (!f.selection.contains(i)) continue;
            // Chained members are compared too, each against the first shape.
            for (const Shape* s = f.shapeAt(i); s != nullptr; s = s->next) {
                if (s->foreColorName != shown->foreColorName) a.foreground = none;
                if (s->backColorName != shown->backColorName) a.background = none;
                if (s->penWidth != shown->penWidth) a.width.reset();
                if (s->penType != shown->penType) a.lineType.reset();
                if (s->paint != shown->paint) a.paint.reset();
            }
        }
        frame_.showAttributes();
    }
    f.updateSelectionArea();
    view_.redrawShapes(unite(previousSelection, f.selection));
    view_.toggleSelectionFrame();
}

void Editor::selectShapes(const ShapeSet& set, bool add) {
    areaSelecting = false;
    // An empty set ends the selection through the Esc key path.
    if (set.empty()) {
        sendKey(Key::Esc);
        return;
    }
    if (!showsSelection(mode_)) {
        // Outside the select state, it is entered first with shape 1 so that select(), which needs
        // that state, can then take the set.
        ShapeSet first;
        first.insert(1);
        startSelection(first);
    }
    select(set, add);
}

void Editor::startSelection(const ShapeSet& set) {
    endReEdit();
    enterSelectMode(set);
    frame_.commandsChanged();
    frame_.setEscButtonDown(false);
}

void Editor::endReEdit() {
    if (figure.reEdited > 0 && !showsSelection(mode_)) sendKey(Key::Esc);
}

void Editor::enterSelectMode(const ShapeSet& set) {
    Figure& f = figure;
    // A shape still being drawn is dropped, and the preview on the image with it.
    const bool dropsDraft =
        !showsSelection(mode_) && f.draft.kind != ShapeKind::None && f.draft.pointCount > 0;
    view_.toggleCursor(0);
    initShape(f.draft);
    if (dropsDraft) view_.redrawFigure();
    f.recomputeExtents(0);
    changeMode(ModeEvent::Select);
    if (f.shapeCount <= 0) {
        f.current = 0;
        f.selection.clear();
    } else {
        // The highest member up to Limit becomes current; a set without such members leaves
        // current as it was.
        for (int i = std::min(f.shapeCount, ShapeSet::Limit); i >= 1; --i)
            if (set.contains(i)) {
                f.current = i;
                break;
            }
        f.selection = set;
    }
    f.updateSelectionArea();
    if (f.current > 0) {
        view_.redrawSelectionArea();
        view_.toggleSelectionFrame();
        // select() then shows the shared attributes and makes the lowest member current.
        select(f.selection, false);
    }
}

void Editor::keySelect(uint16_t key, Modifiers shift) {
    Figure& f = figure;
    switch (key) {
    case Key::Esc:
        // Esc leaves the select state with nothing selected or current and a fresh draft.
        view_.toggleSelectionFrame();
        changeMode(ModeEvent::LeaveSelection);
        f.selection.clear();
        f.current = 0;
        view_.redrawFigure();
        view_.toggleCursor(0);
        frame_.clearMessage();
        frame_.commandsChanged();
        initShape(f.draft);
        return;
    case Key::Up:
    case Key::Down:
        // select() runs again so the attribute boxes show the new current shape.
        if (stepCurrent(key == Key::Up)) select(f.selection);
        break;
    case Key::Insert:
        reviveDeleted();
        break;
    case Key::Delete:
        deleteSelection();
        break;
    case 'C':
    case 'M':
        if (someSelected(f.selection) && f.current >= 1) {
            // Returns without the selection message: startMoveOrCopy has set up the transform
            // display.
            startMoveOrCopy(key == 'C');
            return;
        }
        break;
    case 'P':
        if (exactly(shift, Modifier::Ctrl)) frame_.cycleAttribute(CycledAttribute::Paint);
        break;
    case 'T':
        if (exactly(shift, Modifier::Ctrl)) frame_.cycleAttribute(CycledAttribute::LineType);
        break;
    case 'W':
        if (exactly(shift, Modifier::Ctrl)) frame_.cycleAttribute(CycledAttribute::Width);
        break;
    case 'E':
        if (someSelected(f.selection)) {
            reEdit();
            // Returns when the shape is being re-edited or the state changed; otherwise the
            // message is shown as usual.
            if (f.reEdited > 0 || !showsSelection(mode())) return;
        }
        break;
    case 'R':
    case 'Z':
        view_.toggleSelectionFrame();
        if (!(key == 'Z' ? startZoom() : startRotation(RotationCorner::LowerLeft)))
            view_.toggleSelectionFrame(); // nothing started: the selection as it was
        return;
    default:
        break;
    }
    frame_.showSelectionMessage(f.current, f.deletedCount);
}

void Editor::deleteLastShape() {
    initShape(figure.draft);
    if (figure.deleteLastShape()) {
        // The shape taken away can no longer be selected or current.
        figure.selection.erase(figure.shapeCount + 1);
        figure.current = std::min(figure.current, figure.shapeCount);
        frame_.commandsChanged();
        modified = true;
    }
    view_.redrawFigure();
    view_.toggleCursor(0);
}

void Editor::clearAllShapes() {
    Figure& f = figure;
    // Recorded before clearAll so modified is set only when something was actually removed.
    const bool hadShapes = f.shapeCount > 0;
    f.clearAll();
    f.current = 0;
    f.selection.clear(); // nothing is left to be selected
    previousSelection.clear();
    Shape& cs = f.draft;
    cs.pointCount = 0;
    cs.kind = ShapeKind::None;
    // The draft and the current attributes return to Solid, Thin and no paint together, so the
    // next shape and the boxes agree.
    cs.penType = PenType::Solid;
    cs.penWidth = PenWidth::Thin;
    cs.paint = Paint::None;
    ShapeAttributes& a = frame_.currentAttributes();
    a.lineType = PenType::Solid;
    a.width = PenWidth::Thin;
    a.paint = Paint::None;
    frame_.showAttributes();
    if (hadShapes) modified = true;
    view_.redrawFigure();
    view_.toggleCursor(0);
}
