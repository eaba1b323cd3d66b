// A function graph from the keyboard: five points fix its frame, origin and units, then
// the function dialog defines it, with "OK?" and "another graph?" questions after each.
#include "window/drawing_window.h"

#include "dialogs/function_input_dialog.h"
#include "graphs/graph_definition.h"
#include "model/extents.h"
#include "window/color_swatch.h"
#include "window/msg_table.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// Grid step in screen pixels; it is multiplied by unitsPerPixel to get figure units.
constexpr int GridPixels = 20;
// A new graph samples its variable in 50 steps, dashed and straight outside its domain.
constexpr Point NewGraphSteps{50, 2};
// The graph, and the "O", "$y$", "$x$" labels and the two axes in front of it.
constexpr int AxisShapes = 5;
// How long the new graph stays on screen before "OK?" is asked.
constexpr int ShowMilliseconds = 10;

// Runs the event loop for ShowMilliseconds, so the redrawn graph is painted before the modal "OK?"
// box appears.
void letScreenUpdate() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ShowMilliseconds)
        QCoreApplication::processEvents();
}

} // namespace

// Called as each point of the draft is entered; pointCount tells which step has just finished.
// Returns true only on the re-edit paths, where the method has ended the re-edit itself.
bool DrawingWindow::functionSequence(Modifiers shift) {
    Shape& cs = figure.draft;
    const int s = unitsPerPixel;
    switch (cs.pointCount) {
    case 2: {
        cs.text.clear();
        // Rounds to the nearest grid line, with lines at offset*s + k*20*s. Example with s = 1,
        // offset 0, mid = 33: (33 + 10) / 20 = 2, which gives 40.
        const auto snap = [s](int mid, int offset) {
            return s * GridPixels * ((mid - offset * s + GridPixels / 2 * s) / (GridPixels * s)) +
                   offset * s;
        };
        // After the two frame corners, the cursor goes to the grid point nearest the frame's
        // centre, as the suggested origin.
        cursorPoint = {snap((cs.points[0].x + cs.points[1].x) / 2, offset.x),
                       snap((cs.points[0].y + cs.points[1].y) / 2, offset.y)};
        movePointerTo(cursorPoint.x, cursorPoint.y);
        previewToggle();
        return false;
    }
    case 3:
        // The origin is entered; the cursor moves one grid step along x, as the suggested x unit.
        cursorPoint.x += GridPixels * s;
        movePointerTo(cursorPoint.x, cursorPoint.y);
        previewToggle();
        return false;
    case 4:
        // The Shift state when the x unit is entered sets xUnitIsPi.
        xUnitIsPi = exactly(shift, Modifier::Shift);
        cursorPoint = {cs.points[2].x, cs.points[2].y - GridPixels * s};
        movePointerTo(cursorPoint.x, cursorPoint.y);
        previewToggle();
        return false;
    case 5:
        yUnitIsPi = exactly(shift, Modifier::Shift);
        break;
    // At any other count the rubber band is only redrawn.
    default:
        previewToggle();
        return false;
    }

    // The dialog phase.
    previewToggle();
    clearMessage();
    // The corners are reordered so that points[0] holds the smaller x and the smaller y.
    if (cs.points[0].x > cs.points[1].x) std::swap(cs.points[0].x, cs.points[1].x);
    if (cs.points[0].y > cs.points[1].y) std::swap(cs.points[0].y, cs.points[1].y);
    cursorPoint = cs.points[2];
    cs.pointCount = 9;
    toggleCursor(0);
    // Only a new graph gets defaults; a re-edited graph keeps its stored values. points[8].x packs
    // the pi units as bits, for example 3 when both units are pi.
    if (figure.reEdited == 0) {
        cs.points[5] = cs.points[0];
        cs.points[6] = cs.points[1];
        cs.points[8] = {(xUnitIsPi ? 1 : 0) + (yUnitIsPi ? 2 : 0), 0};
        cs.points[9] = {0, 0};
        cs.points[7] = NewGraphSteps;
    }
    // Each pass asks for one graph; continue starts another graph, break leaves the sequence.
    for (;;) {
        AxisColors colors;
        colors.foreColor = shared_.attributes.foreground.color;
        colors.foreColorName = shared_.attributes.foreground.name;
        colors.backColor = shared_.attributes.background.color;
        colors.backColorName = shared_.attributes.background.name;
        const std::optional<GraphDefinition> edited =
            functionDialog().edit(graphDefinitionOf(cs), figure.reEdited > 0, colors);
        if (edited) {
            applyGraphDefinition(cs, *edited);
            shapeExtents(cs, figure.extents);
        } else {
            cs.text.clear();
        }
        clearMessage();
        // An empty definition, after a cancel or an empty dialog, ends a re-edit through Esc, or
        // drops a new draft.
        if (cs.text.empty()) {
            if (figure.reEdited > 0) {
                sendKey(Key::Esc, shift);
                return true;
            }
            cs.kind = ShapeKind::None;
            cs.pointCount = 0;
            painter().redrawAll();
            break;
        }
        // A re-edited graph takes its place at once; the re-edit lasts until the questions
        // are answered, so the list's own re-edit ending is not used here.
        int at;
        // A re-edited graph overwrites its shape in place; next is reset after the copy.
        if (figure.reEdited > 0) {
            at = figure.reEdited;
            Shape& target = *figure.shapeAt(at);
            copyShape(target, cs);
            target.next = nullptr;
            figure.recomputeExtents(at);
        } else {
            // A new graph is appended, so its index is the new shapeCount.
            figure.insertCopy(figure.shapeCount + 1, cs);
            at = figure.shapeCount;
        }
        const bool axes = axesWanted(cs);
        if (axes) {
            const int moved = addGraphAxes(figure, at, colors);
            // Adding axes can move the graph, so the re-edit index follows the position returned.
            if (moved > 0 && figure.reEdited > 0) figure.reEdited = moved;
        }
        cs.pointCount = 4;
        // The definition is kept so that a rejected re-edit can reopen the dialog with it.
        const std::string definition = cs.text;
        cs.text.clear();
        painter().redrawAll();
        previewToggle();
        toggleCursor(0);
        letScreenUpdate();
        clearMessage();
        const Answer ok = prompter_.askYesNo("OK?");
        if (ok == Answer::Yes) {
            modified = true;
            painter().redrawAll();
            cs.text.clear();
            previewToggle();
            cursorPoint = cs.points[2];
            toggleCursor(0);
            clearMessage();
            // Only a new graph is offered another; yes copies the frame back into the domain
            // points and loops.
            if (figure.reEdited == 0 && prompter_.askYesNo(msg(26, language())) == Answer::Yes) {
                cs.points[5] = cs.points[0];
                cs.points[6] = cs.points[1];
                cs.pointCount = 10;
                cs.points[9].x = 0;
                continue;
            }
            painter().redrawAll();
            break;
        }
        // A rejected re-edit hides the replaced shape and reopens the dialog with its definition;
        // a rejected new graph is copied back into the draft and removed from the list.
        if (figure.reEdited > 0) {
            figure.shapeAt(figure.reEdited)->kind = ShapeKind::None;
            painter().redrawAll();
            cs.text = definition;
            cs.pointCount = 5;
            previewToggle();
        } else {
            copyShape(cs, *figure.shapeAt(figure.shapeCount));
            cs.next = nullptr;
            // With axes, 1 + 5 = 6 shapes are removed from the end; without them only the graph is
            // removed.
            const int drop = axes ? 1 + AxisShapes : 1;
            for (int i = 0; i < drop; ++i)
                figure.discardShape(figure.shapeCount);
            cs.pointCount = 4;
            painter().redrawAll();
            previewToggle();
        }
        cursorPoint = cs.points[2];
        cs.pointCount = 10;
        toggleCursor(0);
    }
    // The draft is reset; a re-edit ends with the graph selected and the window in Select mode.
    cursorPoint = cs.points[0];
    initShape(cs);
    clearMessage();
    if (figure.reEdited > 0) {
        figure.selection.clear();
        figure.selection.insert(figure.reEdited);
        cs.pointCount = 0;
        cs.next = nullptr;
        cs.kind = ShapeKind::None;
        backupFree();
        figure.reEdited = 0;
        changeMode(ModeEvent::Select);
        select(figure.selection);
        painter().redrawAll();
        painter().toggleSelectionFrame();
        return true;
    }
    return false;
}
