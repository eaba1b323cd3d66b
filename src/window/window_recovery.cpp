// A drawing window's recovery files: its figure after every change goes to the recovery
// writer, which writes it on its own thread; a saved figure needs none.
#include "window/drawing_window.h"

#include "model/figure_snapshot.h"
#include "recovery/recovery_writer.h"
#include "window/file_dialogs.h"

#include <QMdiSubWindow>

void DrawingWindow::keepForRecovery(const FigureSnapshot& snapshot) {
    if (!shared_.recovery || destroyed_) return;
    // A figure just saved or opened has nothing to lose; undoing back to it drops the files.
    if (!editor_.modified) {
        dropRecoveryFiles();
        return;
    }
    RecoveryDocument document;
    document.documentPath = file_.fileName;
    document.title = caption();
    document.settings = shared_.settings;
    document.colors = shared_.colors;
    document.offset = editor_.offset;
    shared_.recovery->update(recoveryId_, snapshot, std::move(document));
    hasRecoveryFiles_ = true;
}

void DrawingWindow::dropRecoveryFiles() {
    if (!shared_.recovery || !hasRecoveryFiles_) return;
    shared_.recovery->remove(recoveryId_);
    hasRecoveryFiles_ = false;
}

DrawingWindow::Restored DrawingWindow::restoreRecovered(const std::string& figurePath,
                                                        const std::string& documentPath,
                                                        const std::string& title) {
    if (!readDocumentInto(figurePath, true)) return Restored::No;
    const Restored restored = file_.partialRead ? Restored::Partly : Restored::Whole;
    // The recovery file is only where the figure came from; saving goes to its document.
    file_.partialRead.reset();
    file_.fileName = documentPath;
    if (!documentPath.empty()) file_.bitmapFileName = withExtension(documentPath, ".bmp");
    setCaption(title);
    // Undo starts from the restored figure, which is not what the document file holds.
    editor_.startHistory(false);
    showModified();
    keepForRecovery(takeSnapshot(editor_.figure));
    updateCommands();
    repaintFigure();
    return restored;
}
