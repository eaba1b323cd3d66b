// Undo and redo in the drawing window: the commands, and the window's part when an input
// has ended (the editor records the change, the Undo and Redo items follow).
#include "window/drawing_window.h"

#include <QAction>

#include <algorithm>
#include <iterator>

void DrawingWindow::settle() {
    const bool before[] = {editor_.modified, editor_.canUndo(), editor_.canRedo()};
    editor_.settle();
    // Every command that changes the figure ends here: the title shows it.
    showModified();
    const bool after[] = {editor_.modified, editor_.canUndo(), editor_.canRedo()};
    if (std::equal(std::begin(before), std::end(before), std::begin(after))) return;
    applyUndoRules();
}

void DrawingWindow::applyUndoRules() {
    const EditorStatus status = editorStatus(false);
    if (drivesFrame())
        for (Command c : {Command::Undo, Command::Redo})
            if (const CommandRule* rule = ruleOf(c))
                controls_.setItemEnabled(c, requirementMet(rule->requirement, status));
    applyPopupRules(status);
}

void DrawingWindow::undo() {
    editor_.undo();
    showModified();
    updateCommands();
}

void DrawingWindow::redo() {
    editor_.redo();
    showModified();
    updateCommands();
}
