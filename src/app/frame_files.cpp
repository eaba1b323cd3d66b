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

TForm1* TMF::CreateMDIChild(const std::string& caption) {
    auto* form = new TForm1(*this);
    forms_.push_back(form);
    installKeyInput(*form);
    form->setCaption(caption);
    QMdiSubWindow* sub = mdiArea_->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    withoutLetterShortcuts(*sub);
    sub->showMaximized();
    mdiArea_->setActiveSubWindow(sub);
    form->EnableSet0();
    UpdateMenuItems();
    return form;
}

void TMF::FileNewItemClick() {
    for (int i = 1; i <= MaxUntitled; ++i) {
        const std::string caption = untitledBase_ + std::to_string(i);
        const bool taken = std::any_of(forms_.begin(), forms_.end(),
                                       [&](TForm1* f) { return f->Caption() == caption; });
        if (!taken) {
            CreateMDIChild(caption);
            return;
        }
    }
    prompter_->inform("Too many Children");
}

bool TMF::CreateMDIChildRead(const std::string& file) {
    if (!fileExists(file)) {
        prompter_->inform(missingFileText(file, shared_.settings.Language));
        return false;
    }
    const std::string path = std::filesystem::absolute(file).lexically_normal().string();
    TForm1* form = CreateMDIChild(path);
    // A document that cannot be read leaves no empty window behind.
    if (!form->OpenSub(path)) closeForm(*form);
    return true;
}

void TMF::FileOpenItemClick() {
    if (const auto file = prompter_->chooseFileToOpen(openDialogRequest(shared_.settings)))
        CreateMDIChildRead(*file);
}

void TMF::OpenF1Click(int k) {
    // An empty entry reports a missing file, as the menu shows it.
    CreateMDIChildRead(shared_.settings.History.at(k));
}

void TMF::KInsert1Click() {
    if (TForm1* form = activeForm()) form->KInsert1Click();
}

void TMF::FileSaveItemClick() {
    if (TForm1* form = activeForm()) form->Save1Click();
}

void TMF::FileSaveAsItemClick() {
    if (TForm1* form = activeForm()) form->SaveAs1Click();
}

void TMF::FileCloseItemClick() {
    if (TForm1* form = activeForm()) closeForm(*form);
}

void TMF::FileExitItemClick() {
    close();
}

void TMF::delhlistClick() {
    HistoryClear(shared_.settings.History);
    refreshHistoryMenu();
}

bool TMF::closeForm(TForm1& form) {
    QMdiSubWindow* sub = subWindowOf(form);
    if (!sub) return false;
    if (!sub->close()) return false;
    // Deleting now, not at the next turn of the event loop, lets a closing program go on
    // to the next window at once; the deferred delete the close posted goes with it.
    delete sub;
    return true;
}

// Documents dropped from the desktop open in new windows, in the order given.
void TMF::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMF::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) CreateMDIChildRead(url.toLocalFile().toStdString());
    event->acceptProposedAction();
}
