// The frame's file commands: new untitled windows, open, the recent files, dropped files,
// and the commands it passes to the active window (insert, save, save as, close).
#include "app/main_frame.h"

#include "app/history.h"
#include "window/file_dialogs.h"
#include "window/key_translation.h"

#include <QAction>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>

#include <algorithm>
#include <filesystem>

namespace {
constexpr int MaxUntitled = 100;

// A subwindow closes on Ctrl+W of its own, which is the keyboard machine's width key even
// where the machine ignores it (while shapes are moved): closing stays on the File menu
// (and Ctrl+F4).
void withoutLetterShortcuts(QMdiSubWindow& sub) {
    for (QAction* action : sub.actions()) {
        QList<QKeySequence> kept;
        for (const QKeySequence& s : action->shortcuts()) {
            const Qt::Key key = s[0].key();
            if (s.count() != 1 || key < Qt::Key_A || key > Qt::Key_Z) kept << s;
        }
        action->setShortcuts(kept);
    }
}
} // namespace

DrawingWindow* MainWindow::createDrawingWindow(const std::string& caption) {
    auto* form = new DrawingWindow(*this);
    drawingWindows_.push_back(form);
    installKeyInput(*form);
    form->setCaption(caption);
    QMdiSubWindow* sub = mdiArea_->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    withoutLetterShortcuts(*sub);
    sub->showMaximized();
    mdiArea_->setActiveSubWindow(sub);
    form->resetCommands();
    updateMenuItems();
    return form;
}

std::string MainWindow::freeUntitledCaption() const {
    for (int i = 1; i <= MaxUntitled; ++i) {
        const std::string caption = untitledBase_ + std::to_string(i);
        const bool taken = std::any_of(drawingWindows_.begin(), drawingWindows_.end(),
                                       [&](DrawingWindow* f) { return f->caption() == caption; });
        if (!taken) return caption;
    }
    return {};
}

void MainWindow::newDocument() {
    const std::string caption = freeUntitledCaption();
    if (caption.empty())
        prompter_->inform("Too many Children");
    else
        createDrawingWindow(caption);
}

bool MainWindow::openDrawingWindow(const std::string& file) {
    if (!fileExists(file)) {
        prompter_->inform(missingFileText(file, shared_.settings.language));
        return false;
    }
    const std::string path = std::filesystem::absolute(file).lexically_normal().string();
    // A document already open is shown; a second copy only when the user wants one.
    if (DrawingWindow* open = windowOfDocument(path)) {
        if (QMdiSubWindow* sub = subWindowOf(*open)) mdiArea_->setActiveSubWindow(sub);
        if (prompter_->askYesNo(alreadyOpenText(path, shared_.settings.language)) != Answer::Yes)
            return true;
    }
    DrawingWindow* form = createDrawingWindow(fileNameOnly(path));
    // A document that cannot be read leaves no empty window behind.
    if (!form->loadDocument(path)) closeDrawingWindow(*form);
    return true;
}

DrawingWindow* MainWindow::windowOfDocument(const std::string& path) const {
    for (DrawingWindow* form : drawingWindows_)
        if (!form->fileName().empty() && samePath(form->fileName(), path)) return form;
    return nullptr;
}

void MainWindow::openDocument() {
    if (const auto file = prompter_->chooseFileToOpen(openDialogRequest(shared_.settings)))
        openDrawingWindow(*file);
}

void MainWindow::openRecentFile(int k) {
    // An empty entry reports a missing file, as the menu shows it.
    openDrawingWindow(shared_.settings.history.at(k));
}

void MainWindow::insertDocument() {
    if (DrawingWindow* form = activeDrawingWindow()) form->insertDocument();
}

void MainWindow::save() {
    if (DrawingWindow* form = activeDrawingWindow()) form->save();
}

void MainWindow::saveAs() {
    if (DrawingWindow* form = activeDrawingWindow()) form->saveAs();
}

void MainWindow::closeWindow() {
    if (DrawingWindow* form = activeDrawingWindow()) closeDrawingWindow(*form);
}

void MainWindow::exitProgram() {
    close();
}

void MainWindow::clearHistory() {
    historyClear(shared_.settings.history);
    refreshHistoryMenu();
}

bool MainWindow::closeDrawingWindow(DrawingWindow& form) {
    QMdiSubWindow* sub = subWindowOf(form);
    if (!sub) return false;
    if (!sub->close()) return false;
    // Deleting now, not at the next turn of the event loop, lets a closing program go on
    // to the next window at once; the deferred delete the close posted goes with it.
    delete sub;
    return true;
}

// Documents dropped from the desktop open in new windows, in the order given.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) openDrawingWindow(url.toLocalFile().toStdString());
    event->acceptProposedAction();
}
