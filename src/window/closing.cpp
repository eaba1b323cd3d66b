// Closing a drawing window: the save question for a modified figure, and what the
// frame's close of the whole program learns from each window.
#include "window/drawing_window.h"

#include "window/msg_table.h"

#include <QCloseEvent>

void DrawingWindow::endInputInProgress() {
    // Whatever was under way ends as Esc ends it: the shape being drawn is dropped and
    // select mode left, so that neither reaches a save made from the question below.
    const bool underWay = editor_.figure.draft.kind != ShapeKind::None ||
                          editor_.figure.draft.pointCount > 0 || mode() != EditorMode::Drawing;
    if (!underWay) return;
    editor_.figure.draft.pointCount = 0;
    editor_.figure.draft.kind = ShapeKind::None;
    changeMode(ModeEvent::Reset);
    editor_.figure.selection.clear();
    repaintFigure();
}

bool DrawingWindow::formClose() {
    CloseFlags& flags = shared_.closeFlags;
    // A running export or preview ends first, so that its end cannot ask anything while
    // the window is asked to close.
    cancelToolRun();
    endInputInProgress();
    if (!editor_.modified) {
        flags.windowClosing = true;
        return true;
    }
    const std::string question = msg(MsgAskSave, language()) + "\n[ " + caption() + " ]";
    switch (prompter_.askYesNoCancel(question)) {
    case Answer::Yes:
        saveAs();
        if (!editor_.modified) {
            flags.windowClosing = true;
            return true;
        }
        break; // the file dialog was cancelled or the save failed: refused as for Cancel
    case Answer::No:
        flags.windowClosing = true;
        return true;
    case Answer::Cancel:
        break;
    }
    resumeKeys();
    flags.windowClosing = false;
    flags.appClosing = false;
    flags.closeAborted = true;
    return false;
}

void DrawingWindow::closeEvent(QCloseEvent* event) {
    if (formClose())
        event->accept();
    else
        event->ignore();
}

void DrawingWindow::formDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    cancelToolRun();
    // Closed normally: saved, discarded or unchanged.
    dropRecoveryFiles();
    shared_.closeFlags.windowDestroyed = true;
    enableTools(false);
    frame_.drawingWindowDestroyed(*this);
    frame_.updateMenuItems();
}
