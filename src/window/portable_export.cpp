// File > TikZ and File > pict2e: the figure as code for papers typeset with pdfLaTeX,
// LuaLaTeX or upLaTeX, written to a file the save dialog names or put on the system
// clipboard. No TeX runs; a failure is told and leaves nothing written.
#include "window/drawing_window.h"

#include "document/safe_file.h"
#include "document/write_graph.h"
#include "window/file_dialogs.h"

#include <QClipboard>
#include <QGuiApplication>

#include <filesystem>
#include <new>
#include <system_error>

namespace {

// Any format other than Tikz is named pict2e.
const char* formatName(PortableFormat format) {
    return format == PortableFormat::Tikz ? "TikZ" : "pict2e";
}

// Any format other than Tikz gets ".pict2e.tex".
const char* extensionOf(PortableFormat format) {
    return format == PortableFormat::Tikz ? ".tikz" : ".pict2e.tex";
}

FileDialogRequest portableSaveRequest(PortableFormat format, const std::string& folder,
                                      const std::string& proposedName, int language) {
    const std::string name = formatName(format);
    const std::string pattern = std::string("*") + extensionOf(format);
    FileDialogRequest r;
    // The same "label|pattern" pairs as MsgFileFilter, with the text in the chosen language.
    r.filter = language == 0
                   ? name + " files (" + pattern + ")|" + pattern + "|All files (*)|*"
                   : name + "ファイル(" + pattern + ")|" + pattern + "|すべてのファイル(*.*)|*.*";
    // Skips the leading dot: ".tikz" gives "tikz" and ".pict2e.tex" gives "pict2e.tex".
    r.defaultExt = extensionOf(format) + 1;
    r.initialDir = folder;
    // The dialog starts on the proposed name inside the export folder.
    r.fileName = (std::filesystem::path(folder) / proposedName).string();
    return r;
}

// The document's name with the format's extension; "figure" stands for an untitled one.
std::string proposedPortableName(const std::string& documentPath, PortableFormat format) {
    // "/docs/house.fig" exported as TikZ gives "house.tikz"; an empty path exported as pict2e
    // gives "figure.pict2e.tex".
    const std::string stem =
        documentPath.empty() ? "figure" : std::filesystem::path(documentPath).stem().string();
    return stem + extensionOf(format);
}

std::string ownDocumentText(const std::string& path, PortableFormat format, int language) {
    const std::string name = formatName(format);
    if (language == 0)
        return path + "\nis this figure's own document: the " + name +
               " code would replace it and the figure could not be opened again.\n"
               "Nothing was written; choose another name.";
    return path + "\nはこの図形の文書そのものです。" + name +
           " のコードで置き換えると図形を開けなくなります。\n"
           "何も書き出していません。別の名前を選んでください。";
}

std::string notWrittenText(const std::string& path, const std::string& reason,
                           PortableFormat format, int language) {
    // A reason that already names the path is used as is; otherwise the path goes on its own line
    // above it.
    const std::string detail =
        reason.find(path) != std::string::npos ? reason : path + "\n" + reason;
    const std::string name = formatName(format);
    return (language == 0 ? "The " + name + " file could not be written.\n"
                          : name + " ファイルを書き出せませんでした。\n") +
           detail;
}

std::string noMemoryText(PortableFormat format, int language) {
    const std::string name = formatName(format);
    if (language == 0) return "Not enough memory for the " + name + " code.\nNothing was written.";
    return name + " のコードを作るメモリーが足りません。\n何も書き出していません。";
}

bool isFolder(const std::string& path) {
    std::error_code e;
    // The error_code overload returns false instead of throwing for a missing or unreadable
    // folder; an empty path is false without any lookup.
    return !path.empty() && std::filesystem::is_directory(path, e);
}

} // namespace

std::optional<std::string> DrawingWindow::portableTextFor(PortableFormat format) {
    try {
        WriterContext context = documentWriterContext(shared_.settings, shared_.colors);
        // The editor's current offset replaces the one the settings give.
        context.offset = editor_.offset;
        return portableText(editor_.figure, context, format);
    } catch (const std::bad_alloc&) {
        prompter_.inform(noMemoryText(format, language()), MessageKind::Error);
    } catch (const std::exception& e) {
        prompter_.inform(e.what(), MessageKind::Error);
    }
    return std::nullopt;
}

void DrawingWindow::exportPortable(PortableFormat format) {
    // An empty figure does nothing and opens no dialog.
    if (editor_.figure.shapeCount <= 0) return;
    const int lang = language();
    // The folder of the last export, as for EPS and PDF.
    std::string& folder = shared_.settings.exportFolder;
    // A stored folder that no longer exists is replaced before the dialog opens.
    if (!isFolder(folder)) folder = exportFallbackFolder(file_.fileName);
    const auto chosen = prompter_.chooseFileToSave(
        portableSaveRequest(format, folder, proposedPortableName(file_.fileName, format), lang));
    if (!chosen) return;
    // The folder is remembered as soon as a file is chosen, even if a later step stops the export.
    folder = folderOf(*chosen);
    // Only a named document can be hit, so an untitled figure skips this test.
    if (!file_.fileName.empty() && samePath(*chosen, file_.fileName))
        return prompter_.inform(ownDocumentText(*chosen, format, lang), MessageKind::Error);
    // The code is built only after a name is chosen; on failure portableTextFor has already told
    // the user, and nothing is written.
    const std::optional<std::string> text = portableTextFor(format);
    if (!text) return;
    try {
        writeFileAtomically(*chosen, *text);
    } catch (const DocumentError& e) {
        // Only DocumentError is caught here; any other exception from the write is passed on to
        // the caller.
        prompter_.inform(notWrittenText(*chosen, e.what(), format, lang), MessageKind::Error);
    }
}

void DrawingWindow::copyPortable(PortableFormat format) {
    if (editor_.figure.shapeCount <= 0) return;
    // QString::fromStdString reads the text as UTF-8; nothing is put on the clipboard when the
    // code could not be built.
    if (const std::optional<std::string> text = portableTextFor(format))
        QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
}
