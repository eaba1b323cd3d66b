// The drawing state's points: fixing one with Enter, finishing a shape with Shift+Enter,
// taking one back with Backspace, and dropping or keeping the shape with Esc.
#include "editing/editor.h"

#include "graphs/function_shape.h"

#include <algorithm>

namespace {

// A shape holds at most this many fixed points while it is built; Shift+Enter adds one more.
constexpr int BuildPoints = PointsPerShape - 1;

bool lineLike(ShapeKind k) {
    return k == ShapeKind::Line || k == ShapeKind::Arrow || k == ShapeKind::ArrowHead;
}

// Kinds that Shift+Enter finishes; for the others it is a plain Enter.
bool finishable(ShapeKind k) {
    switch (k) {
    case ShapeKind::Line:
    case ShapeKind::Dot:
    case ShapeKind::Polygon:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
    case ShapeKind::Polyline:
    case ShapeKind::ShadedPolygon:
        return true;
    default:
        return false;
    }
}

} // namespace

// The preview is toggled only once a point is fixed. Calls come in pairs around each change to the
// points, so the preview of the old points goes off and the preview of the new ones comes on.
void Editor::previewToggle() {
    if (figure.draft.pointCount > 0) view_.toggleDraftPreview();
}

// Hands the draft to the figure at the number after the last shape. When the figure reports that
// the draft replaced a re-edited shape, the editor goes back to select mode with the figure's
// selection, and the backup is freed unless the shape is a function graph.
void Editor::enterShape() {
    keyboardMode = mouseMode = false;
    const bool func = figure.draft.kind == ShapeKind::Function;
    const Figure::Entered how = figure.enterDraft(figure.shapeCount + 1, figure.draft);
    figure.draft.next = nullptr; // the list owns the chain now
    if (how == Figure::Entered::ReEdited) {
        changeMode(ModeEvent::Select); // the figure selected the re-edited shape
        if (!func) backup.free();
        frame_.showMessageLine();
        selectShapes(figure.selection);
        frame_.showSelectionMessage(figure.current, figure.deletedCount);
    }
    view_.redrawFigure();
    modified = true;
}

// Returns true when a step it hands over to has already dealt with the key, sometimes by sending
// the editor another key. The caller then does nothing more.
bool Editor::drawEnter(Modifiers shift) {
    Shape& cs = figure.draft;
    // When finishing leaves a kind in the draft, the same key goes on as a plain Enter and fixes
    // the cursor point.
    if (withShift(shift) && finishable(cs.kind)) {
        if (drawFinish()) return true;
        if (cs.kind == ShapeKind::None) return false;
    }
    if (cs.kind == ShapeKind::None) return false;
    previewToggle();
    // At the cap, more Enters overwrite the last point instead of adding one. For example, with
    // BuildPoints points already fixed, min keeps the count and only the last slot changes.
    cs.pointCount = std::min(cs.pointCount + 1, BuildPoints);
    const int n = cs.pointCount;
    // Old splines store points scaled by 10 over unitsPerPixel with integer division. For example,
    // with unitsPerPixel 5, an x of 23 is stored as 230/5 = 46, and drawBackspace turns 46 back
    // into 46*5/10 = 23.
    if (cs.kind == ShapeKind::OldSpline)
        cs.points[n - 1] = {cursorPoint.x * 10 / unitsPerPixel, cursorPoint.y * 10 / unitsPerPixel};
    else
        cs.points[n - 1] = cursorPoint;

    switch (cs.kind) {
    case ShapeKind::Line:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
        previewToggle();
        break;
    // A rectangle takes its second point as the opposite corner. Two equal corners are not
    // entered, but the draft is reset either way.
    case ShapeKind::Rectangle:
        if (n < 2) {
            previewToggle();
            break;
        }
        frame_.clearMessage();
        if (cs.points[0] != cs.points[1]) enterShape();
        initShape(cs);
        break;
    // After the fourth point the shape is entered, and the cursor goes back to the first point for
    // the next one.
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
        if (n < 4) {
            previewToggle();
            break;
        }
        enterShape();
        cursorPoint = cs.points[0];
        initShape(cs);
        frame_.clearMessage();
        break;
    // Dots pile up in one draft until BuildPoints of them are fixed. That batch is then entered
    // and a new draft begins.
    case ShapeKind::Dot:
        previewToggle();
        if (n >= BuildPoints) {
            frame_.clearMessage();
            enterShape();
            initShape(cs);
        }
        break;
    case ShapeKind::Polygon:
    case ShapeKind::ShadedPolygon:
        // The first vertex fills every slot, so vertices not yet fixed sit on it and the preview
        // closes there. A polyline instead repeats its last fixed point.
        if (n == 1)
            for (int i = 1; i < PointsPerShape; ++i)
                cs.points[i] = cs.points[0];
        previewToggle();
        break;
    case ShapeKind::Polyline:
        for (int i = n; i < PointsPerShape; ++i)
            cs.points[i] = cs.points[n - 1];
        previewToggle();
        break;
    // The text tool keeps no point. It goes on through a Space key the editor sends itself.
    case ShapeKind::Text:
        cs.pointCount = 0;
        view_.toggleCursor(0);
        sendKey(Key::Space);
        return true;
    case ShapeKind::Function:
        if (functionSequence(shift)) return true;
        break;
    case ShapeKind::RegularPolygon:
        regularPolygonStep();
        break;
    // Marks return at once, without commandsChanged.
    case ShapeKind::RightAngleMark:
    case ShapeKind::AngleMark:
        markStep();
        return true;
    case ShapeKind::Stripes:
        stripesSequence();
        break;
    default:
        break;
    }
    frame_.commandsChanged();
    return false;
}

// Unlike drawEnter, this may use the last slot, so a shape can end with PointsPerShape points. The
// count before the cursor point is added goes to the shading step.
bool Editor::drawFinish() {
    Shape& cs = figure.draft;
    const int pointsBefore = cs.pointCount;
    previewToggle();
    if (cs.pointCount < PointsPerShape) {
        cs.pointCount += 1;
        const int n = cs.pointCount;
        if (cs.kind == ShapeKind::OldSpline)
            cs.points[n - 1] = {cursorPoint.x * 10 / unitsPerPixel,
                                cursorPoint.y * 10 / unitsPerPixel};
        else
            cs.points[n - 1] = cursorPoint;
        if (cs.kind == ShapeKind::Polyline)
            for (int i = n; i < PointsPerShape; ++i)
                cs.points[i] = cs.points[n - 1];
    }
    switch (cs.kind) {
    case ShapeKind::Dot:
        enterShape();
        frame_.clearMessage();
        break;
    case ShapeKind::Line:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
        // Line-like points pair into segments. For example, 5 points become 4, which make two
        // segments.
        if (cs.pointCount % 2 == 1) cs.pointCount -= 1; // an unpaired start
        enterShape();
        frame_.clearMessage();
        break;
    case ShapeKind::Polygon:
    case ShapeKind::Polyline:
        // If room is left, one more vertex is added. For example, a polygon A, B, C plus cursor
        // point D gets A again as its fifth point.
        if (cs.pointCount < PointsPerShape) {
            cs.pointCount += 1;
            // A polygon closes on its first vertex; a polyline repeats its last point.
            cs.points[cs.pointCount - 1] =
                cs.kind == ShapeKind::Polygon ? cs.points[0] : cs.points[cs.pointCount - 2];
        }
        enterShape();
        frame_.clearMessage();
        break;
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
        cs.pointCount = std::min(cs.pointCount, PointsPerShape);
        figure.recomputeExtents(-1);
        enterShape();
        frame_.clearMessage();
        break;
    case ShapeKind::ShadedPolygon:
        if (shadingSequence(pointsBefore)) return true;
        break;
    default:
        break;
    }
    // Unless shading has taken over, the draft is reset and its paint cleared after every finish.
    initShape(cs);
    cs.paint = Paint::None;
    return false;
}

// Takes back the last fixed point. The cursor returns to that point, and old spline scaling is
// undone with roundEven. Emptying the draft while a shape is re-edited sends Esc, which puts that
// shape back.
bool Editor::drawBackspace() {
    Shape& cs = figure.draft;
    if (cs.pointCount < 1) return false;
    previewToggle();
    const Point last = cs.points[cs.pointCount - 1];
    if (cs.kind == ShapeKind::OldSpline)
        cursorPoint = {roundEven(last.x * double(unitsPerPixel) / 10),
                       roundEven(last.y * double(unitsPerPixel) / 10)};
    else
        cursorPoint = last;
    cs.pointCount -= 1;
    if (cs.pointCount == 0) {
        if (figure.reEdited > 0) {
            sendKey(Key::Esc);
            return true;
        }
        initShape(cs);
        return false;
    }
    // Slots past the count are refilled as drawEnter fills them, so the preview stays closed or
    // stays on the last point.
    if (cs.kind == ShapeKind::Polygon || cs.kind == ShapeKind::ShadedPolygon)
        for (int i = cs.pointCount; i < PointsPerShape; ++i)
            cs.points[i] = cs.points[0];
    if (cs.kind == ShapeKind::Polyline)
        for (int i = cs.pointCount; i < PointsPerShape; ++i)
            cs.points[i] = cs.points[cs.pointCount - 1];
    previewToggle();
    return false;
}

// Esc handles three cases: it ends a re-edit by restoring the shape from the backup; it offers to
// keep an open line or dots; otherwise it drops the draft.
bool Editor::drawEsc() {
    Figure& f = figure;
    Shape& cs = f.draft;
    mouseMode = keyboardMode = false;
    if (f.reEdited > 0 && f.shapeAt(f.reEdited) == nullptr) {
        // The shape under re-edit went away with the list: nothing to put back.
        f.reEdited = 0;
        backup.free();
    }
    // The backup puts the shape back under its number, and the draft takes a copy of it before
    // being emptied.
    if (f.reEdited > 0) {
        const int w = f.reEdited;
        ShapeSet one;
        one.insert(w);
        backup.restore(f, one);
        f.selection = one;
        const Shape& restored = *f.shapeAt(w);
        copyShape(cs, restored);
        // A function graph whose tenth point has a nonzero x gets its axes again. When
        // addGraphAxes returns another positive number, the selection follows the graph there.
        if (restored.kind == ShapeKind::Function && restored.points[9].x != 0) {
            const AxisColors colors{restored.foreColor, restored.backColor, restored.foreColorName,
                                    restored.backColorName};
            const int moved = addGraphAxes(f, w, colors);
            if (moved > 0 && moved != w) {
                f.selection.clear();
                f.selection.insert(moved);
            }
        }
        cs.pointCount = 0;
        cs.next = nullptr; // the copy's chain is the list's
        cs.kind = ShapeKind::None;
        backup.free();
        f.reEdited = 0;
        changeMode(ModeEvent::Select);
        selectShapes(figure.selection);
        frame_.commandsChanged();
        view_.redrawFigure();
        return false;
    }
    areaSelecting = false;
    // A line with a single point is kept without asking. Keeping works through keys sent to the
    // editor itself: Backspace or a taken-back dot puts the cursor on the last point, and
    // Shift+Enter then finishes through drawFinish.
    if (cs.pointCount > 0 && (lineLike(cs.kind) || cs.kind == ShapeKind::Dot)) {
        bool keep = true;
        if (!(lineLike(cs.kind) && cs.pointCount == 1))
            keep = frame_.ask(DrawingQuestion::KeepOpenShape) == Answer::Yes;
        if (keep) {
            view_.toggleCursor(0);
            if (lineLike(cs.kind)) {
                sendKey(Key::Backspace);
            } else {
                cursorPoint = cs.points[cs.pointCount - 1];
                cs.pointCount -= 1;
                sendKey(Key::Enter, Modifier::Shift);
            }
            sendKey(Key::Enter, Modifier::Shift);
            return true;
        }
    }
    // A dropped shape leaves the cursor on its first point.
    if (cs.kind != ShapeKind::None && cs.pointCount > 0) {
        cursorPoint = cs.points[0];
        view_.redrawFigure();
    }
    initShape(cs);
    frame_.commandsChanged();
    frame_.clearMessage();
    return false;
}

// Takes three points: two ends of a side and a point telling the side on which the polygon lies.
// The side count is stored in the x of the fourth point. If the two ends are equal, nothing is
// entered and the draft is reset.
void Editor::regularPolygonStep() {
    Shape& cs = figure.draft;
    if (cs.pointCount < 3) {
        previewToggle();
        return;
    }
    if (cs.points[0] != cs.points[1]) {
        cs.pointCount = 4;
        cs.points[3].x = polygonSides;
        // The collinearity test compares cross products in 64 bits. For example, p0 (0,0), p1
        // (10,0) and p2 (20,0) give 0 on both sides, so p2 becomes (0,10).
        const Point p0 = cs.points[0], p1 = cs.points[1], p2 = cs.points[2];
        // A side indicator on the side's own line tells no side: take the left normal.
        if ((int64_t{p0.x} - p1.x) * (int64_t{p0.y} - p2.y) ==
            (int64_t{p0.y} - p1.y) * (int64_t{p0.x} - p2.x))
            cs.points[2] = {p0.x + (p0.y - p1.y), p0.y + (p1.x - p0.x)};
        enterShape();
    }
    initShape(cs);
    frame_.clearMessage();
}
