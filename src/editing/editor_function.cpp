// A function graph from the keyboard: five points fix its frame, origin and units, then
// the function dialog defines it, with "OK?" and "another graph?" questions after each.
#include "editing/editor.h"

#include "graphs/function_shape.h"
#include "graphs/graph_definition.h"
#include "model/extents.h"

#include <optional>
#include <string>
#include <utility>

namespace {

// One grid step is 20 pixels, or GridPixels*unitsPerPixel figure units. It is used both for
// snapping and for the default unit steps.
constexpr int GridPixels = 20;
// A new graph samples its variable in 50 steps, dashed and straight outside its domain.
constexpr Point NewGraphSteps{50, 2};
// The graph, and the "O", "$y$", "$x$" labels and the two axes in front of it.
constexpr int AxisShapes = 5;

} // namespace

// drawEnter calls this once per Enter on a function draft. At counts 2 to 4 it moves the pointer
// to a suggested next point; the fifth point opens the dialog loop. It returns true when it sent
// Esc or ended a re-edit.
bool Editor::functionSequence(Modifiers shift) {
    Shape& cs = figure.draft;
    const int s = unitsPerPixel;
    switch (cs.pointCount) {
    case 2: {
        cs.text.clear();
        // Rounds to the nearest grid line shifted by the offset. For example, with s 1 and offset
        // 0, a mid of 47 gives (47+10)/20 = 2, which is 40, and a mid of 51 gives 60.
        const auto snap = [s](int mid, int offset) {
            return s * GridPixels * ((mid - offset * s + GridPixels / 2 * s) / (GridPixels * s)) +
                   offset * s;
        };
        cursorPoint = {snap((cs.points[0].x + cs.points[1].x) / 2, offset.x),
                       snap((cs.points[0].y + cs.points[1].y) / 2, offset.y)};
        view_.movePointerTo(cursorPoint);
        previewToggle();
        return false;
    }
    case 3:
        cursorPoint.x += GridPixels * s;
        view_.movePointerTo(cursorPoint);
        previewToggle();
        return false;
    case 4:
        // Shift alone on the fourth point makes the x unit pi; on the fifth point it makes the y
        // unit pi.
        xUnitIsPi_ = exactly(shift, Modifier::Shift);
        cursorPoint = {cs.points[2].x, cs.points[2].y - GridPixels * s};
        view_.movePointerTo(cursorPoint);
        previewToggle();
        return false;
    case 5:
        yUnitIsPi_ = exactly(shift, Modifier::Shift);
        break;
    default:
        previewToggle();
        return false;
    }

    // The dialog phase.
    previewToggle();
    frame_.clearMessage();
    // The corners are ordered so that the first point holds the smaller x and y.
    if (cs.points[0].x > cs.points[1].x) std::swap(cs.points[0].x, cs.points[1].x);
    if (cs.points[0].y > cs.points[1].y) std::swap(cs.points[0].y, cs.points[1].y);
    cursorPoint = cs.points[2];
    cs.pointCount = 9;
    view_.toggleCursor(0);
    if (figure.reEdited == 0) {
        cs.points[5] = cs.points[0];
        cs.points[6] = cs.points[1];
        // The pi choices are bit flags. For example, both set give 1 + 2 = 3.
        cs.points[8] = {(xUnitIsPi_ ? 1 : 0) + (yUnitIsPi_ ? 2 : 0), 0};
        cs.points[9] = {0, 0};
        cs.points[7] = NewGraphSteps;
    }
    // Each pass defines, shows and asks about one graph. A continue starts another graph, or
    // reopens the dialog after a No.
    for (;;) {
        const ShapeAttributes& a = frame_.currentAttributes();
        const AxisColors colors{a.foreground.color, a.background.color, a.foreground.name,
                                a.background.name};
        const std::optional<GraphDefinition> edited =
            frame_.editGraph(graphDefinitionOf(cs), figure.reEdited > 0, colors);
        if (edited) {
            applyGraphDefinition(cs, *edited);
            shapeExtents(cs, figure.extents);
        } else {
            cs.text.clear();
        }
        frame_.clearMessage();
        // An empty definition, or Cancel, ends the loop. A re-edit instead goes through Esc, which
        // restores the old graph from the backup.
        if (cs.text.empty()) {
            if (figure.reEdited > 0) {
                sendKey(Key::Esc, shift);
                return true;
            }
            cs.kind = ShapeKind::None;
            cs.pointCount = 0;
            view_.redrawFigure();
            break;
        }
        // A re-edited graph takes its place at once; the re-edit lasts until the questions
        // are answered, so the list's own re-edit ending is not used here.
        int at;
        if (figure.reEdited > 0) {
            at = figure.reEdited;
            Shape& target = *figure.shapeAt(at);
            copyShape(target, cs);
            target.next = nullptr;
            figure.recomputeExtents(at);
        } else {
            figure.insertCopy(figure.shapeCount + 1, cs);
            at = figure.shapeCount;
        }
        const bool axes = axesWanted(cs);
        if (axes) {
            const int moved = addGraphAxes(figure, at, colors);
            if (moved > 0 && figure.reEdited > 0) figure.reEdited = moved;
        }
        cs.pointCount = 4;
        const std::string definition = cs.text;
        cs.text.clear();
        view_.redrawFigure();
        previewToggle();
        view_.toggleCursor(0);
        view_.showPendingPaint();
        frame_.clearMessage();
        const Answer ok = frame_.ask(DrawingQuestion::GraphOk);
        if (ok == Answer::Yes) {
            modified = true;
            view_.redrawFigure();
            cs.text.clear();
            previewToggle();
            cursorPoint = cs.points[2];
            view_.toggleCursor(0);
            frame_.clearMessage();
            // A further graph reuses the frame's corners with the count set to 10.
            if (figure.reEdited == 0 && frame_.ask(DrawingQuestion::AnotherGraph) == Answer::Yes) {
                cs.points[5] = cs.points[0];
                cs.points[6] = cs.points[1];
                cs.pointCount = 10;
                cs.points[9].x = 0;
                continue;
            }
            view_.redrawFigure();
            break;
        }
        // On No during a re-edit, the shown graph's kind is set to None and the dialog reopens on
        // the same definition.
        if (figure.reEdited > 0) {
            figure.shapeAt(figure.reEdited)->kind = ShapeKind::None;
            view_.redrawFigure();
            cs.text = definition;
            cs.pointCount = 5;
            previewToggle();
        } else {
            // On No for a new graph, it is copied back into the draft, and the shapes at the end
            // of the list are removed one at a time: 1 + AxisShapes = 6 when axes were added,
            // otherwise 1.
            copyShape(cs, *figure.shapeAt(figure.shapeCount));
            cs.next = nullptr;
            const int drop = axes ? 1 + AxisShapes : 1;
            for (int i = 0; i < drop; ++i)
                figure.discardShape(figure.shapeCount);
            cs.pointCount = 4;
            view_.redrawFigure();
            previewToggle();
        }
        cursorPoint = cs.points[2];
        cs.pointCount = 10;
        view_.toggleCursor(0);
    }
    cursorPoint = cs.points[0];
    initShape(cs);
    frame_.clearMessage();
    // Ending a re-edit leaves the graph, possibly at its moved number, as the only selected shape
    // in select mode.
    if (figure.reEdited > 0) {
        figure.selection.clear();
        figure.selection.insert(figure.reEdited);
        cs.pointCount = 0;
        cs.next = nullptr;
        cs.kind = ShapeKind::None;
        backup.free();
        figure.reEdited = 0;
        changeMode(ModeEvent::Select);
        selectShapes(figure.selection);
        view_.redrawFigure();
        view_.toggleSelectionFrame();
        return true;
    }
    return false;
}
