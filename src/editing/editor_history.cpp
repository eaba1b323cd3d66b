// Undo and redo: the window's figure against the steps of its history.
#include "editing/editor.h"

#include <algorithm>

// Records the figure as a new history step, but not while a transform preview runs or a re-edited
// shape is held out of the list; modified follows the history even when no step was added.
bool Editor::settle() {
    if (transformRuns(mode_) || figure.reEdited > 0) return false;
    const bool added = history_.record(figure);
    modified = history_.modified();
    if (added) {
        frame_.commandsChanged();
        if (onFigureChanged) onFigureChanged(history_.current());
    }
    return added;
}

bool Editor::canUndo() const {
    if (transformRuns(mode_)) return false;
    // With points already placed on a shape being drawn, undo takes back the last point, so it is
    // offered even when the history has no step to undo.
    const bool drawingPoints = !showsSelection(mode_) && figure.draft.pointCount > 0;
    return drawingPoints || history_.canUndo();
}

bool Editor::canRedo() const {
    return !transformRuns(mode_) && history_.canRedo();
}

void Editor::undo() {
    if (transformRuns(mode_)) return;
    if (!showsSelection(mode_) && figure.draft.pointCount > 0) {
        // key() takes the code by reference and zeroes it, so a local is passed.
        uint16_t k = Key::Backspace;
        key(k, 0);
        return;
    }
    // The re-edit ends and the figure is settled first, so the latest change becomes a step of its
    // own and undo goes back from it rather than skipping it.
    endReEdit();
    settle();
    if (history_.canUndo()) showHistoryStep(history_.undo());
}

void Editor::redo() {
    if (transformRuns(mode_)) return;
    endReEdit();
    settle();
    if (history_.canRedo()) showHistoryStep(history_.redo());
}

void Editor::showHistoryStep(const FigureSnapshot& step) {
    Figure& f = figure;
    const bool selecting = showsSelection(mode_);
    // The selection survives only when the step holds as many entries as the figure has shapes;
    // otherwise Esc leaves the selection before the figure is replaced.
    const bool keepSelection =
        selecting && step.entries.size() == static_cast<size_t>(f.shapeCount);
    if (selecting && !keepSelection) {
        uint16_t k = Key::Esc;
        key(k, 0);
    }
    restoreSnapshot(f, step);
    f.recomputeExtents(0);
    // The restored list may be shorter, so current is clamped to its last shape.
    f.current = std::min(f.current, f.shapeCount);
    previousSelection.clear();
    view_.redrawFigure();
    if (keepSelection) {
        f.updateSelectionArea();
        view_.toggleSelectionFrame();
        frame_.showSelectionMessage(f.current, f.deletedCount);
    } else {
        view_.toggleCursor(0);
    }
    modified = history_.modified();
    frame_.commandsChanged();
    if (onFigureChanged) onFigureChanged(step);
}

void Editor::startHistory(bool saved) {
    history_.reset(figure, saved);
    modified = !saved;
}

void Editor::markSaved() {
    // Settling first puts the saved mark on the figure as it stands now, including an edit not yet
    // recorded.
    settle();
    history_.markSaved();
    modified = history_.modified();
}
