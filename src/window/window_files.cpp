// The window side of the file commands: open, insert, save with a backup, save under
// another name. Read and write errors are shown with the file name; the window keeps
// what it had.
#include "window/drawing_window.h"

#include "dialogs/user_color_check_dialog.h"
#include "document/document_error.h"
#include "document/reader.h"
#include "document/safe_file.h"
#include "document/text_encoding.h"
#include "document/unencodable_characters.h"
#include "document/write_graph.h"
#include "document/writer.h"
#include "window/file_dialogs.h"
#include "window/msg_table.h"

#include <QMdiSubWindow>

#include <algorithm>
#include <new>

namespace {

// An error text that names the file once; a refused file is explained in the user's language.
std::string errorText(const std::string& path, const DocumentError& e, int language) {
    if (const auto* refused = dynamic_cast<const FileRefusedError*>(&e))
        return refusedFileText(*refused, language);
    const std::string what = e.what();
    return what.find(path) != std::string::npos ? what : path + "\n" + what;
}

} // namespace

FileDialogRequest DrawingWindow::openRequest() const {
    return openDialogRequest(shared_.settings);
}

FileDialogRequest DrawingWindow::saveRequest() const {
    return saveDialogRequest(shared_.settings);
}

bool DrawingWindow::readDocumentInto(const std::string& path, bool replace) {
    // A replacing read goes into a figure of its own, so that a file that cannot be read
    // leaves the window's figure as it was.
    Figure fresh;
    fresh.extents = editor_.figure.extents;
    Figure& target = replace ? fresh : editor_.figure;
    ColorProblems problems;
    ReadOutcome outcome;
    try {
        outcome = readDocument(
            path, target, shared_.colors, problems,
            {shared_.settings.utf8, editor_.unitsPerPixel, editor_.figure.extents.measureText});
    } catch (const DocumentError& e) {
        prompter_.inform(errorText(path, e, language()), MessageKind::Error);
        return false;
    }
    // Taken for an empty figure, such a file would be replaced by the next save.
    if (!outcome.holdsFigure) {
        prompter_.inform(noFigureText(path, language()), MessageKind::Error);
        return false;
    }
    if (replace) {
        editor_.figure.freeAllShapes();
        std::swap(editor_.figure.shapes, fresh.shapes);
        std::swap(editor_.figure.deleted, fresh.deleted);
        editor_.figure.shapeCount = fresh.shapeCount;
        editor_.figure.deletedCount = fresh.deletedCount;
        file_.partialRead.reset();
        file_.savesInUtf8 = false;
    }
    if (!outcome.complete) {
        const std::string& reason = outcome.reasonText(language());
        if (replace) file_.partialRead = DocumentFile::PartialRead{path, outcome.line, reason};
        prompter_.inform(partialReadText(path, outcome.line, reason, language()),
                         MessageKind::Error);
    }
    if (!problems.empty()) {
        UserColorCheckDialog check(language(), this);
        check.setModalRunner([this](QDialog& dialog) { runDialog(dialog); });
        check.report(problems);
    }
    return true;
}

std::optional<bool> DrawingWindow::saveInUtf8() {
    if (shared_.settings.utf8 || file_.savesInUtf8) return true;
    const auto outside = charactersShiftJisCannotHold(editor_.figure);
    if (outside.empty()) return false;
    // Never a replacement character: the user takes UTF-8 or keeps the file as it is.
    if (prompter_.askYesNo(saveInUtf8Text(describeUnencodable(outside, language()), language())) !=
        Answer::Yes)
        return std::nullopt;
    file_.savesInUtf8 = true;
    return true;
}

bool DrawingWindow::writeDocumentTo(const std::string& path) {
    const std::optional<bool> utf8 = saveInUtf8();
    if (!utf8) return false;
    WriterContext context = documentWriterContext(shared_.settings, shared_.colors);
    context.offset = editor_.offset;
    // The document goes to the file in pieces as it is written, so that a save needs the
    // same memory whatever the document's size.
    auto write = [&](void (*save)(const std::string&, const FilePieces&)) {
        try {
            save(path, documentFilePieces(editor_.figure, context, *utf8));
        } catch (const DocumentError&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw DocumentError(notEnoughMemoryToWrite(path));
        } catch (const std::exception& e) {
            throw DocumentError(path + ": " + e.what());
        }
    };
    try {
        try {
            write(savePiecesWithBackup);
        } catch (const BackupError& e) {
            // The document is as it was; the figure may still be saved, without the backup.
            if (prompter_.askYesNo(saveWithoutBackupText(path, e, language())) != Answer::Yes)
                return false;
            write(writePiecesAtomically);
        }
    } catch (const DocumentError& e) {
        prompter_.inform(errorText(path, e, language()), MessageKind::Error);
        return false;
    }
    return true;
}

void DrawingWindow::newDocument() {
    frame_.newDocument();
}

void DrawingWindow::openDocument() {
    loadDocument(std::nullopt);
}

void DrawingWindow::openRecentFile(const std::string& historyCaption) {
    // A history caption is "&k:" followed by the path.
    loadDocument(historyCaption.starts_with('&')
                     ? historyCaption.substr(std::min<size_t>(3, historyCaption.size()))
                     : historyCaption);
}

bool DrawingWindow::loadDocument(std::optional<std::string> name) {
    if (editor_.modified) {
        switch (prompter_.askYesNoCancel(msg(MsgAskSave, language()))) {
        case Answer::Yes:
            // An unsaved figure is never dropped for another document.
            if (!save()) return false;
            break;
        case Answer::No:
            break; // the figure is replaced once the new one has been read
        case Answer::Cancel:
            return false;
        }
    }
    editor_.figure.selection.clear();

    bool opened = false;
    while (true) {
        if (!name) {
            name = prompter_.chooseFileToOpen(openRequest());
            if (!name) break;
        }
        if (fileExists(*name)) {
            if (readDocumentInto(*name, true)) {
                if (QMdiSubWindow* sub = subWindow()) sub->showMaximized();
                file_.fileName = *name;
                file_.bitmapFileName = withExtension(*name, ".bmp");
                // The same form of the name as after Save As.
                setCaption(fileNameOnly(*name));
                editor_.figure.deletedCount = 0;
                editor_.startHistory(); // the document as read is the saved step
                dropRecoveryFiles();
                frame_.historyPush(*name);
                opened = true;
            }
            break;
        }
        prompter_.inform(msg(MsgFileMissing, language()));
        name.reset();
    }

    showModified();
    resumeKeys();
    updateCommands();
    repaintFigure();
    return opened;
}

void DrawingWindow::insertDocument() {
    const int before = editor_.figure.shapeCount;
    if (const auto file = prompter_.chooseFileToOpen(openRequest())) {
        if (readDocumentInto(*file, false)) {
            editor_.modified = true;
            // The inserted shapes become the selection, as far as a selection reaches.
            ShapeSet inserted;
            for (int i = before + 1; i <= std::min(editor_.figure.shapeCount, ShapeSet::Limit); ++i)
                inserted.insert(i);
            if (!inserted.empty()) {
                select(inserted);
                editor_.figure.updateSelectionArea();
            }
        }
    }
    showModified();
    repaintFigure();
    resumeKeys();
    updateCommands();
}

bool DrawingWindow::save() {
    if (file_.fileName.empty()) return saveAs();
    // A partly read document is only replaced when the user says so, by name.
    if (file_.partialRead && samePath(file_.fileName, file_.partialRead->path)) return saveAs();
    const bool saved = writeDocumentTo(file_.fileName);
    if (saved) {
        frame_.historyPush(file_.fileName);
        editor_.markSaved();
        dropRecoveryFiles();
    }
    showModified();
    resumeKeys();
    return saved;
}

bool DrawingWindow::saveAs() {
    FileDialogRequest request = saveRequest();
    request.fileName = file_.fileName;
    if (!file_.fileName.empty()) request.initialDir = folderOf(file_.fileName);
    bool saved = false;
    if (const auto chosen = prompter_.chooseFileToSave(request)) {
        if (mayReplace(*chosen) && writeDocumentTo(*chosen)) {
            file_.fileName = *chosen;
            setCaption(fileNameOnly(*chosen));
            frame_.historyPush(file_.fileName);
            editor_.markSaved();
            file_.partialRead.reset();
            dropRecoveryFiles();
            saved = true;
        }
    }
    showModified();
    resumeKeys();
    return saved;
}

bool DrawingWindow::mayReplace(const std::string& path) {
    if (file_.partialRead && samePath(path, file_.partialRead->path))
        return prompter_.askYesNo(
                   replaceShorterText(file_.partialRead->path, file_.partialRead->line,
                                      file_.partialRead->reason, language())) == Answer::Yes;
    if (!fileExists(path)) return true;
    std::string readError;
    try {
        if (fileHoldsFigure(path, shared_.settings.utf8)) return true;
    } catch (const DocumentError& e) {
        readError = e.what(); // what cannot be read is not known to be a figure either
    }
    return prompter_.askYesNo(replaceForeignText(path, readError, language())) == Answer::Yes;
}

void DrawingWindow::closeWindow() {
    if (QMdiSubWindow* sub = subWindow())
        sub->close();
    else
        close();
}
